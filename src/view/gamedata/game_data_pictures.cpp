/*
 * Paints small pictures for the game-data dialogs as Qt images: the 64-colour picker with its
 * choice framed, one palette set's colour grid, and a character-preview frame cut from a sheet. It
 * also gives the screen colour of a world-division square. Each function builds a new result from
 * its arguments and keeps no state.
 */
#include "view/gamedata/game_data_pictures.h"

#include "core/gamedata/pickup_preview.h"

#include <QPainter>

namespace reshaper {

namespace {

constexpr int kCell = 16;
constexpr QRgb kInnerFrame = 0xFFFFF000;  // RGB(255, 240, 0)
constexpr QRgb kOuterFrame = 0xFFFF7800;  // RGB(255, 120, 0)

/** The outline of the rectangle from (x1, y1) to (x2, y2), both corners included, clipped. */
void Outline(QImage &image, int x1, int y1, int x2, int y2, QRgb colour)
{
    // Clipping each pixel lets a frame run past the image edge, as it does around the first row
    // and column.
    const auto set = [&](int x, int y) {
        if (image.rect().contains(x, y))
            image.setPixel(x, y, colour);
    };
    for (int x = x1; x <= x2; ++x) {
        set(x, y1);
        set(x, y2);
    }
    for (int y = y1; y <= y2; ++y) {
        set(x1, y);
        set(x2, y);
    }
}

}  // namespace

QImage PaintColourPicker(const NesColourArray &nesColours, int picked)
{
    QImage image(16 * kCell, 4 * kCell, QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has ended before Outline writes pixels
        // straight into the image.
        QPainter painter(&image);
        for (int n = 0; n < 64; ++n)
            painter.fillRect((n % 16) * kCell, (n / 16) * kCell, kCell, kCell,
                             QColor::fromRgb(nesColours[std::size_t(n)]));
    }
    // Only the low six bits count, so values of 64 and above wrap onto the 64 cells; e.g. picked
    // 0x2A is 42, which is column 10, row 2.
    const int c = (picked & 63) % 16;
    const int r = (picked & 63) / 16;
    // The inner frame lies one pixel outside the cell, so the cell's own colour stays whole: for
    // column 10, row 2 it runs from (159, 31) to (176, 48).
    Outline(image, kCell * c - 1, kCell * r - 1, kCell * c + kCell, kCell * r + kCell, kInnerFrame);
    Outline(image, kCell * c - 2, kCell * r - 2, kCell * c + kCell + 1, kCell * r + kCell + 1,
            kOuterFrame);
    return image;
}

QImage PaintPaletteGrid(const PaletteBytes &bytes, const NesColourArray &nesColours,
                        PaletteKind kind, int world, int set)
{
    const int rows = PaletteColourCount(kind) / 4;
    QImage image(4 * kCell, rows * kCell, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < PaletteColourCount(kind); ++i) {
        const QRgb rgb = nesColours[std::size_t(bytes.Colour(kind, world, set, i))];
        painter.fillRect((i % 4) * kCell, (i / 4) * kCell, kCell, kCell, QColor::fromRgb(rgb));
    }
    return image;
}

QImage PaintPreviewFrame(const QImage &sheet, int slot, int frame)
{
    QImage image(kPreviewSurfaceSize, kPreviewSurfaceSize, QImage::Format_RGB32);
    // Pixel (1, 1) of the sheet gives the background; a null sheet leaves a black surface with no
    // frame on it.
    image.fill(sheet.isNull() ? QColor(Qt::black) : QColor::fromRgb(sheet.pixel(1, 1)));
    if (sheet.isNull())
        return image;
    const QPoint cell = PreviewCell(slot, frame);
    QPainter painter(&image);
    painter.drawImage(QPoint(12, 0), sheet,
                      QRect(cell, QSize(kPreviewCellWidth, kPreviewCellHeight)));
    return image;
}

QColor DivisionSquareColour(SquareColour colour)
{
    switch (colour) {
    case SquareColour::World: return QColor(255, 234, 0);
    case SquareColour::Bound: return QColor(206, 202, 254);
    case SquareColour::Off: break;
    }
    // SquareColour::Off, and any value the switch does not name, is shown dark grey.
    return QColor(64, 64, 64);
}

}  // namespace reshaper
