#pragma once

#include "core/links/area_links.h"
#include "core/rom/rom_tables.h"

#include <QString>

namespace reshaper {

/** The kind as scripts see it: "door", "locked_door", ..., "mask_gate_boss". */
QString ExitKindKey(ExitKind kind);
/** The kind as people read it: "door", "locked door", ... */
QString ExitKindName(ExitKind kind);
/** The warning as scripts see it: "stale_slot", "no_partner_door", ... */
QString ExitWarningKey(ExitWarningKind kind);
/** "door" or "F5", as the record that wrote a slot. */
QString SlotSourceKey(SlotSource source);

/**
 * A destination as the editor names it: "→ 1-1 area 00, page 3" (the area's world and its level
 * in that world by \a starts, its number as the editor shows it, and the page).
 */
QString DestinationLabel(const WorldStartTable &starts, int area, int page);

}  // namespace reshaper
