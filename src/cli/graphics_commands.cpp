// The commands that take the game's graphics out as pictures and files and put them back: chr
// (one 1 KB CHR unit as a 128 x 32 PNG) and quads (the block tables as JSON, or a world's blocks
// as a PNG sheet).
#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/png_writer.h"

#include "core/area/area_tables.h"
#include "core/backups/restore_points.h"
#include "core/common/atomic_file.h"
#include "core/gamemap/game_graphics.h"
#include "core/gamemap/game_map.h"
#include "core/graphics/chr_unit.h"
#include "core/graphics/tile_quads.h"
#include "core/rom/rom_layout.h"
#include "view/artwork/artwork.h"
#include "view/gamelook/game_pictures.h"
#include "view/render/colouring.h"

#include <QFile>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace reshaper::cli {

namespace {

/** The four colours a unit is drawn in, value 0..3 in order, and how the user named them. */
struct ChrPalette {
    // Index i is the colour of pixel value i; export writes these as the PNG's colour table, and
    // import looks colours up here.
    std::array<QRgb, 4> Colours{};
    // Used in messages and in the export's confirmation line.
    QString Name;
};

// Four evenly spaced greys, all different, so the check that refuses palettes with repeated
// colours never rejects this one.
ChrPalette GreyPalette()
{
    return {{qRgb(0, 0, 0), qRgb(0x55, 0x55, 0x55), qRgb(0xAA, 0xAA, 0xAA), qRgb(0xFF, 0xFF, 0xFF)},
            QStringLiteral("the grey palette")};
}

Outcome ParseUnit(const QString &text, int &unit)
{
    // Values outside 0 to kChrUnitCount - 1 are refused too; the message names the last unit both
    // in decimal and in hex.
    if (!ParseNumber(text, unit) || unit < 0 || unit >= kChrUnitCount)
        return Outcome::Failure(QStringLiteral("\"%1\" is not a CHR unit; units are numbered 0 to "
                                               "%2 (decimal, or hexadecimal as 0x%3 or %3h).")
                                    .arg(text)
                                    .arg(kChrUnitCount - 1)
                                    .arg(HexByte(kChrUnitCount - 1)));
    return Outcome::Success();
}

/**
 * The palette --palette names, read from \a rom: "grey" (the default), or AREA:SET, SET 0..3 one
 * of the area's background sub-palettes and 4..7 one of its sprite sub-palettes (4 the
 * player's), numbered as the console numbers its eight palettes. Value 0 shows the backdrop in
 * all of them, as on screen. Four colours that are not all different are refused: an import
 * could not tell their values apart.
 */
Outcome ResolvePalette(const Arguments &a, const RomFile &rom, RomVariant variant,
                       ChrPalette &palette)
{
    const QString spec = a.Value("palette");
    // No --palette, or the word grey, gives the grey palette without reading the image.
    if (!a.Has("palette") || spec == QLatin1String("grey")) {
        palette = GreyPalette();
        return Outcome::Success();
    }
    // Exactly one colon is required: "3:1:2" splits into three parts and is refused.
    const QStringList parts = spec.split(QLatin1Char(':'));
    int area = 0;
    int set = 0;
    // ParseArea's own message is dropped; this one message covers every spelling error in the
    // value.
    if (parts.size() != 2 || !ParseArea(parts[0], area).Ok || !ParseNumber(parts[1], set) ||
        set < 0 || set > 7)
        return Outcome::Failure(
            QStringLiteral("--palette takes grey or AREA:SET (an area 0 to %1, SET 0 to 3 a "
                           "background sub-palette, 4 to 7 a sprite sub-palette), not \"%2\".")
                .arg(kLastAreaIndex)
                .arg(spec));
    // The palettes are the image's own: read where a cartridge holds them.
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    // Fresh tables carrying only the variant, filled so that the area's level pointer can be read.
    RomTables tables;
    tables.Variant = variant;
    if (Outcome filled = FillAreaTables(tables, rom); !filled)
        return filled;
    QString why;
    const std::optional<GraphicsTables> graphics = ReadGraphicsTables(rom.Bytes(), &why);
    // The map tables are read only if the graphics tables were, so why holds the reason of
    // whichever failed first.
    const std::optional<MapTables> map = graphics ? ReadMapTables(rom.Bytes(), &why) : std::nullopt;
    if (!graphics || !map)
        return Outcome::Failure(QStringLiteral("Can't read the palettes: %1.").arg(why));
    // The first byte of the area's level data picks the sub-palettes; a negative result means the
    // pointer leads outside the file.
    const int header = rom.Read(tables.Addresses.Level[std::size_t(area)]);
    if (header < 0)
        return Outcome::Failure(
            QStringLiteral("The level data of area %1 lies outside the file.").arg(area));
    const int world = GameWorldOfArea(*map, area);
    const NesColourArray nes = ReadNesColourTable(BuiltInNesPalette());
    // The background set comes from bits 3 to 5 of that byte and the sprite set from bits 0 to 1.
    // For a byte 0x1A they give 3 and 2.
    const BackgroundColours background = BackgroundColoursOf(*graphics, world, (header >> 3) & 7, nes);
    const SpriteColours sprites = SpriteColoursOf(*graphics, world, header & 3, nes);
    // Sets 0 to 3 read the background colours and 4 to 7 the sprite colours; set & 3 then picks
    // the group of four within them.
    const std::array<QRgb, 16> &from = set < 4 ? background : sprites;
    // Value 0 is the backdrop for every set, sprite sets too. Alpha is forced opaque so the
    // colours compare exactly with the pixels of a picture that was exported and edited.
    palette.Colours[0] = background[0] | 0xFF000000u;
    for (int value = 1; value < 4; ++value)
        palette.Colours[std::size_t(value)] = from[std::size_t(4 * (set & 3) + value)] | 0xFF000000u;
    palette.Name = QStringLiteral("palette %1 of area %2").arg(set).arg(area);
    // All six pairs are compared on RGB alone, and the first equal pair found, with i below j, is
    // the one reported.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (qRgb(qRed(palette.Colours[std::size_t(i)]), qGreen(palette.Colours[std::size_t(i)]),
                     qBlue(palette.Colours[std::size_t(i)])) ==
                qRgb(qRed(palette.Colours[std::size_t(j)]), qGreen(palette.Colours[std::size_t(j)]),
                     qBlue(palette.Colours[std::size_t(j)])))
                return Outcome::Failure(
                    QStringLiteral("Palette %1 of area %2 shows values %3 and %4 in one colour, so "
                                   "a picture in it could not be read back; choose another or "
                                   "--palette=grey.")
                        .arg(set)
                        .arg(area)
                        .arg(i)
                        .arg(j));
    return Outcome::Success();
}

QString ColourName(QRgb colour)
{
    // Alpha is masked off and the six hex digits are zero-padded and uppercased: 0xFF00AA55 gives
    // #00AA55.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

/**
 * The pixel values of a 128 x 32 picture in \a palette's colours. A fully transparent pixel is
 * value 0 (the backdrop, as sprites show it). Refuses a picture of another size or with any
 * other colour, naming the colours (at most a few).
 */
Outcome PictureToUnit(const QImage &picture, const ChrPalette &palette, ChrUnitPixels &pixels)
{
    // The size is checked before any pixel is read, so a wrong size is the only complaint made.
    if (picture.width() != kChrSheetWidth || picture.height() != kChrSheetHeight)
        return Outcome::Failure(QStringLiteral("The picture is %1 x %2 pixels; a CHR unit is %3 x "
                                               "%4 (64 tiles of 8 x 8 in rows of 16).")
                                    .arg(picture.width())
                                    .arg(picture.height())
                                    .arg(kChrSheetWidth)
                                    .arg(kChrSheetHeight));
    // Converting first lets each scan line be read as QRgb values, whatever format the PNG was
    // decoded to.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    QList<QRgb> foreign;
    for (int y = 0; y < kChrSheetHeight; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < kChrSheetWidth; ++x) {
            const QRgb colour = line[x];
            // Any fully transparent pixel is value 0 whatever its RGB, and it is not counted among
            // the picture's colours.
            if (qAlpha(colour) == 0) {
                SetChrSheetValue(pixels, x, y, 0);
                continue;
            }
            colours.insert(colour);
            // The match is on the full ARGB value. The palette's colours are opaque, so a partly
            // transparent pixel of a palette colour never matches and is listed as foreign.
            const auto found = std::find(palette.Colours.begin(), palette.Colours.end(), colour);
            if (found == palette.Colours.end()) {
                // Foreign colours are kept in the order they are first met, each only once.
                if (!foreign.contains(colour))
                    foreign.append(colour);
                continue;
            }
            SetChrSheetValue(pixels, x, y, int(found - palette.Colours.begin()));
        }
    }
    // Counting comes first. Five distinct opaque colours are reported as too many even if four of
    // them are in the palette, because the count includes the matching colours.
    if (colours.size() > 4)
        return Outcome::Failure(QStringLiteral("The picture has %1 colours; a CHR unit has at "
                                               "most 4 (%2: %3).")
                                    .arg(colours.size())
                                    .arg(palette.Name)
                                    .arg(QStringList{ColourName(palette.Colours[0]),
                                                     ColourName(palette.Colours[1]),
                                                     ColourName(palette.Colours[2]),
                                                     ColourName(palette.Colours[3])}
                                             .join(QLatin1String(", "))));
    if (!foreign.isEmpty()) {
        QStringList names;
        // Names at most the first four foreign colours found.
        for (qsizetype i = 0; i < std::min<qsizetype>(foreign.size(), 4); ++i)
            names.append(qAlpha(foreign[i]) == 255 ? ColourName(foreign[i])
                                                   : ColourName(foreign[i]) +
                                                         QStringLiteral(" (part transparent)"));
        return Outcome::Failure(QStringLiteral("The picture has colours outside %1 (%2): %3.")
                                    .arg(palette.Name)
                                    .arg(QStringList{ColourName(palette.Colours[0]),
                                                     ColourName(palette.Colours[1]),
                                                     ColourName(palette.Colours[2]),
                                                     ColourName(palette.Colours[3])}
                                             .join(QLatin1String(", ")))
                                    .arg(names.join(QLatin1String(", "))));
    }
    return Outcome::Success();
}

QImage UnitToPicture(const ChrUnitPixels &pixels, const ChrPalette &palette)
{
    // An indexed picture whose four-entry colour table is the palette, so each pixel byte is the
    // unit's value 0 to 3.
    QImage picture(kChrSheetWidth, kChrSheetHeight, QImage::Format_Indexed8);
    picture.setColorTable({palette.Colours.begin(), palette.Colours.end()});
    for (int y = 0; y < kChrSheetHeight; ++y) {
        uchar *line = picture.scanLine(y);
        for (int x = 0; x < kChrSheetWidth; ++x)
            line[x] = uchar(ChrSheetValue(pixels, x, y));
    }
    return picture;
}

/** Reads an input file, or standard input for "-"; a named pipe or device is refused. */
Outcome ReadInput(const QString &path, QByteArray &bytes)
{
    // For "-", the result of the special-file check is ignored and standard input is read instead.
    const bool standardInput = path == QLatin1String("-");
    if (Outcome regular = CheckNotSpecialFile(path); !standardInput && !regular)
        return regular;
    QFile file(path);
    // QFile can open an existing C stream, which is how standard input is wrapped here.
    if (!(standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        return Outcome::Failure(
            QStringLiteral("Can't read \"%1\": %2").arg(path, file.errorString()));
    bytes = file.readAll();
    return Outcome::Success();
}

int ChrExport(const Arguments &a, int unit, QTextStream &out, QTextStream &err)
{
    // The words are the action, ROM, UNIT and the file, in that order; Chr has already read the
    // action and the unit.
    const QString &romPath = a.Positional[1];
    const QString &outPath = a.Positional[3];
    RomTables tables;
    RomFile rom;
    if (Outcome ok = OpenImage(romPath, tables, rom); !ok)
        return Fail(err, ok.Message);
    // The variant is checked before the palette, so even a grey export is limited to cartridge
    // images.
    if (tables.Variant != RomVariant::NesCartridge)
        return Fail(err, CartridgeOnlyReason());
    ChrPalette palette;
    if (Outcome ok = ResolvePalette(a, rom, tables.Variant, palette); !ok)
        return Fail(err, ok.Message);
    ChrUnitPixels pixels{};
    if (Outcome ok = ReadChrUnit(rom.Bytes(), unit, pixels); !ok)
        return Fail(err, ok.Message);
    if (Outcome ok = WriteOutput(out, outPath, EncodeIndexedPng(UnitToPicture(pixels, palette)), {romPath});
        !ok)
        return Fail(err, ok.Message);
    // When the PNG went to standard output, no confirmation follows it, so the output holds the
    // picture alone.
    if (!IsStandardStream(outPath))
        out << "Wrote CHR unit " << unit << " (0x" << HexByte(unit) << ", at "
            << HexOffset(ChrUnitOffset(unit)) << ") in " << palette.Name << " to "
            << outPath << ".\n";
    return 0;
}

int ChrImport(const Arguments &a, int unit, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[1];
    const QString &inPath = a.Positional[3];
    QByteArray bytes;
    // The picture is read and decoded before the image is touched, so an unreadable or non-PNG
    // file fails before WriteImage is called.
    if (Outcome ok = ReadInput(inPath, bytes); !ok)
        return Fail(err, ok.Message);
    QImage picture;
    if (!picture.loadFromData(bytes, "PNG"))
        return Fail(err, QStringLiteral("\"%1\" is not a PNG picture; nothing was written.")
                             .arg(inPath));
    int changedTiles = 0;
    RestorePointKeeper keeper;
    const WriteResult written =
        WriteImage(romPath, WriteOptions(a, keeper), [&](ImageWriteContext &context) {
            if (context.Variant != RomVariant::NesCartridge)
                return Outcome::Failure(CartridgeOnlyReason());
            ChrPalette palette;
            // The palette is resolved from the image being written, so AREA:SET reads the colours
            // currently in it.
            if (Outcome ok = ResolvePalette(a, context.Rom, context.Variant, palette); !ok)
                return ok;
            ChrUnitPixels before{};
            if (Outcome ok = ReadChrUnit(context.Rom.Bytes(), unit, before); !ok)
                return ok;
            ChrUnitPixels pixels{};
            // The hint about --palette is added only when none was given, since a non-grey export
            // read back as grey is the likely mix-up.
            if (Outcome ok = PictureToUnit(picture, palette, pixels); !ok)
                return Outcome::Failure(
                    QStringLiteral("%1: %2%3 Nothing was written.")
                        .arg(inPath, ok.Message,
                             a.Has("palette") ? QString()
                                              : QStringLiteral(" A picture exported with "
                                                               "--palette needs the same "
                                                               "--palette here.")));
            // Each tile is 64 consecutive values, and a tile counts as changed if any of its
            // values differ. The count is taken before the write, from the bytes read inside the
            // same callback.
            for (int tile = 0; tile < kChrUnitTiles; ++tile)
                changedTiles += !std::equal(before.begin() + 64 * tile,
                                            before.begin() + 64 * (tile + 1),
                                            pixels.begin() + 64 * tile);
            // The flag is set before the write; the write's own outcome is what the callback
            // returns.
            context.Refresh.GameTables = true;
            return WriteChrUnit(context.Rom, unit, pixels);
        });
    if (!written)
        return FailWrite(err, written, QStringLiteral("Can't import the picture!"));
    NoteWrite(err, written);
    // A picture identical to the unit still goes through WriteImage; only the message differs.
    if (changedTiles == 0)
        out << "CHR unit " << unit << " already holds this picture; the image is unchanged.\n";
    else
        out << "Wrote " << inPath << " into CHR unit " << unit << " (0x" << HexByte(unit)
            << "): " << changedTiles << " of " << kChrUnitTiles << " tiles changed.\n";
    return 0;
}

int Chr(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // value(0) gives an empty string when there is no first word, which falls into the usage
    // error.
    const QString action = a.Positional.value(0);
    if (action != QLatin1String("export") && action != QLatin1String("import"))
        return UsageError(err, QStringLiteral("expected export ROM UNIT OUT.png, or import ROM "
                                              "UNIT IN.png"));
    // The spec lists --no-backup for both forms, so an export that carries it is caught here.
    if (action == QLatin1String("export") && a.Has("no-backup"))
        return UsageError(err, QStringLiteral("--no-backup goes with chr import; export writes "
                                              "nothing into the image."));
    int unit = 0;
    if (Outcome ok = ParseUnit(a.Positional[2], unit); !ok)
        return UsageError(err, ok.Message);
    return action == QLatin1String("export") ? ChrExport(a, unit, out, err)
                                             : ChrImport(a, unit, out, err);
}

int QuadsExport(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[1];
    const QString &outPath = a.Positional[2];
    // The extension picks the output, case-insensitively. Anything not ending in .png, such as
    // "blocks.txt" or "-", gets JSON.
    const bool png = outPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    // Defaults to 1; Number keeps the value within 1 to kGameWorlds.
    int world = 1;
    if (Outcome ok = a.Number("world", 1, kGameWorlds, world); !ok)
        return UsageError(err, ok.Message);
    // Any explicit --world with JSON output is refused, even --world=1.
    if (a.Has("world") && !png)
        return UsageError(err, QStringLiteral("--world picks the look of the PNG sheet; the JSON "
                                              "tables are the same in every world."));
    RomTables tables;
    RomFile rom;
    if (Outcome ok = OpenImage(romPath, tables, rom); !ok)
        return Fail(err, ok.Message);
    if (tables.Variant != RomVariant::NesCartridge)
        return Fail(err, CartridgeOnlyReason());
    QString why;
    QByteArray bytes;
    if (png) {
        const std::optional<GraphicsTables> graphics = ReadGraphicsTables(rom.Bytes(), &why);
        if (!graphics)
            return Fail(err, QStringLiteral("Can't draw the blocks: %1.").arg(why));
        const NesColourArray nes = ReadNesColourTable(BuiltInNesPalette());
        // World is counted from 1 on the command line and from 0 in the tables, so world 3 draws
        // with index 2, in background sub-palette 0.
        bytes = EncodePng(BuildMetatileSheet(*graphics, world - 1,
                                             BackgroundColoursOf(*graphics, world - 1, 0, nes)));
    } else {
        const std::optional<QuadTables> quads = ReadQuadTables(rom.Bytes(), &why);
        if (!quads)
            return Fail(err, QStringLiteral("Can't read the block tables: %1.").arg(why));
        bytes = QJsonDocument(QuadTablesToJson(*quads)).toJson(QJsonDocument::Indented);
    }
    if (Outcome ok = WriteOutput(out, outPath, bytes, {romPath}); !ok)
        return Fail(err, ok.Message);
    if (!IsStandardStream(outPath)) {
        if (png)
            out << "Wrote the blocks of world " << world << " (palette 0) to " << outPath << ".\n";
        else
            out << "Wrote the four block tables to " << outPath << ".\n";
    }
    return 0;
}

int QuadsImport(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[1];
    const QString &inPath = a.Positional[2];
    QByteArray bytes;
    if (Outcome ok = ReadInput(inPath, bytes); !ok)
        return Fail(err, ok.Message);
    QJsonParseError parseError;
    // The parse error is shown even when the text is valid JSON that simply is not an object.
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (!document.isObject())
        return Fail(err, QStringLiteral("%1 is not a JSON object (%2); nothing was written.")
                             .arg(inPath, parseError.errorString()));
    int changedBlocks = 0;
    RestorePointKeeper keeper;
    const WriteResult written =
        WriteImage(romPath, WriteOptions(a, keeper), [&](ImageWriteContext &context) {
            if (context.Variant != RomVariant::NesCartridge)
                return Outcome::Failure(CartridgeOnlyReason());
            QString why;
            const std::optional<QuadTables> before = ReadQuadTables(context.Rom.Bytes(), &why);
            if (!before)
                return Outcome::Failure(
                    QStringLiteral("Can't read the block tables: %1.").arg(why));
            // The JSON is applied to a copy of the current tables, and before is kept for the
            // comparison that follows.
            QuadTables tables = *before;
            if (Outcome ok = QuadTablesFromJson(document.object(), tables); !ok)
                return Outcome::Failure(
                    QStringLiteral("%1: %2 Nothing was written.").arg(inPath, ok.Message));
            // Up to each table's Entries count, a block counts as changed when its tile entry
            // differs from the one it had before.
            for (int q = 0; q < kQuadTableCount; ++q)
                for (int e = 0; e < tables[std::size_t(q)].Entries; ++e)
                    changedBlocks += tables[std::size_t(q)].Tiles[std::size_t(e)] !=
                                     (*before)[std::size_t(q)].Tiles[std::size_t(e)];
            context.Refresh.GameTables = true;
            return WriteQuadTables(context.Rom, tables);
        });
    if (!written)
        return FailWrite(err, written, QStringLiteral("Can't import the block tables!"));
    NoteWrite(err, written);
    if (changedBlocks == 0)
        out << "The block tables already hold " << inPath << "; the image is unchanged.\n";
    else
        out << "Wrote " << inPath << " into the block tables: " << changedBlocks
            << " blocks changed.\n";
    return 0;
}

// --world goes only with export and --no-backup only with import, and both are checked before any
// file is opened.
int Quads(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString action = a.Positional.value(0);
    if (action == QLatin1String("export")) {
        if (a.Has("no-backup"))
            return UsageError(err, QStringLiteral("--no-backup goes with quads import; export "
                                                  "writes nothing into the image."));
        return QuadsExport(a, out, err);
    }
    if (action == QLatin1String("import")) {
        if (a.Has("world"))
            return UsageError(err, QStringLiteral("--world goes with quads export to a PNG."));
        return QuadsImport(a, out, err);
    }
    return UsageError(err,
                      QStringLiteral("expected export ROM OUT.png|OUT.json, or import ROM IN.json"));
}

}  // namespace

// Each command covers export and import in one row: its forms and parameters list both directions,
// and the action word selects one.
std::vector<CommandSpec> GraphicsCommands()
{
    // chr takes four words in each form and quads three, so each row sets equal positional bounds.
    return {
        {.Name = QStringLiteral("chr"),
         .Summary =
             QStringLiteral("Exports a 1 KB CHR unit as a 128 x 32 PNG, or imports one back."),
         .Forms = {QStringLiteral("export ROM UNIT OUT.png [--palette=AREA:SET|grey]"),
                   QStringLiteral(
                       "import ROM UNIT IN.png [--palette=AREA:SET|grey] [--no-backup]")},
         .Parameters = {RomArgument(),
                        Argument("UNIT", "the CHR unit, 0 to 127: decimal (24) or hexadecimal "
                                         "(0x18, 18h), the numbers the per-world tables hold"),
                        Argument("OUT.png", "64 tiles of 8 x 8 in rows of 16; - for standard "
                                            "output"),
                        Argument("IN.png", "such a picture, in the four colours of the palette "
                                           "it was exported with; - for standard input")},
         .Options = {Valued("palette", "AREA:SET|grey",
                            "the four colours: grey (the default), or palette SET of area AREA as "
                            "the console numbers them (0-3 background, 4-7 sprites; 4 the "
                            "player's)"),
                     NoBackupOption()},
         .MinPositional = 4,
         .MaxPositional = 4,
         .Expected = QStringLiteral(
             "expected export ROM UNIT OUT.png, or import ROM UNIT IN.png"),
         .Run = Chr},
        {.Name = QStringLiteral("quads"),
         .Summary = QStringLiteral("Exports the block tables as JSON or a world's blocks as a "
                                   "PNG sheet, or imports the JSON back."),
         .Forms = {QStringLiteral("export ROM [--world=W] OUT.png|OUT.json"),
                   QStringLiteral("import ROM IN.json [--no-backup]")},
         .Parameters = {RomArgument(),
                        Argument("OUT.png", "the 256 blocks of world W, 16 to a row, in its "
                                            "palette 0"),
                        Argument("OUT.json", "the four block tables, four tile numbers a block "
                                             "(top-left, top-right, bottom-left, bottom-right); "
                                             "- for standard output"),
                        Argument("IN.json", "such a file; - for standard input")},
         .Options = {Valued("world", "W", "the world whose graphics draw the sheet, 1 to 7 (1 is "
                                          "the default)"),
                     NoBackupOption()},
         .MinPositional = 3,
         .MaxPositional = 3,
         .Expected = QStringLiteral(
             "expected export ROM OUT.png|OUT.json, or import ROM IN.json"),
         .Run = Quads},
    };
}

}  // namespace reshaper::cli
