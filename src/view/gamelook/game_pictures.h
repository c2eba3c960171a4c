#pragma once

#include "core/gamemap/game_graphics.h"
#include "core/rom/rom_tables.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

#include <array>

namespace reshaper {

/*
 * Pictures made from the image's own graphics: background metatiles and enemies at rest. The
 * console's colour numbers become screen colours through the program's NES colour table.
 */

/** Screen colours of a background palette set: entry 4 * sub + value, entry 0 the backdrop. */
using BackgroundColours = std::array<QRgb, 16>;
/** Screen colours of the four sprite sub-palettes; value 0 of each is transparent. */
using SpriteColours = std::array<QRgb, 16>;

BackgroundColours BackgroundColoursOf(const GraphicsTables &t, int world, int set,
                                      const NesColourArray &nes);
/** Sub-palette 0 is the player's (character \a character), 1..3 the world's set \a set. */
SpriteColours SpriteColoursOf(const GraphicsTables &t, int world, int set,
                              const NesColourArray &nes, int character = 0);

/** The 16 bytes of background tile \a tile (0..255) of world \a world, still frame. */
const std::uint8_t *BackgroundTile(const GraphicsTables &t, int world, int tile);
/** Value 0..3 of pixel (x, y) of the 8 x 8 tile at \a tile. */
inline int TilePixel(const std::uint8_t *tile, int x, int y)
{
    const int bit = 7 - x;
    return ((tile[y] >> bit) & 1) | (((tile[y + 8] >> bit) & 1) << 1);
}

/**
 * The 256 metatiles of world \a world as one 256 x 256 Format_RGB32 sheet, metatile id at
 * (16 * (id % 16), 16 * (id / 16)), the same layout as the editor's object sheet.
 */
QImage BuildMetatileSheet(const GraphicsTables &t, int world, const BackgroundColours &colours);
/** Draws metatile \a id into its place of a sheet of BuildMetatileSheet's layout. */
void DrawMetatile(const GraphicsTables &t, int world, const BackgroundColours &colours, int id,
                  QImage &sheet);

/** One 8 x 16 sprite of a picture: tile byte, place, sub-palette and mirroring. */
struct SpritePiece {
    int Tile = 0;
    int X = 0;
    int Y = 0;
    int Palette = 0;
    bool MirrorX = false;
    bool MirrorY = false;
    bool operator==(const SpritePiece &) const = default;
};

/** Where an enemy stands and which way it looks, for the rules that depend on it. */
struct SpritePose {
    bool FacingRight = false;
    /** The column of the enemy's cell within its page (0..15). */
    int Column = 0;
};

/**
 * The sprites of enemy type \a type at rest (its first frame), origin at the enemy's top-left.
 * Empty for types the game never draws and types outside the tables.
 */
QList<SpritePiece> ComposeSprites(const GraphicsTables &t, int type, const SpritePose &pose);

/** The 32 bytes (top tile, bottom tile) of sprite tile byte \a tile in world \a world. */
const std::uint8_t *SpriteTile(const GraphicsTables &t, int world, int tile, int character = 0);

/** An enemy's picture: transparent where no sprite pixel lies, placed \a Offset from its cell. */
struct SpritePicture {
    QImage Image;  ///< Format_ARGB32; null when the type is not drawn
    QPoint Offset;
};

SpritePicture DrawSprites(const GraphicsTables &t, int world, const QList<SpritePiece> &pieces,
                          const SpriteColours &colours);

}  // namespace reshaper
