/*
 * Registers the area-editing entries of the Levels, Edit and Objects menus and runs the dialogs
 * behind them. The Add dialogs stay open and call back once per addition. Each addition goes
 * through AddOrOfferRoom, after which the dialog's free-byte count is read again from the
 * document. Header edits and Delete all are each one Editor::Edit step. Undo and redo are actions
 * made by the editor's QUndoGroup, so they follow the active stack. Select area applies the chosen
 * area; on Cancel it may reload the area after asking about changes.
 */
#include "ui/editing/editing_commands.h"

#include "core/editing/add_delete.h"
#include "core/editing/area_info.h"
#include "core/editing/edit_commands.h"
#include "core/editing/header_edit.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/add_enemy_dialog.h"
#include "ui/editing/add_objects_dialog.h"
#include "ui/editing/clipboard_commands.h"
#include "ui/editing/header_dialog.h"
#include "ui/editing/level_info_dialog.h"
#include "ui/editing/select_area_dialog.h"
#include "view/editor/editor.h"
#include "view/render/type_pictures.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoGroup>

namespace reshaper {

namespace {

/** Names and pictures of the types the Add dialogs show, in the window's look. */
DescribeFunction Describer(Editor &editor)
{
    // The editor is captured by reference, so this function must not outlive it. State() is read
    // at every call, so names and pictures follow the current document and view.
    return [&editor](const PaletteChoice &choice) {
        const EditorState &state = editor.State();
        return TypeDescription{
            ChoiceName(editor.Names(), ObjectSet(state.Document), choice),
            DrawTypePicture(state, state.View, editor.Sheets(), editor.Tables(), choice)};
    };
}

void AddObjects(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    const ViewState &view = editor.State().View;
    // The callback goes through open, which is set only after the dialog exists. Additions are
    // expected to come only while RunDialog is running.
    AddObjectsDialog *open = nullptr;
    // Each addition is an undo step of its own; a refusal changes nothing and says why.
    const auto add = [&context, &editor, &open](const AddRequest &request) {
        AddOrOfferRoom(context, open, request);
        // The free byte count is read again after every attempt. It shows the new room after a
        // success and is unchanged after a refusal.
        open->SetFreeLevelBytes(editor.Document().FreeLevelBytes);
    };
    // The dialog is given the view's scroll position.
    AddObjectsDialog dialog(editor.Document().FreeLevelBytes, view.ScrollX, view.ScrollY, add,
                            context.Parent());
    dialog.SetDescribeFunction(Describer(editor));
    // Beside the view, so that each addition can be seen as it lands.
    MoveBesideView(dialog, context.Parent());
    open = &dialog;
    context.Prompts().RunDialog(dialog);
}

void AddEnemies(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    const ViewState &view = editor.State().View;
    AddEnemyDialog *open = nullptr;
    // Each addition is an undo step of its own; a refusal changes nothing, says why and offers
    // to make room.
    const auto add = [&context, &editor, &open](int type, QPoint cell) {
        // Each enemy is sent as an AddRequest of the enemy kind, at the cell the dialog gives.
        AddOrOfferRoom(context, open, AddRequest{{PaletteChoice::Kind::Enemy, type}, cell});
        open->SetFreeEnemyBytes(editor.Document().FreeEnemyBytes);
    };
    AddEnemyDialog dialog(editor.Document().FreeEnemyBytes, QPoint(view.ScrollX, view.ScrollY), add,
                          context.Parent());
    dialog.SetDescribeFunction(Describer(editor));
    MoveBesideView(dialog, context.Parent());
    open = &dialog;
    context.Prompts().RunDialog(dialog);
}

void DeleteObjectOrEnemy(ActionContext &context)
{
    // This deletes the selection of the current mode, exactly as Delete in the Edit menu does.
    DeleteSelection(context);
}

void EditHeader(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    HeaderDialog dialog(editor.State(), context.Parent());
    // Cancel leaves the header as it was.
    if (context.Prompts().RunDialog(dialog) != QDialog::Accepted)
        return;
    // The bits are copied out of the dialog before the edit uses them.
    const HeaderBitArray bits = dialog.Header();
    editor.Edit(QCoreApplication::translate("EditingCommands", "Edit header"),
                [&bits](EditorState &s) { ApplyHeaderEdit(s, s.View, bits); });
}

void SelectArea(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    // The current area is remembered so that choosing it again changes nothing.
    const int current = editor.State().Index;
    SelectAreaDialog dialog(editor.State().Rom.WorldStarts, current, context.Parent());
    if (context.Prompts().RunDialog(dialog) == QDialog::Accepted) {
        // Accepting the same area neither reloads nor moves the view.
        if (dialog.ChosenArea() != current)
            context.ChangeArea(dialog.ChosenArea());
        return;
    }
    // Cancel brings the area back as the file holds it, after asking about unsaved changes.
    // Without changes there is nothing to bring back, and the view stays where it is.
    if (!editor.HasUnsavedChanges() || !context.ConfirmDropChanges())
        return;
    if (editor.HasUnsavedChanges()) {  // discarded, not saved
        // On failure only a warning is shown.
        if (Outcome loaded = editor.LoadArea(); !loaded)
            context.Prompts().ShowMessage(
                context.Parent(),
                QCoreApplication::translate("EditingCommands", "Can't load area!"), loaded.Message,
                MessageKind::Warning);
    }
}

void ShowLevelInfo(ActionContext &context)
{
    // The information is built once, from the state and sharing at the moment the dialog opens.
    LevelInfoDialog dialog(MakeLevelInfo(context.GetEditor().State(), context.CurrentSharing()),
                           context.Parent());
    context.Prompts().RunDialog(dialog);
}

}  // namespace

void RegisterEditingActions(ActionRegistry &registry)
{
    const auto place = [](Menu menu, int section, int order) {
        return MenuPlace{menu, section, order, {}};
    };
    // Delete all is one undo step, named by EditName with a count of 0.
    const auto deleteAll = [](ActionContext &c) {
        c.GetEditor().Edit(EditName(EditKind::DeleteAll, 0),
                           [](EditorState &s) { DeleteAll(s, s.View); });
    };
    // Each step is named in its entry: "Undo Move object 12". Ctrl+Y is the enemy properties
    // dialog's, so redo is Ctrl+Shift+Z.
    const auto undo = [](ActionContext &c, QObject *owner) {
        // Undo and redo are built by Make instead of Run: QUndoGroup creates the action, enables
        // it only when the active stack can undo or redo, and adds the step's text to its caption.
        return c.GetEditor().UndoGroup().createUndoAction(
            owner, QCoreApplication::translate("EditingCommands", "Undo"));
    };
    const auto redo = [](ActionContext &c, QObject *owner) {
        return c.GetEditor().UndoGroup().createRedoAction(
            owner, QCoreApplication::translate("EditingCommands", "Redo"));
    };
    // clang-format off
    const std::initializer_list<WindowAction> actions = {
        {.Id = QStringLiteral("select-area"),
         .Caption = QCoreApplication::translate("EditingCommands", "Select &area"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_A), .Place = place(Menu::Levels, 0, 10),
         .Run = SelectArea},
        {.Id = QStringLiteral("level-info"),
         .Caption = QCoreApplication::translate("EditingCommands", "&Level info"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_L), .Place = place(Menu::Levels, 0, 20),
         .Run = ShowLevelInfo},
        {.Id = QStringLiteral("edit-header"),
         .Caption = QCoreApplication::translate("EditingCommands", "Edit &header"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_H), .Place = place(Menu::Levels, 0, 30),
         .Run = EditHeader},
        {.Id = QStringLiteral("undo"),
         .Caption = QCoreApplication::translate("EditingCommands", "Undo"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Z), .Place = place(Menu::Edit, 0, 10),
         .NeedsImage = false, .Make = undo},
        {.Id = QStringLiteral("redo"),
         .Caption = QCoreApplication::translate("EditingCommands", "Redo"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
         .Place = place(Menu::Edit, 0, 20), .NeedsImage = false, .Make = redo},
        {.Id = QStringLiteral("delete-object"),
         .Caption = QCoreApplication::translate("EditingCommands", "&Delete object/enemy"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_D), .Place = place(Menu::Objects, 0, 10),
         .Run = DeleteObjectOrEnemy},
        {.Id = QStringLiteral("delete-all"),
         .Caption = QCoreApplication::translate("EditingCommands",
                                                "&Delete all objects and enemies"),
         .Shortcut = QKeySequence(Qt::SHIFT | Qt::Key_Delete), .Place = place(Menu::Objects, 0, 20),
         .Run = deleteAll},
        {.Id = QStringLiteral("add-object"),
         .Caption = QCoreApplication::translate("EditingCommands", "Add &object ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Insert), .Place = place(Menu::Objects, 1, 10),
         .Run = AddObjects},
        {.Id = QStringLiteral("add-enemy"),
         .Caption = QCoreApplication::translate("EditingCommands", "Add &enemy"),
         .Shortcut = QKeySequence(Qt::SHIFT | Qt::Key_Insert), .Place = place(Menu::Objects, 1, 20),
         .Run = AddEnemies},
    };
    // clang-format on
    for (const WindowAction &action : actions)
        registry.Add(action);
}

}  // namespace reshaper
