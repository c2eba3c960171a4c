#pragma once

// A cartridge test image with graphics of our own poked in at the places the game keeps them:
// palette pointers and palettes, CHR units per world, the four metatile quad tables, player and
// enemy tables, and tiles drawn from small text grids.

#include "core/gamemap/game_graphics.h"
#include "core/gamemap/game_map.h"
#include "../support/game_tables_fixture.h"
#include "testimage/test_image.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <initializer_list>

namespace reshaper::testing {

/** An 8 x 8 tile as eight rows of '0'..'3', one character per pixel value. */
using TileGrid8 = std::array<const char *, 8>;

/** Value of pixel (x, y) of \a grid. */
inline int GridValue(const TileGrid8 &grid, int x, int y)
{
    return grid[std::size_t(y)][x] - '0';
}

// Tiles of our own, each with all four values somewhere and told apart by their shapes.
inline constexpr TileGrid8 kStripes = {"00112233", "00112233", "00112233", "00112233",
                                       "00112233", "00112233", "00112233", "00112233"};
inline constexpr TileGrid8 kBands = {"00000000", "11111111", "22222222", "33333333",
                                     "00000000", "11111111", "22222222", "33333333"};
inline constexpr TileGrid8 kCorner = {"33333333", "32222222", "32111111", "32100000",
                                      "32100000", "32100000", "32100000", "32100000"};
inline constexpr TileGrid8 kChecks = {"01230123", "12301230", "23012301", "30123012",
                                      "01230123", "12301230", "23012301", "30123012"};
inline constexpr TileGrid8 kEmpty = {"00000000", "00000000", "00000000", "00000000",
                                     "00000000", "00000000", "00000000", "00000000"};
inline constexpr TileGrid8 kFull = {"33333333", "33333333", "33333333", "33333333",
                                    "33333333", "33333333", "33333333", "33333333"};

class GraphicsImage {
public:
    // Our own layout: where this image keeps what the pointers point at.
    static constexpr int kBackgroundPaletteCpu = 0xA000;  // + 0x100 per world
    static constexpr int kSpritePaletteCpu = 0xA080;      // + 0x100 per world
    static constexpr int kQuadCpu = 0xD000;               // + 0x100 per table

    GraphicsImage()
    {
        for (int w = 0; w < kGameWorlds; ++w) {
            Word(0xC010, 0xC01E, w, kBackgroundPaletteCpu + 0x100 * w);
            Word(0xC017, 0xC025, w, kSpritePaletteCpu + 0x100 * w);
            // Colours of our own, different in every world, set and entry.
            for (int i = 0; i < 16 * kBackgroundSets; ++i)
                Put(ObjectBank(kBackgroundPaletteCpu + 0x100 * w) + i, {Colour(w, i)});
            for (int i = 0; i < 12 * kSpriteSets; ++i)
                Put(ObjectBank(kSpritePaletteCpu + 0x100 * w) + i, {Colour(w + 7, i)});
            Put(0x1FE17 + w, {std::uint8_t(0x20 + 2 * w)});
            Put(0x1FE10 + w, {std::uint8_t(0x40 + w)});
        }
        for (int q = 0; q < 4; ++q)
            Word(0x1F7F9, 0x1F7FD, q, kQuadCpu + 0x100 * q);
        for (int i = 0; i < 8; ++i)
            Put(0x1FE1E + i, {std::uint8_t(0x50 + i)});
        for (int i = 0; i < 16; ++i)
            Put(0x14439 + i, {std::uint8_t(0x30 + i % 14)});
        for (int type = 0; type < kSpriteTypes; ++type)
            SpriteType(type, 0xFF, 0, 0);
    }

    /** A colour number 0..63 of our own for entry \a i of a palette block \a block. */
    static std::uint8_t Colour(int block, int i) { return std::uint8_t((block * 11 + i * 5) % 64); }

    void Put(qint64 offset, std::initializer_list<std::uint8_t> bytes)
    {
        for (std::uint8_t b : bytes)
            image.Patches.emplace_back(offset++, b);
    }
    void Word(qint64 low, qint64 high, int i, int value)
    {
        Put(low + i, {std::uint8_t(value & 255)});
        Put(high + i, {std::uint8_t(value >> 8)});
    }
    static qint64 ObjectBank(int cpu) { return 0xC010 + cpu - 0x8000; }
    static qint64 FixedBank(int cpu) { return 0x1C010 + cpu - 0xC000; }

    /** Tile \a tile (0..63) of 1 KB unit \a unit. */
    void Tile(int unit, int tile, const TileGrid8 &grid)
    {
        const qint64 at = 0x20010 + qint64(unit) * 0x400 + tile * 16;
        for (int y = 0; y < 8; ++y) {
            std::uint8_t plane0 = 0;
            std::uint8_t plane1 = 0;
            for (int x = 0; x < 8; ++x) {
                const int v = GridValue(grid, x, y);
                plane0 |= std::uint8_t((v & 1) << (7 - x));
                plane1 |= std::uint8_t(((v >> 1) & 1) << (7 - x));
            }
            Put(at + y, {plane0});
            Put(at + 8 + y, {plane1});
        }
    }
    /** Background tile \a tile of world \a world as the image lays it out. */
    void BackgroundTile(int world, int tile, const TileGrid8 &grid)
    {
        if (tile >= 0x80)
            Tile(kStillAnimatedUnit + (tile - 0x80) / 64, tile % 64, grid);
        else
            Tile(0x20 + 2 * world + tile / 64, tile % 64, grid);
    }
    /** Quad of metatile \a id: its four tile numbers. */
    void Quad(int id, std::array<std::uint8_t, 4> tiles)
    {
        const qint64 at = FixedBank(kQuadCpu + 0x100 * (id >> 6)) + 4 * (id & 63);
        Put(at, {tiles[0], tiles[1], tiles[2], tiles[3]});
    }
    void SpriteType(int type, int start, int attribute, int flags)
    {
        Put(0x5A7E + type, {std::uint8_t(start)});
        Put(0x1F4FB + type, {std::uint8_t(attribute)});
        Put(0x1F542 + type, {std::uint8_t(flags)});
    }
    void TileList(int list, int index, std::initializer_list<std::uint8_t> tiles)
    {
        Put((list == 1 ? 0x59C4 : 0x6040) + index, tiles);
    }

    QByteArray Bytes() const { return image.Build(); }
    /** The image with map tables of our own as well: an image the game look can draw. */
    QByteArray BytesWithMapTables() const
    {
        GameTablesFixture map;
        map.Image = image;
        return map.Bytes();
    }
    bool WriteWithMapTables(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(BytesWithMapTables()) == BytesWithMapTables().size();
    }
    GraphicsTables Tables() const
    {
        QString why;
        const std::optional<GraphicsTables> t = ReadGraphicsTables(Bytes(), &why);
        if (!t)
            qFatal("graphics image refused: %s", qPrintable(why));
        return *t;
    }

    TestImage image;
};

/** Every tile of every CHR unit one of four patterns of its own, so that any block shows pixels. */
inline void FillEveryTile(GraphicsImage &image)
{
    const std::array<TileGrid8, 4> grids = {kStripes, kBands, kCorner, kChecks};
    for (int unit = 0; unit < kChrUnits; ++unit)
        for (int tile = 0; tile < 64; ++tile)
            image.Tile(unit, tile, grids[std::size_t((unit + tile) % 4)]);
}

}  // namespace reshaper::testing
