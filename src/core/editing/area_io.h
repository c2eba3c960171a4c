#pragma once

#include "core/area/open_area.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"

namespace reshaper {

class RomFile;

/** Fills the area tables from \a rom and decodes area `Index` into the document. */
Outcome LoadArea(OpenArea &area, const RomFile &rom);

/**
 * Reads area `Index` from the ROM at `RomPath`: fills the area tables, decodes
 * the area into the document and resets the view position and selection. The view and panel
 * steps that end a load in the editor are run by the caller.
 */
Outcome LoadArea(OpenArea &area, ViewState &view);

/** Same, from an image already opened. */
Outcome LoadArea(OpenArea &area, ViewState &view, const RomFile &rom);

/**
 * The refresh edit: sorts and re-normalises the document without writing; a changed scrolling
 * direction swaps the scroll position.
 */
void RefreshArea(AreaDocument &doc, ViewState &view);

}  // namespace reshaper
