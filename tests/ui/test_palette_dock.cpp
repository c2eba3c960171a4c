// The palette dock in the main window: the filter, a picked entry placed by clicks on the level
// view (each one undo step, charged against the area's free bytes), dropping the pick, and an
// entry dragged onto the view.
#include "core/editing/selection.h"
#include "main_window_fixture.h"
#include "ui/editing/level_view_widget.h"
#include "ui/editing/palette_dock.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <memory>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

QStringList StepNames(QUndoStack &stack)
{
    QStringList names;
    for (int i = 0; i < stack.count(); ++i)
        names << stack.text(i);
    return names;
}

/** The codes of the entries \a list shows. */
QStringList ShownCodes(const QListWidget *list)
{
    QStringList codes;
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            codes << list->item(i)->text().section(QStringLiteral("  "), 0, 0);
    return codes;
}

/** Clicks \a item of its list as the user does. */
void ClickEntry(QListWidgetItem *item)
{
    QListWidget *list = item->listWidget();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

/** A left click on cell (column, row) of the view's picture. */
void ClickCell(QWidget *view, int column, int row)
{
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(column, row), Qt::LeftButton,
              Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, TilePixel(column, row), Qt::LeftButton,
              Qt::NoButton);
}

PaletteChoice Object(int code)
{
    return {PaletteChoice::Kind::Object, code};
}

PaletteChoice Enemy(int code)
{
    return {PaletteChoice::Kind::Enemy, code};
}

}  // namespace

class TestPaletteDock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dockIsThere();
    void filter_data();
    void filter();
    void pickAndClickAddsAtTheClickedCell_data();
    void pickAndClickAddsAtTheClickedCell();
    void refusalAddsNothing_data();
    void refusalAddsNothing();
    void dropOnTheViewAdds();
    void typingInTheFilterIsNoCommand();
    void aPickLeavesSelectingToCtrl();
    void thePointerOverTheViewTakesTheKeys();
};

void TestPaletteDock::dockIsThere()
{
    WindowFixture f;
    QVERIFY(f.Start());
    PaletteDock *dock = f.window->findChild<PaletteDock *>(QStringLiteral("palette"));
    QVERIFY(dock);
    QCOMPARE(dock, f.window->Palette());
    QCOMPARE(dock->windowTitle(), QStringLiteral("Palette"));
    QCOMPARE(dock->Tabs()->tabText(0), QStringLiteral("Objects"));
    QCOMPARE(dock->Tabs()->tabText(1), QStringLiteral("Enemies"));
    QVERIFY(dock->ObjectList()->count() > 0 && dock->EnemyList()->count() > 0);
    // Every entry has its picture.
    for (const QListWidget *list : {dock->ObjectList(), dock->EnemyList()})
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(!list->item(i)->icon().isNull(), qPrintable(list->item(i)->text()));
}

void TestPaletteDock::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");  // "o1A": object 1A, "e1A": enemy 1A
    QTest::addColumn<QStringList>("hidden");
    const auto codes = [](const char *text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    QTest::newRow("name, any case")
        << QStringLiteral("mUSHROOM") << codes("o00 e3F") << codes("o01 e01");
    QTest::newRow("hex code") << QStringLiteral("1a") << codes("o1A e1A") << codes("o1B e1B o00");
    QTest::newRow("hex code written 0x2F")
        << QStringLiteral("0x2F") << codes("o2F e2F") << codes("o2E e2E");
    QTest::newRow("an enemy's name") << QStringLiteral("pokey") << codes("e1A") << codes("e01 o1A");
    QTest::newRow("nothing matches")
        << QStringLiteral("no such thing") << QStringList() << codes("o00 e00");
}

void TestPaletteDock::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WindowFixture f;
    QVERIFY(f.Start());
    PaletteDock *dock = f.window->Palette();
    const auto item = [&](const QString &entry) {
        const int code = entry.mid(1).toInt(nullptr, 16);
        return dock->ItemOf(entry.startsWith(QLatin1Char('e')) ? Enemy(code) : Object(code));
    };
    dock->FilterBox()->setText(text);
    for (const QString &entry : shown)
        QVERIFY2(!item(entry)->isHidden(), qPrintable(entry));
    for (const QString &entry : hidden)
        QVERIFY2(item(entry)->isHidden(), qPrintable(entry));
    dock->FilterBox()->clear();
    QCOMPARE(ShownCodes(dock->ObjectList()).size(), dock->ObjectList()->count());
    QCOMPARE(ShownCodes(dock->EnemyList()).size(), dock->EnemyList()->count());
}

void TestPaletteDock::pickAndClickAddsAtTheClickedCell_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape drops the pick") << true;
    QTest::newRow("a click on the entry drops the pick") << false;
}

void TestPaletteDock::pickAndClickAddsAtTheClickedCell()
{
    QFETCH(bool, byEscape);
    WindowFixture f;  // area 0: three objects, 8 free level bytes
    QVERIFY(f.Start());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    Editor &editor = f.window->GetEditor();
    // A narrow window, scrolled to the area's second page.
    f.window->resize(640, 600);
    f.window->ViewArea()->ScrollToCell(QPoint(16, 0));
    QCOMPARE(f.State().View.ScrollX, 16);
    PaletteDock *dock = f.window->Palette();
    QWidget *view = f.window->ViewArea()->viewport();

    ClickEntry(dock->ItemOf(Object(0x1A)));
    QCOMPARE(dock->CurrentChoice(), std::optional<PaletteChoice>(Object(0x1A)));
    ClickCell(view, 3, 5);
    ClickCell(view, 6, 2);
    // Each click added one object at its cell, an undo step of its own; the pick stays.
    const AreaDocument &doc = f.State().Document;
    QCOMPARE(doc.ObjectCount(), 5);
    QCOMPARE(doc.FreeLevelBytes, 4);
    QCOMPARE(f.State().View.SelectedObject, 1);
    QCOMPARE(doc.Objects[1], ([] {
                 AreaObject o;
                 o.Type = 0x1A;
                 o.X = 16 + 6;
                 o.Y = 2;
                 return o;
             }()));
    QCOMPARE(doc.Objects[2].X, 16 + 3);
    QCOMPARE(doc.Objects[2].Y, 5);
    QCOMPARE(StepNames(editor.UndoStack()),
             (QStringList{QStringLiteral("Add object 1"), QStringLiteral("Add object 1")}));
    QVERIFY(dock->CurrentChoice().has_value());

    if (byEscape)
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
    else
        ClickEntry(dock->ItemOf(Object(0x1A)));
    QVERIFY(!dock->CurrentChoice().has_value());
    // Without a pick a click on the view selects, as it always did, and adds nothing.
    ClickCell(view, 3, 5);
    QCOMPARE(f.State().Document.ObjectCount(), 5);
    editor.UndoStack().undo();
    editor.UndoStack().undo();
    QCOMPARE(f.State().Document.ObjectCount(), 3);
    QCOMPARE(f.State().Document.FreeLevelBytes, 8);
}

void TestPaletteDock::refusalAddsNothing_data()
{
    QTest::addColumn<bool>("enemy");
    QTest::addColumn<int>("added");  // before the refusal
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::newRow("objects: 8 free bytes, four fit")
        << false << 4 << QStringLiteral("Can't add object!")
        << QStringLiteral("Not enough free space to add object!");
    QTest::newRow("enemies: 4 free bytes, two fit")
        << true << 2 << QStringLiteral("Can't add an enemy!")
        << QStringLiteral("Not enough free space!");
}

void TestPaletteDock::refusalAddsNothing()
{
    QFETCH(bool, enemy);
    QFETCH(int, added);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    WindowFixture f;
    QVERIFY(f.Start());
    PaletteDock *dock = f.window->Palette();
    dock->Tabs()->setCurrentIndex(enemy ? 1 : 0);
    ClickEntry(dock->ItemOf(enemy ? Enemy(0x05) : Object(0x10)));
    const AreaDocument loaded = f.State().Document;
    for (int i = 0; i < added; ++i)
        ClickCell(f.window->ViewArea()->viewport(), 2 + i, 3);
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    const AreaDocument full = f.State().Document;
    QCOMPARE(enemy ? full.EnemyCount() - loaded.EnemyCount()
                   : full.ObjectCount() - loaded.ObjectCount(),
             added);
    QCOMPARE(enemy ? full.FreeEnemyBytes : full.FreeLevelBytes, 0);
    const int steps = f.window->GetEditor().UndoStack().count();
    // The refusal offers to make room, as the Add dialogs' do; the test declines.
    QString refusal;
    f.prompts.DialogHandlers << [&refusal](QDialog &d) {
        refusal = d.findChild<QLabel *>()->text();
        return int(QDialog::Rejected);
    };
    ClickCell(f.window->ViewArea()->viewport(), 9, 3);
    QCOMPARE(f.prompts.DialogTitles, QStringList{caption});
    QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    QVERIFY(f.State().Document == full);
    QCOMPARE(f.window->GetEditor().UndoStack().count(), steps);
}

void TestPaletteDock::dropOnTheViewAdds()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QWidget *view = f.window->ViewArea()->viewport();
    QVERIFY(view->acceptDrops());
    // What the enemy list gives a drag of its entry for enemy 2C.
    QListWidget *list = f.window->Palette()->EnemyList();
    const QModelIndex entry = list->indexFromItem(f.window->Palette()->ItemOf(Enemy(0x2C)));
    const std::unique_ptr<QMimeData> dragged(list->model()->mimeData({entry}));
    QVERIFY(dragged && dragged->hasFormat(PaletteDock::MimeType()));
    QMimeData &data = *dragged;
    const QPointF at = TilePixel(4, 6);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
    QVERIFY(drop.isAccepted());
    const AreaDocument &doc = f.State().Document;
    QCOMPARE(doc.EnemyCount(), 3);
    QCOMPARE(doc.Enemies[3], (AreaEnemy{0x2C, 4, 6}));
    QCOMPARE(f.State().View.SelectedEnemy, 3);
    QCOMPARE(StepNames(f.window->GetEditor().UndoStack()),
             QStringList{QStringLiteral("Add enemy 3")});
    // Nothing was picked by the drag: a click still selects.
    QVERIFY(!f.window->Palette()->CurrentChoice().has_value());

    // A drop below the area's last row is refused before it lands.
    QDragEnterEvent outside(TilePixel(4, 16), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
    QCoreApplication::sendEvent(view, &outside);
    QVERIFY(!outside.isAccepted());
}

void TestPaletteDock::typingInTheFilterIsNoCommand()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    const ViewState before = f.State().View;
    QLineEdit *box = f.window->Palette()->FilterBox();
    box->setFocus();
    // P, S, O, M and F are the view's option keys, Space its mode key: here they are text.
    QTest::keyClicks(box, QStringLiteral("pow som"));
    QCOMPARE(box->text(), QStringLiteral("pow som"));
    QVERIFY(f.State().View == before);
    // A click on the view gives the keys back to its commands.
    ClickCell(f.window->ViewArea()->viewport(), 1, 1);
    QVERIFY(!box->hasFocus());
    const int pageView = f.State().View.Options.PageView;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
    QCOMPARE(box->text(), QStringLiteral("pow som"));
    QVERIFY(f.State().View.Options.PageView != pageView);
}

void TestPaletteDock::aPickLeavesSelectingToCtrl()
{
    WindowFixture f;  // area 0: object 1 at (3, 5)
    QVERIFY(f.Start());
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    PaletteDock *dock = f.window->Palette();
    QWidget *view = f.window->ViewArea()->viewport();
    f.window->GetEditor().Command(ViewCommand::SelectNext);
    QCOMPARE(f.State().View.SelectedObject, 2);
    dock->Pick(Object(0x1A));
    // With Ctrl a click selects (here it adds object 1 to the selection) and adds nothing.
    SendMouse(view, QEvent::MouseButtonPress, TilePixel(3, 5), Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    SendMouse(view, QEvent::MouseButtonRelease, TilePixel(3, 5), Qt::LeftButton, Qt::NoButton,
              Qt::ControlModifier);
    QCOMPARE(f.State().Document.ObjectCount(), 3);
    QCOMPARE(SelectedItems(f.State(), f.State().View, kObjectTarget), (std::vector<int>{1, 2}));
    // A plain click places, and the pick stays.
    ClickCell(view, 5, 2);
    QCOMPARE(f.State().Document.ObjectCount(), 4);
    QVERIFY(dock->CurrentChoice().has_value());
}

void TestPaletteDock::thePointerOverTheViewTakesTheKeys()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QLineEdit *box = f.window->Palette()->FilterBox();
    box->setFocus();
    QVERIFY(box->hasFocus());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.window->ViewArea()->viewport(), &enter);
    QVERIFY(!box->hasFocus());
    // The view's keys reach its commands again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(f.State().View.EditTarget, 1);
}

QTEST_MAIN(TestPaletteDock)
#include "test_palette_dock.moc"
