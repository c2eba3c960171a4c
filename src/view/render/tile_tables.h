#pragma once

#include "core/area/property_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

/** Tiles every object type and enemy type is assembled from; built once, read-only afterwards. */
struct TileTables {
    /** Where the tiles of one object box lie in ObjectCells, and the box's cells. */
    struct ObjectBox {
        std::uint32_t Offset = 0;
        std::int8_t FirstDx = 1;
        std::int8_t FirstDy = 1;
        std::uint8_t Columns = 0;
        std::uint8_t Rows = 0;
    };

    /**
     * [ObjectSet 0..15][type code 0..255]: the box of the type, (dx, dy) = (1, 1) being the
     * object's own cell; boxes of several sets that hold the same tiles share their cells.
     */
    std::array<ObjectBox, 16 * 256> ObjectBoxes{};
    /** The tiles of every box, row by row. */
    std::vector<std::int16_t> ObjectCells;
    /** EnemyTileTable[enemy type 0..255][column 1..16][row 1..16], flattened; see EnemyTile(). */
    std::vector<std::int16_t> EnemyTileTable;

    static std::size_t EnemyIndex(int type, int column, int row)
    {
        return (std::size_t(type) * 17 + std::size_t(column)) * 17 + std::size_t(row);
    }

    /** Tile of cell (dx, dy) of the box of \a typeCode under \a objectSet; 0 outside the box. */
    std::int16_t ObjectTile(int objectSet, int typeCode, int dx, int dy) const
    {
        const ObjectBox &box = ObjectBoxes[std::size_t(objectSet) * 256 + std::size_t(typeCode)];
        const int column = dx - box.FirstDx;
        const int row = dy - box.FirstDy;
        if (column < 0 || row < 0 || column >= box.Columns || row >= box.Rows)
            return 0;
        return ObjectCells[box.Offset + std::size_t(row) * box.Columns + std::size_t(column)];
    }
    std::int16_t EnemyTile(int type, int column, int row) const
    {
        return EnemyTileTable[EnemyIndex(type, column, row)];
    }
};

/** Object sheet tiles with a fixed meaning. */
inline constexpr int kPointerTile = 224;
inline constexpr int kObjectFillerTile = 238;
inline constexpr int kFirstMarkerTile = 240;
/** Enemy sheet tile shown by enemy types without graphics. */
inline constexpr int kEnemyFillerTile = 254;

/** Fills both tables; needs the size tables to know which cells each box has. */
TileTables BuildTileTables(const PropertyTables &properties);

}  // namespace reshaper
