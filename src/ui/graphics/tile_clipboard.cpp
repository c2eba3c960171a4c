/*
 * Copies one 8 x 8 tile to the system clipboard in two forms and reads one back.
 * PutTileOnClipboard stores the raw 64 values under a private MIME type, next to an indexed
 * picture whose colour table is the given colours. TakeTileFromClipboard first looks for that
 * private data of exactly 64 bytes. Failing that, it reads an 8 x 8 image and maps each opaque
 * pixel to the position of its colour in the palette. The caller's tile is written only when the
 * read succeeds.
 */
#include "ui/graphics/tile_clipboard.h"

#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <algorithm>

namespace reshaper {

namespace {

/** A tile as this program copies it: its 64 values, so that a paste keeps them exactly. */
QString TileMime()
{
    return QStringLiteral("application/x-reshaper-tile");
}

}  // namespace

void PutTileOnClipboard(const TilePixels &tile, const TileColours &colours)
{
    QImage picture(8, 8, QImage::Format_Indexed8);
    // Pixel values are indices into this table; masking with 3 below keeps each index within its
    // first four entries.
    picture.setColorTable(QList<QRgb>(colours.begin(), colours.end()));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, tile[std::size_t(8 * y + x)] & 3);
    auto *data = new QMimeData;
    // The raw bytes go on unmasked; a paste in this program masks each one with 3 when it reads
    // them back.
    data->setData(TileMime(), QByteArray(reinterpret_cast<const char *>(tile.data()), 64));
    data->setImageData(picture);  // other programs take it as a PNG
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

Outcome TakeTileFromClipboard(const TileColours &colours, TilePixels &tile)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Private data of any other length is ignored, and the reading falls through to the picture
    // path below.
    if (data && data->data(TileMime()).size() == 64) {
        const QByteArray bytes = data->data(TileMime());
        for (int i = 0; i < 64; ++i)
            tile[std::size_t(i)] = std::uint8_t(bytes[i] & 3);
        return Outcome::Success();
    }
    if (!data || !data->hasImage())
        return Outcome::Failure(
            QCoreApplication::translate("reshaper::TileClipboard", "The clipboard holds no tile."));
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    if (picture.size() != QSize(8, 8))
        return Outcome::Failure(
            QCoreApplication::translate(
                "reshaper::TileClipboard",
                "The picture on the clipboard is %1 x %2 pixels; a tile is 8 x 8.")
                .arg(picture.width())
                .arg(picture.height()));
    // Values are gathered in a copy, so a failure part-way through leaves the caller's tile
    // untouched.
    TilePixels read{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;  // a clear pixel is the backdrop, value 0
            // Only the red, green and blue bits are compared, ignoring alpha. When the palette
            // lists a colour twice, the first match wins.
            const auto value = std::find_if(colours.begin(), colours.end(), [pixel](QRgb c) {
                return (c & 0xFFFFFF) == (pixel & 0xFFFFFF);
            });
            if (value == colours.end())
                return Outcome::Failure(
                    QCoreApplication::translate("reshaper::TileClipboard",
                                                "The picture on the clipboard has the colour %1, "
                                                "which the chosen palette does not have.")
                        .arg(QColor(pixel).name()));
            // The value is the colour's position in the palette: a pixel matching the third entry
            // becomes 2.
            read[std::size_t(8 * y + x)] = std::uint8_t(value - colours.begin());
        }
    tile = read;
    return Outcome::Success();
}

}  // namespace reshaper
