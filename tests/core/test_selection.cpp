// Multiple selection: Ctrl+click, the rubber band, group moves by mouse and keys, group deletes,
// and the selection following the sort of a save.

#include "core/area/area_codec.h"
#include "core/area/forms.h"
#include "core/area/property_tables.h"
#include "core/editing/add_delete.h"
#include "core/editing/edit_commands.h"
#include "core/editing/mouse_commands.h"
#include "core/editing/selection.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Built on first use and shared by every press, move and release in this file.
const PropertyTables &Tables()
{
    static const PropertyTables tables = BuildPropertyTables();
    return tables;
}

/** Pixel at the middle of tile (column, row) of the view. */
QPointF Pixel(QPoint tile)
{
    // Tiles are 16 pixels square and the offset lands inside the tile, so tile (4, 5) becomes
    // pixel (71, 88).
    return {16.0 * tile.x() + 7, 16.0 * tile.y() + 8};
}

using Items = std::vector<int>;

/** Three single blocks on row 5 and two enemies far below them. */
EditScene Scene()
{
    // Objects 1 to 3 sit at columns 2, 4 and 9 of row 5, and enemies 1 and 2 at columns 3 and 7 of
    // row 12; the rows of mouseSelects_data are drawn against this layout.
    return MakeEditingState(MakeDocument(false, {Normal(1, 2, 5), Normal(1, 4, 5), Normal(1, 9, 5)},
                                         {{1, 3, 12}, {1, 7, 12}}));
}

/** A press, a move to \a to and a release with the left button. */
void Drag(EditScene &s, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
{
    // One MouseDrag carries the state from press to release; with from equal to to the sequence
    // acts as a click.
    MouseDrag drag;
    PressOnView(s, s.View, Tables(), Pixel(from), modifiers, drag);
    MoveOverView(s, s.View, Tables(), Pixel(to), Qt::LeftButton, drag);
    ReleaseOnView(s, s.View, Tables(), drag);
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestSelection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mouseSelects_data();
    void mouseSelects();
    void draggedGroupKeepsItsShape();
    void keysMoveTheGroupOrNothing_data();
    void keysMoveTheGroupOrNothing();
    void enemyGroupOpensPages();
    void deleteTakesTheGroup();
    void selectionFollowsTheSaveSort();
    void addedEnemyTakesTheKeys();
};

void TestSelection::mouseSelects_data()
{
    QTest::addColumn<Items>("before");  // selected objects before, the first current
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The edit target expected afterwards: 0 for objects, 1 for enemies in these rows.
    QTest::addColumn<int>("target");
    QTest::addColumn<Items>("after");
    QTest::addColumn<int>("current");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // The band from tile (1, 4) to (4, 6) covers columns 1 to 4 of row 5, so it catches objects 1
    // and 2, and the first one caught becomes current.
    QTest::newRow("band over two objects replaces the selection")
        << Items{3} << none << QPoint(1, 4) << QPoint(4, 6) << 0 << Items{1, 2} << 1;
    // With Ctrl the caught objects join object 3, which stays current.
    QTest::newRow("Ctrl band adds to it")
        << Items{3} << ctrl << QPoint(1, 4) << QPoint(4, 6) << 0 << Items{1, 2, 3} << 3;
    // Drawn from (10, 6) back to (4, 4), the band still covers columns 4 to 10, so objects 2 and 3
    // are caught.
    QTest::newRow("band drawn up and left")
        << Items{1} << none << QPoint(10, 6) << QPoint(4, 4) << 0 << Items{2, 3} << 2;
    QTest::newRow("band on empty space selects nothing")
        << Items{1, 2} << none << QPoint(12, 1) << QPoint(14, 2) << 0 << Items{} << 0;
    QTest::newRow("Ctrl band on empty space keeps the selection")
        << Items{1, 2} << ctrl << QPoint(12, 1) << QPoint(14, 2) << 0 << Items{1, 2} << 1;
    // Rows 11 to 13 hold only enemies, so the target flips to enemies and both are selected.
    QTest::newRow("band over enemies only switches to enemies")
        << Items{1} << none << QPoint(2, 11) << QPoint(8, 13) << 1 << Items{1, 2} << 1;
    QTest::newRow("Ctrl+click adds")
        << Items{1} << ctrl << QPoint(9, 5) << QPoint(9, 5) << 0 << Items{1, 3} << 3;
    // Taking out current item 3 hands the current role to the remaining object 1.
    QTest::newRow("Ctrl+click takes out the current item")
        << Items{3, 1} << ctrl << QPoint(9, 5) << QPoint(9, 5) << 0 << Items{1} << 1;
    QTest::newRow("Ctrl+click takes out the last one")
        << Items{2} << ctrl << QPoint(4, 5) << QPoint(4, 5) << 0 << Items{} << 0;
    QTest::newRow("click on an unselected item selects it alone")
        << Items{1, 2} << none << QPoint(9, 5) << QPoint(9, 5) << 0 << Items{3} << 3;
    // The clicked member of the group becomes current without dropping the others.
    QTest::newRow("click on a selected item keeps the group")
        << Items{1, 2} << none << QPoint(4, 5) << QPoint(4, 5) << 0 << Items{1, 2} << 2;
}

void TestSelection::mouseSelects()
{
    QFETCH(Items, before);
    QFETCH(int, modifiers);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, target);
    QFETCH(Items, after);
    QFETCH(int, current);
    EditScene s = Scene();
    // The first entry is made current; an empty list gives current 0.
    SelectItems(s.View, kObjectTarget, before, before.empty() ? 0 : before.front());
    // The copy proves that no row moves an item, clicks included.
    const AreaDocument doc = s.Document;
    Drag(s, from, to, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(s.Document, doc);  // selecting moves nothing
    QCOMPARE(s.View.EditTarget, target);
    QCOMPARE(SelectedItems(s, s.View, target), after);
    QCOMPARE(CurrentItem(s.View, target), current);
}

void TestSelection::draggedGroupKeepsItsShape()
{
    // A block, a special object of kind 5 on page 1 and a block on page 1.
    EditScene s = MakeEditingState(
        MakeDocument(false, {Normal(1, 4, 5), Special(5, 16, 3, 0x1A), Normal(1, 19, 7)}));
    // All three are selected with object 1 current, so the press on object 1 grabs the whole
    // group.
    SelectItems(s.View, kObjectTarget, {1, 2, 3}, 1);
    MouseDrag drag;
    PressOnView(s, s.View, Tables(), Pixel({4, 5}), {}, drag);
    MoveOverView(s, s.View, Tables(), Pixel({8, 6}), Qt::LeftButton, drag);
    // Pressed at (4, 5) and moved to (8, 6), each item shifts by four columns and one row, so
    // block 3 goes from (19, 7) to (23, 8).
    QCOMPARE(s.Document.Objects[1], Normal(1, 8, 6));
    // After the four-column shift the special object's X stays 16 while its row goes from 3 to 4.
    QCOMPARE(s.Document.Objects[2], Special(5, 16, 4, 0x1A));  // still on page 1
    QCOMPARE(s.Document.Objects[3], Normal(1, 23, 8));
    // Offsets are measured from the press point, not from the previous move, so this is thirteen
    // columns past the start and the special's X becomes 32.
    MoveOverView(s, s.View, Tables(), Pixel({17, 6}), Qt::LeftButton, drag);
    QCOMPARE(s.Document.Objects[2], Special(5, 32, 4, 0x1A));  // thirteen columns on: page 2
    // Pulled past the top-left corner the group stops where its first item reaches row 0.
    MoveOverView(s, s.View, Tables(), QPointF(-50, -50), Qt::LeftButton, drag);
    // The whole group is clamped to four columns left and three rows up: object 1 reaches column 0
    // and the special reaches row 0, so the items keep their distances to one another.
    QCOMPARE(s.Document.Objects[1], Normal(1, 0, 2));
    QCOMPARE(s.Document.Objects[2], Special(5, 16, 0, 0x1A));
    QCOMPARE(s.Document.Objects[3], Normal(1, 15, 4));
    ReleaseOnView(s, s.View, Tables(), drag);
    QCOMPARE(SelectedItems(s, s.View, kObjectTarget), (Items{1, 2, 3}));
}

void TestSelection::keysMoveTheGroupOrNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("second");

    // Each row gives the expected positions of object 1 (from (2, 5)) and object 2 (from (4, 14))
    // after one key.
    QTest::newRow("right") << int(ViewCommand::MoveRight) << QPoint(3, 5) << QPoint(5, 14);
    QTest::newRow("up") << int(ViewCommand::MoveUp) << QPoint(2, 4) << QPoint(4, 13);
    // The second block lies on the last row: the group stays as it is.
    QTest::newRow("down is blocked") << int(ViewCommand::MoveDown) << QPoint(2, 5) << QPoint(4, 14);
}

void TestSelection::keysMoveTheGroupOrNothing()
{
    QFETCH(int, command);
    QFETCH(QPoint, first);
    QFETCH(QPoint, second);
    EditScene s =
        MakeEditingState(MakeDocument(false, {Normal(1, 2, 5), Normal(1, 4, 14), Normal(1, 9, 9)}));
    SelectItems(s.View, kObjectTarget, {1, 2}, 1);
    // Even when the group can't move, the command reports a move of two objects, as the "down is
    // blocked" row expects.
    const CommandResult r = RunViewCommand(s, s.View, Tables(), ViewCommand(command));
    QCOMPARE(r.Edit, EditKind::MoveObjects);
    QCOMPARE(EditName(r.Edit, r.EditIndex), QStringLiteral("Move 2 objects"));
    QCOMPARE(s.Document.Objects[1], Normal(1, first.x(), first.y()));
    QCOMPARE(s.Document.Objects[2], Normal(1, second.x(), second.y()));
    QCOMPARE(s.Document.Objects[3], Normal(1, 9, 9));
    // Walking to the next object ends the group.
    RunViewCommand(s, s.View, Tables(), ViewCommand::SelectNext);
    // Object 1 was current, so the next one, object 2, ends up selected alone.
    QCOMPARE(SelectedItems(s, s.View, kObjectTarget), Items{2});
}

void TestSelection::enemyGroupOpensPages()
{
    AreaDocument doc = MakeDocument(false, {}, {{1, 15, 4}, {1, 2, 4}});
    // Enemies exist only on page 0 and one byte is free; the move into page 1 has to use that
    // byte.
    doc.LastEnemyPage = 0;
    doc.FreeEnemyBytes = 1;
    EditScene s = MakeEditingState(doc);
    s.View.EditTarget = kEnemyTarget;
    SelectItems(s.View, kEnemyTarget, {1, 2}, 2);  // the enemy that crosses is not the current one
    // Enemy 1 goes from column 15 to 16, which opens page 1, so the last enemy page grows to 1 and
    // the free byte is used up.
    RunViewCommand(s, s.View, Tables(), ViewCommand::MoveRight);
    QCOMPARE(s.Document.Enemies[1], (AreaEnemy{1, 16, 4}));
    QCOMPARE(s.Document.Enemies[2], (AreaEnemy{1, 3, 4}));
    QCOMPARE(s.Document.LastEnemyPage, 1);
    QCOMPARE(s.Document.FreeEnemyBytes, 0);
}

void TestSelection::deleteTakesTheGroup()
{
    EditScene s = MakeEditingState(MakeDocument(
        false, {Normal(1, 2, 5), Special(5, 16, 3, 0x1A), Normal(3, 9, 5), Normal(4, 10, 5)}));
    s.Document.FreeLevelBytes = 1;
    // Objects 1, 2 and 4 go, with object 2 current; object 3 is the one left.
    SelectItems(s.View, kObjectTarget, {1, 2, 4}, 2);
    QCOMPARE(DeleteStepName(s, s.View), QStringLiteral("Delete 3 objects"));
    QVERIFY(DeleteSelected(s, s.View));
    QCOMPARE(s.Document.ObjectCount(), 1);
    QCOMPARE(s.Document.Objects[1], Normal(3, 9, 5));
    // Starting from 1, the deleted block, special and block give back 2, 3 and 2 bytes, for 8 in
    // all.
    QCOMPARE(s.Document.FreeLevelBytes, 1 + 2 + 3 + 2);
    QCOMPARE(SelectedItems(s, s.View, kObjectTarget), Items{1});

    // DeleteAll empties both selection lists, after which DeleteSelected has nothing to act on and
    // returns false.
    QVERIFY(DeleteAll(s, s.View));
    QVERIFY(SelectedItems(s, s.View, kObjectTarget).empty());
    QVERIFY(SelectedItems(s, s.View, kEnemyTarget).empty());
    QVERIFY(!DeleteSelected(s, s.View));
}

void TestSelection::selectionFollowsTheSaveSort()
{
    // Two equal blocks, a special object the save moves to its page's last row, and an enemy
    // group that the save puts in page order.
    AreaDocument doc = MakeDocument(
        false, {Normal(1, 20, 9), Normal(1, 20, 9), Special(5, 0, 2, 0x1A), Normal(2, 3, 1)},
        {{1, 40, 3}, {2, 5, 3}, {3, 20, 3}});
    EditScene s = MakeEditingState(doc);
    // Object 2 is the second of the two equal blocks and is current; object 3 is the special
    // object.
    SelectItems(s.View, kObjectTarget, {2, 3}, 2);
    SelectItems(s.View, kEnemyTarget, {1, 3}, 1);
    AreaDocument sorted = doc;
    SortIntoStreamOrder(sorted, true);  // as the save writes it and reads it back
    ToEditingForm(sorted);
    // If the sort left the objects in place, following the selection would prove nothing.
    QVERIFY(sorted.Objects != doc.Objects);
    // The view's indices are carried from doc's order to sorted's order before the document itself
    // is swapped.
    FollowSelection(doc, sorted, s.View);
    s.Document = sorted;
    // The second of the equal blocks stays the current item; the special object is found again.
    int rank = 0;
    // Counts the equal blocks that come before the current one; a count of 1 means it is still the
    // second of the pair, not merely a block of the same kind.
    for (int n = 1; n < s.View.SelectedObject; ++n)
        rank += sorted.Objects[std::size_t(n)] == Normal(1, 20, 9);
    QCOMPARE(sorted.Objects[std::size_t(s.View.SelectedObject)], Normal(1, 20, 9));
    QCOMPARE(rank, 1);
    const Items objects = SelectedItems(s, s.View, kObjectTarget);
    QCOMPARE(objects.size(), std::size_t(2));
    QVERIFY(std::any_of(objects.begin(), objects.end(),
                        [&](int n) { return sorted.Objects[std::size_t(n)].IsSpecial; }));
    // The current enemy is still the type-1 enemy at column 40, wherever the sort placed it.
    QCOMPARE(sorted.Enemies[std::size_t(s.View.SelectedEnemy)], (AreaEnemy{1, 40, 3}));
    QCOMPARE(SelectedItems(s, s.View, kEnemyTarget).size(), std::size_t(2));
    // Enemy type 2 was not selected, so no selected index may land on it.
    for (int n : SelectedItems(s, s.View, kEnemyTarget))
        QVERIFY(sorted.Enemies[std::size_t(n)].Type != 2);
}

void TestSelection::addedEnemyTakesTheKeys()
{
    AreaDocument doc = MakeDocument(false, {Normal(1, 2, 5)}, {{1, 3, 12}});
    doc.FreeEnemyBytes = 2;
    EditScene s = MakeEditingState(doc);
    SelectItems(s.View, kEnemyTarget, {1}, 1);
    s.View.EditTarget = kObjectTarget;
    QVERIFY(AddItem(s, s.View, {{PaletteChoice::Kind::Enemy, 0x20}, {6, 7}}).Ok);
    // Adding an enemy makes enemies the edit target and the new enemy, index 2, the sole selection
    // in place of enemy 1.
    QCOMPARE(s.View.EditTarget, kEnemyTarget);
    QCOMPARE(SelectedItems(s, s.View, kEnemyTarget), Items{2});
    // The next key moves only the new enemy, from (6, 7) to (7, 7), and leaves the object alone.
    RunViewCommand(s, s.View, Tables(), ViewCommand::MoveRight);
    QCOMPARE(s.Document.Enemies[2], (AreaEnemy{0x20, 7, 7}));
    QCOMPARE(s.Document.Objects[1], Normal(1, 2, 5));
}

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
