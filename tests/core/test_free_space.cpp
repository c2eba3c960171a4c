// The free space reports: the count over the data region, its result line, the level's text,
// and the cells and texts of the region map.

#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/datatools/free_space.h"
#include "core/datatools/region_cells.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

using Runs = QList<QPair<qint64, qint64>>;

}  // namespace

// Runs the free-space count over zero-filled images with chosen 0xFF runs, checks the byte-count
// text for one level, and checks how region cells are classed and described in a built shared-data
// image.
class TestFreeSpace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsPairsOfFreeBytes_data();
    void countsPairsOfFreeBytes();
    void levelFreeSpaceText_data();
    void levelFreeSpaceText();
    void regionCellsAndTheirDescriptions();
};

// Every row expects a total of 15439, which the everything-free row adds up: 0x12510 - 0x101C9 =
// 9031 and 0x1400F - 0x12708 + 1 = 6408. The bytes from 0x12510 to 0x12707 between those two runs
// are the pointer zone, which is never counted.
void TestFreeSpace::countsPairsOfFreeBytes_data()
{
    QTest::addColumn<Runs>("ff");  // runs of 0xFF bytes in an image of zeros
    QTest::addColumn<qint64>("free");
    QTest::addColumn<Runs>("counted");  // the runs the report lists
    QTest::addColumn<QString>("line");

    QTest::newRow("nothing free") << Runs{} << qint64(0) << Runs{}
                                  << QStringLiteral("0 / 15439 bytes   (0.0%)");
    QTest::newRow("single end markers are not free")
        << Runs{{0x10300, 1}, {0x10302, 1}, {0x12800, 1}} << qint64(0) << Runs{}
        << QStringLiteral("0 / 15439 bytes   (0.0%)");
    // A byte counts only when the byte after it is also 0xFF, so ten in a row give nine and a lone
    // 0xFF gives none. The line rounds to one decimal: 9 / 15439 is 0.058 percent, shown as 0.1.
    QTest::newRow("ten 0xFF bytes add nine")
        << Runs{{0x10300, 10}} << qint64(9) << Runs{{0x10300, 9}}
        << QStringLiteral("9 / 15439 bytes   (0.1%)");
    QTest::newRow("27.3 percent") << Runs{{0x12800, 4219}} << qint64(4218) << Runs{{0x12800, 4218}}
                                  << QStringLiteral("4218 / 15439 bytes   (27.3%)");
    // 0x1250F counts: the byte after it, the zone's first, is 0xFF.
    QTest::newRow("the pointer zone is not counted")
        << Runs{{0x12400, 0x400}} << qint64(0x110 + 0xF7) << Runs{{0x12400, 0x110}, {0x12708, 0xF7}}
        << QStringLiteral("519 / 15439 bytes   (3.4%)");
    // The run covers 0x1400E to 0x14010. The region's last byte, 0x1400F, counts because its
    // partner 0x14010 is read even though it lies outside the region. 2 / 15439 rounds down to
    // 0.0.
    QTest::newRow("the byte after the region is read")
        << Runs{{0x1400E, 3}} << qint64(2) << Runs{{0x1400E, 2}}
        << QStringLiteral("2 / 15439 bytes   (0.0%)");
    QTest::newRow("everything free")
        << Runs{{0x10000, 0x5000}} << qint64(15439)
        << Runs{{0x101C9, 0x12510 - 0x101C9}, {0x12708, 0x1400F - 0x12708 + 1}}
        << QStringLiteral("15439 / 15439 bytes   (100.0%)");
}

void TestFreeSpace::countsPairsOfFreeBytes()
{
    QFETCH(Runs, ff);
    QFETCH(qint64, free);
    QFETCH(Runs, counted);
    QFETCH(QString, line);

    // 0x40010 zero bytes reach past every offset the rows use. Each listed run is overwritten with
    // 0xFF before the count.
    QByteArray bytes(0x40010, '\0');
    for (const auto &[offset, length] : ff)
        bytes.replace(offset, length, QByteArray(length, char(0xFF)));
    const FreeSpaceCount count = CountFreeSpace(RomFile::FromBytes(bytes));
    QCOMPARE(count.Total, qint64(15439));
    QCOMPARE(count.Free, free);
    std::vector<FreeRun> runs;
    for (const auto &[offset, length] : counted)
        runs.push_back({offset, length});
    // The runs are compared as whole vectors, so the split at the pointer zone and the order of
    // the runs are both checked.
    QVERIFY(count.Runs == runs);
    QCOMPARE(FreeSpaceResultLine(count), line);
}

void TestFreeSpace::levelFreeSpaceText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("enemy");
    QTest::addColumn<QString>("text");
    // Only a count of exactly 1 takes the singular 'byte'. The counts 0, 2 and 12 take 'bytes', on
    // both the object line and the enemy line.
    QTest::newRow("plural and singular")
        << 12 << 1 << QStringLiteral("Objects: 12 bytes\nEnemy: 1 byte");
    QTest::newRow("one and none") << 1 << 0 << QStringLiteral("Objects: 1 byte\nEnemy: 0 bytes");
    QTest::newRow("none and two") << 0 << 2 << QStringLiteral("Objects: 0 bytes\nEnemy: 2 bytes");
}

void TestFreeSpace::levelFreeSpaceText()
{
    QFETCH(int, level);
    QFETCH(int, enemy);
    QFETCH(QString, text);
    QCOMPARE(LevelFreeSpaceText(level, enemy), text);
}

void TestFreeSpace::regionCellsAndTheirDescriptions()
{
    const RomFile rom = RomFile::FromBytes(SharedDataImage().Build());
    RomTables tables;
    QVERIFY(FillAreaTables(tables, rom));
    const DataLayout layout = AnalyseData(rom, tables.Addresses, RomVariant::NesCartridge);
    const RegionCells cells = BuildRegionCells(rom, layout, kSharedLevelArea);

    const qint64 first = tables.Addresses.Level[0];
    const qint64 shared = tables.Addresses.Level[kSharedLevelArea];
    const qint64 sharedEnemy = tables.Addresses.Enemy[kSharedEnemyArea];
    QCOMPARE(cells.At(first), RegionCell::LevelData);
    QCOMPARE(cells.At(shared), RegionCell::SharedLevelData);
    // IsCurrent marks the data of the area passed to BuildRegionCells, kSharedLevelArea here. Area
    // 0's level data is therefore plain level data and is not current.
    QVERIFY(cells.IsCurrent(shared));
    QVERIFY(!cells.IsCurrent(first));
    QCOMPARE(cells.At(sharedEnemy), RegionCell::SharedEnemyData);
    QCOMPARE(cells.At(tables.Addresses.Enemy[1]), RegionCell::EnemyData);
    QCOMPARE(cells.At(0x12520), RegionCell::PointerZone);
    QCOMPARE(cells.At(0x13000), RegionCell::Free);
    QCOMPARE(cells.At(0x1400E), RegionCell::Free);
    QCOMPARE(cells.At(0x1400F), RegionCell::Unused);  // the byte after the region is not 0xFF

    QCOMPARE(DescribeRegionOffset(cells, first),
             QStringLiteral("Offset 101C9, byte 80: level data of area 00 (1-1, beginning)"));
    // An offset inside enemy data that several areas use names all of those areas in hex, joining
    // the last one with 'and'.
    QCOMPARE(DescribeRegionOffset(cells, sharedEnemy + 6),
             QStringLiteral("Offset %1, byte 05: enemy data of areas 14, 15, 16, 17, 18, 19, "
                            "1A, 1B, 1C and 1D")
                 .arg(HexOffset(sharedEnemy + 6)));
    QCOMPARE(DescribeRegionOffset(cells, 0x12520),
             QStringLiteral("Offset 12520, byte 00: enemy pointer zone"));
    QCOMPARE(DescribeRegionOffset(cells, 0x13000), QStringLiteral("Offset 13000, byte FF: free"));
    // 0x101C8 is one byte before area 0's level data at 0x101C9, where the counted region starts,
    // so it gets an empty description.
    QCOMPARE(DescribeRegionOffset(cells, 0x101C8), QString());
}

QTEST_GUILESS_MAIN(TestFreeSpace)
#include "test_free_space.moc"
