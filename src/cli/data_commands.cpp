// The level data tools: dump, insert, move-level, move-enemies, free.
#include "cli/cli_support.h"

#include "core/area/area_tables.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/datatools/region_cells.h"
#include "core/rom/rom_layout.h"
#include "view/datatools/region_map.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reshaper::cli {

namespace {

/** Opens a cartridge image and reads its area tables; other kinds are refused. */
int OpenCartridge(const QString &path, EditorState &state, RomFile &rom, QTextStream &err)
{
    if (Outcome ok = OpenImage(path, state, rom); !ok)
        return Fail(err, ok.Message);
    if (state.Rom.Variant != RomVariant::NesCartridge)
        return Fail(err, CartridgeOnlyReason());
    if (Outcome ok = FillAreaTables(state.Rom, rom); !ok)
        return Fail(err, ok.Message);
    return 0;
}

int MoveCommand(DataKind kind, const Arguments &a, QTextStream &out, QTextStream &err)
{
    if (int(a.Has("pointers-only")) + int(a.Has("copy")) + int(a.Has("move")) > 1)
        return UsageError(err, QStringLiteral("choose one of --pointers-only, --copy and --move"));
    const MoveOption option = a.Has("pointers-only") ? MoveOption::PointersOnly
                              : a.Has("copy")        ? MoveOption::Copy
                                                     : MoveOption::CopyAndFree;
    int area = 0;
    if (Outcome ok = ParseArea(a.Positional[1], area); !ok)
        return UsageError(err, ok.Message);
    EditorState state;
    RomFile rom;
    if (int status = OpenCartridge(a.Positional[0], state, rom, err))
        return status;

    const DataMover mover(rom, state.Rom.Addresses, state.Rom.Variant, kind, area);
    qint64 target = 0;
    if (a.Positional[2].compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
        const std::optional<qint64> place = mover.FindFreePlace(option);
        if (!place)
            return Fail(err, NoFreePlaceText(kind, mover.Size()));
        target = *place;
    } else {
        target = ParseMoveOffset(a.Positional[2]);
    }
    const MoveResult result = mover.Check(target, option);
    if (!result.Verdict)
        return Fail(err, MoveRefusalCaption(kind) + QLatin1Char(' ') + result.Verdict.Message);
    for (const auto &[at, value] : result.Writes)
        rom.Write(at, value);
    if (Outcome ok = rom.Commit(); !ok)
        return Fail(err, ok.Message);

    if (option == MoveOption::PointersOnly)
        out << "Pointed the " << KindWord(kind) << " data of " << AreaLabel(area) << " at "
            << HexOffset(target) << " (it was " << HexOffset(mover.From()) << ").\n";
    else
        out << "Moved the " << KindWord(kind) << " data of " << AreaLabel(area) << " from "
            << HexOffset(mover.From()) << " to " << HexOffset(target) << " (" << mover.Size()
            << " bytes).\n";
    if (const QString note = StillUsedNote(kind, mover.From(), result); !note.isEmpty())
        out << note << "\n";
    return 0;
}

}  // namespace

int Dump(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[0];
    if (Outcome ok = DumpLevelData(romPath, VariantFromPath(romPath), a.Positional[1]); !ok)
        return Fail(err, QStringLiteral("Error dumping! ") + ok.Message);
    out << DumpDoneText() << "\n";
    return 0;
}

int Insert(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const QString &romPath = a.Positional[0];
    QByteArray dump;
    if (Outcome ok = ReadDumpFile(romPath, a.Positional[1], dump); !ok)
        return Fail(err, QStringLiteral("Error! ") + ok.Message);
    RomFile rom;
    Outcome inserted = rom.Open(romPath);
    if (inserted)
        inserted = InsertLevelData(rom, VariantFromPath(romPath), dump);
    if (inserted)
        inserted = rom.Commit();
    if (!inserted)
        return Fail(err, QStringLiteral("Error! ") + inserted.Message);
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
    int highlighted = -1;
    if (a.Has("area")) {
        if (Outcome ok = ParseArea(a.Value("area"), highlighted); !ok)
            return UsageError(err, ok.Message);
    }
    if (a.Has("map") && a.Value("map").isEmpty())
        return UsageError(err, QStringLiteral("--map needs the name of the picture."));
    EditorState state;
    RomFile rom;
    if (int status = OpenCartridge(a.Positional[0], state, rom, err))
        return status;
    const FreeSpaceCount count = CountFreeSpace(rom);
    const DataLayout layout = AnalyseData(rom, state.Rom.Addresses, state.Rom.Variant);
    if (const QString map = a.Value("map"); a.Has("map")) {
        const QImage picture = DrawRegionMap(BuildRegionCells(rom, layout, highlighted));
        if (Outcome ok = WritePngFiles({{map, picture}}); !ok)
            return Fail(err, ok.Message);
    }

    if (a.Has("json")) {
        QJsonArray runs;
        for (const FreeRun &run : count.Runs)
            runs.append(QJsonObject{{QStringLiteral("offset"), run.Offset},
                                    {QStringLiteral("length"), run.Length}});
        QJsonArray areas;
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
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(area, 4)
                   .arg(AreaName(area), -28)
                   .arg(d.FreeLevelBytes, 10)
                   .arg(d.FreeEnemyBytes, 10);
    }
    return 0;
}

}  // namespace reshaper::cli
