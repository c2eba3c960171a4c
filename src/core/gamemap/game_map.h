#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace reshaper {

/** The game keeps ten pages of map memory, each 15 rows of 16 cells, one metatile number a cell. */
inline constexpr int kGameMapPages = 10;
inline constexpr int kGameMapRows = 15;
inline constexpr int kGameMapColumns = 16;
inline constexpr int kGameMapPageCells = kGameMapRows * kGameMapColumns;
inline constexpr int kGameMapCells = kGameMapPages * kGameMapPageCells;
/** The metatile every cell holds before the ground pass: sky. */
inline constexpr std::uint8_t kSkyMetatile = 0x40;

/**
 * The tables of a cartridge image that the game builds an area's map from, read from the image
 * (never built in): world starts, ground-setting bits and ground tiles of both orientations,
 * world object tiles and the single "2X" objects.
 */
struct MapTables {
    std::array<std::uint8_t, 8> WorldFirstLevel{};
    std::array<std::array<std::uint8_t, 4>, 32> HorizontalGroundBits{};
    std::array<std::array<std::uint8_t, 4>, 32> VerticalGroundBits{};
    std::array<std::array<std::uint8_t, 32>, 7> HorizontalGroundTiles{};
    std::array<std::array<std::uint8_t, 32>, 7> VerticalGroundTiles{};
    std::array<std::array<std::uint8_t, 36>, 7> WorldObjectTiles{};
    /** Tiles of objects 20..2F (2F reads the byte after the table, as the game does). */
    std::array<std::uint8_t, 16> SingleObjects{};
    /**
     * The 32 bytes after the last world's ground tiles: a ground type above 7 (only a ground-type
     * change can set one) reads past its own table, and world 7's vertical tiles read these.
     */
    std::array<std::uint8_t, 32> GroundTilesPastLastWorld{};
    bool operator==(const MapTables &) const = default;
};

/**
 * Reads the map tables of a cartridge image (the whole file, header included). Returns nothing,
 * with the reason in \a reason, when the image is too short or its tables fail a sanity check.
 */
std::optional<MapTables> ReadMapTables(const QByteArray &image, QString *reason = nullptr);

/** World 0..6 of \a area (level = area / 10) under the image's own world-first-level table. */
int GameWorldOfArea(const MapTables &tables, int area);

/** An area's map as the game builds it in its map memory. */
struct GameMap {
    bool Vertical = false;
    /** The area's own pages: its level length + 1 (may exceed the ten pages of map memory). */
    int Pages = 1;
    /** Page p, row r, column c at p * 240 + r * 16 + c. */
    std::array<std::uint8_t, kGameMapCells> Cells{};
    /** True for cells whose tile the ground pass wrote and no object wrote over. */
    std::array<bool, kGameMapCells> FromGround{};
    /** The persistent object counter as the build left it (the next area starts with it). */
    std::uint8_t CounterAfter = 0;
    /**
     * Empty, or why the game would not build this map as shown: a byte it cannot handle, a ground
     * change behind the ground cursor, an object beyond the map memory, ... (the first found).
     */
    QString Warning;

    /** Tile at (page, row, column); pages outside the map memory read as sky. */
    std::uint8_t At(int page, int row, int column) const
    {
        if (page < 0 || page >= kGameMapPages || row < 0 || row >= kGameMapRows || column < 0 ||
            column >= kGameMapColumns)
            return kSkyMetatile;
        return Cells[std::size_t(page * kGameMapPageCells + row * kGameMapColumns + column)];
    }
    /**
     * Tile under the editor's area cell (x, y): horizontal areas x = 16 * page + column, y = row;
     * vertical areas x = column, y = 15 * page + row.
     */
    std::uint8_t AtCell(int x, int y) const
    {
        return Vertical ? At(y / kGameMapRows, y % kGameMapRows, x)
                        : At(x / kGameMapColumns, y, x % kGameMapColumns);
    }
    bool GroundAtCell(int x, int y) const;
};

/**
 * Builds the map from an area's level data as it lies in the image: the 4 header bytes, then the
 * object records up to the end marker 0xFF (\a size bounds the reading), in world \a world.
 */
GameMap BuildGameMap(const MapTables &tables, int world, const std::uint8_t *data,
                     std::size_t size);

/** What the game brings into an area's build besides the area's bytes. */
struct GameMapStart {
    /** Area index (level * 10 + area), or -1 when unknown: one area draws one object its own way. */
    int Area = -1;
    /**
     * The object counter left by whatever the game built before. The game never resets it, so it
     * is unknown when an area starts; 0 unless the caller knows better.
     */
    std::uint8_t Counter = 0;
};

/** As above, for area \a start.Area starting with the counter \a start.Counter. */
GameMap BuildGameMap(const MapTables &tables, int world, const std::uint8_t *data, std::size_t size,
                     const GameMapStart &start);

/**
 * Builds the map of a document as it would be saved: its level data encoded (into a private copy,
 * nothing is written) and then built as above. Fails when the document can't be encoded.
 */
Outcome BuildGameMap(const MapTables &tables, int world, const AreaDocument &doc, GameMap &map);
/** As above, for area \a start.Area starting with the counter \a start.Counter. */
Outcome BuildGameMap(const MapTables &tables, int world, const AreaDocument &doc, GameMap &map,
                     const GameMapStart &start);

}  // namespace reshaper
