/*
 * Edits single 8 x 8 tiles of a decoded CHR unit. TileOf copies a tile's 64 values out, the fill
 * and turn steps work on that copy, and SetTile writes it back with each value masked to 0..3.
 * Tile numbers are masked with & 63, so tile 64 addresses tile 0.
 */
#include "core/graphics/tile_edits.h"

#include <vector>

namespace reshaper {

TilePixels TileOf(const ChrUnitPixels &unit, int tile)
{
    TilePixels pixels{};
    const std::size_t first = std::size_t(64 * (tile & 63));
    for (std::size_t i = 0; i < 64; ++i)
        pixels[i] = unit[first + i];
    return pixels;
}

void SetTile(ChrUnitPixels &unit, int tile, const TilePixels &pixels)
{
    const std::size_t first = std::size_t(64 * (tile & 63));
    for (std::size_t i = 0; i < 64; ++i)
        unit[first + i] = std::uint8_t(pixels[i] & 3);
}

void FillTileArea(ChrUnitPixels &unit, int tile, int x, int y, int value)
{
    // A start point outside the tile changes nothing.
    if (x < 0 || x > 7 || y < 0 || y > 7)
        return;
    TilePixels pixels = TileOf(unit, tile);
    const std::uint8_t from = pixels[std::size_t(8 * y + x)];
    const auto to = std::uint8_t(value & 3);
    // This return is needed: if the new value equalled the old one, filled pixels would still
    // match from and be pushed again without end.
    if (from == to)
        return;
    std::vector<int> open = {8 * y + x};
    // Each pixel is set to the new value before it is pushed, so it no longer matches from and is
    // pushed at most once.
    pixels[std::size_t(8 * y + x)] = to;
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        const int px = at % 8;
        const int py = at / 8;
        const auto visit = [&](int nx, int ny) {
            if (nx < 0 || nx > 7 || ny < 0 || ny > 7 || pixels[std::size_t(8 * ny + nx)] != from)
                return;
            pixels[std::size_t(8 * ny + nx)] = to;
            open.push_back(8 * ny + nx);
        };
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }
    SetTile(unit, tile, pixels);
}

TilePixels TurnTile(const TilePixels &pixels, TileTurn turn)
{
    TilePixels turned{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // (sx, sy): the source pixel that lands at (x, y).
            int sx = x;
            int sy = y;
            switch (turn) {
            case TileTurn::FlipHorizontal: sx = 7 - x; break;
            case TileTurn::FlipVertical: sy = 7 - y; break;
            case TileTurn::RotateClockwise:
                // Clockwise: the destination (7, 0) takes the source (0, 0), so the top-left pixel
                // moves to the top-right.
                sx = y;
                sy = 7 - x;
                break;
            case TileTurn::RotateAnticlockwise:
                // Anticlockwise: the destination (0, 0) takes the source (7, 0), so the top-right
                // pixel moves to the top-left.
                sx = 7 - y;
                sy = x;
                break;
            }
            turned[std::size_t(8 * y + x)] = pixels[std::size_t(8 * sy + sx)];
        }
    return turned;
}

}  // namespace reshaper
