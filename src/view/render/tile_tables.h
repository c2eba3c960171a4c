#pragma once

#include "core/area/property_tables.h"

#include <cstdint>
#include <vector>

namespace reshaper {

/** Tiles every object type and enemy type is assembled from; built once, read-only afterwards. */
struct TileTables {
    static constexpr int kMinDx = -1;
    static constexpr int kMaxDx = 16;
    static constexpr int kMinDy = -14;
    static constexpr int kMaxDy = 16;
    static constexpr int kDxCount = kMaxDx - kMinDx + 1;
    static constexpr int kDyCount = kMaxDy - kMinDy + 1;

    /**
     * ObjectTileTable[ObjectSet 0..15][type code 0..255][dx -1..16][dy -14..16], flattened.
     * (dx, dy) = (1, 1) is the object's own cell. Read it through ObjectTile().
     */
    std::vector<std::int16_t> ObjectTileTable =
        std::vector<std::int16_t>(std::size_t(16) * 256 * kDxCount * kDyCount, 0);
    /** EnemyTileTable[enemy type 0..255][column 1..16][row 1..16], flattened; see EnemyTile(). */
    std::vector<std::int16_t> EnemyTileTable =
        std::vector<std::int16_t>(std::size_t(256) * 17 * 17, 0);

    static std::size_t ObjectIndex(int objectSet, int typeCode, int dx, int dy)
    {
        return ((std::size_t(objectSet) * 256 + std::size_t(typeCode)) * kDxCount +
                std::size_t(dx - kMinDx)) *
                   kDyCount +
               std::size_t(dy - kMinDy);
    }
    static std::size_t EnemyIndex(int type, int column, int row)
    {
        return (std::size_t(type) * 17 + std::size_t(column)) * 17 + std::size_t(row);
    }

    std::int16_t ObjectTile(int objectSet, int typeCode, int dx, int dy) const
    {
        return ObjectTileTable[ObjectIndex(objectSet, typeCode, dx, dy)];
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
