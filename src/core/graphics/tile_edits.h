#pragma once

#include "core/graphics/chr_unit.h"

#include <array>
#include <cstdint>

namespace reshaper {

/** One 8 x 8 tile's pixel values, row by row: what a tile copy holds. */
using TilePixels = std::array<std::uint8_t, 64>;

/** Tile \a tile (0..63) of \a unit. */
TilePixels TileOf(const ChrUnitPixels &unit, int tile);
/** Puts \a pixels into tile \a tile of \a unit (values keep their low two bits). */
void SetTile(ChrUnitPixels &unit, int tile, const TilePixels &pixels);

/**
 * Fills the pixels of tile \a tile that are reached from (x, y) through neighbours of the same
 * value (left, right, up, down) with \a value. A fill stays inside its tile, as the game's
 * pictures are put together from tiles that need not lie side by side.
 */
void FillTileArea(ChrUnitPixels &unit, int tile, int x, int y, int value);

enum class TileTurn { FlipHorizontal, FlipVertical, RotateClockwise, RotateAnticlockwise };

/** The tile mirrored or turned by a quarter. */
TilePixels TurnTile(const TilePixels &pixels, TileTurn turn);

}  // namespace reshaper
