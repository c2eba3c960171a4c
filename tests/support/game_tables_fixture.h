#pragma once

// Shared by the map tests: a cartridge test image that carries map tables of our own making,
// poked in where a cartridge keeps them, and the area maps built from it.

#include "core/area/area_codec.h"
#include "core/gamemap/game_map.h"
#include "testimage/test_image.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper::testing {

// Where a cartridge keeps the map tables (file offsets, header counted).
inline constexpr qint64 kTestWorldFirstLevel = 0x1E022;
inline constexpr qint64 kTestHorizontalGroundBits = 0xD210;
inline constexpr qint64 kTestVerticalGroundBits = 0xD28C;
inline constexpr qint64 kTestHorizontalGroundTiles = 0xC454;
inline constexpr qint64 kTestVerticalGroundTiles = 0xC474;
inline constexpr qint64 kTestWorldObjectTiles = 0xC91F;
inline constexpr qint64 kTestSingleObjects = 0xCD40;

/** Bytes from a text of hex numbers: "F2 31 06". */
inline std::vector<std::uint8_t> HexBytes(const QString &text)
{
    std::vector<std::uint8_t> bytes;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        bytes.push_back(std::uint8_t(part.toUInt(nullptr, 16)));
    return bytes;
}

/** Header bytes of an area: orientation, ground setting and type, length and both variants. */
struct TestHeader {
    bool Vertical = false;
    int Ground = 0x1F;  ///< no ground unless a test asks for it
    int GroundType = 0;
    int Length = 9;
    int Variant = 0;
    int AltVariant = 0;

    std::array<std::uint8_t, 4> Bytes() const
    {
        return {std::uint8_t(Vertical ? 0x00 : 0x80), std::uint8_t(Ground & 0x1F),
                std::uint8_t((Length << 4) | (AltVariant << 2) | Variant),
                std::uint8_t(GroundType << 3)};
    }
};

/**
 * Map tables of our own: every table byte distinct enough to tell which one a cell came from
 * (ground tiles E0+index horizontally and 20+index vertically, object tiles B0+4*row+column in
 * world 1 and w8+(4*row+column)%8 in world w+1, 2X tiles A0+n), and three ground settings:
 * 0 none, 1 rows 12-14 (horizontal) or columns 0 and 15 (vertical), 2 only field 15.
 */
inline MapTables OwnMapTables()
{
    MapTables t;
    t.WorldFirstLevel = {0, 3, 6, 9, 12, 15, 18, 21};
    for (auto *bits : {&t.HorizontalGroundBits, &t.VerticalGroundBits})
        for (auto &setting : *bits)
            setting = {0, 0, 0, 0};
    t.HorizontalGroundBits[1] = {0x00, 0x00, 0x00, 0x6C};  // rows 12, 13, 14: fields 1, 2, 3
    t.VerticalGroundBits[1] = {0x40, 0x00, 0x00, 0x03};    // columns 0 and 15: fields 1 and 3
    t.HorizontalGroundBits[2] = {0x00, 0x00, 0x00, 0x02};  // field 15 only: 2
    t.VerticalGroundBits[2] = {0x00, 0x00, 0x00, 0x02};
    for (std::size_t w = 0; w < 7; ++w)
        for (std::size_t i = 0; i < 32; ++i) {
            t.HorizontalGroundTiles[w][i] = std::uint8_t(0xE0 + i);
            t.VerticalGroundTiles[w][i] = std::uint8_t(0x20 + i);
        }
    for (std::size_t i = 0; i < 32; ++i)
        t.GroundTilesPastLastWorld[i] = std::uint8_t(0x80 + i);
    for (std::size_t w = 0; w < 7; ++w)
        for (std::size_t i = 0; i < 36; ++i)
            t.WorldObjectTiles[w][i] =
                std::uint8_t(w == 0 ? 0xB0 + i % 32 : 0x10 * w + 0x08 + i % 8);
    for (std::size_t i = 0; i < 16; ++i)
        t.SingleObjects[i] = std::uint8_t(0xA0 + i);
    return t;
}

/** A cartridge test image with map tables of our own and the areas a test sets. */
struct GameTablesFixture {
    TestImage Image;
    MapTables Tables = OwnMapTables();

    void SetArea(int area, const TestHeader &header, const QString &records)
    {
        Image.Areas[std::size_t(area)].Header = header.Bytes();
        Image.Areas[std::size_t(area)].Level = HexBytes(records);
    }

    /** The image's bytes with the tables poked in; \a addresses gets every area's offsets. */
    QByteArray Bytes(AreaAddressTable *addresses = nullptr) const
    {
        TestImage image = Image;
        const auto poke = [&image](qint64 offset, const auto &bytes) {
            for (std::size_t i = 0; i < bytes.size(); ++i)
                image.Patches.push_back({offset + qint64(i), bytes[i]});
        };
        poke(kTestWorldFirstLevel, Tables.WorldFirstLevel);
        for (std::size_t s = 0; s < 32; ++s) {
            // The tables lie back to back: the 32nd setting of one is the other's first bytes.
            if (s < 31) {
                poke(kTestHorizontalGroundBits + 4 * qint64(s), Tables.HorizontalGroundBits[s]);
                poke(kTestVerticalGroundBits + 4 * qint64(s), Tables.VerticalGroundBits[s]);
            }
        }
        for (std::size_t w = 0; w < 7; ++w) {
            poke(kTestHorizontalGroundTiles + 0x40 * qint64(w), Tables.HorizontalGroundTiles[w]);
            poke(kTestVerticalGroundTiles + 0x40 * qint64(w), Tables.VerticalGroundTiles[w]);
            poke(kTestWorldObjectTiles + 0x24 * qint64(w), Tables.WorldObjectTiles[w]);
        }
        poke(kTestHorizontalGroundTiles + 7 * 0x40, Tables.GroundTilesPastLastWorld);
        poke(kTestSingleObjects, Tables.SingleObjects);
        return image.Build(addresses);
    }

    /** Area \a area's map as the game builds it from the image (tables read back from it). */
    GameMap Build(int area, std::uint8_t counter = 0) const
    {
        AreaAddressTable addresses;
        const QByteArray bytes = Bytes(&addresses);
        QString reason;
        const std::optional<MapTables> tables = ReadMapTables(bytes, &reason);
        if (!tables) {
            QTest::qFail(qPrintable(QStringLiteral("tables refused: ") + reason), __FILE__,
                         __LINE__);
            return {};
        }
        const qint64 at = addresses.Level[std::size_t(area)];
        const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + at;
        return BuildGameMap(*tables, GameWorldOfArea(*tables, area), data,
                            std::size_t(bytes.size() - at), GameMapStart{area, counter});
    }
};

/**
 * Cells to check, as "page:row:column=tile" in hex ("0:E:3=6F"); a tile "--" means sky. Returns
 * the mismatches, one line each, so a failure shows every wrong cell at once.
 */
inline QStringList WrongCells(const GameMap &map, const QString &probes)
{
    QStringList wrong;
    for (const QString &probe : probes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = probe.split(QLatin1Char('='));
        const QStringList at = parts.value(0).split(QLatin1Char(':'));
        const int page = at.value(0).toInt(nullptr, 16);
        const int row = at.value(1).toInt(nullptr, 16);
        const int column = at.value(2).toInt(nullptr, 16);
        const int expected = parts.value(1) == QLatin1String("--")
                                 ? kSkyMetatile
                                 : parts.value(1).toInt(nullptr, 16);
        const int actual = map.At(page, row, column);
        if (actual != expected)
            wrong << QStringLiteral("%1: %2 instead of %3")
                         .arg(parts.value(0))
                         .arg(actual, 2, 16, QLatin1Char('0'))
                         .arg(expected, 2, 16, QLatin1Char('0'));
    }
    return wrong;
}

}  // namespace reshaper::testing
