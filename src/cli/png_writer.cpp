#include "cli/png_writer.h"

#include <QHash>
#include <QList>

#include <zlib.h>

namespace reshaper::cli {

namespace {

void PutBigEndian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

void PutChunk(QByteArray &out, const char (&type)[5], const QByteArray &data)
{
    PutBigEndian(out, quint32(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto *typeAndData = reinterpret_cast<const Bytef *>(out.constData() + start);
    PutBigEndian(out, quint32(crc32(crc32(0, nullptr, 0), typeAndData, uInt(data.size() + 4))));
}

/** The PNG file of filtered \a rows: indexed colour in \a palette, or true colour. */
QByteArray PngFile(int width, int height, bool indexed, const QByteArray &rows,
                   const QList<QRgb> &palette)
{
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(rows.constData()), uLong(rows.size()),
                  Z_BEST_SPEED) != Z_OK)
        return {};
    packed.truncate(qsizetype(packedSize));

    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    PutBigEndian(header, quint32(width));
    PutBigEndian(header, quint32(height));
    header.append(char(8));                // bits a sample
    header.append(char(indexed ? 3 : 2));  // indexed colour, or true colour
    header.append(3, '\0');                // deflate, filtered rows, no interlace
    PutChunk(out, "IHDR", header);
    if (indexed) {
        QByteArray colours;
        for (QRgb colour : palette)
            colours.append(char(qRed(colour)))
                .append(char(qGreen(colour)))
                .append(char(qBlue(colour)));
        PutChunk(out, "PLTE", colours);
    }
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", QByteArray());
    return out;
}

}  // namespace

QByteArray EncodePng(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();

    // The palette and every pixel's index in it, in one pass; runs of one colour are the rule,
    // so the last colour found is tried first.
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    QByteArray indices(qsizetype(width) * height, Qt::Uninitialized);
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < height && palette.size() <= 256; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *out = indices.data() + qsizetype(y) * width;
        for (int x = 0; x < width && palette.size() <= 256; ++x) {
            const QRgb colour = row[x] | 0xFF000000;
            if (colour != last || lastIndex < 0) {
                auto found = index.constFind(colour);
                if (found == index.constEnd()) {
                    found = index.insert(colour, int(palette.size()));
                    palette << colour;
                }
                last = colour;
                lastIndex = found.value();
            }
            out[x] = char(lastIndex);
        }
    }
    const bool indexed = palette.size() <= 256;

    // Each row: filter type 0, then its pixels (palette indices, or red, green and blue).
    QByteArray rows;
    rows.reserve(qsizetype(height) * (1 + width * (indexed ? 1 : 3)));
    for (int y = 0; y < height; ++y) {
        rows.append('\0');
        if (indexed) {
            rows.append(indices.constData() + qsizetype(y) * width, width);
            continue;
        }
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            rows.append(char(qRed(row[x])));
            rows.append(char(qGreen(row[x])));
            rows.append(char(qBlue(row[x])));
        }
    }
    return PngFile(width, height, indexed, rows, palette);
}

QByteArray EncodeIndexedPng(const QImage &picture)
{
    if (picture.format() != QImage::Format_Indexed8)
        return EncodePng(picture);
    // The picture's own colour table and indices, as they are: index i stays index i.
    QByteArray rows;
    rows.reserve(qsizetype(picture.height()) * (1 + picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char *>(picture.constScanLine(y)), picture.width());
    }
    return PngFile(picture.width(), picture.height(), true, rows, picture.colorTable());
}

}  // namespace reshaper::cli
