// The level view that fills the window: it follows the selection moved by keys at every zoom,
// zooms about the pointer, scrolls along and across the area with the wheel, scrolls where the
// overview is clicked, and the status bar names the cell under the pointer.

#include "core/editing/name_tables.h"
#include "main_window_fixture.h"
#include "ui/editing/cell_status.h"
#include "ui/editing/level_view_widget.h"
#include "ui/editing/overview_widget.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Area 0: horizontal, a block at (3, 5), another at (12, 6), an enemy at (12, 10). Area 1: vertical. */
TestImage ViewImage()
{
    // Area 0 holds two objects and an enemy, area 1 two objects; if either fails to encode the
    // test stops, since every test relies on these positions.
    TestImage image;
    const Outcome horizontal = image.SetArea(
        0, MakeDocument(false, {Normal(1, 3, 5), Normal(2, 12, 6)}, {{1, 12, 10}}), 8, 4);
    const Outcome vertical =
        image.SetArea(1, MakeDocument(true, {Normal(1, 3, 5), Normal(2, 6, 9)}), 8, 4);
    if (!horizontal || !vertical)
        qFatal("the view's test areas do not encode: [%s] [%s]", qPrintable(horizontal.Message),
               qPrintable(vertical.Message));
    return image;
}

struct ViewFixture : WindowFixture {
    ViewFixture() : WindowFixture(ViewImage()) {}
    // The area changes before the window is shown, and waiting for exposure lets the viewport take
    // its real size before any test measures it.
    bool Open(int area, QSize size)
    {
        if (!Start())
            return false;
        if (area != 0)
            window->ChangeArea(area);
        window->resize(size);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    LevelViewWidget *View() const { return window->ViewArea(); }
    // The scroll position is in cells, as the comparisons with VisibleCells().topLeft() show.
    QPoint Scroll() { return {State().View.ScrollX, State().View.ScrollY}; }
    // Builds a wheel event with only a vertical delta and sends it to the viewport; a delta of 120
    // is one notch.
    void Wheel(QPointF at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(View()->viewport(), &wheel);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(View(), &press);
    }
};

/** Whether cell \a cell is seen whole in the view. */
bool SeenWhole(LevelViewWidget *view, QPoint cell)
{
    // Only whole cells count: integer division drops a partly shown column or row, so at zoom 3 a
    // 1000-pixel viewport holds 1000 / 48 = 20 whole columns.
    const QRect cells = view->VisibleCells();
    const int columns = view->viewport()->width() / (16 * view->Zoom());
    const int rows = view->viewport()->height() / (16 * view->Zoom());
    return QRect(cells.topLeft(), QSize(columns, rows)).contains(cell);
}

}  // namespace

class TestLevelView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewFillsTheWindow()
    {
        ViewFixture f;
        QVERIFY(f.Open(0, QSize(1280, 1000)));
        // Several screens of the area at once at 1x, and the state knows how many cells.
        QVERIFY(f.View()->viewport()->width() >= 3 * 256);
        QCOMPARE(f.State().View.VisibleColumns, f.View()->viewport()->width() / 16);
        QCOMPARE(f.State().View.VisibleRows, f.View()->viewport()->height() / 16);
    }

    void keysKeepTheSelectionInSight_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("1x") << 1;
        QTest::newRow("3x") << 3;
    }
    void keysKeepTheSelectionInSight()
    {
        QFETCH(int, zoom);
        ViewFixture f;
        QVERIFY(f.Open(0, QSize(1000, 700)));
        f.Entry(zoom == 1 ? "zoom-1" : "zoom-3")->trigger();
        QCOMPARE(f.View()->Zoom(), zoom);
        const int shown = f.State().View.VisibleColumns;
        bool scrolled = false;
        // Twice the visible columns is enough steps for the object to pass the right edge, so the
        // view must scroll at least once.
        for (int step = 0; step < 2 * shown; ++step) {
            const QPoint before = f.Scroll();
            // The reference is taken again on each step so it reads the object's position after
            // the previous move.
            const AreaObject &o = f.State().Document.Objects[1];
            // Records whether the cell the object moves into is already fully in sight; only then
            // must the scroll stay put.
            const bool seen = SeenWhole(f.View(), QPoint(o.X + 1, o.Y));
            f.Key(Qt::Key_6, Qt::KeypadModifier);  // one column to the right
            QVERIFY2(SeenWhole(f.View(), QPoint(o.X, o.Y)),
                     qPrintable(QStringLiteral("step %1: object at %2").arg(step).arg(o.X)));
            // The view stays put while the object's new cell was in sight already.
            if (seen)
                QCOMPARE(f.Scroll(), before);
            scrolled = scrolled || f.Scroll() != before;
        }
        QVERIFY(scrolled);
        // Selecting the far object brings it into sight as well.
        f.Key(Qt::Key_Down, Qt::NoModifier);
        QCOMPARE(f.State().View.SelectedObject, 2);
        QVERIFY(SeenWhole(f.View(), QPoint(12, 6)));
    }

    void ctrlWheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("zoom");
        QTest::newRow("in, horizontal") << 0 << QPoint(300, 100) << 120 << 2;
        QTest::newRow("in twice, far right") << 0 << QPoint(500, 60) << 240 << 3;
        QTest::newRow("in, vertical area") << 1 << QPoint(100, 380) << 120 << 2;
    }
    void ctrlWheelZoomsAboutThePointer()
    {
        QFETCH(int, area);
        QFETCH(QPoint, pointer);
        QFETCH(int, delta);
        QFETCH(int, zoom);
        ViewFixture f;
        QVERIFY(f.Open(area, QSize(1000, 700)));
        // Scrolling away from the start first gives the zoom room to shift the view about the
        // pointer.
        f.View()->ScrollToCell(area == 0 ? QPoint(40, 0) : QPoint(0, 60));
        // The cell under the pointer is taken before zooming so that it can be compared with the
        // cell there afterwards.
        const QPoint cell = f.View()->CellAt(pointer);
        // Each 120-unit notch is one zoom step, so a delta of 240 sends two notches and takes zoom
        // 1 to 3.
        for (int d = delta; d > 0; d -= 120)
            f.Wheel(pointer, 120, Qt::ControlModifier);
        QCOMPARE(f.View()->Zoom(), zoom);
        QVERIFY(f.Entry(zoom == 2 ? "zoom-2" : "zoom-3")->isChecked());
        // Along the area the cell stays under the pointer; across it the whole area is in
        // sight at these zooms, so there is nothing to keep.
        const auto along = [area](QPoint p) { return area == 0 ? p.x() : p.y(); };
        QCOMPARE(along(f.View()->CellAt(pointer)), along(cell));
        QCOMPARE(f.Scroll(), f.View()->VisibleCells().topLeft());
        // Out again, about the same point.
        f.Wheel(pointer, -120, Qt::ControlModifier);
        QCOMPARE(f.View()->Zoom(), zoom - 1);
        QCOMPARE(along(f.View()->CellAt(pointer)), along(cell));
    }

    void wheelScrollsAlongAndAcross_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("moved");
        const int step = LevelViewWidget::kWheelCells;
        QTest::newRow("horizontal area: along is sideways") << 0 << 0 << QPoint(step, 0);
        QTest::newRow("horizontal area: Shift goes down")
            << 0 << int(Qt::ShiftModifier) << QPoint(0, step);
        QTest::newRow("vertical area: along is down") << 1 << 0 << QPoint(0, step);
        QTest::newRow("vertical area: Shift goes sideways")
            << 1 << int(Qt::ShiftModifier) << QPoint(step, 0);
    }
    void wheelScrollsAlongAndAcross()
    {
        QFETCH(int, area);
        QFETCH(int, modifiers);
        QFETCH(QPoint, moved);
        ViewFixture f;
        QVERIFY(f.Open(area, QSize(800, 600)));
        f.Entry("zoom-3")->trigger();  // both directions have room to scroll
        const QPoint before = f.Scroll();
        // A negative delta scrolls forward by kWheelCells; the positive notch afterwards must
        // bring the view exactly back.
        f.Wheel(QPointF(50, 50), -120, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Scroll(), before + moved);
        f.Wheel(QPointF(50, 50), 120, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.Scroll(), before);
    }

    void overviewClickScrollsTheView()
    {
        ViewFixture f;
        QVERIFY(f.Open(0, QSize(1000, 700)));
        OverviewWidget *overview = f.window->Overview();
        const QRectF picture = overview->PictureRect();
        QVERIFY(!picture.isEmpty());
        // Column 200 of 256, halfway down.
        const QPointF at(picture.x() + picture.width() * (200.5 / 256), picture.center().y());
        QCOMPARE(overview->CellAt(at).x(), 200);
        QTest::mouseClick(overview, Qt::LeftButton, {}, at.toPoint());
        // The point is at the picture's vertical centre, so row 7 has to be among the view's
        // visible cells after the click.
        QVERIFY(f.View()->VisibleCells().contains(QPoint(200, 7)));
        QCOMPARE(f.Scroll(), f.View()->VisibleCells().topLeft());
        QCOMPARE(overview->VisibleCells(), f.View()->VisibleCells());
    }

    void statusBarNamesTheCellUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("what");
        QTest::newRow("object") << QPoint(0, 0) << QPoint(3, 5) << QStringLiteral("object 1");
        QTest::newRow("enemy") << QPoint(0, 0) << QPoint(12, 10) << QStringLiteral("enemy 1");
        QTest::newRow("empty") << QPoint(0, 0) << QPoint(20, 2) << QStringLiteral("empty");
        QTest::newRow("object 2, scrolled")
            << QPoint(5, 0) << QPoint(12, 6) << QStringLiteral("object 2");
    }
    void statusBarNamesTheCellUnderThePointer()
    {
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, cell);
        QFETCH(QString, what);
        ViewFixture f;
        QVERIFY(f.Open(0, QSize(1000, 700)));
        f.View()->ScrollToCell(scroll);
        // The pointer goes to the pixel of the cell relative to the scroll, so (12, 6) scrolled by
        // (5, 0) is the tile at (7, 6) in the view.
        SendMouse(f.View(), QEvent::MouseMove,
                  TilePixel(cell.x() - scroll.x(), cell.y() - scroll.y()), Qt::NoButton,
                  Qt::NoButton);
        const QString text = f.window->PointerStatus()->text();
        // The page is the column divided by 16, two digits with a leading zero, followed by the
        // column within the page: (20, 2) gives "Page 01, column 4, row 2: ".
        const QString place = QStringLiteral("Page %1, column %2, row %3: ")
                                  .arg(cell.x() / 16, 2, 10, QLatin1Char('0'))
                                  .arg(cell.x() % 16)
                                  .arg(cell.y());
        QVERIFY2(text.startsWith(place + what), qPrintable(text));
        const NameTables &names = f.window->GetEditor().Names();
        // Objects and enemies are also named from the editor's name tables, followed by their
        // two-digit number in brackets.
        if (what == QStringLiteral("object 1"))
            QVERIFY(text.contains(names.ObjectName(0, 1) + QStringLiteral(" (01)")));
        if (what == QStringLiteral("enemy 1"))
            QVERIFY(text.contains(names.EnemyNameTable[1] + QStringLiteral(" (01)")));
        const AreaDocument &doc = f.State().Document;
        // The text ends with the free level and enemy bytes of the open area's document.
        QVERIFY2(text.endsWith(QStringLiteral("Free: %1 level bytes, %2 enemy bytes")
                                   .arg(doc.FreeLevelBytes)
                                   .arg(doc.FreeEnemyBytes)),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestLevelView)
#include "test_level_view.moc"
