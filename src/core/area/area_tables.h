#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

namespace reshaper {

class RomFile;

/**
 * Fills the world starts and the level and enemy data offsets of every area from the image.
 * Fails, changing nothing, when the image is too small to hold the tables.
 */
Outcome FillAreaTables(RomTables &tables, const RomFile &rom);

/** The level and enemy data offsets of a disk image: the built-in table plus a shift per world. */
AreaAddressTable DiskImageAddresses();

/** World slot 0..7 of \a area under \a starts. */
int WorldOfArea(const WorldStartTable &starts, int area);

/** Description of an area ("1-1, beginning"). */
QString AreaName(int area);

}  // namespace reshaper
