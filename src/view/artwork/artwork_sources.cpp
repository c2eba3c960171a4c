/*
 * Turns the artwork text sources into RGB32 pictures, and packs or unpacks those pictures as one
 * byte stream. A source text is parsed into a SheetText, which holds a colour legend and tile
 * grids; its "base" lines pull other texts in through the ArtworkReader. The sheet is then checked
 * for pixels its kind doesn't know and painted onto a 256 x 256 sheet. PaintArtwork does this for
 * every source and gathers all problems in one list instead of stopping at the first. PackArtwork
 * and UnpackArtwork walk the pictures in the same ForEachPicture order, so a pack reads back into
 * the fields it was written from.
 */
#include "view/artwork/artwork_sources.h"

#include "view/artwork/preview_sheet.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace reshaper {
namespace {

constexpr int kSheetSize = 256;
constexpr int kTileSize = 16;
constexpr int kColourSets = 4;
constexpr int kSourceRows = 80;  // tiles 0..79 of a source sheet carry art
// An untouched tile of a grey sheet: yellow, which the grey coding reads as slot 0.
constexpr QRgb kYellowFiller = 0xFFFFFF00;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kNesFiller = 0xFFFF7363;
// Marks an unpainted pixel in every sheet kind. A colour line may not claim it, and short picture
// rows are padded with it.
constexpr QChar kTransparentPixel = QLatin1Char('.');

// Read in this order into SourceSheets 0..3, so index 2 holds sheet 3 and index 3 holds sheet 6.
const QString kSourceSheetFiles[] = {
    QStringLiteral("source_sheet_0.txt"), QStringLiteral("source_sheet_1.txt"),
    QStringLiteral("source_sheet_3.txt"), QStringLiteral("source_sheet_6.txt")};

// One tile of a source text: 16 rows of 16 characters and, for grey sheets, its sub-palette.
struct TileText {
    QStringList rows;
    // -1 means no "sub" word was given. A tile made with "from" then takes its source's value
    // instead.
    int subPalette = -1;
};

// A parsed source text: its colour legend (one RGB per enemy colour set) and its tiles.
struct SheetText {
    // Keyed by the one-character pixel code. A legend line with a single colour repeats it for all
    // four sets.
    QHash<QChar, std::array<QRgb, kColourSets>> colours;
    // An ordered map keyed by tile number 0..255. Checking and painting visit tiles in ascending
    // order, and a later drawing of a number replaces the earlier one.
    std::map<int, TileText> tiles;
};

// Non-numeric or out-of-range words give false. The tile-number loop of ParseTile uses this to
// find where the modifiers begin.
bool ParseNumber(const QString &word, int low, int high, int &value)
{
    bool ok = false;
    value = word.toInt(&ok);
    return ok && value >= low && value <= high;
}

bool ParseRgb(const QString &word, QRgb &rgb)
{
    bool ok = false;
    const uint value = word.toUInt(&ok, 16);
    rgb = 0xFF000000 | value;
    // Needs both a hex parse and exactly six characters. "FF7363" gives 0xFFFF7363 with full
    // alpha, while "7363" is refused even though it parses.
    return ok && word.size() == 6;
}

// Reads a block header "tile N [sub J] [from M] [mirror] [flip] [swap XY]... [: words]" and the
// 16 grid lines that follow it unless the tile is made from another one. A block of several
// tiles lists them row by row ("tile 37 38 39 / 53 54 55 sub 0") and is drawn as one picture.
void ParseTile(const QStringList &lines, qsizetype &at, const QString &where, SheetText &sheet,
               QList<int> &ownTiles, QStringList &errors)
{
    const QString header = lines[at].section(QLatin1Char(':'), 0, 0);
    const QStringList words = header.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString place = QStringLiteral("%1 line %2").arg(where).arg(at + 1);
    // The header is consumed before any check, so the caller's loop moves on even when the block
    // is rejected.
    ++at;

    // Starts with one empty row, and each "/" opens another. The first word that is neither ends
    // the list, leaving i on the first modifier. For "tile 37 38 39 / 53 54 55 sub 0", layout
    // becomes {{37, 38, 39}, {53, 54, 55}} and i points at "sub".
    QList<QList<int>> layout{{}};
    qsizetype i = 1;
    for (; i < words.size(); ++i) {
        int number = -1;
        if (words[i] == QLatin1String("/")) {
            layout.append(QList<int>());
        } else if (ParseNumber(words[i], 0, kSheetSize - 1, number)) {
            // ownTiles covers only this text, so redrawing a tile a base text drew isn't reported.
            // A repeat within the text is reported, and its later drawing still wins.
            if (ownTiles.contains(number))
                errors << QStringLiteral("%1: tile %2 is drawn twice").arg(place).arg(number);
            ownTiles << number;
            layout.last() << number;
        } else {
            break;
        }
    }
    const qsizetype columns = layout.first().size();
    bool rectangular = columns > 0;
    for (const QList<int> &row : layout)
        rectangular = rectangular && row.size() == columns;
    // An empty first row ("tile" alone, or a leading "/") or rows of unequal length reject the
    // block before any grid line is read.
    if (!rectangular) {
        errors << QStringLiteral("%1: tile numbers 0..255 in equal rows expected").arg(place);
        return;
    }
    // from, swap, mirror and flip are accepted only for a single tile; for a block they fall
    // through to the unknown-word error. sub applies to every tile of a block.
    const bool single = layout.size() == 1 && columns == 1;

    TileText tile;
    int from = -1;
    bool mirror = false;
    bool flip = false;
    QHash<QChar, QChar> swaps;
    for (; i < words.size(); ++i) {
        const QString &word = words[i];
        // A keyword at the end of the header, with no value after it, is reported as unknown
        // instead of being read past the list.
        const bool hasArgument = i + 1 < words.size();
        if (word == QLatin1String("sub") && hasArgument) {
            if (!ParseNumber(words[++i], 0, 3, tile.subPalette))
                errors << QStringLiteral("%1: sub-palette 0..3 expected").arg(place);
        } else if (single && word == QLatin1String("from") && hasArgument) {
            if (!ParseNumber(words[++i], 0, kSheetSize - 1, from))
                errors << QStringLiteral("%1: source tile 0..255 expected").arg(place);
        } else if (single && word == QLatin1String("swap") && hasArgument &&
                   words[i + 1].size() == 2) {
            // A later swap of the same character replaces an earlier one. Each pixel is looked up
            // once, so "swap 12 swap 21" exchanges 1 and 2 instead of turning both into 2.
            ++i;
            swaps.insert(words[i][0], words[i][1]);
        } else if (single && word == QLatin1String("mirror")) {
            mirror = true;
        } else if (single && word == QLatin1String("flip")) {
            flip = true;
        } else {
            errors << QStringLiteral("%1: unknown word '%2'").arg(place, word);
        }
    }

    QStringList picture;
    // The source tile must already be in the sheet, drawn earlier in this text or by a base read
    // before this line. Its rows are copied, so mirroring or swapping the copy leaves the source
    // tile unchanged.
    if (from >= 0) {
        const auto source = sheet.tiles.find(from);
        if (source == sheet.tiles.end()) {
            errors << QStringLiteral("%1: made from tile %2, which is not drawn yet")
                          .arg(place)
                          .arg(from);
            return;
        }
        picture = source->second.rows;
        if (tile.subPalette < 0)
            tile.subPalette = source->second.subPalette;
    } else {
        // A block of r tile rows reads the next 16 * r lines, trimmed, without skipping blank or
        // comment lines. A text that ends early drops the whole block.
        for (qsizetype row = 0; row < kTileSize * layout.size(); ++row, ++at) {
            if (at >= lines.size()) {
                errors << QStringLiteral("%1: the picture ends after %2 rows").arg(place).arg(row);
                return;
            }
            picture << lines[at].trimmed();
        }
    }
    const qsizetype width = kTileSize * columns;
    for (qsizetype row = 0; row < picture.size(); ++row) {
        QString &text = picture[row];
        if (text.size() != width) {
            errors << QStringLiteral("%1: picture row %2 has %3 pixels, not %4")
                          .arg(place)
                          .arg(row)
                          .arg(text.size())
                          .arg(width);
            // Wrong-length rows are cut or padded with '.' after the error, so the split below
            // always finds 16 characters per tile column.
            text = text.leftJustified(width, kTransparentPixel, true);
        }
        for (QChar &c : text)
            c = swaps.value(c, c);
        // mirror reverses each row left to right. flip, below, reverses the order of the rows.
        if (mirror)
            std::reverse(text.begin(), text.end());
    }
    if (flip)
        std::reverse(picture.begin(), picture.end());

    // Block row r and column c become tile layout[r][c], taken from picture rows 16r..16r+15 and
    // characters 16c..16c+15. Every part shares the block's sub-palette.
    for (qsizetype r = 0; r < layout.size(); ++r) {
        for (qsizetype c = 0; c < columns; ++c) {
            TileText part{{}, tile.subPalette};
            for (int y = 0; y < kTileSize; ++y)
                part.rows << picture[kTileSize * r + y].mid(kTileSize * c, kTileSize);
            sheet.tiles[layout[r][c]] = part;
        }
    }
}

// Parses one source text into sheet, on top of what a "base" line brings in.
void ParseSheetText(const QString &text, const QString &where, SheetText &sheet,
                    QStringList &errors, const ArtworkReader &read, int depth = 0)
{
    // Each branch consumes its own lines: skipped, colour and unknown lines move at by one, while
    // ParseTile moves it past its header and grid.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<int> ownTiles;
    for (qsizetype at = 0; at < lines.size();) {
        const QString line = lines[at].trimmed();
        // Text after ':' names what a line is for; the parser does not need it.
        const QStringList words =
            line.section(QLatin1Char(':'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString place = QStringLiteral("%1 line %2").arg(where).arg(at + 1);
        // Empty lines, lines holding only a ':' note, and '#' lines are skipped.
        if (words.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            ++at;
        } else if (words[0] == QLatin1String("tile")) {
            ParseTile(lines, at, where, sheet, ownTiles, errors);
        } else if (words[0] == QLatin1String("colour")) {
            ++at;
            std::array<QRgb, kColourSets> rgb{};
            // given counts the colour words after the pixel code: "colour a 102030" gives 1, and
            // one value per set gives 4. Any other count, a longer code, or '.' leaves the legend
            // unchanged.
            const qsizetype given = words.size() - 2;
            if (words.size() < 3 || words[1].size() != 1 || words[1][0] == kTransparentPixel ||
                (given != 1 && given != kColourSets)) {
                errors << QStringLiteral("%1: 'colour C RRGGBB' with one or four colours expected")
                              .arg(place);
                continue;
            }
            for (int set = 0; set < kColourSets; ++set) {
                // With one colour, every set reads words[2]; with four, set s reads words[2 + s].
                // A bad value is reported, but the entry is still stored.
                if (!ParseRgb(words[2 + (given == 1 ? 0 : set)], rgb[set]))
                    errors << QStringLiteral("%1: colour RRGGBB expected").arg(place);
            }
            sheet.colours.insert(words[1][0], rgb);
        } else if (words[0] == QLatin1String("base") && words.size() == 2 && depth < 4) {
            ++at;
            // The base's name labels its errors, which join the same list.
            ParseSheetText(read(words[1], errors), words[1], sheet, errors, read, depth + 1);
        } else {
            errors << QStringLiteral("%1: unknown line '%2'").arg(place, line);
            ++at;
        }
    }
}

// Checks that every tile uses only the pixels its sheet kind knows.
void CheckPixels(const SheetText &sheet, ArtworkSourceKind kind, const QString &where,
                 QStringList &errors)
{
    // Black is how a masked enemy sheet says "transparent"; an opaque black pixel would vanish.
    if (kind == ArtworkSourceKind::EnemySheet) {
        for (auto it = sheet.colours.cbegin(); it != sheet.colours.cend(); ++it) {
            // Each legend entry holds four colours, and black in any set is reported.
            if (std::find(it->begin(), it->end(), kBlack) != it->end())
                errors << QStringLiteral("%1: colour '%2' is black").arg(where).arg(it.key());
        }
    }
    for (const auto &[number, tile] : sheet.tiles) {
        // Tiles brought in by base texts are in the sheet too, so they are checked with this
        // text's own tiles.
        if (kind == ArtworkSourceKind::GreySheet && tile.subPalette < 0)
            errors << QStringLiteral("%1: tile %2 has no sub-palette").arg(where).arg(number);
        for (const QString &row : tile.rows) {
            for (const QChar c : row) {
                // Grey sheets accept only '.', '1', '2' and '3', whatever the legend says. Other
                // kinds accept '.' or any legend code.
                const bool known = kind == ArtworkSourceKind::GreySheet
                                       ? (c == kTransparentPixel ||
                                          (c >= QLatin1Char('1') && c <= QLatin1Char('3')))
                                       : (c == kTransparentPixel || sheet.colours.contains(c));
                if (!known) {
                    errors << QStringLiteral("%1: tile %2 uses unknown pixel '%3'")
                                  .arg(where)
                                  .arg(number)
                                  .arg(c);
                    // The first unknown pixel ends the whole check, so at most one such error is
                    // reported per sheet.
                    return;
                }
            }
        }
    }
}

// Paints every tile of sheet into image; pixel(c, tile) gives a colour or nothing (leave as is).
template <typename PixelFunction>
void PaintTiles(QImage &image, const SheetText &sheet, PixelFunction pixel)
{
    for (const auto &[number, tile] : sheet.tiles) {
        // Tiles lie row-major, 16 to a row: tile 37 starts at (80, 32).
        const int left = kTileSize * (number % 16);
        const int top = kTileSize * (number / 16);
        // Stored tiles are always 16 rows of 16 characters as ParseTile cuts them, so x and y stay
        // inside the tile.
        for (int y = 0; y < tile.rows.size(); ++y) {
            for (int x = 0; x < kTileSize; ++x) {
                if (const std::optional<QRgb> rgb = pixel(tile.rows[y][x], tile))
                    image.setPixel(left + x, top + y, *rgb);
            }
        }
    }
}

QImage Filled(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Grey level 16 * s + 8 stands for palette slot s; a pixel of a tile drawn with sub-palette j
// is slot 0 (the background) for '.', and slot 4 * j + d for the digit d.
QImage PaintGreySheet(const SheetText &sheet)
{
    // Tiles never drawn keep the yellow filler.
    QImage image = Filled(kSheetSize, kSheetSize, kYellowFiller);
    PaintTiles(image, sheet, [](QChar c, const TileText &tile) -> std::optional<QRgb> {
        // Sub-palette 2 and digit 3 give slot 11 and grey 184. '.' gives slot 0 and grey 8,
        // whatever the sub-palette.
        const int slot = c == kTransparentPixel ? 0 : 4 * tile.subPalette + (c.unicode() - '0');
        // Keeps grey within 8..248. A tile with no sub-palette turns '1' into slot -3, which is
        // painted as slot 0.
        const int grey = 16 * qBound(0, slot, 15) + 8;
        return qRgb(grey, grey, grey);
    });
    return image;
}

QImage PaintEnemySheet(const SheetText &sheet, int colourSet)
{
    // '.' pixels and codes missing from the legend stay black here and white in PaintEnemyMask, so
    // the two pictures agree on what is transparent.
    QImage image = Filled(kSheetSize, kSheetSize, kBlack);
    PaintTiles(image, sheet, [&](QChar c, const TileText &) -> std::optional<QRgb> {
        if (c == kTransparentPixel || !sheet.colours.contains(c))
            return std::nullopt;
        // colourSet picks one of the four legend columns, so one text yields four differently
        // coloured sheets.
        return sheet.colours.value(c)[colourSet];
    });
    return image;
}

QImage PaintEnemyMask(const SheetText &sheet)
{
    QImage image = Filled(kSheetSize, kSheetSize, kWhite);
    PaintTiles(image, sheet, [&](QChar c, const TileText &) -> std::optional<QRgb> {
        if (c == kTransparentPixel || !sheet.colours.contains(c))
            return std::nullopt;
        return kBlack;
    });
    return image;
}

QImage PaintObjectSheet(const SheetText &sheet, const QImage &sourceSheet0)
{
    QImage image = Filled(kSheetSize, kSheetSize, kBlack);
    // Tiles 0..79 are repainted from the world's source sheet before use; start from o(0).
    for (int y = 0; y < kSourceRows; ++y)
        for (int x = 0; x < kSheetSize; ++x)
            image.setPixel(x, y, sourceSheet0.pixel(x, y));
    PaintTiles(image, sheet, [&](QChar c, const TileText &) -> std::optional<QRgb> {
        // Drawn tiles paint over the copied rows too. Colours come from set 0 only, and '.' can
        // never be in the legend, so it leaves the pixel beneath.
        if (!sheet.colours.contains(c))
            return std::nullopt;
        return sheet.colours.value(c)[0];
    });
    return image;
}

// The 64 screen colours: four lines of sixteen RRGGBB values, colours 0x00..0x3F.
QImage PaintNesPalette(const ArtworkReader &read, QStringList &errors)
{
    // Pixels outside the first 16 columns and 4 rows, and colours the file doesn't supply, keep
    // the FF7363 filler.
    QImage image = Filled(32, 8, kNesFiller);
    const QString path = QStringLiteral("nes_colours.txt");
    QStringList values;
    // Every non-'#' line is split into words, so the values need not be laid out four lines by
    // sixteen.
    for (const QString &line : read(path, errors).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('#')))
            values << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (values.size() != 64)
        errors << QStringLiteral("%1: 64 colours expected, found %2").arg(path).arg(values.size());
    for (int n = 0; n < qMin<qsizetype>(64, values.size()); ++n) {
        QRgb rgb = 0;
        if (!ParseRgb(values[n], rgb))
            errors << QStringLiteral("%1: colour %2 is not RRGGBB").arg(path).arg(n);
        // Colour n lands at (n % 16, n / 16), so 0x21 (33) goes to (1, 2). Values past the 64th
        // are reported and never painted.
        image.setPixel(n % 16, n / 16, rgb);
    }
    return image;
}

SheetText ReadSheet(const QString &name, ArtworkSourceKind kind, const ArtworkReader &read,
                    QStringList &errors)
{
    SheetText sheet;
    // Parsing runs first, so tiles from base texts are checked along with this text's own.
    ParseSheetText(read(name, errors), name, sheet, errors, read);
    CheckPixels(sheet, kind, name, errors);
    return sheet;
}

}  // namespace

ArtworkPictures PaintArtwork(const ArtworkReader &read)
{
    ArtworkPictures made;
    // Every source is read even after earlier errors, so one call reports problems in all of them.
    // Pictures are still painted from whatever parsed.
    for (int i = 0; i < 4; ++i) {
        const SheetText sheet =
            ReadSheet(kSourceSheetFiles[i], ArtworkSourceKind::GreySheet, read, made.Errors);
        made.SourceSheets[std::size_t(i)] = PaintGreySheet(sheet);
    }
    const SheetText enemies = ReadSheet(QStringLiteral("enemy_sheet.txt"),
                                        ArtworkSourceKind::EnemySheet, read, made.Errors);
    for (int set = 0; set < kColourSets; ++set)
        made.EnemySheets[std::size_t(set)] = PaintEnemySheet(enemies, set);
    made.EnemyMask = PaintEnemyMask(enemies);
    const SheetText objects = ReadSheet(QStringLiteral("object_sheet.txt"),
                                        ArtworkSourceKind::ObjectSheet, read, made.Errors);
    // Must come after the source sheets, because the object sheet copies its top rows from
    // SourceSheets[0].
    made.ObjectSheet = PaintObjectSheet(objects, made.SourceSheets[0]);
    made.NesPalette = PaintNesPalette(read, made.Errors);
    const QString preview = QStringLiteral("preview_sheet.txt");
    // The preview text is passed as read, with its file name labelling its errors.
    made.PreviewSheet = PaintPreviewSheet(read(preview, made.Errors), preview, made.Errors);
    return made;
}

QStringList CheckArtworkSourceText(const QString &text, ArtworkSourceKind kind,
                                   const ArtworkReader &read)
{
    QStringList errors;
    // Messages name "text" instead of a file, while base lines still load through read.
    const QString where = QStringLiteral("text");
    // A preview text is checked by painting it and keeping only the errors.
    if (kind == ArtworkSourceKind::PreviewSheet) {
        PaintPreviewSheet(text, where, errors);
        return errors;
    }
    SheetText sheet;
    ParseSheetText(text, where, sheet, errors, read);
    CheckPixels(sheet, kind, where, errors);
    return errors;
}

namespace {

// Opens every pack; UnpackArtwork refuses data that doesn't start with these bytes.
constexpr char kPackMagic[8] = {'R', 'S', 'H', 'P', 'I', 'C', '0', '1'};

/** The pictures in the order the pack keeps them. */
template <typename Pictures, typename Visit>
void ForEachPicture(Pictures &pictures, Visit &&visit)
{
    // Pictures is a template so PackArtwork can pass const pictures and UnpackArtwork writable
    // ones through this single list, keeping both in the same order.
    for (auto &sheet : pictures.SourceSheets)
        visit(sheet);
    visit(pictures.ObjectSheet);
    for (auto &sheet : pictures.EnemySheets)
        visit(sheet);
    visit(pictures.EnemyMask);
    visit(pictures.NesPalette);
    visit(pictures.PreviewSheet);
}

void PutNumber(QByteArray &out, quint32 value)
{
    // Writes little-endian: 0x12345678 becomes the bytes 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

bool TakeNumber(const QByteArray &in, qsizetype &at, quint32 &value)
{
    // Fails without moving at when fewer than four bytes remain.
    if (at + 4 > in.size())
        return false;
    value = 0;
    for (int i = 0; i < 4; ++i)
        value |= quint32(std::uint8_t(in[at + i])) << (8 * i);
    at += 4;
    return true;
}

}  // namespace

QByteArray PackArtwork(const ArtworkPictures &pictures)
{
    // Each picture: width, height, the number of colours and the colours, then one byte a pixel
    // (every picture has fewer than 256 colours; one with more keeps four bytes a pixel).
    QByteArray out(kPackMagic, sizeof kPackMagic);
    ForEachPicture(pictures, [&out](const QImage &picture) {
        // Converting lets each scan line be read as QRgb values whatever the input format.
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        QList<QRgb> colours;
        QHash<QRgb, int> index;
        // Colours are numbered in the order first seen. Scanning stops once a 257th distinct
        // colour appears, since the picture is then stored raw anyway.
        for (int y = 0; y < image.height() && colours.size() <= 256; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width() && colours.size() <= 256; ++x)
                if (!index.contains(row[x])) {
                    index.insert(row[x], int(colours.size()));
                    colours << row[x];
                }
        }
        // Up to 256 colours fit the one-byte indices 0..255.
        const bool indexed = colours.size() <= 256;
        PutNumber(out, quint32(image.width()));
        PutNumber(out, quint32(image.height()));
        // A count of 0 marks a raw picture: no colour table follows, and each pixel takes four
        // little-endian bytes.
        PutNumber(out, indexed ? quint32(colours.size()) : 0);
        if (indexed)
            for (QRgb colour : colours)
                PutNumber(out, colour);
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (indexed)
                    out.append(char(index.value(row[x])));
                else
                    PutNumber(out, row[x]);
            }
        }
    });
    return out;
}

bool UnpackArtwork(const QByteArray &packed, ArtworkPictures &pictures)
{
    if (!packed.startsWith(QByteArray(kPackMagic, sizeof kPackMagic)))
        return false;
    qsizetype at = sizeof kPackMagic;
    bool ok = true;
    // Once ok is false, the remaining pictures are skipped. Pictures filled before the failure
    // keep their new contents.
    ForEachPicture(pictures, [&](QImage &picture) {
        quint32 width = 0, height = 0, count = 0;
        if (!ok || !TakeNumber(packed, at, width) || !TakeNumber(packed, at, height) ||
            !TakeNumber(packed, at, count) || width > 1024 || height > 1024 || count > 256) {
            ok = false;
            return;
        }
        // Zero-filled, with 256 entries, so every index byte stays in the table; an index at or
        // above count reads 0.
        std::array<QRgb, 256> colours{};
        for (quint32 i = 0; i < count && ok; ++i)
            ok = TakeNumber(packed, at, colours[i]);
        // The whole pixel run is checked against the data before the image is made. A 32 x 8
        // picture needs 256 bytes when indexed and 1024 bytes when raw.
        const qsizetype pixelBytes = qsizetype(width) * height * (count > 0 ? 1 : 4);
        if (!ok || at + pixelBytes > packed.size()) {
            ok = false;
            return;
        }
        picture = QImage(int(width), int(height), QImage::Format_RGB32);
        const auto *from = reinterpret_cast<const std::uint8_t *>(packed.constData() + at);
        uchar *bits = picture.bits();
        const qsizetype stride = picture.bytesPerLine();
        for (quint32 y = 0; y < height; ++y) {
            // Rows are addressed through bytesPerLine, so any padding at the end of a QImage row
            // is skipped.
            auto *row = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
            if (count > 0) {
                for (quint32 x = 0; x < width; ++x)
                    row[x] = colours[from[x]];
                from += width;
                continue;
            }
            for (quint32 x = 0; x < width; ++x, from += 4)
                row[x] = QRgb(from[0] | from[1] << 8 | from[2] << 16 | quint32(from[3]) << 24);
        }
        at += pixelBytes;
    });
    // Bytes left after the last picture also make the unpack fail.
    return ok && at == packed.size();
}

}  // namespace reshaper
