#pragma once

#include "core/gamemap/map_memory.h"

namespace reshaper {

/**
 * The object pass: every object of the area's bytes in stream order, later ones over earlier
 * ones, starting with the persistent counter \a counter. Returns the counter it leaves. Stops at
 * a byte the game cannot handle; the first problem goes into \a warning.
 */
std::uint8_t RunObjectPass(const MapTables &tables, int world, int area, const LevelBytes &bytes,
                           std::uint8_t counter, MapMemory &memory, QString &warning);

}  // namespace reshaper
