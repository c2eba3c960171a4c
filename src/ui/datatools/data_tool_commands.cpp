#include "ui/datatools/data_tool_commands.h"

#include "core/area/area_tables.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/datatools/region_cells.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_file.h"
#include "ui/actions/action_context.h"
#include "ui/actions/image_writes.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/move_data_dialog.h"
#include "ui/datatools/total_free_space_dialog.h"
#include "view/editor/editor.h"

#include <QCoreApplication>

namespace reshaper {

namespace {

QString ErrorCaption()
{
    return QCoreApplication::translate("DataToolCommands", "Error!");
}

// The boxes of "Dump level data ..." and "Insert level data ...".
QString DumpTitle()
{
    return QCoreApplication::translate("DataToolCommands", "Dump level data");
}

QString InsertTitle()
{
    return QCoreApplication::translate("DataToolCommands", "Insert level data");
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
QString AskDumpName(ActionContext &context, const QString &prompt, const QString &title)
{
    const QString romPath = context.GetEditor().State().Rom.RomPath;
    const QString name =
        context.Prompts().AskText(context.Parent(), prompt, title, DefaultDumpPath(romPath));
    return name.trimmed().isEmpty() ? QString() : name;
}

void DumpLevelDataCommand(ActionContext &context)
{
    const Editor &editor = context.GetEditor();
    const QString name = AskDumpName(
        context, QCoreApplication::translate("DataToolCommands", "Dump level data in which file?"),
        DumpTitle());
    if (name.isEmpty())
        return;
    // The dump copies the file as it is on disk; unsaved changes of the area stay in memory.
    const Outcome dumped = DumpLevelDataToFile(editor.State().Rom.RomPath, name);
    if (!dumped) {
        context.Prompts().ShowMessage(
            context.Parent(), QCoreApplication::translate("DataToolCommands", "Error dumping!"),
            dumped.Message, MessageKind::Warning);
        return;
    }
    context.Prompts().ShowMessage(context.Parent(), DumpTitle(),
                                  QCoreApplication::translate("DataToolCommands", "Dump done."),
                                  MessageKind::Information);
}

void InsertLevelDataCommand(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    const QString name = AskDumpName(
        context, QCoreApplication::translate("DataToolCommands", "Get level data from which file?"),
        InsertTitle());
    if (name.isEmpty())
        return;
    QByteArray dump;
    if (Outcome read = ReadDumpFile(editor.State().Rom.RomPath, name, dump); !read) {
        // Nothing was written: the area stays as it is, unsaved changes included.
        context.Prompts().ShowMessage(context.Parent(), ErrorCaption(), read.Message,
                                      MessageKind::Warning);
        return;
    }
    // The insert replaces every area under the editor: unsaved changes are asked about first.
    if (!context.ConfirmDropChanges())
        return;
    const QString romPath = editor.State().Rom.RomPath;
    const std::optional<WriteResult> inserted =
        WriteIntoImage(context, [&](const ImageWriteOptions &options) {
            return InsertLevelDataFromFile(romPath, name, options);
        });
    if (!inserted)
        return;  // the user chose not to write
    if (!*inserted) {
        context.Prompts().ShowMessage(context.Parent(), ErrorCaption(), inserted->Message,
                                      MessageKind::Warning);
        return;
    }
    context.Prompts().ShowMessage(
        context.Parent(), InsertTitle(),
        QCoreApplication::translate("DataToolCommands", "Level data insertion done."),
        MessageKind::Information);
    // Every area's offsets may have changed under its history.
    editor.DropAllHistory();
    if (Outcome loaded = editor.LoadArea(); !loaded)
        context.Prompts().ShowMessage(
            context.Parent(), QCoreApplication::translate("DataToolCommands", "Can't load area!"),
            loaded.Message, MessageKind::Warning);
}

void MoveDataCommand(ActionContext &context, DataKind kind)
{
    Editor &editor = context.GetEditor();
    // The move copies the data as the file holds it and reloads the area afterwards.
    if (!context.ConfirmDropChanges())
        return;
    RomFile rom;
    RomTables tables;
    if (Outcome opened = OpenWithTables(editor, rom, tables); !opened) {
        context.Prompts().ShowMessage(context.Parent(), MoveRefusalCaption(kind), opened.Message,
                                      MessageKind::Warning);
        return;
    }
    const int area = editor.State().Index;
    const DataMover mover(rom, tables.Addresses, tables.Variant, kind, area);
    // Whole sentences for each kind, so that a translation can word them as its language needs.
    const QString sharedText =
        kind == DataKind::Level
            ? QCoreApplication::translate("DataToolCommands", "This level data is also read by %1.")
            : QCoreApplication::translate("DataToolCommands",
                                          "This enemy data is also read by %1.");
    const QString shared =
        mover.SharedWith().empty() ? QString() : sharedText.arg(AreaListLabel(mover.SharedWith()));
    MoveReport done;
    bool written = false;
    MoveDataDialog dialog(
        context.Prompts(), kind, mover.From(), mover.Size(), shared,
        [&](qint64 target, MoveOption option) {
            // Checked again and committed against the file as it is under the write's lock.
            const MoveRequest request{kind, area, target, option};
            const std::optional<WriteResult> moved =
                WriteIntoImage(context, [&](const ImageWriteOptions &options) {
                    return MoveAreaData(editor.State().Rom.RomPath, request, options, &done);
                });
            if (moved && !*moved)
                return moved->ToOutcome();
            written = moved.has_value();  // else the user chose not to write: the dialog ends
            return Outcome::Success();
        },
        [&](MoveOption option) { return mover.FindFreePlace(option); }, context.Parent());
    if (context.Prompts().RunDialog(dialog) != QDialog::Accepted || !written)
        return;

    // The area's offsets changed under its history, and so did the room of its neighbours.
    if (Outcome loaded = editor.LoadArea(); !loaded)
        context.Prompts().ShowMessage(
            context.Parent(), QCoreApplication::translate("DataToolCommands", "Can't load area!"),
            loaded.Message, MessageKind::Warning);
    for (int changed : done.Result.ChangedAreas)
        editor.DropHistory(changed);
    if (const QString note = StillUsedNote(kind, mover.From(), done.Result); !note.isEmpty())
        context.Prompts().ShowMessage(context.Parent(), MoveDialogTitle(kind), note,
                                      MessageKind::Information);
}

void LevelFreeSpaceCommand(ActionContext &context)
{
    const Editor &editor = context.GetEditor();
    // The counts of the area in memory: what is left while editing.
    const AreaDocument &doc = editor.Document();
    context.Prompts().ShowMessage(
        context.Parent(),
        QCoreApplication::translate("DataToolCommands", "Free space for this level"),
        LevelFreeSpaceText(doc.FreeLevelBytes, doc.FreeEnemyBytes), MessageKind::Plain);
}

void TotalFreeSpaceCommand(ActionContext &context)
{
    const Editor &editor = context.GetEditor();
    RomFile rom;
    RomTables tables;
    if (Outcome opened = OpenWithTables(editor, rom, tables); !opened) {
        context.Prompts().ShowMessage(
            context.Parent(), QCoreApplication::translate("DataToolCommands", "Total free space"),
            opened.Message, MessageKind::Warning);
        return;
    }
    // The file on disk, not the area in memory.
    const DataLayout layout = AnalyseData(rom, tables.Addresses, tables.Variant);
    TotalFreeSpaceDialog dialog(
        CountFreeSpace(rom), BuildRegionCells(rom, layout, editor.State().Index), context.Parent());
    context.Prompts().RunDialog(dialog);
}

}  // namespace

void RegisterDataToolActions(ActionRegistry &registry)
{
    const auto place = [](Menu menu, int section, int order) {
        return MenuPlace{menu, section, order, {}};
    };
    // All but the level's free space work on the data region, which copier and disk images use
    // for other data.
    // clang-format off
    const std::initializer_list<WindowAction> actions = {
        {.Id = QStringLiteral("dump-level-data"),
         .Caption = QCoreApplication::translate("DataToolCommands", "&Dump level data ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_M), .Place = place(Menu::Levels, 3, 10),
         .CartridgeOnly = true, .Run = DumpLevelDataCommand},
        {.Id = QStringLiteral("insert-level-data"),
         .Caption = QCoreApplication::translate("DataToolCommands", "&Insert level data ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_B), .Place = place(Menu::Levels, 3, 20),
         .CartridgeOnly = true, .Run = InsertLevelDataCommand},
        {.Id = QStringLiteral("move-level-data"),
         .Caption = QCoreApplication::translate("DataToolCommands", "Move &level data ..."),
         .Shortcut = QKeySequence(Qt::Key_F5), .Place = place(Menu::Objects, 2, 10),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { MoveDataCommand(c, DataKind::Level); }},
        {.Id = QStringLiteral("move-enemy-data"),
         .Caption = QCoreApplication::translate("DataToolCommands", "Move &enemy data ..."),
         .Shortcut = QKeySequence(Qt::Key_F6), .Place = place(Menu::Objects, 2, 20),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { MoveDataCommand(c, DataKind::Enemy); }},
        {.Id = QStringLiteral("free-space-for-level"),
         .Caption = QCoreApplication::translate("DataToolCommands",
                                                "See &free space available for level"),
         .Shortcut = QKeySequence(Qt::Key_F7), .Place = place(Menu::Objects, 3, 10),
         .Run = LevelFreeSpaceCommand},
        {.Id = QStringLiteral("total-free-space"),
         .Caption = QCoreApplication::translate("DataToolCommands",
                                                "See &total free space available"),
         .Shortcut = QKeySequence(Qt::Key_F8), .Place = place(Menu::Objects, 3, 20),
         .CartridgeOnly = true, .Run = TotalFreeSpaceCommand},
    };
    // clang-format on
    for (const WindowAction &action : actions)
        registry.Add(action);
}

}  // namespace reshaper
