// The level data tools: dump, insert, move-level, move-enemies, free.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/area/area_tables.h"
#include "core/backups/restore_points.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/datatools/region_cells.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_layout.h"
#include "view/datatools/region_map.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace reshaper::cli {

namespace {

/** "Can't move level data there!": what a refused move's reason follows. */
QString MoveRefusalCaption(DataKind kind)
{
    // Only refusals that judge the chosen place get this caption; MoveCommand sends the placeless
    // ones without it.
    return QStringLiteral("Can't move %1 data there!").arg(KindWord(kind));
}

/**
 * True for an offset as the command line takes it: one to five hexadecimal digits, with "0x"
 * before them or not. The dialog reads any text leniently; a script's typo is told instead.
 */
bool IsMoveOffsetText(const QString &text)
{
    // The prefix is matched case-insensitively and stripped before counting. "0x1A2B3" leaves five
    // digits and passes; "123456" (six) and a bare "0x" (none) fail.
    const QStringView digits = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                                   ? QStringView(text).mid(2)
                                   : QStringView(text);
    return !digits.isEmpty() && digits.size() <= 5 &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) {
               // Only ASCII hex digits count, so a sign, a space or an "h" suffix makes the text
               // fail.
               return QStringLiteral("0123456789abcdefABCDEF").contains(c);
           });
}

/** Opens a cartridge image and reads its area tables; other kinds are refused. */
int OpenCartridge(const QString &path, RomTables &tables, RomFile &rom, QTextStream &err)
{
    // Each step's failure message is passed on as it is; the variant is checked before
    // FillAreaTables, so other image kinds never reach the table reading.
    if (Outcome ok = OpenImage(path, tables, rom); !ok)
        return Fail(err, ok.Message);
    if (tables.Variant != RomVariant::NesCartridge)
        return Fail(err, CartridgeOnlyReason());
    if (Outcome ok = FillAreaTables(tables, rom); !ok)
        return Fail(err, ok.Message);
    // Zero means opened; a non-zero result is the status the caller returns directly, as Free
    // does.
    return 0;
}

/**
 * "area 10 (1-2, main part)": the command line reads and writes area numbers in decimal, as its
 * other outputs do; only the texts it shares with the window name them in hexadecimal.
 */
QString DecimalAreaLabel(int area)
{
    // The number is decimal; AreaName supplies the parenthesised part.
    return QStringLiteral("area %1 (%2)").arg(area).arg(AreaName(area));
}

int MoveCommand(DataKind kind, const Arguments &a, QTextStream &out, QTextStream &err)
{
    // Counts how many of the three flags are present: any two together are a usage error, and none
    // falls to the default below.
    if (int(a.Has("pointers-only")) + int(a.Has("copy")) + int(a.Has("move")) > 1)
        return UsageError(err, QStringLiteral("choose one of --pointers-only, --copy and --move"));
    // With no flag the move copies and frees, which is also what --move asks for.
    const MoveOption option = a.Has("pointers-only") ? MoveOption::PointersOnly
                              : a.Has("copy")        ? MoveOption::Copy
                                                     : MoveOption::CopyAndFree;
    int area = 0;
    // The words are ROM, AREA and OFFSET in that order; the spec below sets both positional bounds
    // to 3.
    if (Outcome ok = ParseArea(a.Positional[1], area); !ok)
        return UsageError(err, ok.Message);
    // An empty Target means auto, a place for the mover to find; it is filled only when an offset
    // is given.
    MoveRequest request{kind, area, std::nullopt, option};
    // "auto", "AUTO" and "Auto" all choose the automatic place.
    if (a.Positional[2].compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0) {
        if (!IsMoveOffsetText(a.Positional[2]))
            return UsageError(err, QStringLiteral("\"%1\" is not an offset; an offset is up to "
                                                  "five hexadecimal digits (1A2B3, or 0x1A2B3), "
                                                  "or auto.")
                                       .arg(a.Positional[2]));
        // ParseMoveOffset only ever sees text that passed the stricter check above.
        request.Target = ParseMoveOffset(a.Positional[2]);
    }
    // The keeper is handed to WriteOptions together with the arguments (which carry --no-backup),
    // and it lives until this function returns.
    RestorePointKeeper keeper;
    MoveReport report;
    const WriteResult moved =
        MoveAreaData(a.Positional[0], request, WriteOptions(a, keeper), &report);
    if (!moved) {
        // These refusals are no verdict on the place: they go without the dialog's caption.
        const bool noPlace = !request.Target && moved.Message == NoFreePlaceText(kind, report.Size);
        // Just these two Refused messages go out bare; every other failure gets the "Can't move …
        // data there!" caption from FailWrite.
        if (moved.Status == WriteStatus::Refused &&
            (noPlace || moved.Message == CartridgeOnlyReason()))
            return Fail(err, moved.Message);
        return FailWrite(err, moved, MoveRefusalCaption(kind));
    }
    // The note about the write goes to the error stream, so standard output carries only the
    // result lines.
    NoteWrite(err, moved);

    // A pointers-only move copies nothing, so it reports the old and new targets; the copy forms
    // report the size moved.
    if (option == MoveOption::PointersOnly)
        out << "Pointed the " << KindWord(kind) << " data of " << DecimalAreaLabel(area) << " at "
            << HexOffset(report.Target) << " (it was " << HexOffset(report.From) << ").\n";
    else
        out << "Moved the " << KindWord(kind) << " data of " << DecimalAreaLabel(area) << " from "
            << HexOffset(report.From) << " to " << HexOffset(report.Target) << " (" << report.Size
            << " bytes).\n";
    // Printed only when StillUsedNote, given the kind, the old offset and the result, has
    // something to say.
    if (const QString note = StillUsedNote(kind, report.From, report.Result); !note.isEmpty())
        out << note << "\n";
    return 0;
}

int Dump(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // Flushes text buffered in out first, since the dump may be written to standard output ("-")
    // by other code and must not land before it.
    out.flush();
    if (Outcome ok = DumpLevelDataToFile(a.Positional[0], a.Positional[1]); !ok)
        return Fail(err, IsOpenRefusal(ok.Message)
                             ? ok.Message
                             : QStringLiteral("Error dumping! ") + ok.Message);
    // When the dump itself went to standard output, no done line follows, so the data stays whole.
    if (!IsStandardStream(a.Positional[1]))
        out << DumpDoneText() << "\n";
    return 0;
}

int Insert(const Arguments &a, QTextStream &out, QTextStream &err)
{
    RestorePointKeeper keeper;
    const WriteResult inserted =
        InsertLevelDataFromFile(a.Positional[0], a.Positional[1], WriteOptions(a, keeper));
    if (!inserted)
        return FailWrite(err, inserted, QStringLiteral("Error!"));
    NoteWrite(err, inserted);
    out << InsertDoneText() << "\n";
    return 0;
}

int MoveLevel(const Arguments &a, QTextStream &out, QTextStream &err)
{
    return MoveCommand(DataKind::Level, a, out, err);
}

int MoveEnemies(const Arguments &a, QTextStream &out, QTextStream &err)
{
    return MoveCommand(DataKind::Enemy, a, out, err);
}

int Free(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // -1 means no area is highlighted on the map.
    int highlighted = -1;
    if (a.Has("area")) {
        if (Outcome ok = ParseArea(a.Value("area"), highlighted); !ok)
            return UsageError(err, ok.Message);
    }
    // A bare --map with no name is refused before the image is opened.
    if (a.Has("map") && a.Value("map").isEmpty())
        return UsageError(err, QStringLiteral("--map needs the name of the picture."));
    // Both would write to standard output and mix their bytes, so the pair is refused before any
    // work is done.
    if (a.Has("json") && a.Has("map") && IsStandardStream(a.Value("map")))
        return UsageError(err, QStringLiteral("--json and --map=%1 both write to standard output.")
                                   .arg(a.Value("map")));
    RomTables tables;
    RomFile rom;
    if (int status = OpenCartridge(a.Positional[0], tables, rom, err))
        return status;
    const FreeSpaceCount count = CountFreeSpace(rom);
    const DataLayout layout = AnalyseData(rom, tables.Addresses, tables.Variant);
    // The value is read in the init statement even when --map is absent; only the condition
    // decides whether a map is drawn.
    if (const QString map = a.Value("map"); a.Has("map")) {
        const QImage picture = DrawRegionMap(BuildRegionCells(rom, layout, highlighted));
        if (Outcome ok = WritePngFiles(out, {{map, picture}}, {a.Positional[0]}); !ok)
            return Fail(err, ok.Message);
        // The map is what goes to standard output; the report would spoil it.
        if (IsStandardStream(map))
            return 0;
    }

    // JSON replaces the text report entirely; a map named by --map has already been written by
    // this point.
    if (a.Has("json")) {
        QJsonArray runs;
        for (const FreeRun &run : count.Runs)
            runs.append(QJsonObject{{QStringLiteral("offset"), run.Offset},
                                    {QStringLiteral("length"), run.Length}});
        QJsonArray areas;
        // One entry per area, 0 to kAreaCount - 1, in order, read from the layout that AnalyseData
        // built.
        for (int area = 0; area < kAreaCount; ++area) {
            const AreaDocument &d = layout.Documents[std::size_t(area)];
            areas.append(QJsonObject{{QStringLiteral("area"), area},
                                     {QStringLiteral("name"), AreaName(area)},
                                     {QStringLiteral("free_level_bytes"), d.FreeLevelBytes},
                                     {QStringLiteral("free_enemy_bytes"), d.FreeEnemyBytes}});
        }
        const QJsonObject json{{QStringLiteral("free"), count.Free},
                               {QStringLiteral("total"), count.Total},
                               {QStringLiteral("result"), FreeSpaceResultLine(count)},
                               {QStringLiteral("runs"), runs},
                               {QStringLiteral("areas"), areas}};
        out << QJsonDocument(json).toJson(QJsonDocument::Indented);
        return 0;
    }
    out << FreeSpaceResultLine(count) << "\n\nFree runs:\n  Offset  Length\n";
    for (const FreeRun &run : count.Runs)
        out << QStringLiteral("  %1  %2\n").arg(HexOffset(run.Offset), 6).arg(run.Length, 6);
    out << "\nArea  Name                          Free level  Free enemy\n";
    for (int area = 0; area < kAreaCount; ++area) {
        const AreaDocument &d = layout.Documents[std::size_t(area)];
        // A negative width left-aligns the name in 28 columns; the area number takes four columns
        // and each free count ten.
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(area, 4)
                   .arg(AreaName(area), -28)
                   .arg(d.FreeLevelBytes, 10)
                   .arg(d.FreeEnemyBytes, 10);
    }
    return 0;
}

}  // namespace

// Help lists these rows in this order: dump, insert, move-level, move-enemies, free.
std::vector<CommandSpec> DataCommands()
{
    // The two moves differ in the kind of data alone.
    const auto move = [](const char *name, const char *kind, decltype(CommandSpec::Run) run) {
        // Only the name, the kind word in the summary and the Run function differ between the two
        // move commands.
        return CommandSpec{
            .Name = QLatin1String(name),
            .Summary = QStringLiteral("Moves an area's %1 data, as the dialog does.")
                           .arg(QLatin1String(kind)),
            .Forms = {QStringLiteral(
                "ROM AREA OFFSET|auto [--pointers-only|--copy|--move] [--no-backup]")},
            .Parameters = {RomArgument(), AreaArgument(),
                           Argument("OFFSET|auto", "where to: hexadecimal as the dialog reads it "
                                                   "(1A2B3), or auto for the lowest free place")},
            .Options = {Flag("pointers-only", "only points the area at OFFSET"),
                        Flag("copy", "copies the data there and keeps the old bytes"),
                        Flag("move", "copies the data there and frees the old bytes (the default)"),
                        NoBackupOption()},
            .MinPositional = 3,
            .MaxPositional = 3,
            .Expected = QStringLiteral("expected ROM AREA OFFSET"),
            .Run = run};
    };
    // Each command here sets equal positional bounds, matching the fixed words its Run indexes.
    return {
        {.Name = QStringLiteral("dump"),
         .Summary =
             QStringLiteral("Writes the level data block (10010 to 1400F) into a dump file."),
         .Forms = {QStringLiteral("ROM OUT.vxl")},
         .Parameters = {RomArgument(), Argument("OUT.vxl", "the dump file; - for standard output")},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM OUT.vxl"),
         .Run = Dump},
        {.Name = QStringLiteral("insert"),
         .Summary = QStringLiteral("Puts a dump file's first 16,384 bytes back into the image."),
         .Forms = {QStringLiteral("ROM IN.vxl [--no-backup]")},
         .Parameters = {RomArgument(), Argument("IN.vxl", "the dump file")},
         .Options = {NoBackupOption()},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM IN.vxl"),
         .Run = Insert},
        move("move-level", "level", MoveLevel),
        move("move-enemies", "enemy", MoveEnemies),
        {.Name = QStringLiteral("free"),
         .Summary = QStringLiteral(
             "Counts the free space: the total, every free run, and each area's free bytes."),
         .Forms = {QStringLiteral("ROM [--json] [--map=OUT.png] [--area=AREA]")},
         .Parameters = {RomArgument()},
         .Options = {JsonOption(),
                     Valued("map", "OUT.png",
                            "writes the map of the data region (also --map OUT.png); - for "
                            "standard output, instead of the report"),
                     Valued("area", "AREA", "shows that area's data in white on the map")},
         .MinPositional = 1,
         .MaxPositional = 1,
         .Expected = QStringLiteral("expected ROM"),
         .Run = Free},
    };
}

}  // namespace reshaper::cli
