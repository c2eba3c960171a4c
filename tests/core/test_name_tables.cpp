/*
 * Checks the display texts that BuildNameTables produces for level objects, special objects and
 * enemies. ObjectName takes an object set and a type code, and the rows pin three kinds of
 * behaviour: fixed texts below 0x30, texts whose count comes from the low nibble of the code and
 * whose material can depend on the set, and a single text for codes of 256 and above.
 * SpecialObjectNameTable and EnemyNameTable are read by plain indexing. All slots read one const
 * table set that is built when the test object is constructed.
 */
#include "core/editing/name_tables.h"

#include <QTest>

using namespace reshaper;

class NameTablesTest : public QObject {
    Q_OBJECT

private:
    // Built once with the test object and never changed, so every slot and every data row reads
    // the same tables.
    const NameTables m_names = BuildNameTables();

private Q_SLOTS:
    void objectNames_data()
    {
        QTest::addColumn<int>("objectSet");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QString>("name");
        // The rows for codes below 0x30 use a different set each (9, 0, 15, 3), yet each code
        // expects a single text.
        QTest::newRow("fixed 0x00") << 9 << 0x00 << QStringLiteral("Mushroom block");
        QTest::newRow("fixed 0x07")
            << 0 << 0x07
            << QStringLiteral("Jar, extends to ground, can go in (not the same as #06)");
        QTest::newRow("fixed 0x1A")
            << 0 << 0x1A << QStringLiteral("Vegetable thrower (used in Wart's room)");
        QTest::newRow("fixed 0x1B") << 15 << 0x1B << QStringLiteral("???");
        QTest::newRow("fixed 0x2F") << 3 << 0x2F << QStringLiteral("Wood wall, 1 square");
        // From 0x30 on, the low nibble plus one is the count: 0x31 gives 2, 0x3F gives 16. The set
        // picks the material, so 0x31 reads bricks in set 0 but X-blocks in set 2.
        QTest::newRow("bricks set 0") << 0 << 0x31 << QStringLiteral("Row of 2 bricks");
        QTest::newRow("one brick set 12") << 12 << 0x30 << QStringLiteral("Row of 1 brick");
        QTest::newRow("X-blocks set 2") << 2 << 0x31 << QStringLiteral("Row of 2 X-blocks");
        QTest::newRow("X-block set 3") << 3 << 0x30 << QStringLiteral("Row of 1 X-block");
        QTest::newRow("wood blocks set 5") << 5 << 0x3F << QStringLiteral("Row of 16 wood blocks");
        QTest::newRow("sand set 1")
            << 1 << 0x41 << QStringLiteral("Sand platform, 2 squares large");
        QTest::newRow("sand set 9 one")
            << 9 << 0x40 << QStringLiteral("Sand platform, 1 square large");
        // In set 0 the 0x40 group reads as X-blocks, while set 1 gives sand at 0x41. Here 0x42 has
        // low nibble 2, so it is a row of 3.
        QTest::newRow("X-blocks 0x40 set 0") << 0 << 0x42 << QStringLiteral("Row of 3 X-blocks");
        QTest::newRow("herbs") << 6 << 0x51
                               << QStringLiteral("Row of 2 herbs with small vegetables");
        QTest::newRow("one herb") << 6 << 0x50
                                  << QStringLiteral("Row of 1 herb with small vegetables");
        // A low nibble of 0 gives the singular form, as in "1 square" or "1 brick".
        QTest::newRow("bridge") << 0 << 0x60 << QStringLiteral("Bridge, 1 square large");
        QTest::newRow("spikes") << 0 << 0x7F << QStringLiteral("Row of 16 spikes");
        QTest::newRow("rocks set 2") << 2 << 0x81 << QStringLiteral("Column of 2 bombable rocks");
        QTest::newRow("brown bricks set 4")
            << 4 << 0x81 << QStringLiteral("Column of 2 brown bricks");
        QTest::newRow("blanked set 13")
            << 13 << 0x80 << QStringLiteral("Column of 1 blanked-out square");
        QTest::newRow("bricks column set 7") << 7 << 0x82 << QStringLiteral("Column of 3 bricks");
        QTest::newRow("brown bricks 0x90")
            << 1 << 0x91 << QStringLiteral("Column of 2 brown bricks");
        QTest::newRow("chain set 5") << 5 << 0xA0 << QStringLiteral("Chain, 1 square high");
        QTest::newRow("chains set 7") << 7 << 0xA2 << QStringLiteral("Chain, 3 squares high");
        QTest::newRow("ladder set 8") << 8 << 0xA0 << QStringLiteral("Ladder, 1 square high");
        // From 0xB0 on, a low nibble of 0 reads "very large", and 0xB1 to 0xBF give 2 to 16
        // squares. The expected texts keep two spaces before the count, and QCOMPARE matches them
        // exactly.
        QTest::newRow("whale very large")
            << 0 << 0xB0 << QStringLiteral("Whale (for World 4), very large");
        QTest::newRow("whale 2") << 11 << 0xB1
                                 << QStringLiteral("Whale (for World 4),  2 squares large");
        QTest::newRow("whale 16") << 4 << 0xBF
                                  << QStringLiteral("Whale (for World 4),  16 squares large");
        QTest::newRow("green 2") << 0 << 0xC1 << QStringLiteral("Green platform,  2 squares large");
        QTest::newRow("red wood") << 14 << 0xD0 << QStringLiteral("Red wood platform, very large");
        QTest::newRow("cloud 4") << 0 << 0xE3 << QStringLiteral("Cloud platform,  4 squares large");
        QTest::newRow("waterfall") << 6 << 0xF0 << QStringLiteral("Waterfall, very large");
        QTest::newRow("waterfall 16")
            << 6 << 0xFF << QStringLiteral("Waterfall,  16 squares large");
        // Codes past the byte range, 256 and 300 here, give one generic text whatever the set.
        QTest::newRow("special") << 0 << 256 << QStringLiteral("Special object");
        QTest::newRow("above 256") << 3 << 300 << QStringLiteral("Special object");
    }

    void objectNames()
    {
        QFETCH(int, objectSet);
        QFETCH(int, typeCode);
        QFETCH(QString, name);
        QCOMPARE(m_names.ObjectName(objectSet, typeCode), name);
    }

    // For every code from 0x30 to 0x8F (96 codes), sets 6, 10 and 14 must give the same text as
    // set 2. Set 2 is compared with itself.
    void setsTwoSixTenFourteenKeepTheCommonTexts()
    {
        for (int set : {2, 6, 10, 14})
            for (int code = 0x30; code <= 0x8F; ++code)
                QCOMPARE(m_names.ObjectName(set, code), m_names.ObjectName(2, code));
    }

    // Kinds 0 and 1 share a text, and so do 7 and 14. Kind 15 is the one that ends the level data.
    void specialNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QStringLiteral("Special object, changes ground setting");
        QTest::newRow("1") << 1 << QStringLiteral("Special object, changes ground setting");
        QTest::newRow("3") << 3 << QStringLiteral("Special object, skips two pages");
        QTest::newRow("4") << 4 << QStringLiteral("Special object, places next objects at start");
        QTest::newRow("6") << 6 << QStringLiteral("Special object, changes ground type");
        QTest::newRow("7") << 7 << QStringLiteral("Special object, probably not used");
        QTest::newRow("14") << 14 << QStringLiteral("Special object, probably not used");
        QTest::newRow("15") << 15 << QStringLiteral("Special object, ends level data");
    }

    void specialNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        // Indexed directly, so each kind in the rows must lie within the table.
        QCOMPARE(m_names.SpecialObjectNameTable[kind], name);
    }

    void enemyNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << QStringLiteral("Heart");
        QTest::newRow("17") << 17 << QStringLiteral("Wart's bubble");
        QTest::newRow("52") << 52 << QStringLiteral("Other vegetable (used by vegetable thrower)");
        QTest::newRow("74") << 74 << QStringLiteral("Vegetable throw (used in Wart's room)");
        QTest::newRow("75") << 75 << QStringLiteral("??? (may crash game)");
        QTest::newRow("91") << 91 << QStringLiteral("??? (may crash game)");
        QTest::newRow("92") << 92
                            << QStringLiteral(
                                   "Birdo (grey) (level boss, makes a door appear when defeated)");
        QTest::newRow("127") << 127
                             << QStringLiteral(
                                    "Mushroom (level boss, makes a door appear when defeated)");
        QTest::newRow("128") << 128 << QStringLiteral("???");
        QTest::newRow("200") << 200 << QStringLiteral("???");
        QTest::newRow("255") << 255 << QStringLiteral("???");
    }

    void enemyNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        // Read with operator[], so 255 is the highest type the rows can ask for.
        QCOMPARE(m_names.EnemyNameTable[type], name);
    }
};

// No application object is created, so these tests need neither a GUI nor an event loop.
QTEST_APPLESS_MAIN(NameTablesTest)
#include "test_name_tables.moc"
