// Copied objects and enemies as the area file's JSON, and pasting them back: where they land,
// what the budget allows, and clipboard text of any other kind.

#include "core/editing/clipboard_items.h"
#include "core/editing/selection.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

#include <optional>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

using Items = std::vector<int>;
using Objects = std::vector<AreaObject>;
using Enemies = std::vector<AreaEnemy>;
using Cell = std::optional<QPoint>;

/** Three objects (a special one among them) and two enemies in a horizontal area. */
EditScene Source()
{
    // The normal objects sit at (18, 6) and (21, 4) and the enemies at (20, 8) and (23, 5), so the
    // enemies' top-left is (20, 5).
    EditScene s = MakeEditingState(
        MakeDocument(false, {Normal(0x31, 18, 6), Special(5, 16, 9, 0x1A, 0x02), Normal(7, 21, 4)},
                     {{0x10, 20, 8}, {0x11, 23, 5}}));
    return s;
}

/** An empty area of the given direction with room for a few items. */
EditScene Target(bool vertical, int freeLevel = 20, int freeEnemy = 20, int lastPage = 0)
{
    // The target holds one object and one enemy of its own, and its free byte counts and last
    // enemy page come from the arguments, so each test sets its own budget.
    EditScene s = MakeEditingState(MakeDocument(vertical, {Normal(2, 1, 1)}, {{3, 1, 1}}));
    s.Document.FreeLevelBytes = freeLevel;
    s.Document.FreeEnemyBytes = freeEnemy;
    s.Document.LastEnemyPage = lastPage;
    return s;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<reshaper::AreaObject>)
Q_DECLARE_METATYPE(std::vector<reshaper::AreaEnemy>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestClipboardItems : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyAndPaste_data();
    void copyAndPaste();
    void enemiesOpenTheirPages();
    void budgetRefusesAndChangesNothing_data();
    void budgetRefusesAndChangesNothing();
    void otherTextIsRefused_data();
    void otherTextIsRefused();
    void nothingSelectedCopiesNothing();
};

void TestClipboardItems::copyAndPaste_data()
{
    // Normal objects move by the pasting cell minus the group's top-left: in the first row (40, 2)
    // - (16, 4) = (+24, -2), so (18, 6) lands at (42, 4) and (21, 4) at (45, 2).
    QTest::addColumn<Items>("selected");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<Cell>("cell");
    QTest::addColumn<Objects>("pasted");  // objects 2.. of the target after the paste

    // The group's top-left is column 16 (the special object's page), row 4.
    QTest::newRow("at the pointer cell")
        << Items{1, 2, 3} << false << Cell(QPoint(40, 2))
        << Objects{Normal(0x31, 42, 4), Special(5, 32, 7, 0x1A, 0x02), Normal(7, 45, 2)};
    QTest::newRow("pointer off the view: one cell right")
        << Items{1, 3} << false << Cell() << Objects{Normal(0x31, 19, 6), Normal(7, 22, 4)};
    QTest::newRow("rows past the page stay on the grid")
        << Items{1, 3} << false << Cell(QPoint(0, 13))
        << Objects{Normal(0x31, 0, 14), Normal(7, 3, 13)};
    QTest::newRow("into a vertical area")
        << Items{1, 2} << true << Cell(QPoint(3, 30))
        << Objects{Normal(0x31, 5, 30), Special(5, 0, 33, 0x1A, 0x02)};
}

void TestClipboardItems::copyAndPaste()
{
    QFETCH(Items, selected);
    QFETCH(bool, vertical);
    QFETCH(Cell, cell);
    QFETCH(Objects, pasted);
    EditScene from = Source();
    SelectItems(from.View, kObjectTarget, selected, selected.front());
    const QByteArray json = CopiedItemsJson(from, from.View);
    ClipboardItems items;
    const Outcome read = ReadCopiedItems(json, items);
    QVERIFY2(read.Ok, qPrintable(read.Message));

    EditScene to = Target(vertical);
    // The target starts on the enemy layer, so the check below shows the paste switching it to the
    // object layer.
    to.View.EditTarget = kEnemyTarget;
    // The expected byte use is the sum of the pasted objects' record lengths, which must come off
    // FreeLevelBytes.
    int bytes = 0;
    for (const AreaObject &o : pasted)
        bytes += o.RecordLength();
    QVERIFY(PasteItems(to, to.View, items, cell).Ok);
    QCOMPARE(to.Document.ObjectCount(), 1 + int(pasted.size()));
    // Pasted objects go before the first object of their layer, in their order.
    Objects got(to.Document.Objects.begin() + 1, to.Document.Objects.end() - 1);
    QCOMPARE(got, pasted);
    QCOMPARE(to.Document.Objects.back(), Normal(2, 1, 1));
    QCOMPARE(to.Document.FreeLevelBytes, 20 - bytes);
    QCOMPARE(to.View.EditTarget, kObjectTarget);
    Items expected;
    for (int n = 1; n <= int(pasted.size()); ++n)
        expected.push_back(n);
    // The selection becomes exactly the pasted items, numbered 1..n.
    QCOMPARE(SelectedItems(to, to.View, kObjectTarget), expected);
}

void TestClipboardItems::enemiesOpenTheirPages()
{
    EditScene from = Source();
    from.View.EditTarget = kEnemyTarget;
    SelectItems(from.View, kEnemyTarget, {1, 2}, 1);
    ClipboardItems items;
    QVERIFY(ReadCopiedItems(CopiedItemsJson(from, from.View), items).Ok);
    QCOMPARE(items.Target, kEnemyTarget);
    EditScene to = Target(false, 20, 7, 0);
    // Top-left (20, 5) goes to (30, 2): the enemies land on page 2, which opens two pages.
    QVERIFY(PasteItems(to, to.View, items, QPoint(30, 2)).Ok);
    // Pasted enemies come after the target's own enemy, unlike objects; moving the top-left (20,
    // 5) to (30, 2) shifts both by (+10, -3).
    QCOMPARE(to.Document.Enemies, (Enemies{{}, {3, 1, 1}, {0x10, 30, 5}, {0x11, 33, 2}}));
    QCOMPARE(to.Document.LastEnemyPage, 2);
    // Four bytes go to the two enemies and one byte to each of the two pages opened.
    QCOMPARE(to.Document.FreeEnemyBytes, 7 - 4 - 2);
    QCOMPARE(SelectedItems(to, to.View, kEnemyTarget), (Items{2, 3}));
}

void TestClipboardItems::budgetRefusesAndChangesNothing_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("freeLevel");
    QTest::addColumn<int>("freeEnemy");
    QTest::addColumn<QString>("message");

    // The three objects take 2 + 3 + 2 bytes; the two enemies 4 bytes and one page.
    QTest::newRow("objects one byte short")
        << kObjectTarget << 6 << 20 << QStringLiteral("Not enough free space to add object!");
    QTest::newRow("enemies short of the page they open")
        << kEnemyTarget << 20 << 4 << QStringLiteral("Not enough free space!");
}

void TestClipboardItems::budgetRefusesAndChangesNothing()
{
    QFETCH(int, target);
    QFETCH(int, freeLevel);
    QFETCH(int, freeEnemy);
    QFETCH(QString, message);
    EditScene from = Source();
    from.View.EditTarget = target;
    SelectItems(from.View, target, target == kObjectTarget ? Items{1, 2, 3} : Items{1, 2}, 1);
    ClipboardItems items;
    QVERIFY(ReadCopiedItems(CopiedItemsJson(from, from.View), items).Ok);
    EditScene to = Target(false, freeLevel, freeEnemy, 0);
    // A copy of the whole scene is kept, so a refused paste can be checked to change neither
    // document nor view.
    const EditScene before = to;
    const Outcome pasted = PasteItems(to, to.View, items, QPoint(16, 3));
    QVERIFY(!pasted.Ok);
    QCOMPARE(pasted.Message, message);
    QCOMPARE(to.Document, before.Document);
    QCOMPARE(to.View, before.View);
}

void TestClipboardItems::otherTextIsRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");

    // Each row is text the reader must refuse, and why is the part of the reason the message must
    // hold after its common opening.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("it is empty");
    QTest::newRow("prose") << QByteArray("two goombas") << QStringLiteral("line 1");
    QTest::newRow("an area file without items")
        << QByteArray(R"({"header": [1, 0, 0, 0], "objects": [], "enemies": []})")
        << QStringLiteral("\"items\" must be");
    QTest::newRow("no origin")
        << QByteArray(R"({"header": [1, 0, 0, 0], "objects": [{"type": 1, "x": 2, "y": 3}],
                         "enemies": [], "items": "objects"})")
        << QStringLiteral("\"origin\" needs");
    // An object x of 16 is out of range, and the message must name the field by its path in the
    // file.
    QTest::newRow("an object out of range")
        << QByteArray(R"({"header": [1, 0, 0, 0], "objects": [{"type": 1, "x": 16, "y": 3}],
                         "enemies": [], "items": "objects", "origin": {"x": 0, "y": 0}})")
        << QStringLiteral("objects[0].x");
    QTest::newRow("no objects listed")
        << QByteArray(R"({"header": [1, 0, 0, 0], "objects": [], "enemies": [{"type": 1,
                         "x": 2, "y": 3}], "items": "objects", "origin": {"x": 0, "y": 0}})")
        << QStringLiteral("it lists no objects");
}

void TestClipboardItems::otherTextIsRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    ClipboardItems items;
    // Origin is preset to (7, 7), so the last check shows that a refused read leaves the items
    // untouched.
    items.Origin = QPoint(7, 7);
    const Outcome read = ReadCopiedItems(text, items);
    QVERIFY(!read.Ok);
    QVERIFY2(read.Message.startsWith(
                 QStringLiteral("The clipboard holds no objects or enemies copied in the editor")),
             qPrintable(read.Message));
    QVERIFY2(read.Message.contains(why), qPrintable(read.Message));
    QCOMPARE(items.Origin, QPoint(7, 7));
}

void TestClipboardItems::nothingSelectedCopiesNothing()
{
    EditScene s = Source();
    // Selecting only item 0 leaves no item to copy, so the JSON comes out empty.
    SelectOnly(s.View, kObjectTarget, 0);
    QVERIFY(CopiedItemsJson(s, s.View).isEmpty());
}

QTEST_MAIN(TestClipboardItems)
#include "test_clipboard_items.moc"
