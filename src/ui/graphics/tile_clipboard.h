#pragma once

#include "core/common/outcome.h"
#include "core/graphics/tile_edits.h"
#include "view/gamelook/graphics_sheets.h"

namespace reshaper {

/**
 * Puts \a tile on the clipboard twice: its values exactly, for a paste in this program, and as
 * an 8 x 8 indexed PNG picture in \a colours, for other programs.
 */
void PutTileOnClipboard(const TilePixels &tile, const TileColours &colours);

/**
 * Reads a tile from the clipboard: this program's own, or an 8 x 8 picture whose colours are
 * among \a colours (each mapped back to its value; a clear pixel is 0). Fails with the reason,
 * leaving \a tile as it was, for a picture of another size, a colour outside \a colours or a
 * clipboard without a picture.
 */
Outcome TakeTileFromClipboard(const TileColours &colours, TilePixels &tile);

}  // namespace reshaper
