/*
 * Builds the graphics editor's pictures: it picks four screen colours for a chosen sub-palette,
 * paints a CHR unit's tiles with them at a zoom, and zooms a metatile sheet. Both painters draw a
 * dark grid line between tiles or blocks and frame the picked one. ChrSheetTileAt maps a pixel of
 * a painted CHR sheet back to its tile for the same zoom.
 */
#include "view/gamelook/graphics_sheets.h"

#include "view/gamelook/game_pictures.h"

#include <QPainter>

namespace reshaper {

namespace {

const QRgb kGridColour = qRgb(48, 48, 48);
const QColor kFrameColour(255, 64, 64);

// The 2-pixel pen is centred on the rectangle's edge, so shrinking the box by 1 on each side keeps
// the whole frame inside the tile's square.
void DrawFrame(QImage &image, const QRect &box)
{
    QPainter painter(&image);
    painter.setPen(QPen(kFrameColour, 2));
    painter.drawRect(box.adjusted(1, 1, -1, -1));
}

}  // namespace

TileColours TilePaletteColours(const GraphicsTables &t, int world, int backgroundSet, int spriteSet,
                               int choice, const NesColourArray &nes)
{
    const BackgroundColours background = BackgroundColoursOf(t, world, backgroundSet, nes);
    TileColours colours{};
    colours[0] = background[0];
    // Choices 0..3 read the background sub-palette; 4..7 read the sprite sub-palettes, so choice 6
    // takes sprite entries 9, 10 and 11. Value 0 keeps the backdrop either way.
    if (choice < 4) {
        for (int v = 1; v < 4; ++v)
            colours[std::size_t(v)] = background[std::size_t(4 * choice + v)];
        return colours;
    }
    const SpriteColours sprites = SpriteColoursOf(t, world, spriteSet, nes);
    for (int v = 1; v < 4; ++v)
        colours[std::size_t(v)] = sprites[std::size_t(4 * (choice - 4) + v)];
    return colours;
}

QImage PaintChrSheet(const ChrUnitPixels &pixels, const TileColours &colours, int zoom, int framed)
{
    QImage image(kChrSheetWidth * zoom, kChrSheetHeight * zoom, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int sy = y / zoom;
        for (int x = 0; x < image.width(); ++x) {
            // The last screen pixel of a tile's edge is the grid, so tiles stay apart.
            const bool grid = zoom > 2 && ((x + 1) % (8 * zoom) == 0 || (y + 1) % (8 * zoom) == 0);
            row[x] =
                grid ? kGridColour : colours[std::size_t(ChrSheetValue(pixels, x / zoom, sy) & 3)];
        }
    }
    if (framed >= 0 && framed < kChrUnitTiles)
        DrawFrame(image, QRect(8 * zoom * (framed % kChrSheetTilesPerRow),
                               8 * zoom * (framed / kChrSheetTilesPerRow), 8 * zoom, 8 * zoom));
    return image;
}

int ChrSheetTileAt(int x, int y, int zoom)
{
    if (x < 0 || y < 0 || x >= kChrSheetWidth * zoom || y >= kChrSheetHeight * zoom)
        return -1;
    // With zoom 3 a tile is 24 pixels square, so pixel (50, 30) lies in tile row 1, column 2.
    return (y / (8 * zoom)) * kChrSheetTilesPerRow + x / (8 * zoom);
}

QImage PaintBlockSheet(const QImage &sheet, int zoom, int framed)
{
    // FastTransformation repeats each pixel zoom times, so blocks stay sharp.
    QImage image = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    if (zoom > 1)
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((x + 1) % (16 * zoom) == 0 || (y + 1) % (16 * zoom) == 0)
                    row[x] = kGridColour;
        }
    if (framed >= 0 && framed < 256)
        DrawFrame(image, QRect(16 * zoom * (framed % 16), 16 * zoom * (framed / 16), 16 * zoom,
                               16 * zoom));
    return image;
}

}  // namespace reshaper
