/*
 * Draws the data-region map, with one 3x3 square per byte offset, converts between map pixels and
 * offsets, and draws the free-space bar. The three map functions share one layout that starts at
 * kRegionMapFirstRowOffset, so a clicked pixel maps back to the cell drawn there. The colour
 * getters return the same constants the pictures use.
 */
#include "view/datatools/region_map.h"

#include <array>

namespace reshaper {

namespace {

// Colours of the map's cells, in the order of RegionCell. Free room and the rest share the
// colours of the bar above the map: yellow is free, dark blue is not.
// clang-format off
constexpr std::array<QRgb, 7> kCellColours = {
    qRgb(  0,   0,  85),  // Unused
    qRgb(255, 240,   0),  // Free
    qRgb( 40, 160,  60),  // LevelData
    qRgb( 20,  95,  35),  // SharedLevelData
    qRgb(215,  95,  40),  // EnemyData
    qRgb(135,  50,  20),  // SharedEnemyData
    qRgb(128, 128, 128),  // PointerZone
};
// clang-format on
constexpr QRgb kCurrentArea = qRgb(255, 255, 255);
// Fills the cells of the first and last rows that lie before the region's start or after its end.
constexpr QRgb kOutside = qRgb(24, 24, 24);
// These equal the Unused and Free cell colours, so the bar matches the map.
constexpr QRgb kBarBackground = qRgb(0, 0, 85);
constexpr QRgb kBarFill = qRgb(255, 240, 0);
constexpr QRgb kTick = qRgb(0, 0, 0);

}  // namespace

QColor RegionCellColour(RegionCell cell)
{
    // The array is indexed by the enum's value, so its order must follow RegionCell.
    return QColor(kCellColours[std::size_t(cell)]);
}

QColor CurrentAreaColour()
{
    return QColor(kCurrentArea);
}

QColor OutsideRegionColour()
{
    return QColor(kOutside);
}

QImage DrawRegionMap(const RegionCells &cells)
{
    QImage image(kRegionMapColumns * kRegionMapCellSize, kRegionMapRows * kRegionMapCellSize,
                 QImage::Format_RGB32);
    image.fill(kOutside);
    // Only offsets inside the region are painted, and every other cell keeps kOutside.
    for (qint64 offset = kDataRegionStart; offset <= kDataRegionEnd; ++offset) {
        const QRgb colour =
            cells.IsCurrent(offset) ? kCurrentArea : kCellColours[std::size_t(cells.At(offset))];
        const QPoint origin = RegionMapCellOrigin(offset);
        for (int y = 0; y < kRegionMapCellSize; ++y) {
            // Writing each scan line directly works because Format_RGB32 stores one QRgb per
            // pixel.
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(origin.y() + y));
            for (int x = 0; x < kRegionMapCellSize; ++x)
                line[origin.x() + x] = colour;
        }
    }
    return image;
}

qint64 RegionMapOffsetAt(QPoint pixel)
{
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= kRegionMapColumns * kRegionMapCellSize ||
        pixel.y() >= kRegionMapRows * kRegionMapCellSize)
        return -1;
    // For example, pixel (10, 7) lies in column 10 / 3 = 3 and row 7 / 3 = 2, which gives offset
    // kRegionMapFirstRowOffset + 2 * 128 + 3.
    const qint64 offset = kRegionMapFirstRowOffset +
                          qint64(pixel.y() / kRegionMapCellSize) * kRegionMapColumns +
                          pixel.x() / kRegionMapCellSize;
    // Padding cells in the first and last rows are inside the picture but not in the region.
    return offset >= kDataRegionStart && offset <= kDataRegionEnd ? offset : -1;
}

QPoint RegionMapCellOrigin(qint64 offset)
{
    // This is the inverse of RegionMapOffsetAt: kRegionMapFirstRowOffset + 259 gives index 259,
    // row 2 and column 3, so the origin is (9, 6).
    const qint64 index = offset - kRegionMapFirstRowOffset;
    return {int(index % kRegionMapColumns) * kRegionMapCellSize,
            int(index / kRegionMapColumns) * kRegionMapCellSize};
}

QImage DrawFreeSpaceBar(const FreeSpaceCount &count)
{
    // ARGB keeps the pixels below the fill that no tick covers transparent.
    QImage image(kFreeBarWidth, kFreeBarHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int filled = FreeBarFillWidth(count);
    // Each of the top kFreeBarFillHeight rows is yellow left of the filled width and dark blue to
    // its right.
    for (int y = 0; y < kFreeBarFillHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kFreeBarWidth; ++x)
            line[x] = x < filled ? kBarFill : kBarBackground;
    }
    // Ticks stand every kFreeBarTickStep pixels from 0 to kFreeBarScale inclusive, hanging below
    // the fill with a length chosen per x.
    for (int x = 0; x <= kFreeBarScale; x += kFreeBarTickStep)
        for (int y = kFreeBarFillHeight; y < kFreeBarFillHeight + FreeBarTickLength(x); ++y)
            image.setPixel(x, y, kTick);
    return image;
}

}  // namespace reshaper
