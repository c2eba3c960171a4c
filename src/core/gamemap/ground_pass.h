#pragma once

#include "core/gamemap/map_memory.h"

namespace reshaper {

/**
 * The ground pass: walks the area's bytes and draws the ground setting's strips up to each ground
 * change and, at the end marker, through page 10. Does nothing when the header's setting is $1F.
 * A run that would never end stops; the first problem goes into \a warning.
 */
void RunGroundPass(const MapTables &tables, int world, const LevelBytes &bytes, MapMemory &memory,
                   QString &warning);

}  // namespace reshaper
