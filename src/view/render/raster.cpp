#include "view/render/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace reshaper {

namespace {

constexpr QRgb kOpaque = 0xFF000000;

/** Applies op(target row, sheet row, first column, end column) to every row of a clipped tile. */
template <typename RowOp>
void TileOp(QImage &target, int x, int y, const QImage &sheet, int tile, RowOp rowOp)
{
    tile &= 255;
    const int sourceX = kTileSize * (tile % 16);
    const int sourceY = kTileSize * (tile / 16);
    if (x >= 0 && y >= 0 && x + kTileSize <= target.width() && y + kTileSize <= target.height()) {
        // The usual case, a whole tile: rows of a fixed length, no clipping.
        const qsizetype targetStride = target.bytesPerLine();
        const qsizetype sheetStride = sheet.bytesPerLine();
        uchar *to = target.bits() + y * targetStride + x * qsizetype(sizeof(QRgb));
        const uchar *from =
            sheet.constBits() + sourceY * sheetStride + sourceX * qsizetype(sizeof(QRgb));
        for (int row = 0; row < kTileSize; ++row, to += targetStride, from += sheetStride)
            rowOp(reinterpret_cast<QRgb *>(to), reinterpret_cast<const QRgb *>(from), 0, kTileSize);
        return;
    }
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(kTileSize, target.width() - x);
    const int bottom = std::min(kTileSize, target.height() - y);
    if (left >= right || top >= bottom)
        return;
    uchar *targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar *sheetBits = sheet.constBits();
    const qsizetype sheetStride = sheet.bytesPerLine();
    for (int row = top; row < bottom; ++row) {
        auto *to = reinterpret_cast<QRgb *>(targetBits + (y + row) * targetStride) + x;
        const auto *from =
            reinterpret_cast<const QRgb *>(sheetBits + (sourceY + row) * sheetStride) + sourceX;
        rowOp(to, from, left, right);
    }
}

}  // namespace

void CopyTile(QImage &target, int x, int y, const QImage &sheet, int tile)
{
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        std::memcpy(to + left, from + left, std::size_t(right - left) * sizeof(QRgb));
    });
}

void AndTile(QImage &target, int x, int y, const QImage &sheet, int tile)
{
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        for (int column = left; column < right; ++column)
            to[column] = (to[column] & from[column]) | kOpaque;
    });
}

void OrTile(QImage &target, int x, int y, const QImage &sheet, int tile)
{
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        for (int column = left; column < right; ++column)
            to[column] = to[column] | from[column] | kOpaque;
    });
}

void FillBox(QImage &target, int x0, int y0, int x1, int y1, QRgb colour)
{
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, target.width() - 1);
    y1 = std::min(y1, target.height() - 1);
    if (x0 > x1 || y0 > y1)
        return;  // wholly outside the picture
    uchar *bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    for (int y = y0; y <= y1; ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
        std::fill(row + x0, row + x1 + 1, colour | kOpaque);
    }
}

void DrawLine(QImage &target, int x0, int y0, int x1, int y1, QRgb colour)
{
    if (x0 == x1 || y0 == y1) {
        FillBox(target, x0, y0, x1, y1, colour);
        return;
    }
    // Any other slope: Bresenham, pixel by pixel.
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        if (x0 >= 0 && y0 >= 0 && x0 < target.width() && y0 < target.height())
            reinterpret_cast<QRgb *>(target.scanLine(y0))[x0] = colour | kOpaque;
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

void DrawFrame(QImage &target, int x0, int y0, int x1, int y1, QRgb colour)
{
    FillBox(target, x0, y0, x1, y0, colour);
    FillBox(target, x0, y1, x1, y1, colour);
    FillBox(target, x0, y0, x0, y1, colour);
    FillBox(target, x1, y0, x1, y1, colour);
}

void DrawSelectionFrame(QImage &target, int x0, int y0, int x1, int y1, QRgb colour, QRgb shade)
{
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    int step = 0;
    const auto put = [&](int x, int y) {
        const QRgb c = (step++ / kSelectionDash) % 2 == 0 ? colour : shade;
        if (x >= 0 && y >= 0 && x < target.width() && y < target.height())
            reinterpret_cast<QRgb *>(target.scanLine(y))[x] = c | kOpaque;
    };
    // Clockwise from the top-left corner, so that the dashes run on around the corners.
    for (int x = left; x <= right; ++x)
        put(x, top);
    for (int y = top + 1; y <= bottom; ++y)
        put(right, y);
    for (int x = right - 1; x >= left && bottom > top; --x)
        put(x, bottom);
    for (int y = bottom - 1; y > top && right > left; --y)
        put(left, y);
}

}  // namespace reshaper
