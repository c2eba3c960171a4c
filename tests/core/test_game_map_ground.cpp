/*
 * Checks the ground pass of the game map builder. Each data row gives an area, a header's
 * orientation, ground setting and ground type, and optional level records in hex; it builds the
 * map through GameTablesFixture and lists expected cells as page:row:column=tile, with -- for an
 * empty cell, plus an optional warning fragment. Further tests call RunGroundPass directly to see
 * where strips past page 9 land in the tail and scratch memory. They also check that GroundAtCell
 * tells ground from an object tile that looks the same.
 */
#include "game_tables_fixture.h"

#include "core/gamemap/ground_pass.h"

using namespace reshaper;
using namespace reshaper::testing;

// Our own ground settings (see OwnMapTables): setting 1 puts fields 1, 2, 3 in rows 12, 13, 14
// of a horizontal strip (tiles E1, E2, E3 for ground type 0, 4 more per type) and fields 1 and 3
// in columns 0 and 15 of a vertical one (tiles 21 and 23); setting 2 only has field 15 (E2/22).

class GameMapGroundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void groundPass_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("ground");
        QTest::addColumn<int>("groundType");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("warning");  // a part of it; empty: none

        // With no records, setting 1 fills rows 12 to 14 from column 0 of page 0 to column 15 of
        // page 9 and leaves row 11 empty at both ends.
        QTest::newRow("setting to the end of page 9")
            << 0 << false << 1 << 0 << QString()
            << QStringLiteral("0:B:0=-- 0:C:0=E1 0:D:0=E2 0:E:0=E3 9:E:F=E3 9:B:F=--") << QString();
        // Each ground type moves the tiles on by 4, so type 2 adds 8: E1 becomes E9 in row 12 and
        // E3 becomes EB in row 14.
        QTest::newRow("header ground type") << 0 << false << 1 << 2 << QString()
                                            << QStringLiteral("0:C:0=E9 4:E:7=EB") << QString();
        // Area 120 is in world 5, whose field-1 tile the test sets to 3E. Row 13 keeps the shared
        // E2.
        QTest::newRow("world picks the tiles") << 120 << false << 1 << 0 << QString()
                                               << QStringLiteral("0:C:0=3E 0:D:0=E2") << QString();
        QTest::newRow("vertical world past the last reads on")
            << 200 << true << 1 << 0 << QStringLiteral("F6 0A")
            << QStringLiteral("0:0:0=89 0:0:F=8B") << QString();
        QTest::newRow("horizontal type above 7 reads the vertical tiles")
            << 0 << false << 1 << 0 << QStringLiteral("F6 09")
            << QStringLiteral("0:C:0=25 0:E:0=27") << QString();
        QTest::newRow("vertical strips are rows")
            << 0 << true << 1 << 0 << QString()
            << QStringLiteral("0:0:0=21 0:0:1=-- 0:0:F=23 9:E:0=21 9:E:F=23") << QString();
        // Setting 2's only field falls into row 0 of the page after it. Page 0 therefore shows no
        // ground at row 0, page 1 does, and page 9 still has it at column 15.
        QTest::newRow("field 15 is row 0 of the next page")
            << 0 << false << 2 << 0 << QString()
            << QStringLiteral("0:0:3=-- 0:E:3=-- 1:0:3=E2 9:0:F=E2") << QString();
        QTest::newRow("change ends the setting at its column")
            << 0 << false << 1 << 0 << QStringLiteral("F0 60")
            << QStringLiteral("0:C:2=E1 0:C:3=-- 9:C:F=--") << QString();
        // Ground is drawn through column 8 and stops at 9, so this kind of change counts its
        // columns from the middle of the page.
        QTest::newRow("change of the second kind counts from column 8")
            << 0 << false << 1 << 0 << QStringLiteral("F1 20")
            << QStringLiteral("0:C:8=E1 0:C:9=-- 9:C:F=--") << QString();
        QTest::newRow("vertical change counts rows")
            << 0 << true << 1 << 0 << QStringLiteral("F0 40")
            << QStringLiteral("0:1:0=21 0:2:0=-- 3:0:0=--") << QString();
        QTest::newRow("change after a page skip")
            << 0 << false << 1 << 0 << QStringLiteral("F2 F0 40")
            << QStringLiteral("1:C:1=E1 1:C:2=--") << QString();
        // A change that counts no columns still leaves the strip at column 0 drawn.
        QTest::newRow("change draws at least one strip")
            << 0 << false << 1 << 0 << QStringLiteral("F0 00")
            << QStringLiteral("0:C:0=E1 0:C:1=--") << QString();
        // Header setting 0 draws nothing up to the change at page 1 column 1. The new setting then
        // starts at column 2 and runs to the end of page 9.
        QTest::newRow("new setting after the change")
            << 0 << false << 0 << 0 << QStringLiteral("F2 F0 41")
            << QStringLiteral("1:C:1=-- 1:C:2=E1 9:E:F=E3") << QString();
        QTest::newRow("rows past 14 carry into the next page")
            << 0 << false << 1 << 0 << QStringLiteral("E0 00 20 00 F0 20")
            << QStringLiteral("1:C:0=E1 1:C:1=-- 1:1:0=69") << QString();
        QTest::newRow("rows reaching 15 exactly carry too")
            << 0 << false << 1 << 0 << QStringLiteral("E0 00 10 00 F0 20")
            << QStringLiteral("1:C:0=E1 1:C:1=-- 1:0:0=69") << QString();
        QTest::newRow("door pointer moves the ground target")
            << 0 << false << 1 << 0 << QStringLiteral("00 09 E0 00 15 00 F0 20")
            << QStringLiteral("0:C:F=E1 1:C:0=E1 1:C:1=-- 0:0:0=4F 0:1:5=69") << QString();
        QTest::newRow("page 0 keeps the row accumulator")
            << 0 << false << 1 << 0 << QStringLiteral("E0 00 F4 10 00 F0 20")
            << QStringLiteral("1:C:0=E1 1:C:1=-- 0:1:0=69") << QString();
        // Column 1 keeps type 0 (E1). Columns 2 and 3 take the next type (E5 = E1 + 4), and column
        // 4 through the end of page 9 take E9 = E1 + 8.
        QTest::newRow("type change applies to all not yet drawn")
            << 0 << false << 1 << 0 << QStringLiteral("F0 41 F6 01 F0 81 F6 02")
            << QStringLiteral("0:C:1=E1 0:C:2=E5 0:C:3=E5 0:C:4=E9 9:C:F=E9") << QString();
        QTest::newRow("setting 1F leaves the ground out")
            << 0 << false << 0x1F << 0 << QStringLiteral("F0 21")
            << QStringLiteral("0:C:0=-- 9:C:F=--") << QString();
        QTest::newRow("area pointer changes nothing")
            << 0 << false << 1 << 0 << QStringLiteral("F5 E0 F2 F0 20")
            << QStringLiteral("0:C:0=E1 0:C:1=-- 0:E:F=--") << QString();
        // Rows named 'from the code' expect what the pass does with odd data. Here the drawn
        // ground comes back together with a warning that mentions other memory.
        QTest::newRow("from the code: change behind the ground runs through memory")
            << 0 << false << 0 << 0 << QStringLiteral("F2 F0 41 F4 F0 20")
            << QStringLiteral("0:C:0=E1 0:C:1=-- 1:C:1=-- 1:C:2=E1 9:E:F=E3")
            << QStringLiteral("other memory");
        QTest::newRow("from the code: vertical target the rows never reach")
            << 0 << true << 1 << 0 << QStringLiteral("F1 E0") << QStringLiteral("0:0:0=21 9:E:F=23")
            << QStringLiteral("other memory");
        QTest::newRow("from the code: field 15 of page 9 lands after the map")
            << 0 << false << 0 << 0 << QStringLiteral("F3 F3 F3 F3 F2 F0 02 E5 17")
            << QStringLiteral("9:E:5=84 9:E:6=87 9:0:3=--") << QString();
        QTest::newRow("from the code: a pyramid runs on through the bytes after the map")
            << 0 << false << 0 << 0 << QStringLiteral("F3 F3 F3 F3 F2 F0 00 E5 17")
            << QStringLiteral("9:E:5=84 9:0:3=84 9:0:4=85 9:0:6=86 9:0:8=87 9:1:2=84") << QString();
        // The unknown byte F9 ends the pass with a warning naming it. Ground stays as the first
        // change left it, ending after column 1.
        QTest::newRow("from the code: unknown special stops")
            << 0 << false << 1 << 0 << QStringLiteral("F0 41 F9 00 F0 00")
            << QStringLiteral("0:C:1=E1 0:C:2=--") << QStringLiteral("byte F9");
    }

    void groundPass()
    {
        QFETCH(int, area);
        QFETCH(bool, vertical);
        QFETCH(int, ground);
        QFETCH(int, groundType);
        QFETCH(QString, records);
        QFETCH(QString, cells);
        QFETCH(QString, warning);
        GameTablesFixture f;
        // Only world 5's field-1 tile changes, which the 'world picks the tiles' row at area 120
        // reads back as 3E.
        f.Tables.HorizontalGroundTiles[4][1] = 0x3E;  // world 5's own
        TestHeader header;
        header.Vertical = vertical;
        header.Ground = ground;
        header.GroundType = groundType;
        f.SetArea(area, header, records);
        const GameMap map = f.Build(area);
        const QStringList wrong = WrongCells(map, cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        // An empty warning column demands no warning at all. Otherwise the given fragment only has
        // to appear inside the warning.
        if (warning.isEmpty())
            QVERIFY2(map.Warning.isEmpty(), qPrintable(map.Warning));
        else
            QVERIFY2(map.Warning.contains(warning), qPrintable(map.Warning));
    }

    void offMapBuffersTakeTheirOwnGround()
    {
        // The end marker draws through page 10: field 15 of page 9's strips goes to the bytes
        // after the map, page 10's strips go to the scratch page, and neither shows.
        const MapTables tables = OwnMapTables();
        for (const bool vertical : {false, true}) {
            TestHeader header;
            header.Vertical = vertical;
            header.Ground = 2;
            const std::array<std::uint8_t, 4> h = header.Bytes();
            // The four header bytes are followed only by the 0xFF end marker, so the pass has no
            // records and the marker draws setting 2 on through page 10.
            const std::vector<std::uint8_t> bytes = {h[0], h[1], h[2], h[3], 0xFF};
            MapMemory memory;
            QString warning;
            RunGroundPass(tables, 0, LevelBytes{bytes.data(), bytes.size()}, memory, warning);
            QVERIFY2(warning.isEmpty(), qPrintable(warning));
            GameMap map;
            memory.CopyTo(map);
            // In vertical areas setting 2's tile 22 reaches scratch 0xEF and the map at page 9,
            // row 14, column 15. Scratch 0xFF and tail byte 15 stay sky.
            if (vertical) {
                QCOMPARE(memory.Scratch(0xEF), std::uint8_t(0x22));
                QCOMPARE(memory.Scratch(0xFF), kSkyMetatile);
                QCOMPARE(memory.Tail(15), kSkyMetatile);
                QCOMPARE(map.At(9, 14, 15), std::uint8_t(0x22));
                continue;
            }
            // For every column, page 9's field 15 goes to the tail and page 10's goes to scratch
            // 0xF0 + c, while scratch 0xE0 + c stays sky. Page 0 row 0 gets nothing from before
            // it, and page 9 row 0 takes page 8's field 15.
            for (int c = 0; c < 16; ++c) {
                QCOMPARE(memory.Tail(c), std::uint8_t(0xE2));
                QCOMPARE(memory.Scratch(0xF0 + c), std::uint8_t(0xE2));
                QCOMPARE(memory.Scratch(0xE0 + c), kSkyMetatile);
                QCOMPARE(map.At(0, 0, c), kSkyMetatile);
                QCOMPARE(map.At(9, 0, c), std::uint8_t(0xE2));
            }
        }
    }

    void groundCellsAreMarked()
    {
        GameTablesFixture f;
        f.Tables.SingleObjects[1] = 0xE2;  // object 21 writes the very tile the ground has there
        TestHeader horizontal;
        horizontal.Ground = 1;
        f.SetArea(0, horizontal, QStringLiteral("C2 31 15 21"));
        TestHeader vertical = horizontal;
        vertical.Vertical = true;
        f.SetArea(1, vertical, QStringLiteral("F2 35 21"));
        const GameMap h = f.Build(0);
        QVERIFY(h.GroundAtCell(0, 12));
        QVERIFY(!h.GroundAtCell(2, 12));  // a run over the ground
        QVERIFY(!h.GroundAtCell(3, 12));
        QVERIFY(h.GroundAtCell(4, 12));
        QVERIFY(!h.GroundAtCell(5, 13));  // the same tile, but from an object
        // x counts columns across pages: 16 * 9 + 15 = 159 is column 15 of page 9, and 16 * 10 =
        // 160 is the first column past the map.
        QVERIFY(h.GroundAtCell(16 * 9 + 15, 14));
        QVERIFY(!h.GroundAtCell(0, 11));
        QVERIFY(!h.GroundAtCell(16 * 10, 12));  // past the map memory
        const GameMap v = f.Build(1);
        // In the vertical area y counts 15 rows a page, so 15 + 3 is row 3 of page 1 and 15 * 9 +
        // 14 is the last row of page 9.
        QVERIFY(v.GroundAtCell(0, 15 + 3));
        QVERIFY(v.GroundAtCell(15, 15 * 9 + 14));
        QVERIFY(!v.GroundAtCell(5, 15 + 3));  // object 21 on page 1, row 3, column 5
        QVERIFY(!v.GroundAtCell(1, 0));
    }
};

QTEST_MAIN(GameMapGroundTest)
#include "test_game_map_ground.moc"
