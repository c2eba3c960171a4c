#pragma once

#include "core/rom/rom_tables.h"

#include <array>

namespace reshaper {

struct BuiltInAddress {
    qint64 Level;
    qint64 Enemy;
};
using BuiltInAddressArray = std::array<BuiltInAddress, kAreaCount>;

/** Level palettes of world slots 0..6 for copier and disk images (slot 7 is unused, all zero). */
const LevelPaletteArray &BuiltInLevelPalettes();
/** Cartridge-layout offsets from which the disk image's address table is computed. */
const BuiltInAddressArray &BuiltInAreaAddresses();
/** Fixed description of every area. */
const std::array<const char *, kAreaCount> &AreaNameTable();

}  // namespace reshaper
