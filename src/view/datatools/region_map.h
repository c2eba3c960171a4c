#pragma once

#include "core/datatools/free_space.h"
#include "core/datatools/region_cells.h"

#include <QColor>
#include <QImage>
#include <QPoint>

namespace reshaper {

// The map of the data region: one square cell per byte, 128 bytes a row, rows starting at
// multiples of 0x80 so that a column is the same low offset in every row.
inline constexpr int kRegionMapColumns = 128;
inline constexpr int kRegionMapCellSize = 3;
inline constexpr qint64 kRegionMapFirstRowOffset = kDataRegionStart / 0x80 * 0x80;
inline constexpr int kRegionMapRows =
    int((kDataRegionEnd - kRegionMapFirstRowOffset) / kRegionMapColumns + 1);

/** The colour of a cell of the map. */
QColor RegionCellColour(RegionCell cell);
/** The colour of the current area's data. */
QColor CurrentAreaColour();
/** The colour of cells before and after the region. */
QColor OutsideRegionColour();

/** The map as a picture: kRegionMapColumns x kRegionMapRows cells of kRegionMapCellSize pixels. */
QImage DrawRegionMap(const RegionCells &cells);

/** The offset under \a pixel of the map, or -1 outside the region. */
qint64 RegionMapOffsetAt(QPoint pixel);
/** The top left pixel of \a offset's cell. */
QPoint RegionMapCellOrigin(qint64 offset);

/** The bar of the total report, 301 x 33 pixels; what the bar and its ticks leave is transparent. */
QImage DrawFreeSpaceBar(const FreeSpaceCount &count);

}  // namespace reshaper
