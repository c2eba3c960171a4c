// The area file: what `area --json` writes reads back into the same area, faults are named by
// their place, and putting new content keeps the budget.

#include "core/editing/area_json.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Takes the object by value, so the caller's object is left as it was and the copy is returned
// with its layer set.
AreaObject Layered(AreaObject o, int layer)
{
    o.Layer = layer;
    return o;
}

// Writes the scene's area as the JSON text the area command produces, which the tests then read
// back.
QByteArray Text(const EditScene &s)
{
    return QJsonDocument(AreaJson(s.Document, s.Index, s.Rom.Variant)).toJson();
}

/** A small valid file with one object and one enemy, as compact JSON. */
QJsonObject SmallFile()
{
    // The header's first byte is what the vertical-enemy row later changes to switch orientation;
    // the other tests keep this header.
    return QJsonDocument::fromJson(R"({"header": [128, 0, 48, 0],
        "objects": [{"type": 16, "x": 3, "y": 2}],
        "enemies": [{"type": 1, "x": 20, "y": 9}]})")
        .object();
}

}  // namespace

// Checks that area JSON survives a write and read, that each error names its place in the file,
// which keys may be left out, and how putting new content changes the free byte counts.
class TestAreaJson : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writtenAreaReadsBack_data();
    void writtenAreaReadsBack();
    void faultsNameTheirPlace_data();
    void faultsNameTheirPlace();
    void optionalKeys();
    void putKeepsTheBudget_data();
    void putKeepsTheBudget();
};

void TestAreaJson::writtenAreaReadsBack_data()
{
    QTest::addColumn<AreaDocument>("doc");
    // Covers normal and special objects, special objects with extra parameters, objects on layer
    // 1, and enemies with a type of 0xFF and a column of 240.
    AreaDocument horizontal = MakeDocument(
        false,
        {Normal(0x10, 3, 2), Special(5, 0, 2, 0x1A, 0x03), Normal(0xC4, 37, 14), Special(2, 32, 14),
         Special(4, 48, 14), Layered(Normal(0x22, 50, 1), 1), Layered(Special(0, 64, 3, 7), 1)},
        {{1, 11, 10}, {0xFF, 58, 15}, {2, 240, 0}});
    QTest::newRow("horizontal, specials and layers") << horizontal;
    // Vertical areas use rows beyond 15, so the round trip must keep large y values.
    AreaDocument vertical = MakeDocument(
        true, {Normal(0xA4, 3, 2), Normal(0x10, 15, 200), Special(3, 0, 201)}, {{5, 15, 250}});
    QTest::newRow("vertical") << vertical;
    QTest::newRow("empty") << MakeDocument(false, {});
}

void TestAreaJson::writtenAreaReadsBack()
{
    QFETCH(AreaDocument, doc);
    doc.LastEnemyPage = 15;  // as decoded: the pages reach the last enemy's
    // Nonzero budgets so a wrong recount after the round trip would show.
    doc.FreeLevelBytes = 7;
    doc.FreeEnemyBytes = 3;
    EditScene s = MakeEditingState(doc);
    AreaContent content;
    const Outcome read = ReadAreaJson(Text(s), content);
    QVERIFY2(read.Ok, qPrintable(read.Message));
    // Into an area whose content was something else: the original comes back, budget and all.
    AreaDocument other = MakeDocument(!doc.IsVertical, {Normal(1, 1, 1)});
    // PutAreaContent changes the free byte counts by the difference between the old and new
    // content, so the target starts with the same objects, enemies, budgets and last page to end
    // with the same 7 and 3.
    other.Objects = doc.Objects;
    other.Enemies = doc.Enemies;
    other.FreeLevelBytes = 7;
    other.FreeEnemyBytes = 3;
    other.LastEnemyPage = doc.LastEnemyPage;
    PutAreaContent(other, content);
    QVERIFY(other == doc);
}

void TestAreaJson::faultsNameTheirPlace_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    // Parse errors put the line and column before Qt's own error text.
    QTest::newRow("malformed: line and column")
        << QByteArray("{\"header\": [128, 0, 0, 0],\n  \"objects\": [,]}")
        << QStringLiteral("line 2, column 16: illegal value");
    QTest::newRow("not an object")
        << QByteArray("[1, 2]")
        << QStringLiteral(
               "line 1, column 1: expected an object with \"header\", \"objects\" and \"enemies\"");

    // Builds each faulty file from the small valid one, so only the edited key can cause the
    // error.
    const auto edited = [](const std::function<void(QJsonObject &)> &edit) {
        QJsonObject file = SmallFile();
        edit(file);
        return QJsonDocument(file).toJson();
    };
    // Qt's JSON arrays and objects are values, so the nested object is fetched, changed and
    // written back level by level.
    const auto editObject = [](QJsonObject &file, const char *key, const QJsonValue &value) {
        QJsonArray objects = file[QStringLiteral("objects")].toArray();
        QJsonObject o = objects[0].toObject();
        // An undefined value removes the key instead of setting it, which is how the missing-type
        // row is made.
        if (value.isUndefined())
            o.remove(QString::fromLatin1(key));
        else
            o[QString::fromLatin1(key)] = value;
        objects[0] = o;
        file[QStringLiteral("objects")] = objects;
    };
    const auto editEnemy = [](QJsonObject &file, const char *key, const QJsonValue &value) {
        QJsonArray enemies = file[QStringLiteral("enemies")].toArray();
        QJsonObject e = enemies[0].toObject();
        e[QString::fromLatin1(key)] = value;
        enemies[0] = e;
        file[QStringLiteral("enemies")] = enemies;
    };

    // Places are written as a key, an index in brackets and a field after a dot, as in
    // objects[0].x.
    QTest::newRow("missing header")
        << edited([](QJsonObject &f) { f.remove(QStringLiteral("header")); })
        << QStringLiteral("header: the key is missing");
    QTest::newRow("header of three bytes") << edited([](QJsonObject &f) {
        f[QStringLiteral("header")] = QJsonArray{1, 2, 3};
    }) << QStringLiteral("header: expected 4 bytes, found 3");
    // The index in brackets is the position of the bad byte in the header.
    QTest::newRow("header byte 256") << edited([](QJsonObject &f) {
        f[QStringLiteral("header")] = QJsonArray{1, 2, 256, 0};
    }) << QStringLiteral("header[2]: 256 is out of range; expected 0 to 255");
    QTest::newRow("objects not an array")
        << edited([](QJsonObject &f) { f[QStringLiteral("objects")] = 5; })
        << QStringLiteral("objects: expected an array, found 5");
    QTest::newRow("object not an object")
        << edited([](QJsonObject &f) { f[QStringLiteral("objects")] = QJsonArray{true}; })
        << QStringLiteral("objects[0]: expected an object, found true");
    QTest::newRow("missing type") << edited([&](QJsonObject &f) {
        editObject(f, "type", QJsonValue::Undefined);
    }) << QStringLiteral("objects[0]: the key \"type\" is missing");
    QTest::newRow("column 16") << edited([&](QJsonObject &f) {
        editObject(f, "x", 16);
    }) << QStringLiteral("objects[0].x: 16 is out of range; expected 0 to 15");
    // A number must be whole; a fraction is refused, not rounded.
    QTest::newRow("a fraction") << edited([&](QJsonObject &f) {
        editObject(f, "y", 1.5);
    }) << QStringLiteral("objects[0].y: expected a whole number, found 1.5");
    // A number written as text is refused, not converted.
    QTest::newRow("a text for a number")
        << edited([&](QJsonObject &f) { editObject(f, "type", QStringLiteral("10")); })
        << QStringLiteral("objects[0].type: expected a whole number, found the text \"10\"");
    // The special flag must be a JSON boolean; 1 is not taken as true.
    QTest::newRow("special flag not a flag")
        << edited([&](QJsonObject &f) { editObject(f, "special", 1); })
        << QStringLiteral("objects[0].special: expected true or false, found 1");
    // A special object allows one type value only, and the message names that single value.
    QTest::newRow("special object with a type") << edited([&](QJsonObject &f) {
        editObject(f, "special", true);
        editObject(f, "type", 16);
    }) << QStringLiteral("objects[0].type: 16 is out of range; expected 256");
    QTest::newRow("negative parameter")
        << edited([&](QJsonObject &f) { editObject(f, "param1", -1); })
        << QStringLiteral("objects[0].param1: -1 is out of range; expected 0 to 255");
    QTest::newRow("horizontal enemy on row 16")
        << edited([&](QJsonObject &f) { editEnemy(f, "y", 16); })
        << QStringLiteral("enemies[0].y: 16 is out of range; expected 0 to 15");
    // Columns run from 0 to 1615, that is 101 pages of 16 columns, so 1616 is the first column
    // past page 100.
    QTest::newRow("horizontal enemy beyond page 100")
        << edited([&](QJsonObject &f) { editEnemy(f, "x", 1616); })
        << QStringLiteral("enemies[0].x: 1616 is out of range; expected 0 to 1615");
    // With this header the enemy's x is a column limited to 0 to 15, as a horizontal area limits
    // y.
    QTest::newRow("vertical enemy in column 16") << edited([&](QJsonObject &f) {
        f[QStringLiteral("header")] = QJsonArray{0, 0, 48, 0};
        editEnemy(f, "x", 16);
    }) << QStringLiteral("enemies[0].x: 16 is out of range; expected 0 to 15");
    QTest::newRow("too many objects") << edited([](QJsonObject &f) {
        QJsonArray many;
        // Runs from 0 to kMaxEntries inclusive, one object more than the limit, giving the 1001 in
        // the message.
        for (int i = 0; i <= kMaxEntries; ++i)
            many.append(QJsonObject{
                {QStringLiteral("type"), 1}, {QStringLiteral("x"), 1}, {QStringLiteral("y"), 1}});
        f[QStringLiteral("objects")] = many;
    }) << QStringLiteral("objects: 1001 objects; an area holds at most 1000");
}

void TestAreaJson::faultsNameTheirPlace()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    AreaContent content;
    // A known object is placed first to check that a failed read leaves the output untouched.
    content.Objects.push_back(Normal(9, 9, 9));
    const Outcome read = ReadAreaJson(text, content);
    QVERIFY(!read.Ok);
    QCOMPARE(read.Message, message);
    QCOMPARE(content.Objects.size(), std::size_t(1));  // unchanged
}

void TestAreaJson::optionalKeys()
{
    // Offsets and counts are ignored; parameters and layers default to 0.
    QJsonObject file = SmallFile();
    // A key outside header, objects and enemies is ignored even when its value has the wrong type.
    file[QStringLiteral("free_level_bytes")] = QStringLiteral("whatever");
    // A special object needs no type; its x is read as the special kind.
    file[QStringLiteral("objects")] = QJsonArray{QJsonObject{
        {QStringLiteral("special"), true}, {QStringLiteral("x"), 5}, {QStringLiteral("y"), 3}}};
    AreaContent content;
    const Outcome read = ReadAreaJson(QJsonDocument(file).toJson(), content);
    QVERIFY2(read.Ok, qPrintable(read.Message));
    QCOMPARE(content.Objects.size(), std::size_t(1));
    const AreaObject &o = content.Objects[0];
    QVERIFY(o.IsSpecial);
    QCOMPARE(o.Type, kSpecialTypeCode);
    QCOMPARE(o.SpecialKind(), 5);
    // Parameters and layer are each checked to lie from 0 to 255, so a sum of 0 means each
    // defaulted to 0.
    QCOMPARE(o.Param1 + o.Param2 + o.Layer, 0);
    QCOMPARE(content.Enemies.size(), std::size_t(1));
}

void TestAreaJson::putKeepsTheBudget_data()
{
    QTest::addColumn<QByteArray>("objects");
    QTest::addColumn<QByteArray>("enemies");
    QTest::addColumn<int>("freeLevel");
    QTest::addColumn<int>("freeEnemy");
    QTest::addColumn<int>("lastPage");
    // The area holds one normal object and one enemy on page 0, with 5 and 4 free bytes.
    QTest::newRow("unchanged") << QByteArray(R"([{"type": 1, "x": 1, "y": 1}])")
                               << QByteArray(R"([{"type": 1, "x": 2, "y": 2}])") << 5 << 4 << 1;
    // The special object costs 3 bytes, so free level bytes go from 5 to 2.
    QTest::newRow("a pointer object more: 3 bytes")
        << QByteArray(R"([{"type": 1, "x": 1, "y": 1}, {"special": true, "x": 5, "y": 1}])")
        << QByteArray(R"([{"type": 1, "x": 2, "y": 2}])") << 2 << 4 << 1;
    // Removing the one normal object frees 2 level bytes and the one enemy frees 2 enemy bytes: 7
    // and 6.
    QTest::newRow("no objects, no enemies") << QByteArray("[]") << QByteArray("[]") << 7 << 6 << 1;
    // Column 50 is on page 3 (50 / 16), two pages past the last page 1; the new enemy costs 2
    // bytes and each page opened 1, so 4 free bytes become 0.
    QTest::newRow("an enemy on page 3 opens pages 2 and 3")
        << QByteArray("[]")
        << QByteArray(R"([{"type": 1, "x": 2, "y": 2}, {"type": 4, "x": 50, "y": 2}])") << 7 << 0
        << 3;
    // Column 100 is on page 6, five new pages plus 2 bytes for the enemy, so 4 - 7 = -3; the count
    // is allowed to go negative.
    QTest::newRow("too much: the count goes below 0")
        << QByteArray("[]")
        << QByteArray(R"([{"type": 1, "x": 2, "y": 2}, {"type": 4, "x": 100, "y": 2}])") << 7 << -3
        << 6;
}

void TestAreaJson::putKeepsTheBudget()
{
    QFETCH(QByteArray, objects);
    QFETCH(QByteArray, enemies);
    QFETCH(int, freeLevel);
    QFETCH(int, freeEnemy);
    QFETCH(int, lastPage);
    // The starting area is horizontal with one normal object and one enemy, matching the budgets
    // the rows are counted from.
    AreaDocument doc = MakeDocument(false, {Normal(1, 1, 1)}, {{1, 2, 2}});
    doc.FreeLevelBytes = 5;
    doc.FreeEnemyBytes = 4;
    doc.LastEnemyPage = 1;
    doc.LevelDataOffset = 0x101C9;
    // The rows give only the two arrays; the same horizontal header is wrapped around each.
    const QByteArray text =
        R"({"header": [128, 0, 48, 0], "objects": )" + objects + R"(, "enemies": )" + enemies + "}";
    AreaContent content;
    const Outcome read = ReadAreaJson(text, content);
    QVERIFY2(read.Ok, qPrintable(read.Message));
    PutAreaContent(doc, content);
    QCOMPARE(doc.FreeLevelBytes, freeLevel);
    QCOMPARE(doc.FreeEnemyBytes, freeEnemy);
    QCOMPARE(doc.LastEnemyPage, lastPage);
    QCOMPARE(doc.LevelDataOffset, qint64(0x101C9));  // the area stays where it is
    // The header keeps the area horizontal.
    QCOMPARE(doc.IsVertical, 0);
}

QTEST_MAIN(TestAreaJson)
#include "test_area_json.moc"
