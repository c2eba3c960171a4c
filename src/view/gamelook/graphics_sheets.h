#pragma once

#include "core/gamemap/game_graphics.h"
#include "core/graphics/chr_unit.h"
#include "core/rom/rom_tables.h"

#include <QImage>
#include <QRgb>

#include <array>

namespace reshaper {

/*
 * The pictures of the graphics editor: a CHR unit drawn in a chosen sub-palette and the block
 * sheet, both zoomed, with the picked tile or block framed.
 */

/** The four screen colours of a tile drawn in one sub-palette; value 0 is the backdrop. */
using TileColours = std::array<QRgb, 4>;

/** The sub-palettes a tile can be drawn in: 0..3 the background's, 4..7 the sprites' (4 the player's). */
inline constexpr int kTilePaletteChoices = 8;

/**
 * The colours of choice \a choice (0..7) in world \a world with the area's background set
 * \a backgroundSet and sprite set \a spriteSet. Every choice shows value 0 in the backdrop
 * colour, as the screen does.
 */
TileColours TilePaletteColours(const GraphicsTables &t, int world, int backgroundSet, int spriteSet,
                               int choice, const NesColourArray &nes);

/**
 * The unit as 16 x 4 tiles, each pixel \a zoom screen pixels, a dark line between tiles and
 * tile \a framed (-1: none) framed.
 */
QImage PaintChrSheet(const ChrUnitPixels &pixels, const TileColours &colours, int zoom, int framed);

/** The tile at pixel (x, y) of a sheet painted with \a zoom; -1 outside. */
int ChrSheetTileAt(int x, int y, int zoom);

/** \a sheet (BuildMetatileSheet's layout) zoomed, a grid between blocks, block \a framed framed. */
QImage PaintBlockSheet(const QImage &sheet, int zoom, int framed);

}  // namespace reshaper
