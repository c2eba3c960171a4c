/*
 * Copies, cuts, pastes and deletes the selected items of the current edit mode through the system
 * clipboard. Copy turns the selection into JSON with CopiedItemsJson and stores it both under the
 * area-items MIME type and as plain text. Paste reads the private format first and plain text
 * otherwise, parses it with ReadCopiedItems and hands the change to AddOrOfferRoom. Cut and delete
 * each run as one named Editor::Edit step. The four functions are registered as Edit menu entries,
 * all in section 1.
 */
#include "ui/editing/clipboard_commands.h"

#include "core/editing/add_delete.h"
#include "core/editing/clipboard_items.h"
#include "core/editing/edit_commands.h"
#include "core/editing/selection.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/datatools/make_room.h"
#include "view/editor/editor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace reshaper {

namespace {

// Status notes from these commands stay up for 4 seconds.
constexpr int kNoteMilliseconds = 4000;

QString CantPasteCaption()
{
    return QCoreApplication::translate("ClipboardCommands", "Can't paste!");
}

EditKind PasteKind(int target)
{
    // Only the object target names the step as objects; any other target is named as enemies.
    return target == kObjectTarget ? EditKind::PasteObjects : EditKind::PasteEnemies;
}

/** The clipboard's text in our format, else its plain text (another program's, perhaps). */
QByteArray ClipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // With no clipboard data the result is an empty byte array.
    if (!data)
        return {};
    if (data->hasFormat(AreaItemsMimeType()))
        return data->data(AreaItemsMimeType());
    // Plain text is turned into UTF-8 bytes, so both branches feed the same reader.
    return data->text().toUtf8();
}

}  // namespace

void DeleteSelection(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    // The step's name is worked out first, from the state whose selection is about to go.
    editor.Edit(DeleteStepName(editor.State(), editor.State().View),
                [](EditorState &s) { DeleteSelected(s, s.View); });
}

void CopySelection(ActionContext &context)
{
    const EditorState &state = context.GetEditor().State();
    const QByteArray json = CopiedItemsJson(state, state.View);
    // An empty JSON result counts as nothing selected, and the clipboard keeps what it had.
    if (json.isEmpty()) {
        context.ShowStatusNote(
            QCoreApplication::translate("ClipboardCommands", "Nothing selected to copy."),
            kNoteMilliseconds);
        return;
    }
    // The clipboard takes ownership of the QMimeData passed to setMimeData.
    auto *data = new QMimeData;
    data->setData(AreaItemsMimeType(), json);
    // The same JSON goes in as plain text too, so other programs can paste it and ClipboardText
    // can read it back from plain text.
    data->setText(QString::fromUtf8(json));
    QGuiApplication::clipboard()->setMimeData(data);
}

void CutSelection(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    // The count is taken before anything is deleted, so the undo step's name can say how many
    // items went.
    const int count = int(SelectedItems(editor.State(), editor.State().View).size());
    if (count == 0) {
        context.ShowStatusNote(
            QCoreApplication::translate("ClipboardCommands", "Nothing selected to cut."),
            kNoteMilliseconds);
        return;
    }
    // The copy must come first, because the delete removes the selection it reads.
    CopySelection(context);
    const EditKind kind = editor.State().View.EditTarget == kObjectTarget ? EditKind::CutObjects
                                                                          : EditKind::CutEnemies;
    editor.Edit(EditName(kind, count), [](EditorState &s) { DeleteSelected(s, s.View); });
}

void PasteItemsAt(ActionContext &context, std::optional<QPoint> cell)
{
    ClipboardItems items;
    // A read failure shows its message in an information box, and nothing is pasted.
    if (Outcome read = ReadCopiedItems(ClipboardText(), items); !read) {
        context.Prompts().ShowMessage(context.Parent(), CantPasteCaption(), read.Message,
                                      MessageKind::Information);
        return;
    }
    // The kind of item comes from the clipboard's content, not from the view's current edit mode.
    const bool objects = items.Target == kObjectTarget;
    const int count = int(objects ? items.Objects.size() : items.Enemies.size());
    // The budget's refusal reads as the Add dialogs' do, and offers to make room as they do.
    AddOrOfferRoom(context, context.Parent(), EditName(PasteKind(items.Target), count), !objects,
                   [&items, cell](EditorState &s) { return PasteItems(s, s.View, items, cell); });
}

void PasteAtPointer(ActionContext &context)
{
    // The pointer's cell is passed on as it is; when it is nullopt, PasteItems picks the place.
    PasteItemsAt(context, context.GetEditor().PointerCell());
}

void RegisterClipboardActions(ActionRegistry &registry)
{
    // Every entry goes in section 1 of the Edit menu; orders 10 to 40 put them as Cut, Copy,
    // Paste, Delete.
    const auto place = [](int order) { return MenuPlace{Menu::Edit, 1, order, {}}; };
    // clang-format off
    const std::initializer_list<WindowAction> actions = {
        {.Id = QStringLiteral("cut"),
         .Caption = QCoreApplication::translate("ClipboardCommands", "Cu&t"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_X), .Place = place(10), .Run = CutSelection},
        {.Id = QStringLiteral("copy"),
         .Caption = QCoreApplication::translate("ClipboardCommands", "&Copy"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_C), .Place = place(20), .Run = CopySelection},
        {.Id = QStringLiteral("paste"),
         .Caption = QCoreApplication::translate("ClipboardCommands", "&Paste"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_V), .Place = place(30),
         .Run = PasteAtPointer},
        {.Id = QStringLiteral("delete-selection"),
         .Caption = QCoreApplication::translate("ClipboardCommands", "&Delete"),
         .Shortcut = QKeySequence(Qt::Key_Delete), .Place = place(40), .Run = DeleteSelection},
    };
    // clang-format on
    for (const WindowAction &action : actions)
        registry.Add(action);
}

}  // namespace reshaper
