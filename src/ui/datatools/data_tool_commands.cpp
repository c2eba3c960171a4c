#include "ui/datatools/data_tool_commands.h"

#include "core/area/area_tables.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/datatools/region_cells.h"
#include "core/rom/rom_file.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/move_data_dialog.h"
#include "ui/datatools/total_free_space_dialog.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace reshaper {

namespace {

QString ErrorCaption()
{
    return QStringLiteral("Error!");
}

/** The image as the file holds it now, with its pointer tables read afresh. */
Outcome OpenWithTables(const Editor &editor, RomFile &rom, RomTables &tables)
{
    tables = editor.State().Rom;
    if (Outcome opened = rom.Open(tables.RomPath); !opened)
        return opened;
    return FillAreaTables(tables, rom);
}

/** Asks for a dump file name, offering the ROM's name with ".vxl"; empty when cancelled. */
QString AskDumpName(MainWindow &window, const QString &prompt, const QString &title)
{
    const QString romPath = window.GetEditor().State().Rom.RomPath;
    const QString name = window.Prompts().AskText(&window, prompt, title, DefaultDumpPath(romPath));
    return name.trimmed().isEmpty() ? QString() : name;
}

void DumpLevelDataCommand(MainWindow &window)
{
    const Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    const QString name = AskDumpName(window, DumpPrompt(), DumpTitle());
    if (name.isEmpty())
        return;
    // The dump copies the file as it is on disk; unsaved changes of the area stay in memory.
    const Outcome dumped =
        DumpLevelData(editor.State().Rom.RomPath, editor.State().Rom.Variant, name);
    if (!dumped) {
        window.Prompts().ShowMessage(&window, QStringLiteral("Error dumping!"), dumped.Message,
                                     MessageKind::Warning);
        return;
    }
    window.Prompts().ShowMessage(&window, DumpTitle(), DumpDoneText(), MessageKind::Information);
}

void InsertLevelDataCommand(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    const QString name = AskDumpName(window, InsertPrompt(), InsertTitle());
    if (name.isEmpty())
        return;
    QByteArray dump;
    if (Outcome read = ReadDumpFile(editor.State().Rom.RomPath, name, dump); !read) {
        // Nothing was written: the area stays as it is, unsaved changes included.
        window.Prompts().ShowMessage(&window, ErrorCaption(), read.Message, MessageKind::Warning);
        return;
    }
    // The insert replaces every area under the editor: unsaved changes are asked about first.
    if (!window.ConfirmDropChanges())
        return;
    RomFile rom;
    Outcome inserted = rom.Open(editor.State().Rom.RomPath);
    if (inserted)
        inserted = InsertLevelData(rom, editor.State().Rom.Variant, dump);
    if (inserted)
        inserted = editor.RestorePoints().Commit(rom);
    if (!inserted) {
        window.Prompts().ShowMessage(&window, ErrorCaption(), inserted.Message,
                                     MessageKind::Warning);
        return;
    }
    window.Prompts().ShowMessage(&window, DumpTitle(), InsertDoneText(), MessageKind::Information);
    // Every area's offsets may have changed under its history.
    editor.DropAllHistory();
    if (Outcome loaded = editor.LoadArea(); !loaded)
        window.Prompts().ShowMessage(&window, QStringLiteral("Can't load area!"), loaded.Message,
                                     MessageKind::Warning);
}

void MoveDataCommand(MainWindow &window, DataKind kind)
{
    Editor &editor = window.GetEditor();
    if (!editor.IsStarted() || !editor.RomTablesWritable())
        return;
    // The move copies the data as the file holds it and reloads the area afterwards.
    if (!window.ConfirmDropChanges())
        return;
    RomFile rom;
    RomTables tables;
    if (Outcome opened = OpenWithTables(editor, rom, tables); !opened) {
        window.Prompts().ShowMessage(&window, MoveRefusalCaption(kind), opened.Message,
                                     MessageKind::Warning);
        return;
    }
    const int area = editor.State().View.AreaIndex;
    const DataMover mover(rom, tables.Addresses, tables.Variant, kind, area);
    const QString shared = mover.SharedWith().empty()
                               ? QString()
                               : QStringLiteral("This %1 data is also read by %2.")
                                     .arg(KindWord(kind), AreaListLabel(mover.SharedWith()));
    MoveResult done;
    MoveDataDialog dialog(
        window.Prompts(), kind, mover.From(), mover.Size(), shared,
        [&](qint64 target, MoveOption option) {
            MoveResult result = mover.Check(target, option);
            if (!result.Verdict)
                return result.Verdict;
            // Pointer, copy and freed bytes in one commit, into a copy of the image: a failed
            // commit leaves nothing collected for the next try.
            RomFile attempt = rom;
            for (const auto &[at, value] : result.Writes)
                attempt.Write(at, value);
            if (Outcome written = editor.RestorePoints().Commit(attempt); !written)
                return written;
            done = std::move(result);
            return Outcome::Success();
        },
        [&](MoveOption option) { return mover.FindFreePlace(option); }, &window);
    if (window.Prompts().RunDialog(dialog) != QDialog::Accepted)
        return;

    // The area's offsets changed under its history, and so did the room of its neighbours.
    if (Outcome loaded = editor.LoadArea(); !loaded)
        window.Prompts().ShowMessage(&window, QStringLiteral("Can't load area!"), loaded.Message,
                                     MessageKind::Warning);
    for (int changed : done.ChangedAreas)
        editor.DropHistory(changed);
    if (const QString note = StillUsedNote(kind, mover.From(), done); !note.isEmpty())
        window.Prompts().ShowMessage(&window, MoveDialogTitle(kind), note,
                                     MessageKind::Information);
}

void LevelFreeSpaceCommand(MainWindow &window)
{
    const Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    // The counts of the area in memory: what is left while editing.
    const AreaDocument &doc = editor.Document();
    window.Prompts().ShowMessage(&window, QStringLiteral("Free space for this level"),
                                 LevelFreeSpaceText(doc.FreeLevelBytes, doc.FreeEnemyBytes),
                                 MessageKind::Plain);
}

void TotalFreeSpaceCommand(MainWindow &window)
{
    const Editor &editor = window.GetEditor();
    if (!editor.IsStarted() || !editor.RomTablesWritable())
        return;
    RomFile rom;
    RomTables tables;
    if (Outcome opened = OpenWithTables(editor, rom, tables); !opened) {
        window.Prompts().ShowMessage(&window, QStringLiteral("Total free space"), opened.Message,
                                     MessageKind::Warning);
        return;
    }
    // The file on disk, not the area in memory.
    const DataLayout layout = AnalyseData(rom, tables.Addresses, tables.Variant);
    TotalFreeSpaceDialog dialog(
        CountFreeSpace(rom), BuildRegionCells(rom, layout, editor.State().View.AreaIndex), &window);
    window.Prompts().RunDialog(dialog);
}

}  // namespace

void ConnectDataToolCommands(MainWindow &window)
{
    const MainMenus &menus = window.Menus();
    MainWindow *w = &window;
    const auto command = [w](QAction *action, std::function<void()> run) {
        QObject::connect(action, &QAction::triggered, w, std::move(run));
        w->ClaimEntry(action);
    };
    // The window keeps all but the level's free space to cartridge images.
    command(menus.DumpLevelData, [w] { DumpLevelDataCommand(*w); });
    command(menus.InsertLevelData, [w] { InsertLevelDataCommand(*w); });
    command(menus.MoveLevelData, [w] { MoveDataCommand(*w, DataKind::Level); });
    command(menus.MoveEnemyData, [w] { MoveDataCommand(*w, DataKind::Enemy); });
    command(menus.FreeSpaceForLevel, [w] { LevelFreeSpaceCommand(*w); });
    command(menus.TotalFreeSpace, [w] { TotalFreeSpaceCommand(*w); });
}

}  // namespace reshaper
