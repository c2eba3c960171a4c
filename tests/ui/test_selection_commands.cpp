// The selection in the window: Ctrl+click and the band on the view, group moves as one undo
// step, Delete, the system clipboard between areas, the right-click menu, and the selection
// after a save, an added enemy and deleting everything.

#include "core/editing/selection.h"
#include "core/editing/status_text.h"
#include "main_window_fixture.h"
#include "ui/editing/add_enemy_dialog.h"
#include "ui/editing/level_view_widget.h"
#include "ui/editing/status_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

using Items = std::vector<int>;

// Texts of every command on the stack, from the bottom up, including commands already undone; a
// whole gesture must appear as one entry.
QStringList StepNames(QUndoStack &stack)
{
    QStringList names;
    for (int i = 0; i < stack.count(); ++i)
        names << stack.text(i);
    return names;
}

// Press and release at the centre pixel of one tile. The release reports no buttons held, and both
// events carry the modifiers, so Ctrl+click adds to the selection.
void Click(LevelViewWidget *view, QPoint tile, Qt::KeyboardModifiers modifiers = {},
           Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(tile.x(), tile.y()), button, button,
              modifiers);
    SendMouse(view, QEvent::MouseButtonRelease, TilePixel(tile.x(), tile.y()), button, Qt::NoButton,
              modifiers);
}

// Press at from, move with the left button held, and release at to; every event carries the same
// modifiers, so a Ctrl drag stays a Ctrl drag.
void Drag(LevelViewWidget *view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(from.x(), from.y()), Qt::LeftButton,
              Qt::LeftButton, modifiers);
    // Through a cell between, as a hand does: one drag is one step however far it goes.
    const QPoint middle = (from + to) / 2;
    SendMouse(view, QEvent::MouseMove, TilePixel(middle.x(), middle.y()), Qt::NoButton,
              Qt::LeftButton, modifiers);
    SendMouse(view, QEvent::MouseMove, TilePixel(to.x(), to.y()), Qt::NoButton, Qt::LeftButton,
              modifiers);
    SendMouse(view, QEvent::MouseButtonRelease, TilePixel(to.x(), to.y()), Qt::LeftButton,
              Qt::NoButton, modifiers);
}

// A move with no button held, which places the pointer over a cell, as "paste" at the pointer
// needs.
void Hover(LevelViewWidget *view, QPoint tile)
{
    SendMouse(view, QEvent::MouseMove, TilePixel(tile.x(), tile.y()), Qt::NoButton, Qt::NoButton);
}

// Sends the event straight to the window object, not to the focused widget; autoRepeat marks the
// presses that a held key repeats.
void Key(QWidget *window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &event);
}

// The object's cell as a QPoint, for compact comparisons.
QPoint At(const AreaObject &o)
{
    return {o.X, o.Y};
}

}  // namespace

class TestSelectionCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupMoveIsOneStep_data();
    void groupMoveIsOneStep();
    void bandSelects_data();
    void bandSelects();
    void copyAndPasteThroughTheClipboard_data();
    void copyAndPasteThroughTheClipboard();
    void cutIsCopyAndDeleteInOneStep();
    void pasteRefusedByTheBudgetChangesNothing();
    void clipboardOfAnotherKindIsTold();
    void deleteTakesTheGroup();
    void rightClickMenu();
    void selectionAfterCommands_data();
    void selectionAfterCommands();
};

void TestSelectionCommands::groupMoveIsOneStep_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("held keypad key") << true;
    QTest::newRow("drag") << false;
}

// Click selects the block and Ctrl+click adds the door, giving items 1 and 2. Both paths move the
// group three cells right: one keypad 6 press plus two auto-repeats, or a drag from (3, 5) to (6,
// 5). So the block ends at (6, 5) and the door at 8 + 3 = 11.
void TestSelectionCommands::groupMoveIsOneStep()
{
    QFETCH(bool, byKeys);
    WindowFixture f;  // area 0: a block at (3, 5), a door at (8, 8) with its pointer
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    Click(view, {3, 5});
    Click(view, {8, 8}, Qt::ControlModifier);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget), (Items{1, 2}));
    const AreaDocument before = f.State().Document;
    if (byKeys) {
        Key(f.window.get(), Qt::Key_6, Qt::KeypadModifier, false);
        Key(f.window.get(), Qt::Key_6, Qt::KeypadModifier, true);
        Key(f.window.get(), Qt::Key_6, Qt::KeypadModifier, true);
    } else {
        Drag(view, {3, 5}, {6, 5});
    }
    QCOMPARE(At(f.State().Document.Objects[1]), QPoint(6, 5));
    QCOMPARE(At(f.State().Document.Objects[2]), QPoint(11, 8));
    QUndoStack &stack = f.window->GetEditor().UndoStack();
    // However many key events or mouse moves it took, the move is a single undo step named after
    // the group's size.
    QCOMPARE(StepNames(stack), QStringList{QStringLiteral("Move 2 objects")});
    stack.undo();
    QCOMPARE(f.State().Document, before);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget),
             (Items{1, 2}));  // undo keeps the group
}

// A plain band replaces the selection of item 1 with the items it spans; with Ctrl, those items
// are added to item 1.
void TestSelectionCommands::bandSelects_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Items>("selected");
    QTest::newRow("band") << int(Qt::NoModifier) << Items{2, 3};
    QTest::newRow("Ctrl band adds") << int(Qt::ControlModifier) << Items{1, 2, 3};
}

void TestSelectionCommands::bandSelects()
{
    QFETCH(int, modifiers);
    QFETCH(Items, selected);
    WindowFixture f;
    QVERIFY(f.Start());
    // After Start, object 1 is selected, which makes the Ctrl row's expected {1, 2, 3} differ from
    // the plain row's.
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget), Items{1});
    const AreaDocument before = f.State().Document;
    // The band starts at (5, 2), where nothing lies, so the drag spans a band instead of moving
    // objects.
    Drag(f.window->ViewArea(), {5, 2}, {9, 9}, Qt::KeyboardModifiers(modifiers));
    // Dragging on empty space moves nothing: it spans a band.
    QCOMPARE(f.State().Document, before);
    QCOMPARE(f.window->GetEditor().UndoStack().count(), 0);
    // After the release, no band remains in the editor.
    QVERIFY(!f.window->GetEditor().RubberBand());
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget), selected);
    QCOMPARE(f.window->GetEditor().SelectionCells().size(), qsizetype(selected.size()) + 1);
}

// Where the pasted block lands. At the pointer's cell when the pointer is on the view; otherwise
// one cell right of the copied block, so (3, 5) gives (4, 5).
void TestSelectionCommands::copyAndPasteThroughTheClipboard_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("pointerOnView");
    QTest::addColumn<QPoint>("landed");  // where the copied block lands

    QTest::newRow("same area, at the pointer") << 0 << true << QPoint(10, 3);
    QTest::newRow("same area, pointer off the view") << 0 << false << QPoint(4, 5);
    QTest::newRow("another area, at the pointer") << 1 << true << QPoint(10, 3);
}

void TestSelectionCommands::copyAndPasteThroughTheClipboard()
{
    QFETCH(int, area);
    QFETCH(bool, pointerOnView);
    QFETCH(QPoint, landed);
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    Click(view, {3, 5});
    f.Entry("copy")->trigger();
    // Copy puts the editor's own format on the clipboard, with the same bytes as plain text.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasFormat(QStringLiteral("application/x-reshaper-area+json")));
    QCOMPARE(data->text().toUtf8(), data->data(QStringLiteral("application/x-reshaper-area+json")));

    if (area != 0)
        f.window->ChangeArea(area);
    QCOMPARE(f.State().Index, area);
    const AreaDocument before = f.State().Document;
    // The hover sets the pointer's cell; a Leave event then takes the pointer off the view, so
    // paste falls back to the offset from the copied position.
    Hover(view, landed);
    if (!pointerOnView) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
    }
    f.Entry("paste")->trigger();
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    const AreaDocument &doc = f.State().Document;
    QCOMPARE(doc.ObjectCount(), before.ObjectCount() + 1);
    // One pasted object costs 2 free level bytes, the same rate at which the cut test frees 4 for
    // two objects.
    QCOMPARE(doc.FreeLevelBytes, before.FreeLevelBytes - 2);
    const Items pasted = SelectedItems(f.State(), f.State().View, kObjectTarget);
    QCOMPARE(pasted.size(), std::size_t(1));
    // Paste switches the edit target to objects and selects only what it added.
    QCOMPARE(f.State().View.EditTarget, kObjectTarget);
    QCOMPARE(doc.Objects[std::size_t(pasted.front())], Normal(1, landed.x(), landed.y()));
    QUndoStack &stack = f.window->GetEditor().UndoStack();
    QCOMPARE(StepNames(stack), QStringList{QStringLiteral("Paste 1 object")});
    stack.undo();
    QCOMPARE(f.State().Document, before);
}

// Cutting the block and the door leaves 1 of the 3 objects and frees 2 bytes each, so 4 in all,
// under one undo step.
void TestSelectionCommands::cutIsCopyAndDeleteInOneStep()
{
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    Click(view, {3, 5});
    Click(view, {8, 8}, Qt::ControlModifier);
    const AreaDocument before = f.State().Document;
    f.Entry("cut")->trigger();
    QCOMPARE(f.State().Document.ObjectCount(), 1);
    QCOMPARE(f.State().Document.FreeLevelBytes, before.FreeLevelBytes + 4);
    QUndoStack &stack = f.window->GetEditor().UndoStack();
    QCOMPARE(StepNames(stack), QStringList{QStringLiteral("Cut 2 objects")});
    // What went is on the clipboard: pasted back off the view, one cell right of where it was.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view, &leave);
    f.Entry("paste")->trigger();
    QCOMPARE(f.State().Document.ObjectCount(), 3);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget).size(), std::size_t(2));
    // The first undo removes the paste and the second restores the cut, giving back the document
    // exactly.
    stack.undo();
    stack.undo();
    QCOMPARE(f.State().Document, before);
}

// The band over the whole view selects all three objects, costing 6 bytes. The first paste fits
// into the 8 free bytes; the second needs 6 more and is refused.
void TestSelectionCommands::pasteRefusedByTheBudgetChangesNothing()
{
    WindowFixture f;  // area 0 has 8 free level bytes
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    Drag(view, {0, 0}, {15, 14});  // all three objects: 6 bytes
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget), (Items{1, 2, 3}));
    f.Entry("copy")->trigger();
    f.Entry("paste")->trigger();
    const AreaDocument before = f.State().Document;
    const ViewState view0 = f.State().View;
    // The first paste took its 6 bytes (and a page skip when the group reaches that far).
    QVERIFY2(before.FreeLevelBytes < 6, qPrintable(QString::number(before.FreeLevelBytes)));
    // The refusal offers to make room, as the Add dialogs' do; the test declines.
    QString refusal;
    // Appended, not assigned, to the handler list. It reads the first label in the refusal dialog,
    // then declines the offer to make room.
    f.prompts.DialogHandlers << [&refusal](QDialog &d) {
        refusal = d.findChild<QLabel *>()->text();
        return int(QDialog::Rejected);
    };
    f.Entry("paste")->trigger();
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Can't add object!")});
    QVERIFY2(refusal.startsWith(QStringLiteral("Not enough free space to add object!")),
             qPrintable(refusal));
    // The refusal is that dialog alone, with no message box beside it.
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    QCOMPARE(f.State().Document, before);
    QCOMPARE(f.State().View, view0);
    // Only the first paste is on the stack; the refused one left no step.
    QCOMPARE(f.window->GetEditor().UndoStack().count(), 1);
}

// Plain text, even JSON-like, lacks the editor's clipboard format, so paste explains this and
// changes nothing.
void TestSelectionCommands::clipboardOfAnotherKindIsTold()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QGuiApplication::clipboard()->setText(QStringLiteral("{\"objects\": 3}"));
    const AreaDocument before = f.State().Document;
    f.Entry("paste")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't paste!")});
    QVERIFY(f.prompts.MessageTexts.value(0).startsWith(
        QStringLiteral("The clipboard holds no objects or enemies copied in the editor")));
    QCOMPARE(f.State().Document, before);
    QCOMPARE(f.window->GetEditor().UndoStack().count(), 0);
}

// The click at (12, 10) selects enemy 1. The Ctrl band then adds enemy 2, and Delete removes both
// enemies in one step while the objects stay.
void TestSelectionCommands::deleteTakesTheGroup()
{
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    Click(view, {12, 10});
    // Both enemies; the second lies past the view's right edge, where a held button still goes.
    Drag(view, {10, 0}, {25, 12}, Qt::ControlModifier);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kEnemyTarget), (Items{1, 2}));
    f.Entry("delete-selection")->trigger();
    QCOMPARE(f.State().Document.EnemyCount(), 0);
    QCOMPARE(f.State().Document.ObjectCount(), 3);
    QCOMPARE(StepNames(f.window->GetEditor().UndoStack()),
             QStringList{QStringLiteral("Delete 2 enemies")});
}

// Only a press is sent; the menu is found by its object name and read without being shown to the
// user.
void TestSelectionCommands::rightClickMenu()
{
    WindowFixture f;
    QVERIFY(f.Start());
    LevelViewWidget *view = f.window->ViewArea();
    // A right click on an enemy that isn't selected selects it, and the menu offers its type.
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(12, 10), Qt::RightButton, Qt::RightButton);
    QCOMPARE(f.State().View.EditTarget, kEnemyTarget);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kEnemyTarget), Items{1});
    QMenu *menu = f.window->findChild<QMenu *>(QStringLiteral("ViewContextMenu"));
    QVERIFY(menu);
    QStringList texts;
    QAction *typeMenu = nullptr;
    QAction *addObject = nullptr;
    QAction *addEnemy = nullptr;
    for (QAction *action : menu->actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The action carrying a submenu is taken as the enemy-type entry.
        if (action->menu())
            typeMenu = action;
        if (action->text() == QStringLiteral("Add &object here"))
            addObject = action;
        if (action->text() == QStringLiteral("Add &enemy here"))
            addEnemy = action;
    }
    QCOMPARE(texts,
             (QStringList{QStringLiteral("Add &object here"), QStringLiteral("Add &enemy here"),
                          QStringLiteral("-"), QStringLiteral("&Delete"), QStringLiteral("&Copy"),
                          QStringLiteral("Cu&t"), QStringLiteral("&Paste here"),
                          QStringLiteral("-"), QStringLiteral("Enemy &type"),
                          QStringLiteral("-"), QStringLiteral("&Follow exit"),
                          QStringLiteral("Destination...")}));
    QVERIFY(!addObject->isEnabled());  // the palette has chosen nothing
    QVERIFY(typeMenu && typeMenu->isEnabled());
    QAction *type20 = nullptr;
    // The type menu has two levels, groups and then entries; each entry carries its type number in
    // data(). The entry for 0x20 is labelled with the hex number followed by two spaces.
    for (QAction *group : typeMenu->menu()->actions())
        for (QAction *entry : group->menu()->actions())
            if (entry->data().toInt() == 0x20)
                type20 = entry;
    QVERIFY(type20 && type20->text().startsWith(QStringLiteral("20  ")));
    type20->trigger();
    QCOMPARE(f.State().Document.Enemies[1].Type, 0x20);

    // "Add enemy here" asks the type in hex and adds it at the clicked cell.
    f.prompts.TextAnswers = {QStringLiteral("2a")};
    addEnemy->trigger();
    QCOMPARE(f.State().Document.EnemyCount(), 3);
    QCOMPARE(f.State().Document.Enemies[3], (AreaEnemy{0x2A, 12, 10}));
    // Each command is its own undo step, in the order it was made.
    QCOMPARE(
        StepNames(f.window->GetEditor().UndoStack()),
        (QStringList{QStringLiteral("Change type of enemy 1"), QStringLiteral("Add enemy 3")}));
}

void TestSelectionCommands::selectionAfterCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("save sorts the objects") << QStringLiteral("save");
    QTest::newRow("add enemy") << QStringLiteral("add-enemy");
    QTest::newRow("delete all") << QStringLiteral("delete-all");
}

// Each row checks that the selection and the status panel follow the item after a command
// reorders, adds or removes items.
void TestSelectionCommands::selectionAfterCommands()
{
    QFETCH(QString, command);
    WindowFixture f;
    QVERIFY(f.Start());
    Editor &editor = f.window->GetEditor();
    if (command == QStringLiteral("save")) {
        // The block goes to page 1: the save puts it after the door and its pointer.
        editor.Edit(QStringLiteral("Move object 1"),
                    [](EditorState &s) { s.Document.Objects[1].X = 20; });
        f.Entry("save")->trigger();
        QVERIFY(!editor.HasUnsavedChanges());
        QCOMPARE(f.State().View.SelectedObject, 3);
        QCOMPARE(f.State().Document.Objects[3], Normal(1, 20, 5));
        // The status shows positions in hex: X 20 is shown as 14 and Y 5 as 05.
        QCOMPARE(f.window->Status()->Texts().ObjectPosition, QStringLiteral("X:14   Y:05   Z:00"));
    } else if (command == QStringLiteral("add-enemy")) {
        // Presses Add once and then Done in the add dialog; any other dialog that appears is
        // rejected.
        f.prompts.DialogHandlers << [](QDialog &dialog) {
            auto *add = qobject_cast<AddEnemyDialog *>(&dialog);
            if (!add)
                return int(QDialog::Rejected);
            add->AddButton()->click();
            add->DoneButton()->click();
            return add->result();
        };
        f.Entry("add-enemy")->trigger();
        QCOMPARE(f.State().View.EditTarget, kEnemyTarget);
        QCOMPARE(SelectedItems(f.State(), f.State().View, kEnemyTarget), Items{3});
        const AreaEnemy added = f.State().Document.Enemies[3];
        // The new enemy has become the selection: keypad 2 moves that enemy, not another, one cell
        // down.
        Key(f.window.get(), Qt::Key_2, Qt::KeypadModifier, false);
        QCOMPARE(f.State().Document.Enemies[3], (AreaEnemy{added.Type, added.X, added.Y + 1}));
    } else {
        // With everything deleted, the panel shows no position and says nothing is selected.
        f.Entry("delete-all")->trigger();
        const StatusTexts &t = f.window->Status()->Texts();
        QCOMPARE(t.ObjectPosition, QString());
        QCOMPARE(t.ObjectDescription, QStringLiteral("Nothing selected"));
        QVERIFY(editor.SelectionCells().isEmpty());
    }
}

QTEST_MAIN(TestSelectionCommands)
#include "test_selection_commands.moc"
