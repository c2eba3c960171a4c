/*
 * Checks that a star sky object in an area's records fills the game map with the expected tile
 * sequence. StarCells lists the cells the scatter visits from a given page, and StarTiles produces
 * that many tiles from two stepped bytes. The test pairs these into an expected map and adds one
 * block. It then builds area 0 through the fixture and compares rows 0 to 3 of every page and
 * column; any cell not in the expected map must hold the ground tile.
 */
#include "game_tables_fixture.h"

#include <map>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

constexpr std::uint8_t kGround = 0xE1;  // our ground setting 3 fills rows 0-3 with it
constexpr std::uint8_t kBlock = 0x69;   // object 00

/** The scatter's tiles in the order it visits cells: two bytes stepped per cell, 3 bits pick. */
std::vector<std::uint8_t> StarTiles(int count)
{
    // Indexed by the low 3 bits of a XOR b. On the first step from a = 0x31 and b = 0x80, a
    // becomes 246 and b shifts to 0. The old top bit 1 differs from bit 5 of 0, so b becomes 1,
    // and (246 ^ 1) % 8 = 7 picks the last entry.
    const std::uint8_t pick[8] = {0x40, 0x88, 0x40, 0x40, 0x40, 0x40, 0x89, 0x40};
    std::vector<std::uint8_t> tiles;
    unsigned a = 0x31;
    unsigned b = 0x80;
    while (int(tiles.size()) < count) {
        a = (a * 5 + 1) % 256;
        const unsigned highBit = b / 128;
        b = (b * 2) % 256;
        if (highBit != (b / 32) % 2)
            b = (b + 1) % 256;
        tiles.push_back(pick[(a ^ b) % 8]);
    }
    return tiles;
}

/** The cells a star sky on \a page visits, in order: (page, row, column). */
std::vector<std::array<int, 3>> StarCells(int page)
{
    std::vector<std::array<int, 3>> cells;
    // Pages past 9 give no cells, so the page 10 row ends up with an expected map holding only the
    // block.
    if (page > 9)
        return cells;
    // The start page gets only its last two columns: rows 1 and 2 of column 14, then rows 0 to 2
    // of column 15. Every later page through 9 gets rows 0 to 2 of all 16 columns, column by
    // column. From page 0 that is 5 + 9 * 48 = 437 cells; from page 9 it is 5.
    cells.push_back({page, 1, 14});
    cells.push_back({page, 2, 14});
    for (int r = 0; r < 3; ++r)
        cells.push_back({page, r, 15});
    for (int p = page + 1; p <= 9; ++p)
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 3; ++r)
                cells.push_back({p, r, c});
    return cells;
}

}  // namespace

class GameMapStarsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void starSky_data()
    {
        QTest::addColumn<QList<int>>("pages");  // one star sky object on each, in this order
        QTest::addColumn<QString>("warning");
        QTest::newRow("from page 0") << QList<int>{0} << QString();
        QTest::newRow("from page 7") << QList<int>{7} << QString();
        QTest::newRow("on page 9 only its last columns") << QList<int>{9} << QString();
        QTest::newRow("every object restarts the sequence") << QList<int>{5, 8} << QString();
        QTest::newRow("from the code: on page 10 nothing")
            << QList<int>{10} << QStringLiteral("beyond page 9");
    }

    void starSky()
    {
        QFETCH(QList<int>, pages);
        QFETCH(QString, warning);
        GameTablesFixture f;
        f.Tables.HorizontalGroundBits[3] = {0x55, 0x00, 0x00, 0x00};
        TestHeader header;
        header.Ground = 3;
        QString records;
        // Keyed by (page, row, column). A later object's cells overwrite an earlier one's, so with
        // pages 5 and 8 the page 8 sky, restarted from the first tile, decides pages 8 and 9.
        std::map<std::array<int, 3>, std::uint8_t> expected;
        for (int page : pages) {
            // Each star sky puts the cursor back to page 0, row 0.
            records += QStringLiteral("F2 ").repeated(page) + QStringLiteral("00 0E ");
            // Tiles are generated from the start again for each object, one fresh sequence per
            // star sky.
            const std::vector<std::array<int, 3>> cells = StarCells(page);
            const std::vector<std::uint8_t> tiles = StarTiles(int(cells.size()));
            for (std::size_t i = 0; i < cells.size(); ++i)
                expected[cells[i]] = tiles[i];
        }
        records += QStringLiteral("35 00");
        // The closing 35 00 record must land at page 0, row 3, column 5. Row 3 lies outside every
        // scatter's rows 0 to 2.
        expected[{0, 3, 5}] = kBlock;
        f.SetArea(0, header, records);
        const GameMap map = f.Build(0);

        QStringList wrong;
        // Only rows 0 to 3 are compared, across every page and column.
        for (int p = 0; p < kGameMapPages; ++p)
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < kGameMapColumns; ++c) {
                    const auto it = expected.find({p, r, c});
                    const std::uint8_t want = it == expected.end() ? kGround : it->second;
                    if (map.At(p, r, c) != want)
                        wrong << QStringLiteral("%1:%2:%3 %4 instead of %5")
                                     .arg(p)
                                     .arg(r)
                                     .arg(c)
                                     .arg(map.At(p, r, c), 2, 16)
                                     .arg(want, 2, 16);
                }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        // An empty warning column demands no warning at all; otherwise the map's warning must
        // contain the given text.
        if (warning.isEmpty())
            QVERIFY2(map.Warning.isEmpty(), qPrintable(map.Warning));
        else
            QVERIFY2(map.Warning.contains(warning), qPrintable(map.Warning));
    }
};

QTEST_MAIN(GameMapStarsTest)
#include "test_game_map_stars.moc"
