#pragma once

#include "core/common/outcome.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace reshaper {

/** A run of bytes that a test image writes at one place, named for messages and checks. */
struct ImageBlock {
    QString Name;
    qint64 Offset = 0;
    std::vector<std::uint8_t> Bytes;
    qint64 End() const { return Offset + qint64(Bytes.size()); }
};

/** Background palettes of one world: 7 sets of 16 colours. */
using WorldBackgroundPalettes = std::array<std::array<std::uint8_t, 16>, 7>;
/** Sprite palettes of one world: 3 sets of 12 colours. */
using WorldSpritePalettes = std::array<std::array<std::uint8_t, 12>, 3>;

/**
 * The graphics and drawing tables of a cartridge image, made from source texts of our own (see
 * samples/graphics/README.txt): 8 x 8 tiles of 2 bits a pixel in CHR units, the four metatile
 * quad tables and their pointers, ground settings and ground tiles, world object tiles, the
 * single objects, CHR units per world, palette pointers and the sprite tables of the enemy
 * types. The palettes themselves are handed to the image, which writes them where the editor
 * reads them.
 */
struct GameGraphics {
    std::vector<ImageBlock> Blocks;
    std::array<WorldBackgroundPalettes, 7> BackgroundPalettes{};
    std::array<WorldSpritePalettes, 7> SpritePalettes{};
    /** Which palettes the sources set: the others keep the image's own. */
    std::array<std::array<bool, 7>, 7> HasBackgroundPalette{};
    std::array<std::array<bool, 3>, 7> HasSpritePalette{};
};

/**
 * Reads source texts (name, text) into \a graphics: tile pictures, metatile quads and tables,
 * told apart by their directives, in any number of texts. A faulty line fails with
 * "NAME:LINE: reason" and leaves \a graphics as it was.
 */
Outcome ParseGameGraphics(const std::vector<std::pair<QString, QString>> &sources,
                          GameGraphics &graphics);

/** The same, reading the texts from \a paths; messages name each file as given. */
Outcome ReadGameGraphics(const QStringList &paths, GameGraphics &graphics);

}  // namespace reshaper
