// The pictures of the free space report: the bar with its ticks, and the map's geometry.

#include "view/datatools/region_map.h"

#include <QTest>

using namespace reshaper;

class TestRegionMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barFillsAndTicks_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("yellowUpTo");  // last yellow column, -1 for none
        QTest::newRow("nothing free: all dark blue") << qint64(0) << -1;
        // 4218 / 15439 of the 300 fill columns is about 81.96, and columns 0 to 81, 82 columns,
        // are expected to be yellow.
        QTest::newRow("27.3 %") << qint64(4218) << 81;
        // A full count fills columns 0 to 299; column 300 stays dark blue, since the bar is 301
        // wide.
        QTest::newRow("all free") << qint64(15439) << 299;
    }

    void barFillsAndTicks()
    {
        QFETCH(qint64, free);
        QFETCH(int, yellowUpTo);
        FreeSpaceCount count;
        count.Free = free;
        count.Total = 15439;
        const QImage bar = DrawFreeSpaceBar(count);
        QCOMPARE(bar.size(), QSize(301, 33));
        const QColor yellow(255, 240, 0);
        const QColor darkBlue(0, 0, 85);
        // Probes on both sides of each boundary that the rows produce, 81/82 and 299/300, in the
        // top and middle rows of the fill.
        for (int x : {0, 1, 81, 82, 150, 299, 300})
            for (int y : {0, 15})
                QCOMPARE(bar.pixelColor(x, y), x <= yellowUpTo ? yellow : darkBlue);
        // A tick is black from row 16 down for its length; below it and between ticks nothing.
        const std::pair<int, int> ticks[] = {{0, 8},  {150, 8}, {300, 8}, {75, 5},
                                             {30, 3}, {15, 2},  {3, 1}};
        for (const auto &[x, length] : ticks) {
            // The last pixel of a tick is black and the pixel just below it is clear, which pins
            // the length exactly.
            QCOMPARE(bar.pixelColor(x, 16 + length - 1), QColor(Qt::black));
            QCOMPARE(qAlpha(bar.pixel(x, 16 + length)), 0);
        }
        // Columns next to a tick are clear even in the first tick row.
        QCOMPARE(qAlpha(bar.pixel(1, 16)), 0);
        QCOMPARE(qAlpha(bar.pixel(151, 16)), 0);
    }

    void mapCellsAndOffsets()
    {
        QCOMPARE(RegionMapCellOrigin(kRegionMapFirstRowOffset), QPoint(0, 0));
        // Offsets and cells map both ways at the start and end of the data region, and a point 2
        // pixels into a cell still gives its offset.
        QCOMPARE(RegionMapOffsetAt(RegionMapCellOrigin(kDataRegionStart)), kDataRegionStart);
        QCOMPARE(RegionMapOffsetAt(RegionMapCellOrigin(kDataRegionEnd) + QPoint(2, 2)),
                 kDataRegionEnd);
        QCOMPARE(RegionMapOffsetAt(RegionMapCellOrigin(0x12345) + QPoint(1, 2)), qint64(0x12345));
        // Offsets just outside the region and points off the map give -1.
        QCOMPARE(RegionMapOffsetAt(RegionMapCellOrigin(kDataRegionStart - 1)), qint64(-1));
        QCOMPARE(RegionMapOffsetAt(RegionMapCellOrigin(kDataRegionEnd + 1)), qint64(-1));
        QCOMPARE(RegionMapOffsetAt(QPoint(-1, 0)), qint64(-1));

        RegionCells cells;
        // One cell for each byte of the region, its end included, all free to start with.
        cells.Cells.assign(std::size_t(kDataRegionEnd - kDataRegionStart + 1), RegionCell::Free);
        cells.Cells[0x100] = RegionCell::SharedEnemyData;
        // The end offset of CurrentLevel lies 0x201 into the region and is drawn in the current
        // area's colour, not as free.
        cells.CurrentLevel = {kDataRegionStart + 0x200, kDataRegionStart + 0x201};
        const QImage map = DrawRegionMap(cells);
        const auto at = [&map](qint64 offset) {
            return map.pixelColor(RegionMapCellOrigin(offset) + QPoint(2, 2));
        };
        QCOMPARE(at(kDataRegionStart), RegionCellColour(RegionCell::Free));
        QCOMPARE(at(kDataRegionStart + 0x100), RegionCellColour(RegionCell::SharedEnemyData));
        QCOMPARE(at(kDataRegionStart + 0x201), CurrentAreaColour());
        // A cell one byte before the region takes the outside colour.
        QCOMPARE(at(kDataRegionStart - 1), OutsideRegionColour());
    }
};

QTEST_GUILESS_MAIN(TestRegionMap)
#include "test_region_map.moc"
