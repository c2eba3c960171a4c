// Adding and deleting objects and enemies: the boxes' numbers, the byte budget, the insertion
// place, enemy page charges and what deleting gives back.

#include "core/area/property_tables.h"
#include "core/editing/add_delete.h"
#include "core/editing/name_tables.h"
#include "core/editing/status_text.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** The request the "Add objects" dialog makes of its boxes: a category and four numbers. */
AddRequest Request(int category, const QString &x = QStringLiteral("0"),
                   const QString &y = QStringLiteral("0"), const QString &z = QStringLiteral("0"),
                   const QString &type = QStringLiteral("0"))
{
    // Tests adding and deleting objects and enemies on an in-memory area document. The helpers
    // build the same AddRequest the add dialog makes from its text boxes, so parsing with
    // ReadBoxNumber and TypeFromBox is checked together with the placement rules. Each test makes
    // an EditScene with MakeDocument and MakeEditingState, sets the free level or enemy byte
    // counts itself, calls AddItem, AddEnemy, DeleteSelected or DeleteAll, and checks the lists,
    // the free byte counts, the last enemy page, and the view's selection and edit target.
    // Refusals must leave document and view equal to copies taken before the call. In these
    // documents index 0 of each list holds a default entry, real items count from 1, and selection
    // 0 means none.
    AddRequest r;
    // Only a normal object reads the type box; a special object takes the category itself as its
    // code and ignores the type text.
    r.What = category == kNormalObjectCategory
                 ? PaletteChoice{PaletteChoice::Kind::Object, TypeFromBox(type)}
                 : PaletteChoice{PaletteChoice::Kind::SpecialObject, category};
    // Position and layer go through the same box reading, so "4.6" becomes 5 and "-3" becomes -3
    // before the add clamps them.
    r.Cell = QPoint(ReadBoxNumber(x), ReadBoxNumber(y));
    r.Layer = ReadBoxNumber(z);
    return r;
}

AreaObject WithLayer(AreaObject o, int layer)
{
    o.Layer = layer;
    return o;
}

}  // namespace

class TestAddDelete : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxNumbers_data();
    void boxNumbers();
    void typeFromBox_data();
    void typeFromBox();
    void objectBudget_data();
    void objectBudget();
    void insertionPlaceByLayer_data();
    void insertionPlaceByLayer();
    void positionsOfNewObjects_data();
    void positionsOfNewObjects();
    void pointerObjectShowsTwoParameters();
    void enemyPageCharges_data();
    void enemyPageCharges();
    void fullListsRefuse();
    void deleteGivesBytesBack_data();
    void deleteGivesBytesBack();
    void deleteWithNothingSelectedChangesNothing();
    void deleteAll_data();
    void deleteAll();
    void hexTypeCodes_data();
    void hexTypeCodes();
    void addAtCell_data();
    void addAtCell();
    void addAtCellRefusals_data();
    void addAtCellRefusals();
};

void TestAddDelete::boxNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QStringLiteral("37") << 37;
    QTest::newRow("blanks before") << QStringLiteral("  12") << 12;
    // Reading stops at the first character that cannot continue a number, which is also why "0x1F"
    // reads as just the leading 0.
    QTest::newRow("text after the number") << QStringLiteral("12abc") << 12;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("negative") << QStringLiteral("-5") << -5;
    QTest::newRow("plus sign") << QStringLiteral("+7") << 7;
    // Decimals round half away from zero: 2.4 gives 2, 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow("rounds down") << QStringLiteral("2.4") << 2;
    QTest::newRow("half rounds away from zero") << QStringLiteral("2.5") << 3;
    QTest::newRow("negative half") << QStringLiteral("-2.5") << -3;
    QTest::newRow("hexadecimal is not read") << QStringLiteral("0x1F") << 0;
    QTest::newRow("huge stops at a billion") << QStringLiteral("99999999999999") << 1000000000;
}

void TestAddDelete::boxNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(ReadBoxNumber(text), value);
}

void TestAddDelete::typeFromBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    // The size of the number is kept modulo 256 and the sign is dropped: 300 - 256 = 44 = 0x2C, -5
    // gives 5, and -300 also gives 0x2C.
    QTest::newRow("300 gives 2C") << QStringLiteral("300") << 0x2C;
    QTest::newRow("-5 gives 05") << QStringLiteral("-5") << 0x05;
    QTest::newRow("abc gives 00") << QStringLiteral("abc") << 0x00;
    QTest::newRow("255 stays") << QStringLiteral("255") << 0xFF;
    QTest::newRow("256 gives 00") << QStringLiteral("256") << 0x00;
    QTest::newRow("-300 gives 2C") << QStringLiteral("-300") << 0x2C;
}

void TestAddDelete::typeFromBox()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QCOMPARE(TypeFromBox(text), type);
    // The type reaches the new object.
    EditScene s = MakeEditingState(MakeDocument(false, {}));
    // Exactly the 2 bytes a normal object costs, so the add can succeed for every row.
    s.Document.FreeLevelBytes = 2;
    QVERIFY(AddItem(s, s.View, Request(kNormalObjectCategory, {}, {}, {}, text)).Ok);
    // The list held only the default entry, so the new object lands at index 1.
    QCOMPARE(s.Document.Objects[1].Type, type);
}

void TestAddDelete::objectBudget_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("freeAfter");

    // Costs shown by the rows: normal 2 bytes; special kinds 0 and 6 take 2, kinds 2, 3 and 4 take
    // 1, kind 5 takes 3, and kind 1 needs more than 1.
    QTest::newRow("normal: exactly 2 free, 0 left") << kNormalObjectCategory << 2 << true << 0;
    QTest::newRow("normal: 1 free, refused") << kNormalObjectCategory << 1 << false << 1;
    QTest::newRow("kind 0: 2 bytes") << 0 << 2 << true << 0;
    QTest::newRow("kind 1: 1 free, refused") << 1 << 1 << false << 1;
    QTest::newRow("kind 2: 0 free, refused") << 2 << 0 << false << 0;
    QTest::newRow("kind 2: 1 free, 0 left") << 2 << 1 << true << 0;
    QTest::newRow("kind 3: 1 byte") << 3 << 5 << true << 4;
    QTest::newRow("kind 4: 1 byte") << 4 << 1 << true << 0;
    QTest::newRow("kind 5: 3 bytes") << 5 << 3 << true << 0;
    QTest::newRow("kind 5: 2 free, refused") << 5 << 2 << false << 2;
    QTest::newRow("kind 6: 2 bytes") << 6 << 10 << true << 8;
}

void TestAddDelete::objectBudget()
{
    QFETCH(int, category);
    QFETCH(int, freeBytes);
    QFETCH(bool, added);
    QFETCH(int, freeAfter);
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 2, 3)}));
    s.Document.FreeLevelBytes = freeBytes;
    const EditScene before = s;
    const Outcome outcome = AddItem(s, s.View, Request(category));
    QCOMPARE(outcome.Ok, added);
    QCOMPARE(s.Document.FreeLevelBytes, freeAfter);
    if (!added) {
        // A refusal leaves the free count, the document and the view exactly as they were.
        QCOMPARE(outcome.Message, QStringLiteral("Not enough free space to add object!"));
        QVERIFY(s.Document == before.Document);
        QVERIFY(s.View == before.View);
        return;
    }
    QCOMPARE(s.Document.ObjectCount(), 2);
    const AreaObject &o = s.Document.Objects[std::size_t(s.View.SelectedObject)];
    QCOMPARE(o.IsSpecial, category != kNormalObjectCategory);
    // The bytes taken equal the new record's length, tying the budget to the record size.
    QCOMPARE(o.RecordLength(), freeBytes - freeAfter);
}

void TestAddDelete::insertionPlaceByLayer_data()
{
    QTest::addColumn<QString>("z");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("layer");
    // Objects with layers 0, 0, 1, 1.
    QTest::newRow("Z 0 goes first") << QStringLiteral("0") << 1 << 0;
    QTest::newRow("Z 1 goes before the first of layer 1") << QStringLiteral("1") << 3 << 1;
    // With no object of layer 2 or more, it goes after all four, at 5, and keeps its layer of 2.
    QTest::newRow("Z 2 goes last, keeping layer 2") << QStringLiteral("2") << 5 << 2;
    QTest::newRow("negative Z is layer 0") << QStringLiteral("-3") << 1 << 0;
}

void TestAddDelete::insertionPlaceByLayer()
{
    QFETCH(QString, z);
    QFETCH(int, place);
    QFETCH(int, layer);
    EditScene s = MakeEditingState(
        MakeDocument(false, {WithLayer(Normal(1, 1, 1), 0), WithLayer(Normal(2, 2, 2), 0),
                             WithLayer(Normal(3, 3, 3), 1), WithLayer(Normal(4, 4, 4), 1)}));
    // Enough bytes that the budget never decides these rows.
    s.Document.FreeLevelBytes = 10;
    QVERIFY(AddItem(s, s.View,
                    Request(kNormalObjectCategory, QStringLiteral("9"), QStringLiteral("9"), z,
                            QStringLiteral("99")))
                .Ok);
    QCOMPARE(s.Document.ObjectCount(), 5);
    QCOMPARE(s.View.SelectedObject, place);
    QCOMPARE(s.Document.Objects[std::size_t(place)].Type, 99);
    QCOMPARE(s.Document.Objects[std::size_t(place)].Layer, layer);
    // Index 0 keeps its default entry whatever the insertion place.
    QCOMPARE(s.Document.Objects[0], AreaObject());
}

void TestAddDelete::positionsOfNewObjects_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("expectedX");
    QTest::addColumn<int>("expectedY");

    QTest::newRow("normal at the boxes' position")
        << false << kNormalObjectCategory << QStringLiteral("37") << QStringLiteral("4") << 37 << 4;
    // A horizontal special object's X is its page start plus its kind: 37 lies on page 2 (columns
    // 32 to 47), so X = 32 + 3 = 35.
    QTest::newRow("special type 3 at X 37: page 2, kind 3")
        << false << 3 << QStringLiteral("37") << QStringLiteral("4") << 35 << 4;
    QTest::newRow("vertical special: X is the kind")
        << true << 5 << QStringLiteral("9") << QStringLiteral("40") << 5 << 40;
    QTest::newRow("negative positions become 0")
        << false << kNormalObjectCategory << QStringLiteral("-4") << QStringLiteral("-1") << 0 << 0;
    // Horizontal areas clamp X to 0..255 and Y to 0..14; vertical areas clamp X to 0..15 and Y to
    // 0..255, as the 300 to 255 row shows.
    QTest::newRow("horizontal: row past 14 stays on the last row")
        << false << kNormalObjectCategory << QStringLiteral("3") << QStringLiteral("20") << 3 << 14;
    QTest::newRow("horizontal: column past 255 stays on the last")
        << false << kNormalObjectCategory << QStringLiteral("900") << QStringLiteral("2") << 255
        << 2;
    QTest::newRow("vertical: column past 15 stays on the last")
        << true << kNormalObjectCategory << QStringLiteral("40") << QStringLiteral("300") << 15
        << 255;
    QTest::newRow("decimal, rounded") << false << kNormalObjectCategory << QStringLiteral("4.6")
                                      << QStringLiteral("2.2") << 5 << 2;
}

void TestAddDelete::positionsOfNewObjects()
{
    QFETCH(bool, vertical);
    QFETCH(int, category);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, expectedX);
    QFETCH(int, expectedY);
    EditScene s = MakeEditingState(MakeDocument(vertical, {}));
    // 3 bytes covers the costliest object, the kind 5 special, so only placement is tested.
    s.Document.FreeLevelBytes = 3;
    QVERIFY(AddItem(s, s.View, Request(category, x, y)).Ok);
    const AreaObject &o = s.Document.Objects[1];
    QCOMPARE(o.X, expectedX);
    QCOMPARE(o.Y, expectedY);
    // A special object reports its category as its kind and always takes the shared special type
    // code.
    if (category != kNormalObjectCategory) {
        QCOMPARE(o.SpecialKind(), category);
        QCOMPARE(o.Type, kSpecialTypeCode);
    }
}

void TestAddDelete::pointerObjectShowsTwoParameters()
{
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 2, 3)}));
    s.Document.FreeLevelBytes = 3;
    // X 16 is on page 1, so by the page-plus-kind rule X = 16 + 5 = 21, shown in the status text
    // in hexadecimal as 15.
    QVERIFY(AddItem(s, s.View, Request(5, QStringLiteral("16"), QStringLiteral("6"))).Ok);
    // The kind 5 special object takes all 3 free bytes.
    QCOMPARE(s.Document.FreeLevelBytes, 0);
    const StatusTexts texts = MakeStatusTexts(s, s.View, BuildPropertyTables(), BuildNameTables());
    QCOMPARE(texts.ObjectType, QStringLiteral("Parameters: 00 00"));
    QCOMPARE(texts.ObjectPosition, QStringLiteral("X:15   Y:06   Z:00"));
}

void TestAddDelete::enemyPageCharges_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("freeAfter");
    QTest::addColumn<int>("lastPageAfter");

    // The page comes from the scroll, 16 columns a page: 64 / 16 = 4; moving the last page from 1
    // to 4 opens pages 2, 3 and 4 at 1 byte each, so 2 + 3 = 5 bytes.
    QTest::newRow("page 4 from last page 1 needs 2 + 3") << false << 64 << 1 << 5 << true << 0 << 4;
    QTest::newRow("page 4 from last page 1 with 4 free: refused")
        << false << 64 << 1 << 4 << false << 4 << 1;
    // Scroll 20 is page 1, already within the last page of 3, so only the enemy's 2 bytes are
    // taken.
    QTest::newRow("within the pages: 2 bytes") << false << 20 << 3 << 2 << true << 0 << 3;
    QTest::newRow("within the pages with 1 free: refused")
        << false << 20 << 3 << 1 << false << 1 << 3;
    // A last page of -1 means no page yet; page 0 costs 1 byte to open, so 3 in all.
    QTest::newRow("a region without pages opens page 0") << false << 0 << -1 << 3 << true << 0 << 0;
    // Vertical areas take the page from ScrollY: 40 / 16 = 2, two pages opened from page 0, 2 + 2
    // = 4 bytes, leaving 9 - 4 = 5.
    QTest::newRow("vertical: page of ScrollY") << true << 40 << 0 << 9 << true << 5 << 2;
}

void TestAddDelete::enemyPageCharges()
{
    QFETCH(bool, vertical);
    QFETCH(int, scroll);
    QFETCH(int, lastPage);
    QFETCH(int, freeBytes);
    QFETCH(bool, added);
    QFETCH(int, freeAfter);
    QFETCH(int, lastPageAfter);
    EditScene s = MakeEditingState(MakeDocument(vertical, {Normal(1, 2, 3)}, {{3, 1, 1}}));
    s.Document.LastEnemyPage = lastPage;
    s.Document.FreeEnemyBytes = freeBytes;
    (vertical ? s.View.ScrollY : s.View.ScrollX) = scroll;
    // Edit target 0 is objects, so the test can show that a successful add switches it to enemies.
    s.View.EditTarget = 0;
    const AreaDocument before = s.Document;
    const Outcome outcome = AddEnemy(s, s.View);
    QCOMPARE(outcome.Ok, added);
    QCOMPARE(s.Document.FreeEnemyBytes, freeAfter);
    QCOMPARE(s.Document.LastEnemyPage, lastPageAfter);
    // An added enemy takes the keys; a refusal leaves the mode alone.
    QCOMPARE(s.View.EditTarget, added ? 1 : 0);
    if (!added) {
        QCOMPARE(outcome.Message, QStringLiteral("Not enough free space!"));
        QVERIFY(s.Document == before);
        QCOMPARE(s.View.SelectedEnemy, 1);
        return;
    }
    QCOMPARE(s.Document.EnemyCount(), 2);
    QCOMPARE(s.View.SelectedEnemy, 2);
    // The new enemy has type 1 and sits at the view's scroll position, after the existing enemy.
    const AreaEnemy expected{1, s.View.ScrollX, s.View.ScrollY};
    QCOMPARE(s.Document.Enemies[2], expected);
}

void TestAddDelete::fullListsRefuse()
{
    EditScene s = MakeEditingState(MakeDocument(false, {}));
    // One default entry plus kMaxEntries items is a full list; plenty of free bytes cannot
    // override that.
    s.Document.Objects.resize(kMaxEntries + 1);
    s.Document.Enemies.resize(kMaxEntries + 1);
    s.Document.FreeLevelBytes = 100;
    s.Document.FreeEnemyBytes = 100;
    const AreaDocument before = s.Document;
    QVERIFY(!AddItem(s, s.View, Request(kNormalObjectCategory)).Ok);
    QVERIFY(!AddEnemy(s, s.View).Ok);
    QVERIFY(s.Document == before);
}

void TestAddDelete::deleteGivesBytesBack_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("levelBack");
    QTest::addColumn<int>("enemyBack");
    QTest::addColumn<int>("selectedAfter");
    // Objects: normal, special kind 5, special kind 2; enemies: two.
    QTest::newRow("normal object: 2 bytes") << 0 << 1 << 2 << 0 << 1;
    QTest::newRow("pointer object: 3 bytes") << 0 << 2 << 3 << 0 << 2;
    // Deleting the last item moves the selection to the one before it; otherwise the selection
    // keeps its index, which now holds the next item.
    QTest::newRow("last object: 1 byte, selection follows") << 0 << 3 << 1 << 0 << 2;
    // Enemy pages are never given back, so the last enemy page stays as it was.
    QTest::newRow("enemy: 2 bytes, pages stay") << 1 << 1 << 0 << 2 << 1;
    QTest::newRow("last enemy: selection follows") << 1 << 2 << 0 << 2 << 1;
}

void TestAddDelete::deleteGivesBytesBack()
{
    QFETCH(int, target);
    QFETCH(int, selected);
    QFETCH(int, levelBack);
    QFETCH(int, enemyBack);
    QFETCH(int, selectedAfter);
    EditScene s = MakeEditingState(
        MakeDocument(false, {Normal(1, 2, 3), Special(5, 0, 4, 1, 2), Special(2, 0, 5)},
                     {{1, 3, 3}, {2, 40, 3}}));
    s.Document.FreeLevelBytes = 1;
    s.Document.FreeEnemyBytes = 1;
    s.View.EditTarget = target;
    (target == 0 ? s.View.SelectedObject : s.View.SelectedEnemy) = selected;
    const AreaDocument before = s.Document;
    QVERIFY(DeleteSelected(s, s.View));
    QCOMPARE(s.Document.FreeLevelBytes, 1 + levelBack);
    QCOMPARE(s.Document.FreeEnemyBytes, 1 + enemyBack);
    QCOMPARE(s.Document.LastEnemyPage, before.LastEnemyPage);
    QCOMPARE(s.Document.ObjectCount(), before.ObjectCount() - (target == 0 ? 1 : 0));
    QCOMPARE(s.Document.EnemyCount(), before.EnemyCount() - (target == 1 ? 1 : 0));
    QCOMPARE(target == 0 ? s.View.SelectedObject : s.View.SelectedEnemy, selectedAfter);
    // The others keep their order.
    if (target == 0 && selected == 1)
        QCOMPARE(s.Document.Objects[1], before.Objects[2]);
}

void TestAddDelete::deleteWithNothingSelectedChangesNothing()
{
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 2, 3)}));
    // Deleting the only normal object raises 0 free bytes to 2 and leaves the selection at 0,
    // meaning none.
    s.Document.FreeLevelBytes = 0;
    QVERIFY(DeleteSelected(s, s.View));
    QCOMPARE(s.Document.ObjectCount(), 0);
    QCOMPARE(s.View.SelectedObject, 0);
    QCOMPARE(s.Document.FreeLevelBytes, 2);
    // The only object is gone: a further delete does nothing.
    const EditScene before = s;
    // With nothing selected, delete returns false and changes nothing, for objects and for enemies
    // alike.
    QVERIFY(!DeleteSelected(s, s.View));
    QVERIFY(s.Document == before.Document);
    QVERIFY(s.View == before.View);
    // No enemies either.
    s.View.EditTarget = 1;
    QVERIFY(!DeleteSelected(s, s.View));
    QCOMPARE(s.Document.FreeEnemyBytes, before.Document.FreeEnemyBytes);
}

void TestAddDelete::deleteAll_data()
{
    QTest::addColumn<bool>("withEnemies");
    QTest::newRow("objects and enemies") << true;
    QTest::newRow("no enemies: enemy bytes unchanged") << false;
}

void TestAddDelete::deleteAll()
{
    QFETCH(bool, withEnemies);
    AreaDocument doc = MakeDocument(false, {Normal(1, 2, 3), Special(5, 0, 4), Special(3, 16, 1)});
    if (withEnemies)
        doc.Enemies.insert(doc.Enemies.end(), {{1, 3, 3}, {2, 40, 3}, {3, 41, 3}});
    EditScene s = MakeEditingState(doc);
    s.Document.FreeLevelBytes = 4;
    s.Document.FreeEnemyBytes = 1;
    // DeleteAll empties both lists whatever the edit target, and leaves the target as it was.
    s.View.EditTarget = 1;
    QVERIFY(DeleteAll(s, s.View));
    QCOMPARE(s.Document.ObjectCount(), 0);
    QCOMPARE(s.Document.EnemyCount(), 0);
    // 2 for the normal object, 3 for the kind 5 special and 1 for the kind 3 special return 6
    // bytes; three enemies return 3 * 2 = 6.
    QCOMPARE(s.Document.FreeLevelBytes, 4 + 2 + 3 + 1);
    QCOMPARE(s.Document.FreeEnemyBytes, withEnemies ? 1 + 6 : 1);
    QCOMPARE(s.Document.LastEnemyPage, doc.LastEnemyPage);
    QCOMPARE(s.View.SelectedObject, 0);
    QCOMPARE(s.View.SelectedEnemy, 0);
    QCOMPARE(s.View.EditTarget, 1);
    // With both lists empty there is nothing to delete, so a second call reports false.
    QVERIFY(!DeleteAll(s, s.View));
}

void TestAddDelete::hexTypeCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");  // -1: not a type code
    QTest::newRow("two digits") << QStringLiteral("1A") << 0x1A;
    QTest::newRow("lower case") << QStringLiteral("c3") << 0xC3;
    QTest::newRow("one digit") << QStringLiteral("7") << 0x07;
    // One or two hex digits are accepted with an optional 0x or 0X prefix or an h suffix, but not
    // both, and surrounding blanks are trimmed.
    QTest::newRow("0x prefix") << QStringLiteral("0x1A") << 0x1A;
    QTest::newRow("0X prefix") << QStringLiteral("0XfF") << 0xFF;
    QTest::newRow("h suffix") << QStringLiteral("1Ah") << 0x1A;
    QTest::newRow("blanks around") << QStringLiteral(" 2F ") << 0x2F;
    QTest::newRow("decimal-looking digits are hex") << QStringLiteral("30") << 0x30;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("prefix alone") << QStringLiteral("0x") << -1;
    // Three digits, a sign, a lone prefix or empty text give no value, which the test reads as -1.
    QTest::newRow("three digits") << QStringLiteral("100") << -1;
    QTest::newRow("not hex") << QStringLiteral("1G") << -1;
    QTest::newRow("sign") << QStringLiteral("-5") << -1;
    QTest::newRow("prefix and suffix") << QStringLiteral("0x1Ah") << -1;
}

void TestAddDelete::hexTypeCodes()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    const std::optional<int> read = ReadHexTypeCode(text);
    QCOMPARE(read.value_or(-1), code);
}

void TestAddDelete::addAtCell_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("kind");  // PaletteChoice::Kind
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("step");
    const int object = int(PaletteChoice::Kind::Object);
    const int special = int(PaletteChoice::Kind::SpecialObject);
    const int enemy = int(PaletteChoice::Kind::Enemy);
    // The area holds two objects of layer 0 and one enemy on page 0.
    QTest::newRow("object at the cell, first of layer 0")
        << false << object << 0x1A << QPoint(37, 9) << QPoint(37, 9) << 2 << 1
        << QStringLiteral("Add object 1");
    QTest::newRow("object below the last row stays on the grid")
        << false << object << 0x30 << QPoint(300, 20) << QPoint(255, 14) << 2 << 1
        << QStringLiteral("Add object 1");
    QTest::newRow("special object takes its kind as the column")
        << false << special << 3 << QPoint(37, 9) << QPoint(35, 9) << 1 << 1
        << QStringLiteral("Add object 1");
    // The pointer special at column 4 of page 0 is placed at 0 + 5 = 5 and costs 3 bytes.
    QTest::newRow("pointer costs 3") << false << special << 5 << QPoint(4, 2) << QPoint(5, 2) << 3
                                     << 1 << QStringLiteral("Add object 1");
    // Enemies go after the existing one, at index 2; column 9 is on page 0, the last page already,
    // so the cost is 2.
    QTest::newRow("enemy on a known page: 2 bytes")
        << false << enemy << 0x2C << QPoint(9, 4) << QPoint(9, 4) << 2 << 2
        << QStringLiteral("Add enemy 2");
    // Column 50 is page 3 (50 / 16); opening pages 1 to 3 adds 3 bytes to the enemy's 2, 5 in all.
    QTest::newRow("enemy on page 3 opens 3 pages")
        << false << enemy << 0x05 << QPoint(50, 4) << QPoint(50, 4) << 5 << 2
        << QStringLiteral("Add enemy 2");
    // In a vertical area the row gives the page: 40 / 16 = 2, so 2 pages are opened for 2 + 2 = 4
    // bytes.
    QTest::newRow("vertical enemy: its row gives the page")
        << true << enemy << 0x05 << QPoint(3, 40) << QPoint(3, 40) << 4 << 2
        << QStringLiteral("Add enemy 2");
}

void TestAddDelete::addAtCell()
{
    QFETCH(bool, vertical);
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, placed);
    QFETCH(int, bytes);
    QFETCH(int, index);
    QFETCH(QString, step);
    EditScene s =
        MakeEditingState(MakeDocument(vertical, {Normal(1, 2, 3), Normal(2, 4, 5)}, {{3, 1, 1}}));
    s.Document.FreeLevelBytes = 10;
    s.Document.FreeEnemyBytes = 10;
    s.Document.LastEnemyPage = 0;
    // The target starts on the other list, so the checks below show AddItem switching it to the
    // kind just added.
    s.View.EditTarget = kind == int(PaletteChoice::Kind::Enemy) ? 0 : 1;
    const PaletteChoice choice{PaletteChoice::Kind(kind), code};
    // The step name is computed before the add and already gives the index the new item will take.
    QCOMPARE(AddStepName(s.Document, {choice, cell}), step);
    QVERIFY(AddItem(s, s.View, {choice, cell}).Ok);
    const AreaDocument &doc = s.Document;
    if (choice.IsEnemy()) {
        QCOMPARE(doc.FreeEnemyBytes, 10 - bytes);
        QCOMPARE(s.View.SelectedEnemy, index);
        QCOMPARE(s.View.EditTarget, 1);
        QCOMPARE(doc.Enemies[std::size_t(index)], (AreaEnemy{code, placed.x(), placed.y()}));
        return;
    }
    QCOMPARE(doc.FreeLevelBytes, 10 - bytes);
    QCOMPARE(s.View.SelectedObject, index);
    QCOMPARE(s.View.EditTarget, 0);
    const AreaObject &o = doc.Objects[std::size_t(index)];
    QCOMPARE(QPoint(o.X, o.Y), placed);
    QCOMPARE(o.IsSpecial, choice.Of == PaletteChoice::Kind::SpecialObject);
    QCOMPARE(o.Type, o.IsSpecial ? kSpecialTypeCode : code);
    // Clicked objects always get layer 0, so they land at index 1, before the two existing layer-0
    // objects.
    QCOMPARE(o.Layer, 0);
}

void TestAddDelete::addAtCellRefusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("message");
    QTest::newRow("object with 1 free byte")
        << int(PaletteChoice::Kind::Object) << 0x10 << QPoint(3, 3)
        << QStringLiteral("Not enough free space to add object!");
    QTest::newRow("pointer with 2 free bytes")
        << int(PaletteChoice::Kind::SpecialObject) << 5 << QPoint(3, 3)
        << QStringLiteral("Not enough free space to add object!");
    // Column 40 is page 2; opening pages 1 and 2 from last page 0 costs 2 + 2 = 4 bytes, more than
    // the 3 free.
    QTest::newRow("enemy opening 2 pages with 3 free bytes")
        << int(PaletteChoice::Kind::Enemy) << 1 << QPoint(40, 3)
        << QStringLiteral("Not enough free space!");
}

void TestAddDelete::addAtCellRefusals()
{
    QFETCH(int, kind);
    QFETCH(int, code);
    QFETCH(QPoint, cell);
    QFETCH(QString, message);
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 2, 3)}, {{3, 1, 1}}));
    // Free bytes sit just below each choice's cost: 1 against a normal object's 2, and 2 against
    // the pointer's 3.
    s.Document.FreeLevelBytes = kind == int(PaletteChoice::Kind::Object) ? 1 : 2;
    s.Document.FreeEnemyBytes = 3;
    s.Document.LastEnemyPage = 0;
    const EditScene before = s;
    const Outcome added = AddItem(s, s.View, {{PaletteChoice::Kind(kind), code}, cell});
    QVERIFY(!added.Ok);
    QCOMPARE(added.Message, message);
    QVERIFY(s.Document == before.Document);
    QVERIFY(s.View == before.View);
}

// QTEST_MAIN makes the application object the tests need and runs every slot in declaration order.
QTEST_MAIN(TestAddDelete)
#include "test_add_delete.moc"
