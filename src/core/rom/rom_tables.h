#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstdint>

namespace reshaper {

/** Kind of image file; decides which offsets the core reads. */
enum class RomVariant { NesCartridge, SnesCopier, DiskImage };

inline constexpr int kAreaCount = 210;
inline constexpr int kLastAreaIndex = 209;
inline constexpr int kWorldSlots = 8;

/** [world slot][set][colour] NES colour numbers 0..63. */
using LevelPaletteArray = std::array<std::array<std::array<std::uint8_t, 16>, 8>, kWorldSlots>;
/** [world slot][set][colour] NES colour numbers 0..63. */
using EnemyPaletteArray = std::array<std::array<std::array<std::uint8_t, 12>, 4>, kWorldSlots>;
/** Screen colour (0xAARRGGBB) of each NES colour number. */
using NesColourArray = std::array<std::uint32_t, 64>;
/** Entry i (1..8) is the first area of world slot i - 1; entry 0 is unused. */
using WorldStartTable = std::array<int, 9>;

/** Level and enemy data offsets per area; the enemy column has an extra entry 210 (always 0). */
struct AreaAddressTable {
    std::array<qint64, kAreaCount> Level{};
    std::array<qint64, kAreaCount + 1> Enemy{};
    bool operator==(const AreaAddressTable &) const = default;
};

/**
 * What the editor knows of the open image as a whole: its path and kind, the palettes, the NES
 * colours, the world starts and the area addresses. Changes only when the image is (re)read.
 */
struct RomTables {
    QString RomPath;
    RomVariant Variant = RomVariant::NesCartridge;
    LevelPaletteArray LevelPalettes{};
    EnemyPaletteArray EnemyPalettes{};
    NesColourArray NesColourTable{};
    WorldStartTable WorldStarts{};
    AreaAddressTable Addresses;
};

}  // namespace reshaper
