#include "ui/editing/editing_commands.h"

#include "core/editing/add_delete.h"
#include "core/editing/area_info.h"
#include "core/editing/edit_commands.h"
#include "core/editing/header_edit.h"
#include "ui/common/user_prompts.h"
#include "ui/editing/add_objects_dialog.h"
#include "ui/editing/header_dialog.h"
#include "ui/editing/level_info_dialog.h"
#include "ui/editing/select_area_dialog.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace reshaper {

namespace {

void AddObjects(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    const ViewState &view = editor.State().View;
    AddObjectsDialog *open = nullptr;
    // Each addition is an undo step of its own; a refusal changes nothing and says why.
    const auto add = [&window, &editor, &open](const AddObjectRequest &request) {
        const int index = ObjectInsertionIndex(editor.Document(), RequestedLayer(request));
        Outcome added = Outcome::Success();
        editor.Edit(EditName(EditKind::AddObject, index),
                    [&](EditorState &s) { added = AddObject(s, request); });
        if (!added)
            window.Prompts().ShowMessage(open, CantAddObjectCaption(), added.Message,
                                         MessageKind::Information);
        open->SetFreeLevelBytes(editor.Document().FreeLevelBytes);
    };
    AddObjectsDialog dialog(editor.Document().FreeLevelBytes, view.ScrollX, view.ScrollY, add,
                            &window);
    open = &dialog;
    window.Prompts().RunDialog(dialog);
}

void AddOneEnemy(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    Outcome added = Outcome::Success();
    editor.Edit(EditName(EditKind::AddEnemy, editor.Document().EnemyCount() + 1),
                [&](EditorState &s) { added = AddEnemy(s); });
    if (!added)
        window.Prompts().ShowMessage(&window, CantAddEnemyCaption(), added.Message,
                                     MessageKind::Plain);
}

void DeleteObjectOrEnemy(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    const ViewState &view = editor.State().View;
    const QString name = view.EditTarget == 0
                             ? EditName(EditKind::DeleteObject, view.SelectedObject)
                             : EditName(EditKind::DeleteEnemy, view.SelectedEnemy);
    editor.Edit(name, [](EditorState &s) { DeleteSelected(s); });
}

void EditHeader(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    HeaderDialog dialog(editor.State(), &window);
    if (window.Prompts().RunDialog(dialog) != QDialog::Accepted)
        return;
    const HeaderBitArray bits = dialog.Header();
    editor.Edit(QStringLiteral("Edit header"),
                [&bits](EditorState &s) { ApplyHeaderEdit(s, bits); });
}

void SelectArea(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    const int current = editor.State().View.AreaIndex;
    SelectAreaDialog dialog(editor.State().Rom.WorldStarts, current, &window);
    if (window.Prompts().RunDialog(dialog) == QDialog::Accepted) {
        if (dialog.ChosenArea() != current)
            window.ChangeArea(dialog.ChosenArea());
        return;
    }
    // Cancel brings the area back as the file holds it, after asking about unsaved changes.
    // Without changes there is nothing to bring back, and the view stays where it is.
    if (!editor.HasUnsavedChanges() || !window.ConfirmDropChanges())
        return;
    if (editor.HasUnsavedChanges()) {  // discarded, not saved
        if (Outcome loaded = editor.LoadArea(); !loaded)
            window.Prompts().ShowMessage(&window, QStringLiteral("Can't load area!"),
                                         loaded.Message, MessageKind::Warning);
    }
}

void ShowLevelInfo(MainWindow &window)
{
    LevelInfoDialog dialog(MakeLevelInfo(window.GetEditor().State(), window.CurrentSharing()),
                           &window);
    window.Prompts().RunDialog(dialog);
}

}  // namespace

void ConnectEditingCommands(MainWindow &window)
{
    const MainMenus &menus = window.Menus();
    const std::initializer_list<std::pair<QAction *, void (*)(MainWindow &)>> commands = {
        {menus.SelectArea, SelectArea},
        {menus.LevelInfo, ShowLevelInfo},
        {menus.EditHeader, EditHeader},
        {menus.DeleteObject, DeleteObjectOrEnemy},
        {menus.DeleteAll,
         [](MainWindow &w) {
             w.GetEditor().Edit(EditName(EditKind::DeleteAll, 0),
                                [](EditorState &s) { DeleteAll(s); });
         }},
        {menus.AddObject, AddObjects},
        {menus.AddEnemy, AddOneEnemy},
    };
    for (const auto &[action, command] : commands) {
        QObject::connect(action, &QAction::triggered, &window, [&window, command = command] {
            if (window.GetEditor().IsStarted())
                command(window);
        });
        window.ClaimEntry(action);
    }
}

}  // namespace reshaper
