// The editing dialogs and commands of the main window: "Add objects", "Add enemy", the deletes,
// "Edit header", "Select area" and "Level information", each run from its menu entry with the
// dialog filled in by the test, and each dialog's ways of closing.

#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/editing/area_info.h"
#include "core/editing/status_text.h"
#include "main_window_fixture.h"
#include "ui/editing/add_enemy_dialog.h"
#include "ui/editing/add_objects_dialog.h"
#include "ui/editing/header_bit_panel.h"
#include "ui/editing/header_dialog.h"
#include "ui/editing/level_info_dialog.h"
#include "ui/editing/select_area_dialog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Wraps a handler written for one dialog class into the fixture's QDialog handler. qobject_cast
// checks the dialog's real class. If a dialog of another kind arrives, qFatal stops the run and
// names its title, so a handler queued out of order fails at once instead of working on the wrong
// widgets.
template <typename Dialog>
std::function<int(QDialog &)> Handle(std::function<int(Dialog &)> handler)
{
    return [handler](QDialog &dialog) {
        auto *typed = qobject_cast<Dialog *>(&dialog);
        if (!typed)
            qFatal("a dialog of another kind: %s", qPrintable(dialog.windowTitle()));
        return handler(*typed);
    };
}

// Command texts from index 0, the oldest, upward. count() covers the whole stack, undone commands
// included.
QStringList StepNames(QUndoStack &stack)
{
    QStringList names;
    for (int i = 0; i < stack.count(); ++i)
        names << stack.text(i);
    return names;
}

/** The ways a dialog can be closed. */
enum class Close { Ok, Cancel, Escape, CloseBox };

// Shows the dialog without a modal loop, closes it one way, and returns its result, or -1 if it is
// still visible. The cancel button may be nullptr only for dialogs that get no Cancel row in
// dialogsClose_data.
int CloseDialog(QDialog &dialog, Close how, QPushButton *ok, QPushButton *cancel)
{
    dialog.show();
    switch (how) {
    case Close::Ok: ok->click(); break;
    case Close::Cancel: cancel->click(); break;
    // A key click goes to QDialog's key handling, where Escape rejects the dialog.
    case Close::Escape: QTest::keyClick(&dialog, Qt::Key_Escape); break;
    // close() on a shown QDialog goes through its close event, which rejects, so the result is
    // Rejected.
    case Close::CloseBox: dialog.close(); break;
    }
    return dialog.isVisible() ? -1 : dialog.result();
}

}  // namespace

// Registers Close with the meta-type system so it can be a QTest column type and be read with
// QFETCH.
Q_DECLARE_METATYPE(Close)

class TestEditingDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entriesAreClaimed();
    void addObjectsStaysOpenAndCharges();
    void addEnemyAndItsRefusal();
    void addDialogsReadTypesInHex_data();
    void addDialogsReadTypesInHex();
    void addDialogsOpenBesideTheView_data();
    void addDialogsOpenBesideTheView();
    void deletesAreStepsOfTheirOwn();
    void headerDialogOkAndCancel_data();
    void headerDialogOkAndCancel();
    void headerDirectionChangeTakesEffectAtOnce();
    void selectAreaOpensOnTheCurrentArea();
    void selectAreaLoadsTheChosenArea();
    void selectAreaCancel_data();
    void selectAreaCancel();
    void levelInformation();
    void dialogsClose_data();
    void dialogsClose();
};

// On the default image, every editing entry is enabled as soon as the window starts; the two add
// entries also carry their Insert shortcuts.
void TestEditingDialogs::entriesAreClaimed()
{
    WindowFixture f;
    QVERIFY(f.Start());
    for (QAction *action : {f.Entry("select-area"), f.Entry("level-info"), f.Entry("edit-header"),
                            f.Entry("delete-object"), f.Entry("delete-all"), f.Entry("add-object"),
                            f.Entry("add-enemy")}) {
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }
    QCOMPARE(f.Entry("add-object")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    QCOMPARE(f.Entry("add-enemy")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
}

void TestEditingDialogs::addObjectsStaysOpenAndCharges()
{
    WindowFixture f;  // area 0 has 8 free level bytes
    QVERIFY(f.Start());
    // The X box starts at the view's scroll: 16 here, so the second label reads 16,0,0,00.
    f.State().View.ScrollX = 16;
    QStringList labels;
    f.prompts.DialogHandlers << Handle<AddObjectsDialog>([&](AddObjectsDialog &d) {
        labels << d.FreeBytesLabel()->text();
        // The boxes start at the view's position, layer 0, type 0.
        labels << d.XBox()->text() + QLatin1Char(',') + d.YBox()->text() + QLatin1Char(',') +
                      d.ZBox()->text() + QLatin1Char(',') + d.TypeBox()->text();
        // Worked costs from the labels: 8 free bytes, less 2 for the normal object 2C at column
        // 20, gives 6. Each special of kind 5 then takes 3, giving 3 and then 0. The kind-2
        // special that follows is refused.
        d.TypeBox()->setText(QStringLiteral("2C"));  // hexadecimal
        d.XBox()->setText(QStringLiteral("20"));
        d.YBox()->setText(QStringLiteral("4"));
        d.AddButton()->click();
        labels << d.FreeBytesLabel()->text();
        d.CategoryOption(5)->setChecked(true);
        d.AddButton()->click();
        labels << d.FreeBytesLabel()->text();
        d.AddButton()->click();
        labels << d.FreeBytesLabel()->text();
        d.CategoryOption(2)->setChecked(true);
        d.AddButton()->click();  // 1 byte more than the 0 left: refused
        labels << d.FreeBytesLabel()->text();
        d.DoneButton()->click();
        return d.result();
    });
    // The refusal offers to make room; the test declines.
    QString refusal;
    // Handlers are used in order of opening. The refusal opens while Add objects is still open, so
    // its handler is queued second. It reads the first label's text and declines the offer of more
    // room.
    f.prompts.DialogHandlers << [&refusal](QDialog &d) {
        refusal = d.findChild<QLabel *>()->text();
        return int(QDialog::Rejected);
    };
    f.Entry("add-object")->trigger();

    QCOMPARE(f.prompts.DialogTitles,
             (QStringList{QStringLiteral("Add objects"), QStringLiteral("Can't add object!")}));
    QCOMPARE(labels,
             (QStringList{QStringLiteral("8"), QStringLiteral("16,0,0,00"), QStringLiteral("6"),
                          QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0")}));
    QVERIFY2(refusal.startsWith(QStringLiteral("Not enough free space to add object!")),
             qPrintable(refusal));
    // No message box: the refusal is a dialog of its own, recorded under DialogTitles.
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    const AreaDocument &doc = f.State().Document;
    QCOMPARE(doc.ObjectCount(), 6);
    QCOMPARE(doc.FreeLevelBytes, 0);
    // Each addition went in first (layer 0) and is an undo step of its own.
    QCOMPARE(doc.Objects[3].Type, 0x2C);
    QCOMPARE(doc.Objects[3].X, 20);
    // Each addition goes in at index 1 and pushes earlier ones down, so the 2C object ends at
    // index 3 and the last special, at index 1, is selected. A special's X is the page start plus
    // its kind: 16 + 5 = 21.
    QCOMPARE(doc.Objects[2].SpecialKind(), 5);
    QCOMPARE(doc.Objects[1].SpecialKind(), 5);
    QCOMPARE(doc.Objects[1].X, 16 + 5);
    QCOMPARE(f.State().View.SelectedObject, 1);
    QUndoStack &stack = f.window->GetEditor().UndoStack();
    // Three steps, not four, since the refused addition makes none. Each step names the new
    // object's number, which is 1 every time.
    QCOMPARE(StepNames(stack),
             (QStringList{QStringLiteral("Add object 1"), QStringLiteral("Add object 1"),
                          QStringLiteral("Add object 1")}));
    // One undo removes the last special and gives back its 3 bytes: 5 objects and 3 free.
    stack.undo();
    QCOMPARE(f.State().Document.ObjectCount(), 5);
    QCOMPARE(f.State().Document.FreeLevelBytes, 3);
}

void TestEditingDialogs::addEnemyAndItsRefusal()
{
    WindowFixture f;  // area 0 has 4 free enemy bytes
    QVERIFY(f.Start());
    QStringList labels;
    f.prompts.DialogHandlers << Handle<AddEnemyDialog>([&](AddEnemyDialog &d) {
        labels << d.FreeBytesLabel()->text();
        // The boxes start at the view's position, with the type new enemies always had.
        labels << d.XBox()->text() + QLatin1Char(',') + d.YBox()->text() + QLatin1Char(',') +
                      d.TypeBox()->text();
        // Two additions at the defaults, type 01 at 0,0. The 4 free bytes fall to 0, so each enemy
        // costs 2, and the third addition is refused.
        d.AddButton()->click();
        d.AddButton()->click();
        labels << d.FreeBytesLabel()->text();
        d.AddButton()->click();  // nothing left: refused
        labels << d.FreeBytesLabel()->text();
        d.DoneButton()->click();
        return d.result();
    });
    // The refusal offers to make room; the test declines.
    QString refusal;
    f.prompts.DialogHandlers << [&refusal](QDialog &d) {
        refusal = d.findChild<QLabel *>()->text();
        return int(QDialog::Rejected);
    };
    f.Entry("add-enemy")->trigger();
    QCOMPARE(f.prompts.DialogTitles,
             (QStringList{QStringLiteral("Add enemy"), QStringLiteral("Can't add an enemy!")}));
    QCOMPARE(labels, (QStringList{QStringLiteral("4"), QStringLiteral("0,0,01"),
                                  QStringLiteral("0"), QStringLiteral("0")}));
    QCOMPARE(f.State().Document.EnemyCount(), 4);
    // The two loaded enemies keep their places, so the additions become enemies 3 and 4, the undo
    // steps carry those numbers, and the last one is selected.
    QCOMPARE(f.State().Document.Enemies[4], (AreaEnemy{1, 0, 0}));
    QCOMPARE(f.State().View.SelectedEnemy, 4);
    QCOMPARE(f.State().View.EditTarget, 1);  // the keys act on the new enemy
    QVERIFY2(refusal.startsWith(QStringLiteral("Not enough free space!")), qPrintable(refusal));
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    QCOMPARE(StepNames(f.window->GetEditor().UndoStack()),
             (QStringList{QStringLiteral("Add enemy 3"), QStringLiteral("Add enemy 4")}));
}

// Each text is tried in both add dialogs. A code of -1 marks text that is not one or two hex
// digits, with or without a 0x prefix or an h suffix.
void TestEditingDialogs::addDialogsReadTypesInHex_data()
{
    QTest::addColumn<bool>("enemy");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: no type code, nothing can be added
    for (const bool enemy : {false, true}) {
        const char *d = enemy ? "Add enemy" : "Add objects";
        QTest::addRow("%s: two digits", d) << enemy << QStringLiteral("1A") << 0x1A;
        QTest::addRow("%s: 0x prefix", d) << enemy << QStringLiteral("0x2c") << 0x2C;
        QTest::addRow("%s: h suffix", d) << enemy << QStringLiteral("1Ah") << 0x1A;
        QTest::addRow("%s: one digit", d) << enemy << QStringLiteral("5") << 0x05;
        QTest::addRow("%s: what was decimal 30 is hex 30", d)
            << enemy << QStringLiteral("30") << 0x30;
        QTest::addRow("%s: three digits", d) << enemy << QStringLiteral("12C") << -1;
        QTest::addRow("%s: not hex", d) << enemy << QStringLiteral("zz") << -1;
        QTest::addRow("%s: empty", d) << enemy << QString() << -1;
    }
}

void TestEditingDialogs::addDialogsReadTypesInHex()
{
    QFETCH(bool, enemy);
    QFETCH(QString, text);
    QFETCH(int, code);
    WindowFixture f;
    QVERIFY(f.Start());
    const NameTables &names = f.window->GetEditor().Names();
    const AreaDocument loaded = f.State().Document;
    QString name;
    bool canAdd = false;
    bool pictured = false;
    // Sets the text, then reads the type name, Add's enabled state and the picture before clicking
    // Add. For the -1 rows, the doc == loaded check shows that the click on a disabled Add added
    // nothing.
    const auto typeIn = [&](QLineEdit *box, QLabel *typeName, QLabel *picture, QPushButton *add) {
        box->setText(text);
        name = typeName->text();
        canAdd = add->isEnabled();
        pictured = !picture->pixmap().isNull();
        add->click();
    };
    if (enemy)
        f.prompts.DialogHandlers << Handle<AddEnemyDialog>([&](AddEnemyDialog &d) {
            typeIn(d.TypeBox(), d.TypeName(), d.TypePicture(), d.AddButton());
            // 0 is QDialog::Rejected; the handler returns without closing the dialog.
            return 0;
        });
    else
        f.prompts.DialogHandlers << Handle<AddObjectsDialog>([&](AddObjectsDialog &d) {
            typeIn(d.TypeBox(), d.TypeName(), d.TypePicture(), d.AddButton());
            return 0;
        });
    f.Entry(enemy ? "add-enemy" : "add-object")->trigger();
    const AreaDocument &doc = f.State().Document;
    if (code < 0) {
        QVERIFY(!canAdd);
        QVERIFY(!pictured);
        QCOMPARE(name, QStringLiteral("Not a type code: 00 to FF in hexadecimal"));
        QVERIFY(doc == loaded);
        return;
    }
    // The name and the picture of the type as typed, and the type added is the one typed.
    QVERIFY(canAdd);
    QVERIFY(pictured);
    // Object names depend on the loaded area's object set; enemy names come from a single table.
    QCOMPARE(name, enemy ? names.EnemyNameTable[std::size_t(code)]
                         : names.ObjectName(ObjectSet(loaded), code));
    // An added enemy is appended at the back, while an added object goes in at index 1.
    if (enemy)
        QCOMPARE(doc.Enemies.back().Type, code);
    else
        QCOMPARE(doc.Objects[1].Type, code);
}

// The dialog is 300 x 400. Worked rows: the view at x 100, width 544, ends at 644, and 644 + 12 =
// 656, so the dialog sits 12 pixels from the view. On the left, 700 - 12 - 300 = 388. Clamped to
// the height: 1024 - 400 = 624. In the no-room row, 200 pixels on the left beat 180 on the right
// (1280 - 1100), so x is 0 and the dialog overlaps the view.
void TestEditingDialogs::addDialogsOpenBesideTheView_data()
{
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("clear");  // the whole view stays in sight
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("room on the right")
        << QRect(100, 200, 544, 544) << screen << QPoint(656, 200) << true;
    QTest::newRow("room only on the left")
        << QRect(700, 100, 544, 544) << screen << QPoint(388, 100) << true;
    QTest::newRow("no room: the side with more room covers less")
        << QRect(200, 100, 900, 544) << screen << QPoint(0, 100) << false;
    QTest::newRow("kept within the screen's height")
        << QRect(100, 900, 272, 272) << screen << QPoint(384, 624) << true;
    QTest::newRow("a second screen to the right")
        << QRect(1400, 50, 272, 272) << QRect(1280, 0, 1920, 1080) << QPoint(1684, 50) << true;
}

void TestEditingDialogs::addDialogsOpenBesideTheView()
{
    QFETCH(QRect, view);
    QFETCH(QRect, screen);
    QFETCH(QPoint, at);
    QFETCH(bool, clear);
    const QSize dialog(300, 400);
    // Checks the point PlaceBeside gives, that the placed rectangle lies inside the screen, and
    // whether it overlaps the view.
    QCOMPARE(PlaceBeside(view, dialog, screen), at);
    const QRect placed(at, dialog);
    QVERIFY(screen.contains(placed));
    QCOMPARE(!placed.intersects(view), clear);
}

void TestEditingDialogs::deletesAreStepsOfTheirOwn()
{
    WindowFixture f;
    QVERIFY(f.Start());
    Editor &editor = f.window->GetEditor();
    const AreaDocument loaded = f.State().Document;
    // Object 2 is deleted first. EditTarget 1 then makes delete-object act on the selected enemy.
    // Delete-all removes the rest, and the 3 loaded objects give back 6 level bytes, 2 each.
    f.State().View.SelectedObject = 2;
    f.Entry("delete-object")->trigger();
    QCOMPARE(f.State().Document.ObjectCount(), 2);
    f.State().View.EditTarget = 1;
    f.Entry("delete-object")->trigger();
    QCOMPARE(f.State().Document.EnemyCount(), 1);
    f.Entry("delete-all")->trigger();
    QCOMPARE(f.State().Document.ObjectCount(), 0);
    QCOMPARE(f.State().Document.EnemyCount(), 0);
    QCOMPARE(f.State().View.SelectedObject, 0);
    QCOMPARE(f.State().Document.FreeLevelBytes, loaded.FreeLevelBytes + 6);
    // Nothing left: a further delete is no step.
    f.Entry("delete-object")->trigger();
    QCOMPARE(StepNames(editor.UndoStack()),
             (QStringList{QStringLiteral("Delete object 2"), QStringLiteral("Delete enemy 1"),
                          QStringLiteral("Delete all objects and enemies")}));
    // "Delete all" is one step: one undo brings everything back.
    editor.Undo();
    QCOMPARE(f.State().Document.ObjectCount(), 2);
    QCOMPARE(f.State().Document.EnemyCount(), 1);
    // The next two undos bring back enemy 1 and then object 2, which restores the document as
    // loaded and clears the unsaved state.
    editor.Undo();
    editor.Undo();
    QVERIFY(f.State().Document == loaded);
    QVERIFY(!editor.HasUnsavedChanges());
}

void TestEditingDialogs::headerDialogOkAndCancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK writes the dialog's fields") << true;
    QTest::newRow("Cancel leaves header, view and cells") << false;
}

void TestEditingDialogs::headerDialogOkAndCancel()
{
    QFETCH(bool, ok);
    WindowFixture f;
    QVERIFY(f.Start());
    const HeaderBitArray before = f.State().Document.HeaderBits;
    QStringList captions;
    std::uint32_t flippedCell = 0;
    f.prompts.DialogHandlers << Handle<HeaderDialog>([&](HeaderDialog &d) {
        captions << d.PageCountLabel()->text();
        // The choices made in the dialog: level colour row 5, music row 3, length 2, and a click
        // that flips cell 1 in the dialog's own panel. The length caption reads length + 1 pages:
        // 15 gives 16 pages, and 2 gives 3.
        d.LevelColourList()->setCurrentRow(5);
        d.MusicList()->setCurrentRow(3);
        d.LevelLengthBar()->setValue(2);
        QTest::mouseClick(d.Cell(1), Qt::LeftButton);
        flippedCell = d.Cell(1)->Colour();
        captions << d.PageCountLabel()->text();
        // The returned result decides: Accepted writes all four into the header as one "Edit
        // header" step, while Rejected leaves the bits, the window's panel and the undo stack
        // unchanged.
        return int(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    f.Entry("edit-header")->trigger();
    QCOMPARE(captions, (QStringList{QStringLiteral("16 pages"), QStringLiteral("3 pages")}));
    QCOMPARE(flippedCell, PanelColours::SetBit);
    const HeaderBitArray &bits = f.State().Document.HeaderBits;
    HeaderBitPanel *panel = f.window->HeaderPanel();
    if (!ok) {
        QVERIFY(bits == before);
        QCOMPARE(panel->Cell(1)->Colour(), PanelColours::ClearBit);
        QCOMPARE(f.window->GetEditor().UndoStack().count(), 0);
        return;
    }
    QCOMPARE(LevelColourSet(f.State().Document), 5);
    QCOMPARE(HeaderField(bits, HeaderFields::Music), 3);
    QCOMPARE(LevelLength(f.State().Document), 2);
    QCOMPARE(bits[1], std::uint8_t(1));
    QCOMPARE(panel->Cell(1)->Colour(), PanelColours::SetBit);
    QCOMPARE(panel->FieldValue(16), QStringLiteral("3 pages"));
    QCOMPARE(panel->FieldValue(30), QStringLiteral("Wart"));
    QCOMPARE(StepNames(f.window->GetEditor().UndoStack()),
             QStringList{QStringLiteral("Edit header")});
}

void TestEditingDialogs::headerDirectionChangeTakesEffectAtOnce()
{
    WindowFixture f;  // area 0 is horizontal; its door stands on page 0, row 8
    QVERIFY(f.Start());
    f.prompts.DialogHandlers << Handle<HeaderDialog>([](HeaderDialog &d) {
        d.ScrollingList()->setCurrentRow(0);  // "Vertical"
        return int(QDialog::Accepted);
    });
    f.Entry("edit-header")->trigger();
    // Accepting makes the area vertical at once: header bit 0 clears and the panel reads vertical.
    // The door from page 0, row 8 ends at X 8, Y 8.
    QCOMPARE(f.State().Document.IsVertical, 1);
    QCOMPARE(f.window->HeaderPanel()->Cell(0)->Colour(), PanelColours::ClearBit);
    QCOMPARE(f.window->HeaderPanel()->FieldValue(0), QStringLiteral("vertical"));
    const AreaObject &door = f.State().Document.Objects[2];
    QCOMPARE(door.X, 8);
    QCOMPARE(door.Y, 8);
}

void TestEditingDialogs::selectAreaOpensOnTheCurrentArea()
{
    WindowFixture f;
    QVERIFY(f.Start());
    // Area 35 lies in world 2, which holds areas 30 to 59, so the dialog opens on world row 1 and
    // area row 35 - 30 = 5.
    f.window->ChangeArea(35);
    int worldRow = -1;
    int areaRow = -1;
    QString lastWorld;
    f.prompts.DialogHandlers << Handle<SelectAreaDialog>([&](SelectAreaDialog &d) {
        worldRow = d.WorldList()->currentRow();
        areaRow = d.AreaList()->currentRow();
        lastWorld = d.WorldList()->item(d.WorldList()->count() - 1)->text();
        // OK without a new choice keeps area 35 and ScrollX 20, and asks no save question.
        return int(QDialog::Accepted);
    });
    f.State().View.ScrollX = 20;
    f.Entry("select-area")->trigger();
    QCOMPARE(worldRow, 1);
    QCOMPARE(areaRow, 5);
    QCOMPARE(lastWorld, QStringLiteral("World 7"));
    // OK without a click keeps the area as it is, view position included.
    QCOMPARE(f.State().Index, 35);
    QCOMPARE(f.State().View.ScrollX, 20);
    QCOMPARE(f.prompts.SaveQuestions, 0);
}

void TestEditingDialogs::selectAreaLoadsTheChosenArea()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QStringList shown;
    f.prompts.DialogHandlers << Handle<SelectAreaDialog>([&](SelectAreaDialog &d) {
        d.WorldList()->setCurrentRow(1);  // "World 2": areas 30..59
        // World 2 lists 30 areas, from 1E (30) to 3B (59). World row 6 replaces the list with
        // another 30 starting at B4 (180), so area row 1 there, followed by OK, loads area 181.
        shown << QString::number(d.AreaList()->count()) << d.AreaList()->item(0)->text()
              << d.AreaList()->item(d.AreaList()->count() - 1)->text();
        d.WorldList()->setCurrentRow(6);  // another world replaces the list
        shown << QString::number(d.AreaList()->count()) << d.AreaList()->item(0)->text();
        d.AreaList()->setCurrentRow(1);
        d.OkButton()->click();
        return d.result();
    });
    f.Entry("select-area")->trigger();
    // Each row names the area by its number too, in hexadecimal as the status bar does.
    QCOMPARE(shown, (QStringList{QStringLiteral("30"), QStringLiteral("1E  ") + AreaName(30),
                                 QStringLiteral("3B  ") + AreaName(59), QStringLiteral("30"),
                                 QStringLiteral("B4  ") + AreaName(180)}));
    QCOMPARE(f.State().Index, 181);
}

void TestEditingDialogs::selectAreaCancel_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<SaveChangesAnswer>>("answers");
    QTest::addColumn<bool>("fileContent");
    QTest::addColumn<int>("scrollX");
    QTest::newRow("no changes: nothing to bring back, the view stays")
        << false << QList<SaveChangesAnswer>{} << true << 20;
    QTest::newRow("Discard brings back the file's area")
        << true << QList<SaveChangesAnswer>{SaveChangesAnswer::Discard} << true << 0;
    QTest::newRow("Cancel keeps the changes")
        << true << QList<SaveChangesAnswer>{SaveChangesAnswer::Cancel} << false << 20;
    QTest::newRow("Save saves them")
        << true << QList<SaveChangesAnswer>{SaveChangesAnswer::Save} << true << 20;
}

void TestEditingDialogs::selectAreaCancel()
{
    QFETCH(bool, changed);
    QFETCH(QList<SaveChangesAnswer>, answers);
    QFETCH(bool, fileContent);
    QFETCH(int, scrollX);
    WindowFixture f;
    QVERIFY(f.Start());
    Editor &editor = f.window->GetEditor();
    if (changed)
        editor.Edit(QStringLiteral("Move"), [](EditorState &s) { s.Document.Objects[1].X = 5; });
    f.State().View.ScrollX = 20;
    f.prompts.SaveAnswers = answers;
    f.prompts.DialogHandlers << Handle<SelectAreaDialog>([](SelectAreaDialog &d) {
        d.WorldList()->setCurrentRow(2);
        d.AreaList()->setCurrentRow(4);  // chosen, then cancelled
        d.CancelButton()->click();
        return d.result();
    });
    f.Entry("select-area")->trigger();
    // A cancelled dialog never changes the area index. When there are changes, it still asks the
    // save question once. Discard brings back the file's area at scroll 0, Cancel keeps the edit
    // and the scroll, and Save writes the edit and keeps the scroll.
    QCOMPARE(f.State().Index, 0);
    QCOMPARE(f.prompts.SaveQuestions, changed ? 1 : 0);
    QCOMPARE(f.State().View.ScrollX, scrollX);
    // The file's object 1 stands in column 3.
    QCOMPARE(f.State().Document.Objects[1].X == 3,
             fileContent && !answers.contains(SaveChangesAnswer::Save));
    QCOMPARE(editor.HasUnsavedChanges(), !fileContent);
    QVERIFY2(f.prompts.MessageTexts.isEmpty(),
             qPrintable(f.prompts.MessageTexts.join(QLatin1Char('\n'))));
}

void TestEditingDialogs::levelInformation()
{
    // Areas 3 and 4 read area 2's data.
    TestImage image = WindowTestImage();
    // Area 2 gets level bytes of its own. Areas 3 and 4 read its level data, and area 3 also reads
    // its enemy data.
    image.Areas[2].Level = {0x34, 0x10};
    image.Areas[3].ShareLevelWith = 2;
    image.Areas[3].ShareEnemyWith = 2;
    image.Areas[4].ShareLevelWith = 2;
    WindowFixture f(image);
    QVERIFY(f.Start());
    QMap<QString, QString> shown;
    // Reads the dialog's value for each caption into shown. The empty caption holds the area's
    // name row.
    const auto read = Handle<LevelInfoDialog>([&](LevelInfoDialog &d) {
        for (const QString &caption :
             {QString(), QStringLiteral("Area number :"), QStringLiteral("Object data :"),
              QStringLiteral("Enemy data :"), QStringLiteral("Objects :"),
              QStringLiteral("Enemies :"), QStringLiteral("Object data with :"),
              QStringLiteral("Enemy data with :")})
            shown[caption] = d.Value(caption);
        return int(QDialog::Accepted);
    });
    f.prompts.DialogHandlers << read;
    f.Entry("level-info")->trigger();
    QCOMPARE(shown[QString()], QStringLiteral("1-1, beginning"));
    QCOMPARE(shown[QStringLiteral("Area number :")], QStringLiteral("00"));
    QCOMPARE(shown[QStringLiteral("Object data :")], QStringLiteral("101C9"));
    QCOMPARE(shown[QStringLiteral("Enemy data :")], HexOffset(f.State().Document.EnemyDataOffset));
    QCOMPARE(shown[QStringLiteral("Objects :")], QStringLiteral("3"));
    QCOMPARE(shown[QStringLiteral("Enemies :")], QStringLiteral("2"));
    QCOMPARE(shown[QStringLiteral("Object data with :")], QStringLiteral("None"));
    // Area 0 shares nothing, so the window's sharing status is empty. For area 2, the dialog and
    // the status list the sharing areas in two-digit hex.
    QVERIFY(f.window->SharingStatus()->text().isEmpty());

    f.window->ChangeArea(2);
    f.prompts.DialogHandlers << read;
    f.Entry("level-info")->trigger();
    QCOMPARE(shown[QStringLiteral("Area number :")], QStringLiteral("02"));
    QCOMPARE(shown[QStringLiteral("Object data with :")], QStringLiteral("03, 04"));
    QCOMPARE(shown[QStringLiteral("Enemy data with :")], QStringLiteral("03"));
    // The window says so while the area is open, and names the area.
    QCOMPARE(f.window->SharingStatus()->text(),
             QStringLiteral("shares its level data with areas 03, 04; shares its enemy data with "
                            "area 03"));
    QCOMPARE(f.window->AreaStatus()->text(), QStringLiteral("1-1, main part: area 02"));
    QVERIFY(f.window->windowTitle().contains(QStringLiteral(" - 1-1, main part: area 02")));
}

// Only Edit header and Select area have a Cancel button, so only they get Cancel rows. For the two
// add dialogs, the OK row clicks Done, and that accepts.
void TestEditingDialogs::dialogsClose_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<Close>("how");
    QTest::addColumn<int>("result");
    const int accepted = QDialog::Accepted, rejected = QDialog::Rejected;
    for (const char *name :
         {"Add objects", "Add enemy", "Edit header", "Select area", "Level information"}) {
        const QString d = QString::fromLatin1(name);
        QTest::addRow("%s: OK", name) << d << Close::Ok << accepted;
        if (d == QLatin1String("Edit header") || d == QLatin1String("Select area"))
            QTest::addRow("%s: Cancel", name) << d << Close::Cancel << rejected;
        QTest::addRow("%s: Escape", name) << d << Close::Escape << rejected;
        QTest::addRow("%s: close box", name) << d << Close::CloseBox << rejected;
    }
}

// Builds each dialog on its own, without a window, from a bare EditorState whose world starts let
// Select area list its worlds. Each check confirms the title and default button before closing the
// dialog.
void TestEditingDialogs::dialogsClose()
{
    QFETCH(QString, dialog);
    QFETCH(Close, how);
    QFETCH(int, result);
    EditorState state;
    state.Rom.WorldStarts = {0, 0, 30, 60, 90, 120, 150, 180, 210};
    int closed = -1;
    if (dialog == QLatin1String("Add objects")) {
        // The add dialog's title and default button are checked before CloseDialog runs, since its
        // Done button serves as both OK and default.
        AddObjectsDialog d(8, 0, 0, {});
        QCOMPARE(d.windowTitle(), dialog);
        QVERIFY(d.DoneButton()->isDefault());
        closed = CloseDialog(d, how, d.DoneButton(), nullptr);
    } else if (dialog == QLatin1String("Add enemy")) {
        AddEnemyDialog d(4, QPoint(0, 0), {});
        QCOMPARE(d.windowTitle(), dialog);
        QVERIFY(d.DoneButton()->isDefault());
        closed = CloseDialog(d, how, d.DoneButton(), nullptr);
    } else if (dialog == QLatin1String("Edit header")) {
        HeaderDialog d(state);
        QCOMPARE(d.windowTitle(), dialog);
        QVERIFY(d.OkButton()->isDefault());
        closed = CloseDialog(d, how, d.OkButton(), d.CancelButton());
    } else if (dialog == QLatin1String("Select area")) {
        SelectAreaDialog d(state.Rom.WorldStarts, 0);
        QCOMPARE(d.windowTitle(), dialog);
        QVERIFY(d.OkButton()->isDefault());
        closed = CloseDialog(d, how, d.OkButton(), d.CancelButton());
    } else {
        LevelInfoDialog d(MakeLevelInfo(state, {}));
        QCOMPARE(d.windowTitle(), dialog);
        QVERIFY(d.OkButton()->isDefault());
        closed = CloseDialog(d, how, d.OkButton(), nullptr);
    }
    QCOMPARE(closed, result);
}

// QTEST_MAIN supplies main() and runs each private slot. A _data slot fills the rows for its test,
// and the test runs once per row.
QTEST_MAIN(TestEditingDialogs)
#include "test_editing_dialogs.moc"
