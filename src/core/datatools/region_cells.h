#pragma once

#include "core/datatools/data_blocks.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace reshaper {

class RomFile;

/** What a byte of the data region holds, as the map of the region shows it. */
enum class RegionCell : std::uint8_t {
    Unused,           ///< neither free nor any area's data
    Free,             ///< counted free by the total report
    LevelData,        ///< one area's level data
    SharedLevelData,  ///< level data that several areas read
    EnemyData,
    SharedEnemyData,
    PointerZone,  ///< the enemy pointer zone, never a move target
};

/** The kinds of cell in the order a legend lists them. */
inline constexpr RegionCell kRegionCellsInLegendOrder[] = {
    RegionCell::LevelData,   RegionCell::SharedLevelData,
    RegionCell::EnemyData,   RegionCell::SharedEnemyData,
    RegionCell::Free,        RegionCell::Unused,
    RegionCell::PointerZone,
};

/** A kind of cell as the legend names it ("Shared level data"); the window translates it. */
QString RegionCellName(RegionCell cell);

/** The data region byte by byte, with the blocks of every area and of the current one. */
struct RegionCells {
    /** One cell per offset kDataRegionStart..kDataRegionEnd. */
    std::vector<RegionCell> Cells;
    QByteArray Bytes;
    std::vector<DataBlock> LevelBlocks;
    std::vector<DataBlock> EnemyBlocks;
    /** The current area's blocks (empty blocks when there is none). */
    DataBlock CurrentLevel;
    DataBlock CurrentEnemy;

    /** The cell of \a offset; Unused outside the region. */
    RegionCell At(qint64 offset) const;
    /** True when \a offset belongs to the current area's level or enemy data. */
    bool IsCurrent(qint64 offset) const
    {
        return CurrentLevel.Contains(offset) || CurrentEnemy.Contains(offset);
    }
};

/** Classifies the data region of \a rom; \a currentArea (or -1) is highlighted. */
RegionCells BuildRegionCells(const RomFile &rom, const DataLayout &layout, int currentArea);

/**
 * What lies at \a offset, for the map's hover line: "Offset 12345, byte 0A: level data of
 * area 3 (1-1, underground (top))". Empty outside the region.
 */
QString DescribeRegionOffset(const RegionCells &cells, qint64 offset);

}  // namespace reshaper
