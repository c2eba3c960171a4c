/*
 * Checks the lookup tables that BuildPropertyTables returns and the IsDoorPointer rule that reads
 * them. One const PropertyTables, built with the test object, serves every slot. Each check pairs
 * a _data function that lists rows with a slot that fetches one row at a time through QFETCH.
 * Object sizes are looked up by type code and then by set, and are checked for sets 0 to 15. The
 * door-pointer slot builds an AreaDocument from a list of type codes, then asks about each object
 * in turn.
 */
#include "core/area/property_tables.h"

#include <QTest>

using namespace reshaper;

class PropertyTablesTest : public QObject {
    Q_OBJECT

private:
    // Built once and never changed, so no slot can alter the tables that another slot reads.
    const PropertyTables m_tables = BuildPropertyTables();

    // Normal and Special differ only in the first two fields and the flag: Special always uses
    // kSpecialTypeCode, puts the kind second and sets the flag, while Normal puts 0 second and
    // clears the flag.
    static AreaObject Normal(int type) { return AreaObject{type, 0, 0, 0, 0, false, 0}; }
    static AreaObject Special(int kind)
    {
        return AreaObject{kSpecialTypeCode, kind, 0, 0, 0, true, 0};
    }

private Q_SLOTS:
    // Sizes are signed: 18 expects a height of -14 and 20 a width of -1. Neighbouring rows such as
    // 0x2F and 0x30, or 0xAF and 0xB0, pin where a run of codes changes size, and code 256 is a
    // valid row that keeps the 1 by 1 default.
    void objectSizes_data()
    {
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("special objects keep the default") << 256 << 1 << 1;
        QTest::newRow("unlisted 0") << 0 << 1 << 1;
        QTest::newRow("jar 8") << 8 << 1 << 3;
        QTest::newRow("door 10") << 10 << 1 << 2;
        QTest::newRow("14 between the listed ones") << 14 << 1 << 1;
        QTest::newRow("pillar 15") << 15 << 1 << 16;
        QTest::newRow("cloud 16") << 16 << 2 << 1;
        QTest::newRow("upward 18") << 18 << 1 << -14;
        QTest::newRow("19") << 19 << 3 << 2;
        QTest::newRow("leftward 20") << 20 << -1 << 2;
        QTest::newRow("22") << 22 << 1 << 16;
        QTest::newRow("23 unlisted") << 23 << 1 << 1;
        QTest::newRow("25") << 25 << 6 << 16;
        QTest::newRow("30") << 30 << 3 << 9;
        QTest::newRow("31") << 31 << 12 << 16;
        QTest::newRow("0x2F unlisted") << 0x2F << 1 << 1;
        QTest::newRow("0x30 one wide") << 0x30 << 1 << 1;
        QTest::newRow("0x3F 16 wide") << 0x3F << 16 << 1;
        QTest::newRow("0x70") << 0x70 << 1 << 1;
        QTest::newRow("0x7F") << 0x7F << 16 << 1;
        QTest::newRow("0x80 one high") << 0x80 << 1 << 1;
        QTest::newRow("0xA0") << 0xA0 << 1 << 1;
        QTest::newRow("0xAF") << 0xAF << 1 << 16;
        QTest::newRow("0xB0 16 x 16") << 0xB0 << 16 << 16;
        QTest::newRow("0xB1 2 x 16") << 0xB1 << 2 << 16;
        QTest::newRow("0xC0") << 0xC0 << 16 << 16;
        QTest::newRow("0xCF") << 0xCF << 16 << 16;
        QTest::newRow("0xD0 16 wide") << 0xD0 << 16 << 1;
        QTest::newRow("0xE3") << 0xE3 << 4 << 1;
        QTest::newRow("0xF0") << 0xF0 << 16 << 16;
        QTest::newRow("0xF5") << 0xF5 << 6 << 16;
    }

    void objectSizes()
    {
        QFETCH(int, typeCode);
        QFETCH(int, width);
        QFETCH(int, height);
        // A size that differed in any one of the 16 sets fails the row.
        for (int set = 0; set < 16; ++set) {
            QCOMPARE(m_tables.ObjectWidth[typeCode][set], width);
            QCOMPARE(m_tables.ObjectHeight[typeCode][set], height);
        }
    }

    // Types 92 to 127 expect the size of the type 64 lower: 95 − 64 = 31, and row 31 is 2 by 3
    // like row 95. The copying stops at both ends, since 91, 128 and 136 keep the 1 by 1 default.
    void enemySizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("0") << 0 << 1 << 1;
        QTest::newRow("8") << 8 << 1 << 2;
        QTest::newRow("10") << 10 << 2 << 2;
        QTest::newRow("12") << 12 << 2 << 1;
        QTest::newRow("26") << 26 << 1 << 4;
        QTest::newRow("31") << 31 << 2 << 3;
        QTest::newRow("44") << 44 << 3 << 3;
        QTest::newRow("67") << 67 << 1 << 3;
        QTest::newRow("71") << 71 << 2 << 2;
        QTest::newRow("91 before the bosses") << 91 << 1 << 1;
        QTest::newRow("boss 92 copies 28") << 92 << 1 << 2;
        QTest::newRow("boss 95 copies 31") << 95 << 2 << 3;
        QTest::newRow("boss 106 copies 42") << 106 << 3 << 3;
        QTest::newRow("boss 123 copies 59") << 123 << 2 << 1;
        QTest::newRow("boss 124 copies 60") << 124 << 1 << 2;
        QTest::newRow("boss 127 copies 63") << 127 << 1 << 1;
        QTest::newRow("128 is not a boss") << 128 << 1 << 1;
        QTest::newRow("136 is not a copy of 72") << 136 << 1 << 1;
        QTest::newRow("255") << 255 << 1 << 1;
    }

    void enemySizes()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(m_tables.EnemyWidth[type], width);
        QCOMPARE(m_tables.EnemyHeight[type], height);
    }

    void doorPointers_data()
    {
        QTest::addColumn<QList<int>>("types");  // -1: a special object of kind 5
        QTest::addColumn<bool>("showAsObjects");
        QTest::addColumn<QList<bool>>("pointers");  // entry i - 1 for object i
        // Object 2 follows a 10, which takes a pointer, and object 1 has nothing before it, so
        // object 2 is the door's pointer.
        QTest::newRow("door then object") << QList<int>{10, 0} << false << QList<bool>{false, true};
        // With showAsObjects true, every entry is false whatever the types.
        QTest::newRow("shown as objects") << QList<int>{10, 0} << true << QList<bool>{false, false};
        QTest::newRow("door door object")
            << QList<int>{10, 10, 0} << false << QList<bool>{false, true, false};
        // Only the two objects before count, so a run of pointer takers alternates no further.
        QTest::newRow("three doors")
            << QList<int>{9, 11, 20, 0} << false << QList<bool>{false, true, false, false};
        // Traced: object 3 follows 28, a pointer taker, and object 1 (0) takes none, so it is a
        // pointer. Object 4 follows 5, which takes none, so it is not. Object 5 follows 29 with a
        // 5 before that, so it is a pointer again.
        QTest::newRow("object after pointer then door")
            << QList<int>{0, 28, 5, 29, 5} << false << QList<bool>{false, false, true, false, true};
        QTest::newRow("special after door is the pointer")
            << QList<int>{19, -1} << false << QList<bool>{false, true};
        QTest::newRow("special object takes no pointer")
            << QList<int>{-1, 0} << false << QList<bool>{false, false};
        QTest::newRow("first object never") << QList<int>{10} << false << QList<bool>{false};
    }

    void doorPointers()
    {
        QFETCH(QList<int>, types);
        QFETCH(bool, showAsObjects);
        QFETCH(QList<bool>, pointers);
        AreaDocument doc;
        for (int type : types)
            doc.Objects.push_back(type < 0 ? Special(5) : Normal(type));
        // IsDoorPointer counts objects from 1, so object i is checked against entry i − 1.
        for (int i = 1; i <= doc.ObjectCount(); ++i)
            QCOMPARE(IsDoorPointer(m_tables, doc, i, showAsObjects), pointers[i - 1]);
        // Asking about the object after the last one returns false.
        QVERIFY(!IsDoorPointer(m_tables, doc, doc.ObjectCount() + 1, showAsObjects));
    }
};

// QTEST_APPLESS_MAIN runs the slots without an application object; the .moc include supplies the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_APPLESS_MAIN(PropertyTablesTest)
#include "test_property_tables.moc"
