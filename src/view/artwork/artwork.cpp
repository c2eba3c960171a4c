#include "view/artwork/artwork.h"

#include "view/artwork/preview_sheet.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

// The resources live in a static library; without this call the linker may drop them.
static void InitArtworkResources()
{
    Q_INIT_RESOURCE(assets);
}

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
constexpr QChar kTransparentPixel = QLatin1Char('.');

const QString kSourceSheetFiles[] = {
    QStringLiteral(":/assets/source_sheet_0.txt"), QStringLiteral(":/assets/source_sheet_1.txt"),
    QStringLiteral(":/assets/source_sheet_3.txt"), QStringLiteral(":/assets/source_sheet_6.txt")};
constexpr int kSourceSheetNumbers[] = {0, 1, 3, 6};

// One tile of a source text: 16 rows of 16 characters and, for grey sheets, its sub-palette.
struct TileText {
    QStringList rows;
    int subPalette = -1;
};

// A parsed source text: its colour legend (one RGB per enemy colour set) and its tiles.
struct SheetText {
    QHash<QChar, std::array<QRgb, kColourSets>> colours;
    std::map<int, TileText> tiles;
};

QString ReadResource(const QString &path, QStringList &errors)
{
    InitArtworkResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errors << QStringLiteral("%1: cannot be read").arg(path);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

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
    ++at;

    QList<QList<int>> layout{{}};
    qsizetype i = 1;
    for (; i < words.size(); ++i) {
        int number = -1;
        if (words[i] == QLatin1String("/")) {
            layout.append(QList<int>());
        } else if (ParseNumber(words[i], 0, kSheetSize - 1, number)) {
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
    if (!rectangular) {
        errors << QStringLiteral("%1: tile numbers 0..255 in equal rows expected").arg(place);
        return;
    }
    const bool single = layout.size() == 1 && columns == 1;

    TileText tile;
    int from = -1;
    bool mirror = false;
    bool flip = false;
    QHash<QChar, QChar> swaps;
    for (; i < words.size(); ++i) {
        const QString &word = words[i];
        const bool hasArgument = i + 1 < words.size();
        if (word == QLatin1String("sub") && hasArgument) {
            if (!ParseNumber(words[++i], 0, 3, tile.subPalette))
                errors << QStringLiteral("%1: sub-palette 0..3 expected").arg(place);
        } else if (single && word == QLatin1String("from") && hasArgument) {
            if (!ParseNumber(words[++i], 0, kSheetSize - 1, from))
                errors << QStringLiteral("%1: source tile 0..255 expected").arg(place);
        } else if (single && word == QLatin1String("swap") && hasArgument &&
                   words[i + 1].size() == 2) {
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
            text = text.leftJustified(width, kTransparentPixel, true);
        }
        for (QChar &c : text)
            c = swaps.value(c, c);
        if (mirror)
            std::reverse(text.begin(), text.end());
    }
    if (flip)
        std::reverse(picture.begin(), picture.end());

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
                    QStringList &errors, int depth = 0)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<int> ownTiles;
    for (qsizetype at = 0; at < lines.size();) {
        const QString line = lines[at].trimmed();
        // Text after ':' names what a line is for; the parser does not need it.
        const QStringList words =
            line.section(QLatin1Char(':'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString place = QStringLiteral("%1 line %2").arg(where).arg(at + 1);
        if (words.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            ++at;
        } else if (words[0] == QLatin1String("tile")) {
            ParseTile(lines, at, where, sheet, ownTiles, errors);
        } else if (words[0] == QLatin1String("colour")) {
            ++at;
            std::array<QRgb, kColourSets> rgb{};
            const qsizetype given = words.size() - 2;
            if (words.size() < 3 || words[1].size() != 1 || words[1][0] == kTransparentPixel ||
                (given != 1 && given != kColourSets)) {
                errors << QStringLiteral("%1: 'colour C RRGGBB' with one or four colours expected")
                              .arg(place);
                continue;
            }
            for (int set = 0; set < kColourSets; ++set) {
                if (!ParseRgb(words[2 + (given == 1 ? 0 : set)], rgb[set]))
                    errors << QStringLiteral("%1: colour RRGGBB expected").arg(place);
            }
            sheet.colours.insert(words[1][0], rgb);
        } else if (words[0] == QLatin1String("base") && words.size() == 2 && depth < 4) {
            ++at;
            const QString path = QStringLiteral(":/assets/") + words[1];
            ParseSheetText(ReadResource(path, errors), path, sheet, errors, depth + 1);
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
            if (std::find(it->begin(), it->end(), kBlack) != it->end())
                errors << QStringLiteral("%1: colour '%2' is black").arg(where).arg(it.key());
        }
    }
    for (const auto &[number, tile] : sheet.tiles) {
        if (kind == ArtworkSourceKind::GreySheet && tile.subPalette < 0)
            errors << QStringLiteral("%1: tile %2 has no sub-palette").arg(where).arg(number);
        for (const QString &row : tile.rows) {
            for (const QChar c : row) {
                const bool known = kind == ArtworkSourceKind::GreySheet
                                       ? (c == kTransparentPixel ||
                                          (c >= QLatin1Char('1') && c <= QLatin1Char('3')))
                                       : (c == kTransparentPixel || sheet.colours.contains(c));
                if (!known) {
                    errors << QStringLiteral("%1: tile %2 uses unknown pixel '%3'")
                                  .arg(where)
                                  .arg(number)
                                  .arg(c);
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
        const int left = kTileSize * (number % 16);
        const int top = kTileSize * (number / 16);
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
    QImage image = Filled(kSheetSize, kSheetSize, kYellowFiller);
    PaintTiles(image, sheet, [](QChar c, const TileText &tile) -> std::optional<QRgb> {
        const int slot = c == kTransparentPixel ? 0 : 4 * tile.subPalette + (c.unicode() - '0');
        const int grey = 16 * qBound(0, slot, 15) + 8;
        return qRgb(grey, grey, grey);
    });
    return image;
}

QImage PaintEnemySheet(const SheetText &sheet, int colourSet)
{
    QImage image = Filled(kSheetSize, kSheetSize, kBlack);
    PaintTiles(image, sheet, [&](QChar c, const TileText &) -> std::optional<QRgb> {
        if (c == kTransparentPixel || !sheet.colours.contains(c))
            return std::nullopt;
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
        if (!sheet.colours.contains(c))
            return std::nullopt;
        return sheet.colours.value(c)[0];
    });
    return image;
}

// The 64 screen colours: four lines of sixteen RRGGBB values, colours 0x00..0x3F.
QImage PaintNesPalette(QStringList &errors)
{
    QImage image = Filled(32, 8, kNesFiller);
    const QString path = QStringLiteral(":/assets/nes_colours.txt");
    QStringList values;
    for (const QString &line : ReadResource(path, errors).split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('#')))
            values << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (values.size() != 64)
        errors << QStringLiteral("%1: 64 colours expected, found %2").arg(path).arg(values.size());
    for (int n = 0; n < qMin<qsizetype>(64, values.size()); ++n) {
        QRgb rgb = 0;
        if (!ParseRgb(values[n], rgb))
            errors << QStringLiteral("%1: colour %2 is not RRGGBB").arg(path).arg(n);
        image.setPixel(n % 16, n / 16, rgb);
    }
    return image;
}

SheetText ReadSheet(const QString &path, ArtworkSourceKind kind, QStringList &errors)
{
    SheetText sheet;
    ParseSheetText(ReadResource(path, errors), path, sheet, errors);
    CheckPixels(sheet, kind, path, errors);
    return sheet;
}

struct Artwork {
    std::array<QImage, 4> sourceSheets;
    QImage objectSheet;
    std::array<QImage, kColourSets> enemySheets;
    QImage enemyMask;
    QImage nesPalette;
    QImage previewSheet;
    QStringList errors;
};

// Everything is made once, at the first call, from the embedded sources.
const Artwork &TheArtwork()
{
    static const Artwork artwork = [] {
        Artwork made;
        for (int i = 0; i < 4; ++i) {
            const SheetText sheet =
                ReadSheet(kSourceSheetFiles[i], ArtworkSourceKind::GreySheet, made.errors);
            made.sourceSheets[i] = PaintGreySheet(sheet);
        }
        const SheetText enemies = ReadSheet(QStringLiteral(":/assets/enemy_sheet.txt"),
                                            ArtworkSourceKind::EnemySheet, made.errors);
        for (int set = 0; set < kColourSets; ++set)
            made.enemySheets[set] = PaintEnemySheet(enemies, set);
        made.enemyMask = PaintEnemyMask(enemies);
        const SheetText objects = ReadSheet(QStringLiteral(":/assets/object_sheet.txt"),
                                            ArtworkSourceKind::ObjectSheet, made.errors);
        made.objectSheet = PaintObjectSheet(objects, made.sourceSheets[0]);
        made.nesPalette = PaintNesPalette(made.errors);
        const QString preview = QStringLiteral(":/assets/preview_sheet.txt");
        made.previewSheet =
            PaintPreviewSheet(ReadResource(preview, made.errors), preview, made.errors);
        return made;
    }();
    return artwork;
}

}  // namespace

QImage BuiltInSourceSheet(int n)
{
    for (int i = 0; i < 4; ++i) {
        if (kSourceSheetNumbers[i] == n)
            return TheArtwork().sourceSheets[i];
    }
    return Filled(kSheetSize, kSheetSize, kYellowFiller);
}

QImage BuiltInObjectSheet()
{
    return TheArtwork().objectSheet;
}

QImage BuiltInEnemySheet(int colourSet)
{
    return TheArtwork().enemySheets[qBound(0, colourSet, kColourSets - 1)];
}

QImage BuiltInEnemyMask()
{
    return TheArtwork().enemyMask;
}

QImage BuiltInNesPalette()
{
    return TheArtwork().nesPalette;
}

QImage BuiltInPreviewSheet()
{
    return TheArtwork().previewSheet;
}

QStringList ArtworkSourceErrors()
{
    return TheArtwork().errors;
}

QStringList CheckArtworkSource(const QString &text, ArtworkSourceKind kind)
{
    QStringList errors;
    const QString where = QStringLiteral("text");
    if (kind == ArtworkSourceKind::PreviewSheet) {
        PaintPreviewSheet(text, where, errors);
        return errors;
    }
    SheetText sheet;
    ParseSheetText(text, where, sheet, errors);
    CheckPixels(sheet, kind, where, errors);
    return errors;
}

}  // namespace reshaper
