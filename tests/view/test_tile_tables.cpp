/*
 * Checks the tile tables built from the property tables: ObjectTile maps an object set, a type
 * code and a cell offset to a tile of the object sheet, and EnemyTile maps an enemy type, column
 * and row to a tile of the enemy sheet. Each data row names a case and gives the expected tile
 * number, and the test slot compares one lookup per row. Object offsets are 1-based from the
 * object's own cell, so zero and negative offsets reach left of or above it.
 */
#include "view/render/tile_tables.h"

#include <QTest>

using namespace reshaper;

class TileTablesTest : public QObject {
    Q_OBJECT

private:
    // Members are initialised in declaration order, so m_properties must stay above m_tiles, which
    // is built from it.
    const PropertyTables m_properties = BuildPropertyTables();
    const TileTables m_tiles = BuildTileTables(m_properties);

private Q_SLOTS:
    // dx and dy count cells from the object's own cell at (1, 1): type 18 reaches up (dy 0 and
    // -14) and type 20 reaches left (dx 0 and -1). These are the same reaches the selection-frame
    // tests draw.
    void objectTiles_data()
    {
        QTest::addColumn<int>("objectSet");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("tile");
        QTest::newRow("mushroom block") << 0 << 0 << 1 << 1 << 24;
        QTest::newRow("jar bottom") << 3 << 7 << 1 << 3 << 27;
        QTest::newRow("jar middle") << 3 << 8 << 1 << 2 << 13;
        QTest::newRow("door top") << 0 << 10 << 1 << 1 << 0;
        QTest::newRow("door bottom") << 0 << 10 << 1 << 2 << 16;
        QTest::newRow("vine top") << 0 << 12 << 1 << 1 << 35;
        // Vine rows from the second to the sixteenth are expected to use tile 51 (vine last row),
        // unlike its top row, which uses 35.
        QTest::newRow("vine last row") << 0 << 12 << 1 << 16 << 51;
        QTest::newRow("star background filler") << 0 << 14 << 1 << 1 << 238;
        QTest::newRow("cloud right") << 0 << 16 << 2 << 1 << 2;
        QTest::newRow("upward own row") << 0 << 18 << 1 << 1 << 67;
        QTest::newRow("upward row above") << 0 << 18 << 1 << 0 << 51;
        QTest::newRow("upward top") << 0 << 18 << 1 << -14 << 51;
        QTest::newRow("19 bottom right") << 0 << 19 << 3 << 2 << 55;
        QTest::newRow("20 left end") << 0 << 20 << -1 << 1 << 40;
        QTest::newRow("20 middle") << 0 << 20 << 0 << 1 << 41;
        QTest::newRow("20 own cell") << 0 << 20 << 1 << 1 << 42;
        QTest::newRow("20 lower left") << 0 << 20 << -1 << 2 << 56;
        QTest::newRow("22 below top") << 0 << 22 << 1 << 2 << 26;
        QTest::newRow("30 top left") << 0 << 30 << 1 << 1 << 47;
        QTest::newRow("30 top right") << 0 << 30 << 3 << 1 << 19;
        QTest::newRow("30 last row") << 0 << 30 << 1 << 9 << 19;
        QTest::newRow("31 left") << 0 << 31 << 1 << 5 << 64;
        QTest::newRow("31 second") << 0 << 31 << 2 << 5 << 65;
        QTest::newRow("31 third") << 0 << 31 << 3 << 5 << 66;
        // Type 31 repeats its middle columns: columns 3 and 11 both give tile 66, at any row.
        QTest::newRow("31 eleventh") << 0 << 31 << 11 << 16 << 66;
        QTest::newRow("31 right") << 0 << 31 << 12 << 1 << 68;
        QTest::newRow("herb 40") << 0 << 40 << 1 << 1 << 18;
        QTest::newRow("cherry 41") << 0 << 41 << 1 << 1 << 3;
        QTest::newRow("herb 42") << 0 << 42 << 1 << 1 << 18;
        QTest::newRow("45") << 0 << 45 << 1 << 1 << 14;
        // The same code can give a different tile in another object set: 0x35 at dx 3 gives 45, 62
        // and 17 in sets 0, 5 and 6. The set argument therefore selects a per-set table rather
        // than a shared one.
        QTest::newRow("X-blocks set 0") << 0 << 0x35 << 3 << 1 << 45;
        QTest::newRow("X-blocks set 5") << 5 << 0x35 << 3 << 1 << 62;
        QTest::newRow("X-blocks set 6") << 6 << 0x35 << 3 << 1 << 17;
        QTest::newRow("X-blocks set 7") << 7 << 0x35 << 1 << 1 << 17;
        QTest::newRow("0x40 set 13") << 13 << 0x40 << 1 << 1 << 59;
        // Code 0x4F in set 12 is expected to reach at least 16 columns across.
        QTest::newRow("0x40 set 12") << 12 << 0x4F << 16 << 1 << 17;
        QTest::newRow("0x80 set 3") << 3 << 0x83 << 1 << 4 << 45;
        QTest::newRow("0x80 set 10") << 10 << 0x80 << 1 << 1 << 22;
        QTest::newRow("0x90 top") << 0 << 0x93 << 1 << 1 << 47;
        QTest::newRow("0x90 below") << 0 << 0x93 << 1 << 4 << 19;
        // Ladder rows expect the same tile in sets 0 and 12 but different ones in sets 4 and 9.
        QTest::newRow("ladder set 0") << 0 << 0xA2 << 1 << 3 << 25;
        QTest::newRow("ladder set 12") << 12 << 0xA2 << 1 << 3 << 25;
        QTest::newRow("ladder set 4") << 4 << 0xA2 << 1 << 1 << 63;
        QTest::newRow("ladder set 9") << 9 << 0xA2 << 1 << 2 << 69;
        QTest::newRow("whale row 2") << 0 << 0xB3 << 4 << 2 << 60;
        QTest::newRow("whale row 3") << 0 << 0xB3 << 1 << 3 << 46;
        QTest::newRow("0xC3 left") << 0 << 0xC3 << 1 << 1 << 32;
        QTest::newRow("0xC3 between") << 0 << 0xC3 << 3 << 1 << 33;
        QTest::newRow("0xC3 right") << 0 << 0xC3 << 4 << 1 << 34;
        QTest::newRow("0xC3 body right") << 0 << 0xC3 << 4 << 16 << 50;
        QTest::newRow("0xC3 body between") << 0 << 0xC3 << 2 << 9 << 49;
        // The rows for 0xC0 expect the right-end tile (34) at dx 16 and the between tile (33) at
        // dx 15, while 0xC1 already ends at dx 2.
        QTest::newRow("0xC0 fifteenth") << 0 << 0xC0 << 15 << 1 << 33;
        QTest::newRow("0xC0 right end") << 0 << 0xC0 << 16 << 1 << 34;
        QTest::newRow("0xC1 two wide") << 0 << 0xC1 << 2 << 1 << 34;
        QTest::newRow("0xD1 right") << 0 << 0xD1 << 2 << 1 << 6;
        QTest::newRow("0xE0 between") << 0 << 0xE0 << 8 << 1 << 8;
        QTest::newRow("0xF0 body") << 0 << 0xF0 << 16 << 16 << 23;
    }

    void objectTiles()
    {
        QFETCH(int, objectSet);
        QFETCH(int, typeCode);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, tile);
        // One table lookup per data row; the failure message shows both tile numbers.
        QCOMPARE(m_tiles.ObjectTile(objectSet, typeCode, dx, dy), tile);
    }

    void enemyTiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("tile");
        // column and row are 1-based within the enemy's box, as in the enemy drawing test, where
        // type 10 column 2 row 2 is tile 50.
        QTest::newRow("heart") << 0 << 1 << 1 << 3;
        QTest::newRow("8 bottom") << 8 << 1 << 2 << 32;
        QTest::newRow("10 bottom right") << 10 << 2 << 2 << 50;
        QTest::newRow("26 last row") << 26 << 1 << 4 << 38;
        QTest::newRow("31 bottom right") << 31 << 2 << 3 << 146;
        QTest::newRow("44 centre") << 44 << 2 << 2 << 92;
        // Tile 254 is expected for each type listed as filler, including type 200.
        QTest::newRow("52 filler") << 52 << 1 << 1 << 254;
        QTest::newRow("72") << 72 << 1 << 1 << 11;
        QTest::newRow("73 filler") << 73 << 1 << 1 << 254;
        QTest::newRow("90 filler") << 90 << 1 << 1 << 254;
        // The boss rows expect types 92, 116, 124 and 127 to look up the same tiles as the type 64
        // below them: 92 - 64 = 28.
        QTest::newRow("boss 92 like 28") << 92 << 1 << 2 << 39;
        QTest::newRow("boss 116 like 52") << 116 << 1 << 1 << 254;
        QTest::newRow("boss 124 like 60") << 124 << 1 << 2 << 97;
        QTest::newRow("boss 127 like 63") << 127 << 1 << 1 << 84;
        QTest::newRow("200 filler") << 200 << 1 << 1 << 254;
    }

    void enemyTiles()
    {
        QFETCH(int, type);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, tile);
        QCOMPARE(m_tiles.EnemyTile(type, column, row), tile);
    }
};

// Only tables are tested, so no Qt application object is created.
QTEST_APPLESS_MAIN(TileTablesTest)
#include "test_tile_tables.moc"
