// The texts of the status panel and of the header-bit panel.

#include "core/area/property_tables.h"
#include "core/common/hex.h"
#include "core/editing/name_tables.h"
#include "core/editing/status_text.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Object type of a door; in the rows below, the object after a door is shown as its pointer.
constexpr int kDoor = 0x0A;
const QString kPointer = QStringLiteral("Pointer for door, entrance, etc. (previous object)");

// The tables are built once and shared by every call; the texts come from the document and view of
// state.
StatusTexts Texts(const EditScene &state)
{
    static const PropertyTables properties = BuildPropertyTables();
    static const NameTables names = BuildNameTables();
    return MakeStatusTexts(state, state.View, properties, names);
}

}  // namespace

class TestStatusText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void twoDigitHex_data();
    void twoDigitHex();
    void objectSection_data();
    void objectSection();
    void enemySection_data();
    void enemySection();
    void sectionFollowsEditTarget();
    void headerBitText_data();
    void headerBitText();
};

void TestStatusText::twoDigitHex_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("00");
    // Hex digits are upper case and padded to two.
    QTest::newRow("10") << 10 << QStringLiteral("0A");
    QTest::newRow("63") << 63 << QStringLiteral("3F");
    QTest::newRow("255") << 255 << QStringLiteral("FF");
    // Values over 255 aren't cut: 300 gives three digits.
    QTest::newRow("300") << 300 << QStringLiteral("12C");
}

void TestStatusText::twoDigitHex()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(HexByte(value), text);
}

void TestStatusText::objectSection_data()
{
    QTest::addColumn<AreaDocument>("doc");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("pointersAsObjects");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("description");

    AreaObject layered = Normal(0x30, 0x1A, 5);
    // Layer 1 shows as Z:01; each position field is two hex digits, and the fields are separated
    // by three blanks.
    layered.Layer = 1;
    QTest::newRow("normal object")
        << MakeDocument(false, {layered}) << 1 << false << QStringLiteral("X:1A   Y:05   Z:01")
        << QStringLiteral("Object type: 30") << QStringLiteral("Row of 1 brick");
    // The fourth argument of MakeDocument chooses object set 2, which names the same type
    // differently.
    QTest::newRow("object set 2 names it otherwise")
        << MakeDocument(false, {layered}, {}, 2) << 1 << false
        << QStringLiteral("X:1A   Y:05   Z:01") << QStringLiteral("Object type: 30")
        << QStringLiteral("Row of 1 X-block");
    // In these rows the X field shows position plus kind: 16 + 5 = 21 = 0x15, and 0 + 2 gives 02.
    QTest::newRow("special kind 5, two parameters")
        << MakeDocument(false, {Special(5, 16, 4, 0x1A, 0x03)}) << 1 << false
        << QStringLiteral("X:15   Y:04   Z:00") << QStringLiteral("Parameters: 1A 03")
        << QStringLiteral("Special object, acts as a pointer");
    // Kind 0 shows only its first parameter, followed by a blank; its description is not compared.
    QTest::newRow("special kind 0, one parameter ends in a space")
        << MakeDocument(false, {Special(0, 0, 4, 0x25, 0x07)}) << 1 << false
        << QStringLiteral("X:00   Y:04   Z:00") << QStringLiteral("Parameters: 25 ") << QString();
    // Kind 2 shows "none " even though a parameter value is passed.
    QTest::newRow("special kind 2, none")
        << MakeDocument(false, {Special(2, 0, 4, 0x25)}) << 1 << false
        << QStringLiteral("X:02   Y:04   Z:00") << QStringLiteral("Parameters: none ")
        << QStringLiteral("Special object, skips one page");
    QTest::newRow("special kind 15")
        << MakeDocument(false, {Special(15, 0, 4)}) << 1 << false
        << QStringLiteral("X:0F   Y:04   Z:00") << QStringLiteral("Parameters: none ")
        << QStringLiteral("Special object, ends level data");
    const AreaDocument doorPointer =
        MakeDocument(false, {Normal(kDoor, 3, 10), Normal(0x25, 3, 10), Normal(0x30, 5, 5)});
    // Object 2 follows the door, so it is described as its pointer, with its type shown as the
    // parameter.
    QTest::newRow("door pointer") << doorPointer << 2 << false
                                  << QStringLiteral("X:03   Y:0A   Z:00")
                                  << QStringLiteral("Parameter: 25") << kPointer;
    QTest::newRow("after the pointer a normal object")
        << doorPointer << 3 << false << QStringLiteral("X:05   Y:05   Z:00")
        << QStringLiteral("Object type: 30") << QStringLiteral("Row of 1 brick");
    // With ShowPointersAsObjects the same object is described by its own type.
    QTest::newRow("pointer shown as an object")
        << doorPointer << 2 << true << QStringLiteral("X:03   Y:0A   Z:00")
        << QStringLiteral("Object type: 25") << QStringLiteral("Herb with bomb");
    const AreaDocument twoDoors =
        MakeDocument(false, {Normal(kDoor, 3, 10), Normal(kDoor, 4, 10), Normal(0x30, 5, 5)});
    // A door right after a door is taken as the first door's pointer rather than as a door, so
    // object 3 is a plain object again.
    QTest::newRow("second door is the first one's pointer")
        << twoDoors << 2 << false << QStringLiteral("X:04   Y:0A   Z:00")
        << QStringLiteral("Parameter: 0A") << kPointer;
    QTest::newRow("after door, door: a normal object")
        << twoDoors << 3 << false << QStringLiteral("X:05   Y:05   Z:00")
        << QStringLiteral("Object type: 30") << QStringLiteral("Row of 1 brick");
    // No phantom object at X:00 Y:00 when nothing is selected.
    QTest::newRow("no objects: nothing selected")
        << MakeDocument(false, {}) << 0 << false << QString() << QString()
        << QStringLiteral("Nothing selected");
    // Index 4 lies past the three objects and is treated like no selection.
    QTest::newRow("selection past the list: nothing selected")
        << twoDoors << 4 << false << QString() << QString() << QStringLiteral("Nothing selected");
}

void TestStatusText::objectSection()
{
    QFETCH(AreaDocument, doc);
    QFETCH(int, selected);
    QFETCH(bool, pointersAsObjects);
    QFETCH(QString, position);
    QFETCH(QString, type);
    QFETCH(QString, description);
    EditScene s = MakeEditingState(doc);
    s.View.SelectedObject = selected;
    s.View.Options.ShowPointersAsObjects = pointersAsObjects;
    const StatusTexts t = Texts(s);
    QCOMPARE(t.ObjectPosition, position);
    QCOMPARE(t.ObjectType, type);
    // A null description means the row does not check the text, but the text must still be
    // non-empty.
    if (!description.isNull())
        QCOMPARE(t.ObjectDescription, description);
    QVERIFY(!t.ObjectDescription.isEmpty());
}

void TestStatusText::enemySection_data()
{
    QTest::addColumn<AreaDocument>("doc");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("lines");

    // Twelve type-1 enemies on row 3 fill indices 1 to 12, and the thirteenth has another type.
    AreaDocument many = MakeDocument(false, {});
    for (int i = 0; i < 12; ++i)
        many.Enemies.push_back({1, i, 3});
    many.Enemies.push_back({0x3D, 0x2C, 0x0B});
    // Enemy numbers are three decimal digits.
    QTest::newRow("enemy 13") << many << 13
                              << QStringList{QStringLiteral("Enemy #013"),
                                             QStringLiteral("X:2C   Y:0B"),
                                             QStringLiteral("Enemy type: 3D")};
    // Enemy 12 is the last of the row-3 enemies, at column 11 = 0x0B.
    QTest::newRow("enemy 12") << many << 12
                              << QStringList{QStringLiteral("Enemy #012"),
                                             QStringLiteral("X:0B   Y:03"),
                                             QStringLiteral("Enemy type: 01"),
                                             QStringLiteral("Shyguy (red)")};
    // With no enemies the number reads #000 and the position and type are empty.
    QTest::newRow("no enemies") << MakeDocument(false, {}) << 0
                                << QStringList{QStringLiteral("Enemy #000"), QString(), QString(),
                                               QStringLiteral("Nothing selected")};
}

void TestStatusText::enemySection()
{
    QFETCH(AreaDocument, doc);
    QFETCH(int, selected);
    QFETCH(QStringList, lines);
    EditScene s = MakeEditingState(doc);
    s.View.SelectedEnemy = selected;
    const StatusTexts t = Texts(s);
    const QStringList shown{t.EnemyNumber, t.EnemyPosition, t.EnemyType, t.EnemyDescription};
    // Only as many lines as the row lists are compared, so the enemy 13 row doesn't check the
    // description.
    QCOMPARE(shown.mid(0, lines.size()), lines);
}

void TestStatusText::sectionFollowsEditTarget()
{
    EditScene s = MakeEditingState(MakeDocument(false, {Normal(1, 2, 3)}, {{1, 2, 3}}));
    QVERIFY(!Texts(s).ShowEnemySection);
    // Target 1 shows the enemy section; with the default target it is hidden.
    s.View.EditTarget = 1;
    QVERIFY(Texts(s).ShowEnemySection);
}

void TestStatusText::headerBitText_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("text");
    QTest::newRow("all clear")
        << QByteArray::fromHex("00000000")
        << QStringLiteral(" 0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0 ");
    // Bits come out most significant first within each byte: 0x80 opens with 1, and 0x01 ends its
    // group with 1.
    QTest::newRow("mixed")
        << QByteArray::fromHex("80013005")
        << QStringLiteral(" 1 0 0 0 0 0 0 0  0 0 0 0 0 0 0 1  0 0 1 1 0 0 0 0  0 0 0 0 0 1 0 1 ");
}

void TestStatusText::headerBitText()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, text);
    const HeaderBitArray bits = UnpackHeader({std::uint8_t(header[0]), std::uint8_t(header[1]),
                                              std::uint8_t(header[2]), std::uint8_t(header[3])});
    QCOMPARE(HeaderBitText(bits), text);
    // Each bit is a blank and a digit, and each byte closes with an extra blank: 32 × 2 + 4 = 68
    // characters.
    QCOMPARE(HeaderBitText(bits).size(), 68);
    for (int bit = 0; bit < 32; ++bit)
        QCOMPARE(HeaderCellColour(bits, bit),
                 bits[bit] ? PanelColours::SetBit : PanelColours::ClearBit);
}

// These tests run without a QApplication.
QTEST_APPLESS_MAIN(TestStatusText)
#include "test_status_text.moc"
