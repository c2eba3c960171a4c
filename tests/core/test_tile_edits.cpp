// The graphics window's tile edits: the fill stays in its tile and follows only same-valued
// neighbours, flips and quarter turns move every pixel where it belongs, and "used in" finds a
// block in the cells of horizontal and vertical areas.

#include "core/graphics/graphics_uses.h"
#include "core/graphics/tile_edits.h"

#include <QTest>

using namespace reshaper;

namespace {

/** An 8 x 8 tile written as eight rows of '0'..'3'. */
using Grid = std::array<const char *, 8>;

TilePixels FromGrid(const Grid &grid)
{
    TilePixels pixels{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            pixels[std::size_t(8 * y + x)] = std::uint8_t(grid[std::size_t(y)][x] - '0');
    return pixels;
}

QString ToText(const TilePixels &pixels)
{
    QString text;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            text += QChar(u'0' + pixels[std::size_t(8 * y + x)]);
        text += QLatin1Char('/');
    }
    return text;
}

// A ring of 1s around a hole of 0s, 0s outside it, and a 1 that touches the ring only at a corner.
constexpr Grid kRing = {"00000000", "01111100", "01000100", "01000100",
                        "01000100", "01111100", "00000010", "00000000"};
// Asymmetric in every direction: top row set, a mark at the top-left and one at the bottom.
constexpr Grid kFlag = {"33333333", "20000000", "00000000", "00000000",
                        "00000000", "00000000", "00000000", "00000100"};

}  // namespace

Q_DECLARE_METATYPE(reshaper::TileTurn)

class TestTileEdits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillFollowsSameValuesInsideItsTile_data();
    void fillFollowsSameValuesInsideItsTile();
    void turnsMoveEveryPixel_data();
    void turnsMoveEveryPixel();
    void fourQuarterTurnsAndTwoFlipsGiveTheTileBack();
    void blockUsesAreFoundInTheAreasOwnPages();
};

void TestTileEdits::fillFollowsSameValuesInsideItsTile_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the hole only") << 3 << 3
                                   << "00000000/01111100/01222100/01222100/01222100/01111100/"
                                      "00000010/00000000/";
    // Every 0 outside the ring, but not the hole inside it.
    QTest::newRow("around the ring")
        << 0 << 0 << "22222222/21111122/21000122/21000122/21000122/21111122/22222212/22222222/";
    // The lone 1 below the ring touches it only at a corner: it stays.
    QTest::newRow("the ring itself") << 1 << 1
                                     << "00000000/02222200/02000200/02000200/02000200/02222200/"
                                        "00000010/00000000/";
}

void TestTileEdits::fillFollowsSameValuesInsideItsTile()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, expected);
    ChrUnitPixels unit{};
    // The tiles on either side hold 0s that touch the filled tile's edge: a fill never reaches them.
    SetTile(unit, 9, FromGrid(kRing));
    FillTileArea(unit, 9, x, y, 2);
    QCOMPARE(ToText(TileOf(unit, 9)), expected);
    for (int other : {8, 10, 25})
        QCOMPARE(ToText(TileOf(unit, other)), ToText(TilePixels{}));
}

void TestTileEdits::turnsMoveEveryPixel_data()
{
    QTest::addColumn<TileTurn>("turn");
    QTest::addColumn<QString>("expected");
    QTest::newRow("flip left-right")
        << TileTurn::FlipHorizontal
        << "33333333/00000002/00000000/00000000/00000000/00000000/00000000/00100000/";
    QTest::newRow("flip upside down")
        << TileTurn::FlipVertical
        << "00000100/00000000/00000000/00000000/00000000/00000000/20000000/33333333/";
    // Clockwise the top row becomes the right column, read from the top.
    QTest::newRow("a quarter clockwise")
        << TileTurn::RotateClockwise
        << "00000023/00000003/00000003/00000003/00000003/10000003/00000003/00000003/";
    QTest::newRow("a quarter anticlockwise")
        << TileTurn::RotateAnticlockwise
        << "30000000/30000000/30000001/30000000/30000000/30000000/30000000/32000000/";
}

void TestTileEdits::turnsMoveEveryPixel()
{
    QFETCH(TileTurn, turn);
    QFETCH(QString, expected);
    QCOMPARE(ToText(TurnTile(FromGrid(kFlag), turn)), expected);
}

void TestTileEdits::fourQuarterTurnsAndTwoFlipsGiveTheTileBack()
{
    const TilePixels flag = FromGrid(kFlag);
    for (TileTurn turn : {TileTurn::RotateClockwise, TileTurn::RotateAnticlockwise}) {
        TilePixels turned = flag;
        for (int i = 0; i < 4; ++i)
            turned = TurnTile(turned, turn);
        QCOMPARE(ToText(turned), ToText(flag));
    }
    for (TileTurn flip : {TileTurn::FlipHorizontal, TileTurn::FlipVertical})
        QCOMPARE(ToText(TurnTile(TurnTile(flag, flip), flip)), ToText(flag));
}

void TestTileEdits::blockUsesAreFoundInTheAreasOwnPages()
{
    AreaMaps maps;
    maps.Maps.resize(kAreaCount);
    GameMap horizontal;
    horizontal.Cells.fill(kSkyMetatile);
    horizontal.Pages = 2;
    horizontal.Cells[std::size_t(1 * kGameMapPageCells + 4 * 16 + 2)] = 0x69;  // page 1
    horizontal.Cells[std::size_t(3 * kGameMapPageCells)] = 0x69;  // page 3: past the area's end
    maps.Maps[3] = horizontal;
    GameMap vertical = horizontal;
    vertical.Vertical = true;
    vertical.Cells.fill(kSkyMetatile);
    vertical.Cells[std::size_t(1 * kGameMapPageCells + 2 * 16 + 3)] = 0x69;
    maps.Maps[5] = vertical;

    const std::vector<BlockUse> uses = FindBlockUses(maps, 0x69);
    QCOMPARE(int(uses.size()), 2);
    QCOMPARE(uses[0].Area, 3);
    QCOMPARE(uses[0].Cells, (std::vector<QPoint>{QPoint(18, 4)}));
    QCOMPARE(uses[1].Area, 5);
    QCOMPARE(uses[1].Cells, (std::vector<QPoint>{QPoint(3, 17)}));
    QVERIFY(FindBlockUses(maps, 0x6A).empty());
}

QTEST_APPLESS_MAIN(TestTileEdits)
#include "test_tile_edits.moc"
