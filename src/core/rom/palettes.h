#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

namespace reshaper {

class RomFile;

/**
 * Reads the level and enemy palettes from the image (bytes above 63 read as 63); copier and disk
 * images take world slots 0..6 of the level palettes from the built-in table.
 */
Outcome ReadPalettes(RomTables &tables, const RomFile &rom);

}  // namespace reshaper
