// The commands that read and write areas: info, area, put, resave, check.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/area/forms.h"
#include "core/backups/restore_points.h"
#include "core/common/atomic_file.h"
#include "core/editing/area_io.h"
#include "core/editing/area_json.h"
#include "core/ops/area_ops.h"
#include "core/ops/image_fingerprint.h"
#include "core/rom/rom_layout.h"

#include <cstdio>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <utility>

namespace reshaper::cli {

namespace {

// Masks to the low eight bits before formatting, so -1 is shown as the byte 255 would be, and
// 0x1FF as 0xFF.
QString Byte(int value)
{
    return HexByte(value & 255);
}

// Prints the text form of the area command. The loops read objects and enemies from index 1
// through their counts, and fixed field widths line the columns up: arg(n, 3) right-aligns, so
// object 7 prints as "  7".
void PrintArea(const OpenArea &area, QTextStream &out)
{
    // Works on a copy because ToStreamForm changes the document in place, and the caller's area is
    // const and must stay as loaded.
    AreaDocument d = area.Document;
    ToStreamForm(d);  // positions as stored
    out << "Area " << area.Index << ": " << AreaName(area.Index) << "\n";
    out << "Header:";
    for (std::uint8_t b : PackHeader(d.HeaderBits))
        out << ' ' << Byte(b);
    out << (d.IsVertical ? "  (vertical)\n" : "  (horizontal)\n");
    out << "Level data at " << HexOffset(d.LevelDataOffset) << ", " << d.FreeLevelBytes
        << " free bytes\n";
    out << "Enemy data at " << HexOffset(d.EnemyDataOffset) << ", " << d.FreeEnemyBytes
        << " free bytes, last page " << d.LastEnemyPage << "\n";
    out << "Objects (" << d.ObjectCount() << "):\n";
    // Index 1 up to and including the count; slot 0 of the list is never printed.
    for (int n = 1; n <= d.ObjectCount(); ++n) {
        const AreaObject &o = d.Objects[n];
        out << QStringLiteral("  %1  x %2  y %3  layer %4  ")
                   .arg(n, 3)
                   .arg(o.X, 2)
                   .arg(o.Y, 3)
                   .arg(o.Layer);
        // A special object shows its kind and two parameter bytes in place of a type byte.
        if (o.IsSpecial)
            out << "special kind " << o.SpecialKind() << "  parameters " << Byte(o.Param1) << ' '
                << Byte(o.Param2) << "\n";
        else
            out << "type " << Byte(o.Type) << "\n";
    }
    out << "Enemies (" << d.EnemyCount() << "):\n";
    for (int n = 1; n <= d.EnemyCount(); ++n) {
        const AreaEnemy &e = d.Enemies[n];
        out << QStringLiteral("  %1  x %2  y %3  type %4\n")
                   .arg(n, 3)
                   .arg(e.X, 3)
                   .arg(e.Y, 3)
                   .arg(Byte(e.Type));
    }
}

/** Opens the image named by the first positional argument and reads its area tables. */
int OpenWithTables(const Arguments &a, RomTables &tables, RomFile &rom, QTextStream &err)
{
    // Returns 0 when both steps succeed, or else the refusal status after printing the reason, and
    // callers return any non-zero value unchanged. The tables are filled only after the image
    // opened, since FillAreaTables reads from rom.
    if (Outcome ok = OpenImage(a.Positional[0], tables, rom); !ok)
        return Fail(err, ok.Message);
    if (Outcome ok = FillAreaTables(tables, rom); !ok)
        return Fail(err, ok.Message);
    return 0;
}

/** Opens the image and loads the area named by the first two positional arguments. */
int LoadFromArguments(const Arguments &a, OpenArea &area, RomFile &rom, QTextStream &err)
{
    // The area number is checked before the image is opened, so a bad number is a usage error
    // (status 2) and no file is read.
    if (Outcome ok = ParseArea(a.Positional[1], area.Index); !ok)
        return UsageError(err, ok.Message);
    // OpenImage fills area.Rom with the path and the variant its name gives, which LoadArea then
    // uses with rom.
    if (Outcome ok = OpenImage(a.Positional[0], area.Rom, rom); !ok)
        return Fail(err, ok.Message);
    if (Outcome ok = LoadArea(area, rom); !ok)
        return Fail(err, ok.Message);
    return 0;
}

// Text mode prints a heading and then one row per area. JSON mode collects the same fields into an
// array and prints one object at the end, so its output holds nothing but the JSON document.
int Info(const Arguments &a, QTextStream &out, QTextStream &err)
{
    RomTables tables;
    RomFile rom;
    if (int status = OpenWithTables(a, tables, rom, err))
        return status;
    QJsonArray areas;
    if (!a.Has("json")) {
        out << "Variant: " << VariantName(tables.Variant) << "\n";
        out << "World starts:";
        // World starts are printed from index 1 to 8; index 0 is not shown, here or in the JSON
        // below.
        for (int i = 1; i <= 8; ++i)
            out << ' ' << tables.WorldStarts[i];
        out << "\n\nArea  Name                          Level  Enemy  Objects  Enemies\n";
    }
    // Each area is decoded from the bytes and addresses read once above, and nothing is written to
    // the image.
    for (int area = 0; area < kAreaCount; ++area) {
        const AreaDocument d = DecodeArea(rom, tables.Addresses, area, tables.Variant);
        if (a.Has("json")) {
            areas.append(QJsonObject{{QStringLiteral("area"), area},
                                     {QStringLiteral("name"), AreaName(area)},
                                     {QStringLiteral("level_data_offset"), d.LevelDataOffset},
                                     {QStringLiteral("enemy_data_offset"), d.EnemyDataOffset},
                                     {QStringLiteral("objects"), d.ObjectCount()},
                                     {QStringLiteral("enemies"), d.EnemyCount()}});
            // A JSON row skips the text line below.
            continue;
        }
        // arg with -28 left-aligns the name in 28 columns, and the positive widths right-align the
        // numbers, so every row keeps the heading's columns.
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(area, 4)
                   .arg(AreaName(area), -28)
                   .arg(HexOffset(d.LevelDataOffset), 5)
                   .arg(HexOffset(d.EnemyDataOffset), 5)
                   .arg(d.ObjectCount(), 7)
                   .arg(d.EnemyCount(), 7);
    }
    if (a.Has("json")) {
        QJsonArray starts;
        for (int i = 1; i <= 8; ++i)
            starts.append(tables.WorldStarts[i]);
        const QJsonObject json{{QStringLiteral("variant"), VariantName(tables.Variant)},
                               {QStringLiteral("world_starts"), starts},
                               {QStringLiteral("areas"), areas}};
        out << QJsonDocument(json).toJson(QJsonDocument::Indented);
    }
    return 0;
}

// Prints one loaded area, either as JSON built by AreaJson with the variant, or as text through
// PrintArea.
int Area(const Arguments &a, QTextStream &out, QTextStream &err)
{
    OpenArea area;
    RomFile rom;
    if (int status = LoadFromArguments(a, area, rom, err))
        return status;
    if (a.Has("json"))
        out << QJsonDocument(AreaJson(area.Document, area.Index, area.Rom.Variant))
                   .toJson(QJsonDocument::Indented);
    else
        PrintArea(area, out);
    return 0;
}

// Checks the area number first, then reads and parses the JSON, and only after both succeed hands
// the content to PutAreaFromJson. This function never opens the image itself, so a bad number or
// bad JSON is refused before the image is touched.
int Put(const Arguments &a, QTextStream &out, QTextStream &err)
{
    OpenArea area;
    if (Outcome ok = ParseArea(a.Positional[1], area.Index); !ok)
        return UsageError(err, ok.Message);
    const QString jsonPath = a.Positional[2];
    // "-" is the one way to give the area on standard input; a named pipe would wait unseen.
    const bool standardInput = jsonPath == QLatin1String("-");
    // CheckNotSpecialFile is called for "-" too, but its outcome only refuses a named path.
    if (Outcome regular = CheckNotSpecialFile(jsonPath); !standardInput && !regular)
        return Fail(err, regular.Message);
    QFile file(jsonPath);
    // For "-" the QFile wraps the process's stdin; any other path is opened by name, read-only.
    if (!(standardInput ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly)))
        return Fail(err, QStringLiteral("Can't read \"%1\": %2").arg(jsonPath, file.errorString()));
    AreaContent content;
    // A parse failure is prefixed with the path, or "-", so the message names the input that was
    // wrong.
    if (Outcome ok = ReadAreaJson(file.readAll(), content); !ok)
        return Fail(err, QStringLiteral("%1: %2").arg(jsonPath, ok.Message));
    // The area is read, changed and saved under one lock; it keeps its place in the image.
    area.Rom.RomPath = a.Positional[0];
    area.Rom.Variant = VariantFromPath(area.Rom.RomPath);
    RestorePointKeeper keeper;
    // keeper must outlive the write, because WriteOptions stores its address unless --no-backup is
    // given.
    const WriteResult put = PutAreaFromJson(area, content, WriteOptions(a, keeper));
    if (!put)
        return FailWrite(err, put, QStringLiteral("Can't save area!"));
    // Any note goes to the error stream, so standard output carries only the success line.
    NoteWrite(err, put);
    out << "Wrote area " << area.Index << " (" << AreaName(area.Index)
        << ") from " << jsonPath << ".\n";
    return 0;
}

// Loads the area and passes it unchanged to SaveAreaToImage, the same path a save takes, with the
// usual restore point unless --no-backup is given.
int Resave(const Arguments &a, QTextStream &out, QTextStream &err)
{
    OpenArea area;
    RomFile rom;
    if (int status = LoadFromArguments(a, area, rom, err))
        return status;
    // The area as loaded goes back into the file as it was read: a change since is refused.
    RestorePointKeeper keeper;
    ImageWriteOptions options = WriteOptions(a, keeper);
    // The fingerprint comes from the bytes LoadArea worked from, not from a fresh read of the
    // file, so it stands for the image at the moment of loading.
    options.Expected = FingerprintOf(area.Rom.RomPath, rom.Bytes());
    const WriteResult saved = SaveAreaToImage(area, options);
    if (!saved)
        return FailWrite(err, saved, QStringLiteral("Can't save area!"));
    NoteWrite(err, saved);
    out << "Saved area " << area.Index << " (" << AreaName(area.Index)
        << ").\n";
    return 0;
}

// Re-encodes every decoded area into an in-memory copy and reports which bytes of its level room,
// its enemy room and the marker byte would differ from the image. The file is never written, and
// the status is 0 even when areas would change or cannot be saved.
int Check(const Arguments &a, QTextStream &out, QTextStream &err)
{
    RomTables tables;
    RomFile rom;
    if (int status = OpenWithTables(a, tables, rom, err))
        return status;
    int changed = 0;
    int refused = 0;
    // One working copy for all areas: a save writes only into its area's rooms and the marker
    // byte, so only those are compared, and put back before the next area.
    RomFile work = rom;
    // original refers to rom's bytes, which nothing below changes; only work is encoded into and
    // restored.
    const QByteArray &original = rom.Bytes();
    // Whether this variant's layout writes the marker byte decides if a change there is listed for
    // each area or once in the verdict.
    const bool markerWritten = LayoutOf(tables.Variant).WritesMarkerByte;
    for (int area = 0; area < kAreaCount; ++area) {
        // Each area is decoded from the untouched rom, not from work, so an earlier area's encode
        // cannot affect what this one decodes to.
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, area, tables.Variant);
        // A refused encode is still compared below, so any bytes it wrote are put back before the
        // next area.
        const Outcome ok = EncodeArea(doc, tables.Variant, work);
        // The marker is a one-byte range, its first and last offsets equal.
        const std::array<std::pair<qint64, qint64>, 3> rooms = {{
            {doc.LevelDataOffset, doc.LevelRoomEnd},
            {doc.EnemyDataOffset, doc.EnemyRoomEnd},
            {kMarkerPatchOffset, kMarkerPatchOffset},
        }};
        QList<qint64> differing;
        for (const auto &[first, last] : rooms)
            for (qint64 i = std::max<qint64>(first, 0); i <= last && i < original.size(); ++i)
                if (work.Read(i) != std::uint8_t(original[i]) && !differing.contains(i))
                    differing << i;
        // Sorted because the rooms are scanned in their own order, which need not follow the
        // offsets.
        std::sort(differing.begin(), differing.end());
        QStringList offsets;
        for (qint64 i : differing) {
            // A refused area lists nothing, and the marker byte is left out when the layout writes
            // it. Every differing byte is still restored on the next line, so work again matches
            // original in all compared places.
            if (ok && !(i == kMarkerPatchOffset && markerWritten))
                offsets << QStringLiteral("%1 (%2 -> %3)")
                               .arg(HexOffset(i), Byte(quint8(original[i])), Byte(work.Read(i)));
            work.Write(i, std::uint8_t(original[i]));
        }
        if (!ok) {
            ++refused;
            out << "Area " << area << " (" << AreaName(area) << "): can't be saved: "
                << QString(ok.Message).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";
            continue;
        }
        if (offsets.isEmpty())
            continue;
        ++changed;
        // At most 12 offsets are printed, in offset order, followed by ", ..." when there are
        // more: 15 changed bytes print the first 12.
        out << "Area " << area << " (" << AreaName(area) << "): a save changes " << offsets.size()
            << (offsets.size() == 1 ? " byte: " : " bytes: ")
            << offsets.mid(0, 12).join(QStringLiteral(", "))
            << (offsets.size() > 12 ? QStringLiteral(", ...") : QString()) << "\n";
    }
    // The continue after a refusal means a refused area is counted only as refused, never also as
    // changed.
    QString verdict =
        changed + refused == 0
            ? QStringLiteral("All 210 areas save back unchanged")
            : QStringLiteral("%1 areas would change, %2 can't be saved").arg(changed).arg(refused);
    // The marker byte is no area's, but every save sets it: a user of check is told so, and
    // resave of an unchanged area then changes nothing unannounced.
    if (markerWritten && kMarkerPatchOffset < original.size() &&
        std::uint8_t(original[kMarkerPatchOffset]) != kMarkerPatchByte)
        verdict += QStringLiteral("; a save would set the marker byte at %1 to %2")
                       .arg(HexOffset(kMarkerPatchOffset), Byte(kMarkerPatchByte));
    out << verdict << ".\n";
    return 0;
}

}  // namespace

// The rows in help order. ParseCommand enforces MinPositional before Run is called, which is why
// the handlers index Positional without checking its size. The check row gives no Options and
// keeps the empty default.
std::vector<CommandSpec> AreaCommands()
{
    return {
        {.Name = QStringLiteral("info"),
         .Summary = QStringLiteral(
             "Lists the variant, the world starts, and each area's data offsets and counts."),
         .Forms = {QStringLiteral("ROM [--json]")},
         .Parameters = {RomArgument()},
         .Options = {JsonOption()},
         .MinPositional = 1,
         .MaxPositional = 1,
         .Expected = QStringLiteral("expected ROM"),
         .Run = Info},
        {.Name = QStringLiteral("area"),
         .Summary = QStringLiteral(
             "Prints an area as decoded: header, offsets, free bytes, objects and enemies."),
         .Forms = {QStringLiteral("ROM AREA [--json]")},
         .Parameters = {RomArgument(), AreaArgument()},
         .Options = {JsonOption()},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM AREA"),
         .Run = Area},
        {.Name = QStringLiteral("put"),
         .Summary = QStringLiteral(
             "Writes an area from a file that area --json printed, checked as Save checks."),
         .Forms = {QStringLiteral("ROM AREA FILE.json [--no-backup]")},
         .Parameters = {RomArgument(), AreaArgument(),
                        Argument("FILE.json", "header, objects and enemies; offsets and counts are "
                                              "ignored; - for standard input")},
         .Options = {NoBackupOption()},
         .MinPositional = 3,
         .MaxPositional = 3,
         .Expected = QStringLiteral("expected ROM AREA FILE.json"),
         .Run = Put},
        {.Name = QStringLiteral("resave"),
         .Summary = QStringLiteral(
             "Loads an area and saves it unchanged, in place, as the editor's Save does."),
         .Forms = {QStringLiteral("ROM AREA [--no-backup]")},
         .Parameters = {RomArgument(), AreaArgument()},
         .Options = {NoBackupOption()},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM AREA"),
         .Run = Resave},
        {.Name = QStringLiteral("check"),
         .Summary = QStringLiteral("Lists what a save of each area would change, from a copy in "
                                   "memory; writes nothing."),
         .Forms = {QStringLiteral("ROM")},
         .Parameters = {RomArgument()},
         .MinPositional = 1,
         .MaxPositional = 1,
         .Expected = QStringLiteral("expected ROM"),
         .Run = Check},
    };
}

}  // namespace reshaper::cli
