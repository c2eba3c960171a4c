// Area selection by world, the level information texts, and the areas that share data.

#include "core/area/area_tables.h"
#include "core/area/data_sharing.h"
#include "core/editing/area_info.h"
#include "core/rom/rom_layout.h"
#include "edit_scene.h"
#include "editing_fixture.h"
#include "image_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Registers AreaRange with Qt's meta-type system so a value of it can be held in a QVariant, which
// QTest needs for any type used as a data column.
Q_DECLARE_METATYPE(reshaper::AreaRange)

namespace {

/** Points the enemy pointer of cartridge area \a area at \a offset. */
void PointEnemyData(TestImage &image, int area, qint64 offset)
{
    // The enemy pointer tables hold 16-bit values relative to the layout's PointerBase, so the
    // file offset is turned back into that relative value before being split into its two bytes.
    const RomLayout &layout = LayoutOf(RomVariant::NesCartridge);
    const qint64 pointer = offset - layout.PointerBase;
    // Areas are numbered ten per level but each level takes a block of twenty table slots: area 12
    // gives 20 * 1 + 2 = 22 and area 9 gives 9, so slots 10 to 19 of each block are never used
    // here.
    const qint64 at = 20 * (area / 10) + area % 10;
    // The high and low halves go into two separate tables at the same slot; the casts keep only
    // the low eight bits of each.
    image.Patches.push_back({layout.EnemyPointerHigh + at, std::uint8_t(pointer >> 8)});
    image.Patches.push_back({layout.EnemyPointerLow + at, std::uint8_t(pointer & 0xFF)});
}

}  // namespace

// Checks which areas each world covers, which world holds an area, the texts shown for an area and
// the lists and notes of areas that share level or enemy data.
class TestAreaInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void worldAreas_data();
    void worldAreas();
    void worldHoldingArea_data();
    void worldHoldingArea();
    void levelInformation_data();
    void levelInformation();
    void sharedData();
    void sharingNote_data();
    void sharingNote();
};

void TestAreaInfo::worldAreas_data()
{
    QTest::addColumn<WorldStartTable>("starts");
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    // Slot w holds the first area of world w and slot w + 1 its end, so World 2 covers 30 up to
    // 60; slots 0 and 1 are both 0 and slot 8 closes World 7 at 210.
    const WorldStartTable usual{0, 0, 30, 60, 90, 120, 150, 180, 210};
    QTest::newRow("World 2: from its start up to World 3's") << usual << 2 << 30 << 60;
    QTest::newRow("World 7 ends with area 209") << usual << 7 << 180 << 210;
    WorldStartTable moved = usual;
    // Moving World 3's start to 80 stretches World 2 to end at 80 without touching its start.
    moved[3] = 80;
    QTest::newRow("moved world start") << moved << 2 << 30 << 80;
    WorldStartTable beyond = usual;
    // The end is clamped to 210, the number of areas, so a start of 2550 still gives World 7 the
    // range 180 to 210.
    beyond[8] = 2550;
    QTest::newRow("a start beyond the areas is cut at 210") << beyond << 7 << 180 << 210;
    WorldStartTable backwards = usual;
    // World 3 then runs from 60 to 40; the range keeps End below First and is expected to count no
    // areas and give no rows.
    backwards[4] = 40;
    QTest::newRow("a start before the previous: no areas") << backwards << 3 << 60 << 40;
}

void TestAreaInfo::worldAreas()
{
    QFETCH(WorldStartTable, starts);
    QFETCH(int, world);
    QFETCH(int, first);
    QFETCH(int, end);
    const AreaRange range = AreasOfWorld(starts, world);
    QCOMPARE(range.First, first);
    QCOMPARE(range.End, end);
    // Each row is the area number text, two spaces and the area name, one row per area in the
    // range.
    const QStringList rows = AreaRows(range);
    QCOMPARE(rows.size(), range.Count());
    // The backwards row gives an empty list, so first and last are only compared when there are
    // rows.
    if (!rows.isEmpty()) {
        QCOMPARE(rows.first(), AreaNumberText(first) + QStringLiteral("  ") + AreaName(first));
        QCOMPARE(rows.last(), AreaNumberText(end - 1) + QStringLiteral("  ") + AreaName(end - 1));
    }
}

// Worlds here are counted from 1, and the rows check both sides of the boundary at 30 and the last
// area.
void TestAreaInfo::worldHoldingArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("world");
    QTest::newRow("area 0: World 1") << 0 << 1;
    QTest::newRow("area 29: World 1") << 29 << 1;
    QTest::newRow("area 30: World 2") << 30 << 2;
    QTest::newRow("area 209: World 7") << 209 << 7;
}

void TestAreaInfo::worldHoldingArea()
{
    QFETCH(int, area);
    QFETCH(int, world);
    const WorldStartTable starts{0, 0, 30, 60, 90, 120, 150, 180, 210};
    QCOMPARE(WorldHoldingArea(starts, area), world);
    // An area no world holds (world 1 moved up) chooses no world.
    WorldStartTable late = starts;
    late[1] = 10;
    QCOMPARE(WorldHoldingArea(late, 5), 0);
}

void TestAreaInfo::levelInformation_data()
{
    // The area number is shown as two upper-case hexadecimal digits: 10 becomes 0A and 209 becomes
    // D1.
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("number");
    QTest::newRow("area 10 reads 0A") << 10 << QStringLiteral("0A");
    QTest::newRow("area 209 reads D1") << 209 << QStringLiteral("D1");
    QTest::newRow("area 0 reads 00") << 0 << QStringLiteral("00");
}

void TestAreaInfo::levelInformation()
{
    QFETCH(int, area);
    QFETCH(QString, number);
    // Two objects and one enemy, so the counts read 2 and 1.
    EditScene s =
        MakeEditingState(MakeDocument(false, {Normal(1, 2, 3), Normal(2, 3, 4)}, {{1, 2, 2}}));
    s.Index = area;
    s.Document.LevelDataOffset = 0x101C9;
    s.Document.EnemyDataOffset = 0x12708;
    // The second argument is the sharing found for the area: levels 7 and 8, no enemy areas.
    const LevelInfoTexts texts = MakeLevelInfo(s, {{7, 8}, {}});
    QCOMPARE(texts.Name, AreaName(area));
    QCOMPARE(texts.AreaNumber, number);
    // Offsets are written as upper-case hexadecimal without a prefix; shared areas use two-digit
    // hexadecimal joined by a comma, and an empty list reads None.
    QCOMPARE(texts.ObjectData, QStringLiteral("101C9"));
    QCOMPARE(texts.EnemyData, QStringLiteral("12708"));
    QCOMPARE(texts.Objects, QStringLiteral("2"));
    QCOMPARE(texts.Enemies, QStringLiteral("1"));
    QCOMPARE(texts.SharedLevelData, QStringLiteral("07, 08"));
    QCOMPARE(texts.SharedEnemyData, QStringLiteral("None"));
    QCOMPARE(AreaTitle(area), AreaName(area) + QStringLiteral(": area ") + number);
}

void TestAreaInfo::sharedData()
{
    // Areas 7, 8 and 9 read area 6's data, as the unused areas of a level do; area 12's enemy
    // pointer lies inside area 11's enemy data; areas 20 and 21 keep one-byte enemy regions
    // back to back, which touch but do not overlap.
    TestImage image;
    image.Areas[6].Level = Hex("34 10 52 20");
    image.Areas[6].Enemy = Hex("05 01 22 02 33 FF");
    for (int a : {7, 8, 9}) {
        image.Areas[a].ShareLevelWith = 6;
        image.Areas[a].ShareEnemyWith = 6;
    }
    image.Areas[11].Enemy = Hex("03 01 22 03 02 33 FF");
    image.Areas[20].Enemy = Hex("01");
    image.Areas[21].Enemy = Hex("01");
    // Build records in the table the offset where each area's data was placed, which the enemy
    // pointer of area 12 is then aimed into.
    AreaAddressTable table;
    image.Build(&table);
    // Three bytes into area 11's enemy data, so both pointers read overlapping bytes even though
    // the areas were built apart.
    PointEnemyData(image, 12, table.Enemy[11] + 3);
    ImageFixture f;
    f.Write(image);

    RomFile rom;
    QVERIFY(rom.Open(f.path).Ok);
    RomTables tables;  // the pointers as patched
    QVERIFY(FillAreaTables(tables, rom).Ok);
    // Confirms the patched pointer, not the one from Build, is what the tables now hold.
    QCOMPARE(tables.Addresses.Enemy[12], table.Enemy[11] + 3);
    const auto sharing = [&](int area) {
        return FindDataSharing(rom, tables.Addresses, area, RomVariant::NesCartridge);
    };
    // Each sharing list names the other areas in ascending order and never the area asked about,
    // as area 8's list of 6, 7 and 9 shows.
    QCOMPARE(sharing(6).Level, (QList<int>{7, 8, 9}));
    QCOMPARE(sharing(6).Enemy, (QList<int>{7, 8, 9}));
    QCOMPARE(sharing(8).Level, (QList<int>{6, 7, 9}));
    // Overlapping enemy data counts as sharing in both directions, but does not make the level
    // data shared.
    QCOMPARE(sharing(11).Enemy, QList<int>{12});
    QVERIFY(sharing(11).Level.isEmpty());
    QCOMPARE(sharing(12).Enemy, QList<int>{11});
    // Regions that only touch end to end are not sharing.
    QVERIFY(sharing(20).Enemy.isEmpty());
    QVERIFY(sharing(0).Level.isEmpty() && sharing(0).Enemy.isEmpty());
}

void TestAreaInfo::sharingNote_data()
{
    QTest::addColumn<QList<int>>("level");
    QTest::addColumn<QList<int>>("enemy");
    QTest::addColumn<QString>("note");
    // No shared areas at all gives an empty note rather than a sentence.
    QTest::newRow("nothing shared") << QList<int>{} << QList<int>{} << QString();
    // When both lists are equal they merge into one clause about all data; one area takes the
    // singular word.
    QTest::newRow("the same areas share both")
        << QList<int>{5, 6, 10} << QList<int>{5, 6, 10}
        << QStringLiteral("shares its data with areas 05, 06, 0A");
    QTest::newRow("one area") << QList<int>{7} << QList<int>{7}
                              << QStringLiteral("shares its data with area 07");
    // With only one list filled, the clause names which data is shared.
    QTest::newRow("only enemy data")
        << QList<int>{} << QList<int>{12} << QStringLiteral("shares its enemy data with area 0C");
    // Different lists give two clauses joined by a semicolon, level data first.
    QTest::newRow("different areas")
        << QList<int>{1, 2} << QList<int>{3}
        << QStringLiteral(
               "shares its level data with areas 01, 02; shares its enemy data with area 03");
}

void TestAreaInfo::sharingNote()
{
    QFETCH(QList<int>, level);
    QFETCH(QList<int>, enemy);
    QFETCH(QString, note);
    QCOMPARE(SharingNote({level, enemy}), note);
}

QTEST_MAIN(TestAreaInfo)
#include "test_area_info.moc"
