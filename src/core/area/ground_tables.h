#pragma once

#include <array>
#include <cstdint>

namespace reshaper {

inline constexpr int kGroundSettings = 32;
inline constexpr int kGroundTypes = 8;
/** World slots with their own ground tiles (0..6). */
inline constexpr int kGroundWorlds = 7;

/** [world slot 0..6][ground type 0..7][cell kind 1..3]: a tile of the object sheet. */
using GroundTileArray =
    std::array<std::array<std::array<std::int16_t, 4>, kGroundTypes>, kGroundWorlds>;

/** Which cells of a column or row are ground, and the tiles that fill them; read-only. */
struct GroundTables {
    /** [setting][row 0..14]: cell kind 0 (no ground) .. 3 of a column in a horizontal area. */
    std::array<std::array<std::uint8_t, 15>, kGroundSettings> HorizontalGroundPatterns{};
    /** [setting][column 0..15]: cell kind 0 (no ground) .. 3 of a row in a vertical area. */
    std::array<std::array<std::uint8_t, 16>, kGroundSettings> VerticalGroundPatterns{};
    GroundTileArray HorizontalGroundTiles{};
    GroundTileArray VerticalGroundTiles{};
};

/** Fills the pattern and tile tables. */
GroundTables BuildGroundTables();

/** Column of the ground tile tables for a world slot: slot 7 borrows the slot-6 tiles. */
constexpr int GroundWorldColumn(int worldSlot)
{
    return worldSlot < 0 ? 0 : (worldSlot >= kGroundWorlds ? kGroundWorlds - 1 : worldSlot);
}

}  // namespace reshaper
