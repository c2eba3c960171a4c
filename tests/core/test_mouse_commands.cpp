// Picking and dragging objects and enemies with the mouse on the level view.

#include "core/area/property_tables.h"
#include "core/editing/mouse_commands.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

constexpr int kDoor = 0x0A;
constexpr int kTwoBricks = 0x31;    // 2 x 1
constexpr int kVineToTop = 0x12;    // 1 x -14: reaches upwards
constexpr int kReachesLeft = 0x14;  // -1 x 2

// The property tables are built once, on first use, and shared by every test.
const PropertyTables &Tables()
{
    static const PropertyTables tables = BuildPropertyTables();
    return tables;
}

/** Pixel at the middle of tile (column, row) of the view. */
QPointF Pixel(int column, int row)
{
    // Tiles are 16 pixels wide. The point lies 7 and 8 pixels into the tile, so Pixel(3, 4) is
    // (55, 72), which divides back to column 3, row 4.
    return {16.0 * column + 7, 16.0 * row + 8};
}

}  // namespace

class TestMouseCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void press_data();
    void press();
    void grabbedItemMovesWithoutAJump_data();
    void grabbedItemMovesWithoutAJump();
    void onlyTheLeftButtonAloneDrags_data();
    void onlyTheLeftButtonAloneDrags();
    void pressOnEmptySpaceKeepsTheGrab();
    void draggedSpecialObjectKeepsItsKind();
    void draggedEnemyFollowsThePageRule();
    void dragTargetNeverGoesNegative();
    void dragsStayOnTheGrid_data();
    void dragsStayOnTheGrid();
};

void TestMouseCommands::press_data()
{
    QTest::addColumn<AreaDocument>("doc");
    QTest::addColumn<bool>("pointersAsObjects");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<QPointF>("pixel");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QPoint>("drag");

    // The enemy and both objects cover tile (3, 4). The expected target 1 means the enemy is
    // picked.
    const AreaDocument overlap =
        MakeDocument(false, {Normal(kTwoBricks, 2, 4), Normal(1, 3, 4)}, {{1, 3, 4}});
    QTest::newRow("an enemy over objects wins")
        << overlap << false << 0 << Pixel(3, 4) << 1 << 1 << QPoint(0, 0);
    // Two bricks at column 2 span columns 2 and 3, so tile (3, 4) hits both objects, and object 2,
    // the later one, is selected.
    const AreaDocument objects = MakeDocument(false, {Normal(kTwoBricks, 2, 4), Normal(1, 3, 4)});
    QTest::newRow("the later of two overlapping objects wins")
        << objects << false << 0 << Pixel(3, 4) << 0 << 2 << QPoint(0, 0);
    // The drag offset is the pressed tile minus the object's position. Pressing the bricks' own
    // tile gives (0, 0).
    QTest::newRow("grab offset from the object's own position")
        << objects << false << 0 << Pixel(2, 4) << 0 << 1 << QPoint(0, 0);
    const AreaDocument scrolled = MakeDocument(false, {Normal(1, 3, 4), Normal(1, 19, 4)});
    // Scrolling by 16 columns makes view column 3 area column 19, where object 2 stands.
    QTest::newRow("scrolled by a page")
        << scrolled << false << 16 << Pixel(3, 4) << 0 << 2 << QPoint(0, 0);
    const AreaDocument vine = MakeDocument(false, {Normal(1, 9, 9), Normal(kVineToTop, 5, 10)});
    // The vine at row 10 reaches up to row 0. Pressing row 0 selects it with offset 0 - 10 = -10
    // rows.
    QTest::newRow("negative height reaches up")
        << vine << false << 0 << Pixel(5, 0) << 0 << 2 << QPoint(0, -10);
    const AreaDocument left = MakeDocument(false, {Normal(1, 9, 9), Normal(kReachesLeft, 6, 3)});
    // The object at (6, 3) reaches one column left, so pressing (5, 4) hits it with offset (-1,
    // 1).
    QTest::newRow("negative width reaches left")
        << left << false << 0 << Pixel(5, 4) << 0 << 2 << QPoint(-1, 1);
    const AreaDocument door = MakeDocument(false, {Normal(kDoor, 5, 5), Normal(kTwoBricks, 8, 3)});
    // With pointers not drawn as objects, the press at (9, 3) leaves object 1 selected with no
    // offset. Drawn as objects, it hits object 2 one column right of its position.
    QTest::newRow("a door pointer is one tile")
        << door << false << 0 << Pixel(9, 3) << 0 << 1 << QPoint(0, 0);
    QTest::newRow("shown as an object it has its size")
        << door << true << 0 << Pixel(9, 3) << 0 << 2 << QPoint(1, 0);
    QTest::newRow("empty space keeps the selection")
        << door << false << 0 << Pixel(12, 12) << 0 << 1 << QPoint(0, 0);
}

void TestMouseCommands::press()
{
    QFETCH(AreaDocument, doc);
    QFETCH(bool, pointersAsObjects);
    QFETCH(int, scrollX);
    QFETCH(QPointF, pixel);
    QFETCH(int, target);
    QFETCH(int, selected);
    QFETCH(QPoint, drag);
    EditScene s = MakeEditingState(doc);
    s.View.Options.ShowPointersAsObjects = pointersAsObjects;
    s.View.ScrollX = scrollX;
    // PressOnView fills offset as an output; a later drag uses it.
    QPoint offset;
    QVERIFY(PressOnView(s, s.View, Tables(), pixel, offset).Redraw);
    QCOMPARE(s.View.EditTarget, target);
    QCOMPARE(target == 0 ? s.View.SelectedObject : s.View.SelectedEnemy, selected);
    QCOMPARE(offset, drag);
    QCOMPARE(s.Document, doc);  // a press never moves anything
}

void TestMouseCommands::grabbedItemMovesWithoutAJump_data()
{
    QTest::addColumn<AreaObject>("object");
    QTest::addColumn<QPoint>("grab");

    // For a vine at (5, 12), grabbing row 1 gives an offset of -11 rows, which the drag must keep.
    QTest::newRow("vine grabbed near its top") << Normal(kVineToTop, 5, 12) << QPoint(5, 1);
    QTest::newRow("vine grabbed at its base") << Normal(kVineToTop, 5, 12) << QPoint(5, 12);
    QTest::newRow("two bricks grabbed at the right") << Normal(kTwoBricks, 5, 7) << QPoint(6, 7);
}

void TestMouseCommands::grabbedItemMovesWithoutAJump()
{
    QFETCH(AreaObject, object);
    QFETCH(QPoint, grab);
    EditScene s = MakeEditingState(MakeDocument(false, {object}));
    QPoint offset;
    PressOnView(s, s.View, Tables(), Pixel(grab.x(), grab.y()), offset);
    // A move to the pressed pixel itself must not shift the object. One tile further down and
    // right must shift it by exactly (1, 1).
    MoveOverView(s, s.View, Tables(), Pixel(grab.x(), grab.y()), Qt::LeftButton, offset);
    QCOMPARE(s.Document.Objects[1], object);
    MoveOverView(s, s.View, Tables(), Pixel(grab.x() + 1, grab.y() + 1), Qt::LeftButton, offset);
    AreaObject moved = object;
    ++moved.X;
    ++moved.Y;
    QCOMPARE(s.Document.Objects[1], moved);
}

void TestMouseCommands::onlyTheLeftButtonAloneDrags_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("moves");
    // Buttons are stored as int for the data column and turned back into Qt::MouseButtons when
    // moving. Only the left button alone moves the object.
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("no button") << int(Qt::NoButton) << false;
}

void TestMouseCommands::onlyTheLeftButtonAloneDrags()
{
    QFETCH(int, buttons);
    QFETCH(bool, moves);
    EditScene s =
        MakeEditingState(MakeDocument(false, {Normal(1, 2, 2), Normal(1, 6, 6)}, {{1, 10, 10}}));
    QPoint offset;
    PressOnView(s, s.View, Tables(), Pixel(6, 6), offset);  // selects like any press
    QCOMPARE(s.View.SelectedObject, 2);
    const CommandResult r =
        MoveOverView(s, s.View, Tables(), Pixel(8, 3), Qt::MouseButtons(buttons), offset);
    QVERIFY(r.Redraw);  // every movement redraws
    QCOMPARE(s.Document.Objects[2], moves ? Normal(1, 8, 3) : Normal(1, 6, 6));
}

void TestMouseCommands::pressOnEmptySpaceKeepsTheGrab()
{
    EditScene s =
        MakeEditingState(MakeDocument(false, {Normal(kTwoBricks, 2, 2), Normal(1, 9, 9)}));
    QPoint offset;
    // The grab at column 3 on bricks at column 2 gives offset (1, 0). The press on empty space
    // keeps both the selection and that offset, so the move to (7, 5) places the bricks at (6, 5).
    PressOnView(s, s.View, Tables(), Pixel(3, 2),
                offset);  // grabs object 1 one tile right of its position
    PressOnView(s, s.View, Tables(), Pixel(12, 12), offset);
    QCOMPARE(s.View.SelectedObject, 1);
    QCOMPARE(offset, QPoint(1, 0));
    MoveOverView(s, s.View, Tables(), Pixel(7, 5), Qt::LeftButton, offset);
    QCOMPARE(s.Document.Objects[1], Normal(kTwoBricks, 6, 5));
}

void TestMouseCommands::draggedSpecialObjectKeepsItsKind()
{
    EditScene s = MakeEditingState(MakeDocument(false, {Special(5, 16, 4, 0x1A)}));
    // The object is selected directly, with no press and a zero offset.
    s.View.SelectedObject = 1;
    const QPoint offset(0, 0);
    MoveOverView(s, s.View, Tables(), Pixel(13, 6), Qt::LeftButton, offset);
    // A special object's column snaps to the start of its page: column 13 is on page 0, giving 0.
    // With scroll 30, column 33 is page 2 (33 / 16), giving 32. The row follows the mouse.
    QCOMPARE(s.Document.Objects[1], Special(5, 0, 6, 0x1A));
    s.View.ScrollX = 30;
    MoveOverView(s, s.View, Tables(), Pixel(3, 2), Qt::LeftButton, offset);  // column 33: page 2
    QCOMPARE(s.Document.Objects[1], Special(5, 32, 2, 0x1A));

    EditScene v = MakeEditingState(MakeDocument(true, {Special(3, 0, 40)}));
    // A scroll of 30 plus view row 2 gives row 32. The mouse's column 9 is ignored, so X stays 0.
    v.View.ScrollY = 30;
    MoveOverView(v, v.View, Tables(), Pixel(9, 2), Qt::LeftButton, offset);
    QCOMPARE(v.Document.Objects[1],
             Special(3, 0, 32));  // a vertical area's special moves in rows only
}

void TestMouseCommands::draggedEnemyFollowsThePageRule()
{
    AreaDocument doc = MakeDocument(false, {}, {{1, 4, 4}});
    // The enemy starts on page 0, which is the last enemy page, and one enemy byte is free.
    doc.LastEnemyPage = 0;
    doc.FreeEnemyBytes = 1;
    EditScene s = MakeEditingState(doc);
    QPoint offset;
    PressOnView(s, s.View, Tables(), Pixel(4, 4), offset);
    QCOMPARE(s.View.EditTarget, 1);
    s.View.ScrollX = 30;
    MoveOverView(s, s.View, Tables(), Pixel(10, 4), Qt::LeftButton,
                 offset);  // column 40: two pages on
    // The target column 30 + 10 = 40 is on page 2, but the enemy is held at 31, the last column of
    // page 1. LastEnemyPage becomes 1 and the free byte is used up.
    QCOMPARE(s.Document.Enemies[1], (AreaEnemy{1, 31, 4}));
    QCOMPARE(s.Document.LastEnemyPage, 1);
    QCOMPARE(s.Document.FreeEnemyBytes, 0);
}

void TestMouseCommands::dragTargetNeverGoesNegative()
{
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(kTwoBricks, 2, 2)}));
    QPoint offset;
    PressOnView(s, s.View, Tables(), Pixel(3, 2), offset);
    // The pixel (-40, -3), less the grab offset (1, 0), lies left of and above the area. The
    // object is held at (0, 0).
    MoveOverView(s, s.View, Tables(), QPointF(-40, -3), Qt::LeftButton, offset);
    QCOMPARE(s.Document.Objects[1], Normal(kTwoBricks, 0, 0));
}

void TestMouseCommands::dragsStayOnTheGrid_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("enemy");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("tile");  // the view's tile under the mouse
    QTest::addColumn<QPoint>("expected");

    // The view shows 17 rows and columns: the band right and below lies past a page.
    QTest::newRow("h object to the bottom row stays on row 14")
        << false << false << QPoint(0, 0) << QPoint(5, 16) << QPoint(5, 14);
    QTest::newRow("h object to row 15 stays on its page")
        << false << false << QPoint(0, 0) << QPoint(5, 15) << QPoint(5, 14);
    QTest::newRow("h enemy to the bottom row stays on row 15")
        << false << true << QPoint(0, 0) << QPoint(5, 16) << QPoint(5, 15);
    QTest::newRow("h object past column 255")
        << false << false << QPoint(240, 0) << QPoint(16, 3) << QPoint(255, 3);
    QTest::newRow("v object to column 16 stays on column 15")
        << true << false << QPoint(0, 0) << QPoint(16, 5) << QPoint(15, 5);
    QTest::newRow("v enemy to column 16 stays on column 15")
        << true << true << QPoint(0, 0) << QPoint(16, 5) << QPoint(15, 5);
    QTest::newRow("v object past row 255")
        << true << false << QPoint(0, 241) << QPoint(3, 16) << QPoint(3, 255);
}

void TestMouseCommands::dragsStayOnTheGrid()
{
    QFETCH(bool, vertical);
    QFETCH(bool, enemy);
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, tile);
    QFETCH(QPoint, expected);
    AreaDocument doc = MakeDocument(vertical, {Normal(1, 2, 2)}, {{1, 3, 3}});
    doc.FreeEnemyBytes = 0;
    EditScene s = MakeEditingState(doc);
    // There is no press here: EditTarget 0 drags object 1, 1 drags enemy 1, and the offset is
    // zero.
    s.View.EditTarget = enemy ? 1 : 0;
    s.View.ScrollX = scroll.x();
    s.View.ScrollY = scroll.y();
    MoveOverView(s, s.View, Tables(), Pixel(tile.x(), tile.y()), Qt::LeftButton, QPoint(0, 0));
    const QPoint at = enemy ? QPoint(s.Document.Enemies[1].X, s.Document.Enemies[1].Y)
                            : QPoint(s.Document.Objects[1].X, s.Document.Objects[1].Y);
    QCOMPARE(at, expected);
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestMouseCommands)
#include "test_mouse_commands.moc"
