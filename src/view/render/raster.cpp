/*
 * Low-level pixel drawing on a Canvas: tile transfers from a sheet 16 tiles wide, boxes, stripes,
 * lines and dashed frames. Each one clips against the canvas's clip rectangle and writes opaque
 * pixels straight into the scanlines. TileOp holds the clipping for the three tile transfers,
 * which differ only in their row operation. DrawLine hands straight lines to FillBox, and
 * FillStripes does the same with its horizontal stripes.
 */
#include "view/render/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace reshaper {

namespace {

// Every written pixel is ORed with this, so the alpha byte of the RGB32 pictures stays 0xFF.
constexpr QRgb kOpaque = 0xFF000000;

/** Applies op(target row, sheet row, first column, end column) to every row of a clipped tile. */
template <typename RowOp>
void TileOp(Canvas &target, int x, int y, const QImage &sheet, int tile, RowOp rowOp)
{
    // Only the low 8 bits pick the tile: for example, tile 35 is column 3, row 2 of the sheet.
    tile &= 255;
    const int sourceX = kTileSize * (tile % 16);
    const int sourceY = kTileSize * (tile / 16);
    const QRect &clip = target.Clip();
    const qsizetype sheetStride = sheet.bytesPerLine();
    const uchar *sheetBits = sheet.constBits();
    // When the whole tile lies inside the clip, each row passes its full width, 0..kTileSize, to
    // the operation.
    if (x >= clip.left() && y >= clip.top() && x + kTileSize - 1 <= clip.right() &&
        y + kTileSize - 1 <= clip.bottom()) {
        // The usual case, a whole tile: rows of a fixed length.
        const uchar *from = sheetBits + sourceY * sheetStride + sourceX * qsizetype(sizeof(QRgb));
        for (int row = 0; row < kTileSize; ++row, from += sheetStride)
            rowOp(target.Row(y + row) + x, reinterpret_cast<const QRgb *>(from), 0, kTileSize);
        return;
    }
    // Otherwise left, right, top and bottom are offsets inside the tile, cropped to the clip. The
    // row pointers still start at the tile's column 0, and the operation gets only the column
    // range.
    const int left = std::max(0, clip.left() - x);
    const int top = std::max(0, clip.top() - y);
    const int right = std::min(kTileSize, clip.right() + 1 - x);
    const int bottom = std::min(kTileSize, clip.bottom() + 1 - y);
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row) {
        QRgb *to = target.Row(y + row) + x;
        const auto *from =
            reinterpret_cast<const QRgb *>(sheetBits + (sourceY + row) * sheetStride) + sourceX;
        rowOp(to, from, left, right);
    }
}

}  // namespace

void CopyTile(Canvas &target, int x, int y, const QImage &sheet, int tile)
{
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        std::memcpy(to + left, from + left, std::size_t(right - left) * sizeof(QRgb));
    });
}

void AndTile(Canvas &target, int x, int y, const QImage &sheet, int tile)
{
    // After the AND, the alpha byte is set again, whatever the sheet's alpha holds.
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        for (int column = left; column < right; ++column)
            to[column] = (to[column] & from[column]) | kOpaque;
    });
}

void OrTile(Canvas &target, int x, int y, const QImage &sheet, int tile)
{
    // With AndTile clearing first, the OR puts the sheet's pixels onto the cleared target pixels.
    TileOp(target, x, y, sheet, tile, [](QRgb *to, const QRgb *from, int left, int right) {
        for (int column = left; column < right; ++column)
            to[column] = to[column] | from[column] | kOpaque;
    });
}

void FillBox(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour)
{
    // Corners may come in any order, so they are sorted before clipping.
    if (x0 > x1)
        std::swap(x0, x1);
    if (y0 > y1)
        std::swap(y0, y1);
    const QRect &clip = target.Clip();
    x0 = std::max(x0, clip.left());
    y0 = std::max(y0, clip.top());
    x1 = std::min(x1, clip.right());
    y1 = std::min(y1, clip.bottom());
    if (x0 > x1 || y0 > y1)
        return;  // wholly outside
    const QRgb pixel = colour | kOpaque;
    if (x0 == x1) {  // a column, as page separators are
        for (int y = y0; y <= y1; ++y)
            target.Row(y)[x0] = pixel;
        return;
    }
    // Rows include x1, hence x1 + 1 as the end for std::fill.
    for (int y = y0; y <= y1; ++y) {
        QRgb *row = target.Row(y);
        std::fill(row + x0, row + x1 + 1, pixel);
    }
}

// Horizontal stripes go row by row through FillBox, which clips each one. Vertical stripes are
// clipped here once and then set pixel by pixel.
void FillStripes(Canvas &target, int x0, int y0, int x1, int y1, Qt::Orientation lines, QRgb colour)
{
    if (lines == Qt::Horizontal) {
        for (int y = y0; y <= y1; y += 2)
            FillBox(target, x0, y, x1, y, colour);
        return;
    }
    const QRect &clip = target.Clip();
    int first = x0;
    // Moves first onto the first clip column with the same parity as x0, so the stripes stay on
    // x0's columns: x0 = -3 with clip left 0 gives first = -3 + 4 = 1.
    if (first < clip.left())
        first += (clip.left() - first + 1) / 2 * 2;
    const int last = std::min(x1, clip.right());
    const int top = std::max(y0, clip.top());
    const int bottom = std::min(y1, clip.bottom());
    for (int y = top; y <= bottom; ++y) {
        QRgb *row = target.Row(y);
        for (int x = first; x <= last; x += 2)
            row[x] = colour | kOpaque;
    }
}

void DrawLine(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour)
{
    if (x0 == x1 || y0 == y1) {
        FillBox(target, x0, y0, x1, y1, colour);
        return;
    }
    // Any other slope: Bresenham, pixel by pixel.
    const QRect &clip = target.Clip();
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    // Bresenham error term, with dy kept negative. Points outside the clip are skipped but still
    // stepped through, so the path the line takes does not change with the clip.
    int error = dx + dy;
    while (true) {
        if (clip.contains(x0, y0))
            target.Row(y0)[x0] = colour | kOpaque;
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

void DrawSelectionFrame(Canvas &target, int x0, int y0, int x1, int y1, QRgb colour, QRgb shade)
{
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    const QRect &clip = target.Clip();
    const int clipLeft = clip.left(), clipRight = clip.right();
    const int clipTop = clip.top(), clipBottom = clip.bottom();
    // step counts every pixel, clipped or not, so the dash pattern stays fixed to the frame: with
    // kSelectionDash 4, pixels 0–3 take colour, 4–7 take shade, and so on.
    int step = 0;
    const auto put = [&](int x, int y) {
        const QRgb c = (step++ / kSelectionDash) % 2 == 0 ? colour : shade;
        if (x >= clipLeft && x <= clipRight && y >= clipTop && y <= clipBottom)
            target.Row(y)[x] = c | kOpaque;
    };
    // Clockwise from the top-left corner, so that the dashes run on around the corners.
    for (int x = left; x <= right; ++x)
        put(x, top);
    for (int y = top + 1; y <= bottom; ++y)
        put(right, y);
    // The guards skip the bottom edge of a one-row frame and the left edge of a one-column frame,
    // which would draw the same pixels again.
    for (int x = right - 1; x >= left && bottom > top; --x)
        put(x, bottom);
    for (int y = bottom - 1; y > top && right > left; --y)
        put(left, y);
}

}  // namespace reshaper
