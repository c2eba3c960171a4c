/*
 * Checks how the game map builder draws each object kind. Data rows give an area number, whose
 * world picks world-dependent tiles, then header tokens read by HeaderFrom, level records in hex,
 * and expected cells as page:row:column=tile with -- for an empty cell, plus an optional warning
 * fragment. The counter an area starts with goes into Build. A second test reads CounterAfter to
 * see what value each object leaves for the next area. Rows named 'from the code' expect what the
 * drawing does with odd data, warnings included.
 */
#include "game_tables_fixture.h"

using namespace reshaper;
using namespace reshaper::testing;

// Areas by world (world starts 0, 3, 6, ...): 0 world 1, 30 world 2, 60 world 3, 90 world 4,
// 120 world 5, 150 world 6, 180 world 7. Our own object tiles in world 1 are B0 + 4 * row +
// column (3X row 0 ... AX row 7), in world w + 1 w8 + (4 * row + column) % 8; 2X tiles A0 + n.
// With ground setting 1 a horizontal area has ground E1, E2, E3 in rows 12, 13, 14.

namespace {

/**
 * A header from tokens: "v" vertical, "gN" ground setting N (else none), "VN" and "WN" the two
 * variants, "nN" the counter the area starts with.
 */
TestHeader HeaderFrom(const QString &tokens, std::uint8_t &counter)
{
    TestHeader header;
    // counter is reset first, so an empty token string gives a default header and a counter of 0.
    counter = 0;
    for (const QString &t : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Every token is one letter followed by a decimal number. toInt gives 0 when no number
        // follows, as for 'v', whose value is not used.
        const int value = t.mid(1).toInt();
        switch (t.at(0).toLatin1()) {
        case 'v': header.Vertical = true; break;
        case 'g': header.Ground = value; break;
        case 'V': header.Variant = value; break;
        case 'W': header.AltVariant = value; break;
        case 'n': counter = std::uint8_t(value); break;
        // qFatal ends the whole run, so a mistyped token in a data row cannot pass unnoticed.
        default: qFatal("unknown header token");
        }
    }
    return header;
}

}  // namespace

class GameMapObjectsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void objectKinds_data()
    {
        QTest::addColumn<int>("area");
        // Header tokens for HeaderFrom; an empty string gives the default header with no ground.
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("warning");  // a part of it; empty: none

        // In world 1 each of types 00 to 05 draws one fixed tile in its own cell and nothing else.
        QTest::newRow("single blocks")
            << 0 << QString() << QStringLiteral("00 00 01 01 02 02 03 03 04 04 05 05")
            << QStringLiteral("0:0:0=69 0:0:1=6C 0:0:2=9D 0:0:3=D4 0:0:4=72 0:0:5=94") << QString();
        // World 7 (area 180) swaps block 03's D4 for 17.
        QTest::newRow("block 03 in world 7") << 180 << QString() << QStringLiteral("03 03")
                                             << QStringLiteral("0:0:3=17") << QString();
        // The alternate variant W1 changes block 05's tile from 94 to 95.
        QTest::newRow("block 05 with the second variant")
            << 0 << QStringLiteral("W1") << QStringLiteral("05 05") << QStringLiteral("0:0:5=95")
            << QString();
        // The jar's top 6F is at row 3 and its body 70 runs from row 4 to row 10. Its bottom 71
        // sits at row 11, just above the ground's E1, which stays.
        QTest::newRow("jar over ground")
            << 0 << QStringLiteral("g1") << QStringLiteral("35 06")
            << QStringLiteral("0:3:5=6F 0:4:5=70 0:A:5=70 0:B:5=71 0:C:5=E1") << QString();
        QTest::newRow("jar tops 07 and 08")
            << 0 << QStringLiteral("g1") << QStringLiteral("35 07 03 08")
            << QStringLiteral("0:3:5=73 0:3:3=74 0:B:3=71") << QString();
        // Started at row 11, right above the ground, the jar is only its bottom tile, and row 10
        // stays empty.
        QTest::newRow("jar on ground is one cell")
            << 0 << QStringLiteral("g1") << QStringLiteral("B5 06")
            << QStringLiteral("0:B:5=71 0:C:5=E1 0:A:5=--") << QString();
        // With no ground to stop it, the body runs past row 14 through pages 1 and 2, and the
        // bottom lands at 2:0:5.
        QTest::newRow("jar without ground wraps in the next page")
            << 0 << QString() << QStringLiteral("35 06")
            << QStringLiteral("0:3:5=6F 0:E:5=70 1:0:5=70 1:E:5=70 2:0:5=71 2:1:5=--") << QString();
        QTest::newRow("door skips its pointer in world 1")
            << 0 << QString() << QStringLiteral("35 09 E0 00 12 00")
            << QStringLiteral("0:3:5=4F 0:4:5=50 0:4:2=69 0:E:0=-- 1:2:0=--") << QString();
        // The records after the door are the same as in the row above. In world 1 they give only a
        // block at 0:4:2. In world 6 (area 150) they draw blocks on page 1 and leave 0:4:2 empty.
        QTest::newRow("door keeps no pointer in world 6")
            << 150 << QString() << QStringLiteral("35 09 E0 00 12 00")
            << QStringLiteral("0:3:5=4F 0:4:5=50 1:2:0=69 1:3:2=69 0:4:2=--") << QString();
        QTest::newRow("doors 0A and 0B")
            << 180 << QString() << QStringLiteral("35 0A 02 0B")
            << QStringLiteral("0:3:5=4F 0:4:5=51 0:3:2=83 0:4:2=83") << QString();
        // A door in row 14 has its top at 0:E:5 and its bottom in row 0 of page 1.
        QTest::newRow("door bottom below row 14 is on the next page")
            << 180 << QString() << QStringLiteral("E5 09") << QStringLiteral("0:E:5=4F 1:0:5=50")
            << QString();
        QTest::newRow("castle doors 1C and 1D")
            << 180 << QString() << QStringLiteral("35 1C 02 1D")
            << QStringLiteral("0:3:5=A9 0:4:5=83 0:3:2=A8 0:4:2=83") << QString();
        QTest::newRow("castle door skips its pointer in world 5")
            << 120 << QString() << QStringLiteral("35 1D E0 00 12 00")
            << QStringLiteral("0:3:5=A8 0:4:2=69 1:2:0=--") << QString();
        QTest::newRow("vine stops at row 14 in horizontal areas")
            << 0 << QString() << QStringLiteral("35 0C")
            << QStringLiteral("0:3:5=C1 0:4:5=C2 0:E:5=C2 1:0:5=--") << QString();
        // Where a horizontal vine stops at row 14, a vertical area carries it through page 1 and
        // stops before page 2.
        QTest::newRow("vine goes on in vertical areas")
            << 0 << QStringLiteral("v") << QStringLiteral("35 0C")
            << QStringLiteral("0:E:5=C2 1:0:5=C2 1:E:5=C2 2:0:5=--") << QString();
        // A cloud already at row 11 ends the vine above it. The vine fills rows 3 to 10, the
        // cloud's 01 stays, and row 12 stays empty.
        QTest::newRow("vine stops at a cloud drawn before it")
            << 0 << QString() << QStringLiteral("B5 10 F4 35 0C")
            << QStringLiteral("0:3:5=C1 0:A:5=C2 0:B:5=01 0:C:5=--") << QString();
        QTest::newRow("vine 0D has no top")
            << 0 << QString() << QStringLiteral("35 0D")
            << QStringLiteral("0:3:5=C2 0:E:5=C2 0:2:5=--") << QString();
        // Started on the cloud's own cell, vine 0D draws nothing and leaves the cloud tile.
        QTest::newRow("vine 0D on a cloud draws nothing")
            << 0 << QString() << QStringLiteral("B5 10 F4 B5 0D")
            << QStringLiteral("0:B:5=01 0:C:5=--") << QString();
        // The bottom C3 sits at row 9 and the body C2 grows upward to row 0; row 10 below it stays
        // empty.
        QTest::newRow("vine bottom grows up to row 0")
            << 0 << QString() << QStringLiteral("95 12")
            << QStringLiteral("0:9:5=C3 0:8:5=C2 0:0:5=C2 0:A:5=--") << QString();
        QTest::newRow("vine bottom stops under a cloud")
            << 0 << QString() << QStringLiteral("35 10 F4 95 12")
            << QStringLiteral("0:9:5=C3 0:4:5=C2 0:3:5=01 0:2:5=--") << QString();
        // Pillar tiles go by world: worlds 1 and 3 use 79/7A, worlds 2 and 6 use 1D/1E, world 4
        // uses 20/21 and world 7 uses AA/AB. World 5 uses 79/7A but stops at row 14, while the
        // others reach page 1.
        QTest::newRow("pillar world 1")
            << 0 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=79 0:4:5=7A 0:E:5=7A 1:0:5=7A") << QString();
        QTest::newRow("pillar world 2")
            << 30 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=1D 0:4:5=1E 1:0:5=1E") << QString();
        QTest::newRow("pillar world 3")
            << 60 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=79 0:4:5=7A 1:0:5=7A") << QString();
        QTest::newRow("pillar world 4")
            << 90 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=20 0:4:5=21 1:0:5=21") << QString();
        QTest::newRow("pillar world 5 stops at row 14")
            << 120 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=79 0:E:5=7A 1:0:5=--") << QString();
        QTest::newRow("pillar world 6")
            << 150 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=1D 0:4:5=1E 1:0:5=1E") << QString();
        QTest::newRow("pillar world 7")
            << 180 << QString() << QStringLiteral("35 0F")
            << QStringLiteral("0:3:5=AA 0:4:5=AB 1:0:5=AB") << QString();
        // On ground the pillar's body stops at row 11, and the ground's E1 at row 12 stays.
        QTest::newRow("pillar stops on ground")
            << 0 << QStringLiteral("g1") << QStringLiteral("35 0F")
            << QStringLiteral("0:B:5=7A 0:C:5=E1") << QString();
        QTest::newRow("clouds 10 and 11")
            << 0 << QString() << QStringLiteral("35 10 08 11")
            << QStringLiteral("0:3:5=01 0:3:6=02 0:3:8=03 0:3:9=--") << QString();
        // A cloud started at column 15 goes on at column 0 of the next row on the same page, not
        // on page 1.
        QTest::newRow("cloud at column 15 ends in the next row")
            << 0 << QString() << QStringLiteral("3F 10")
            << QStringLiteral("0:3:F=01 0:4:0=02 1:3:0=--") << QString();
        QTest::newRow("light entrance right")
            << 180 << QString() << QStringLiteral("35 13")
            << QStringLiteral("0:3:5=52 0:3:6=53 0:4:5=52 0:4:6=54 0:4:7=53") << QString();
        QTest::newRow("light entrance skips its pointer in world 1")
            << 0 << QString() << QStringLiteral("35 13 E0 00 12 00")
            << QStringLiteral("0:3:5=52 0:4:2=69") << QString();
        QTest::newRow("light entrance in world 6 is a staircase")
            << 150 << QStringLiteral("g1") << QStringLiteral("85 13")
            << QStringLiteral("0:8:5=52 0:8:6=53 0:8:7=-- 0:9:6=54 0:9:7=53 0:B:5=52 0:B:8=54 "
                              "0:B:9=53 0:B:A=-- 0:C:5=E1")
            << QString();
        QTest::newRow("light entrance left")
            << 180 << QString() << QStringLiteral("35 14")
            << QStringLiteral("0:3:5=52 0:3:4=55 0:4:5=52 0:4:4=54 0:4:3=55") << QString();
        // From column 0 the left entrance carries on at column 15 of the row above, on the same
        // page.
        QTest::newRow("light entrance left at column 0 ends in the row above")
            << 180 << QString() << QStringLiteral("30 14")
            << QStringLiteral("0:3:0=52 0:2:F=55 0:4:0=52 0:3:F=54 0:3:E=55") << QString();
        QTest::newRow("ladder 15") << 0 << QStringLiteral("g1") << QStringLiteral("35 15")
                                   << QStringLiteral("0:3:5=52 0:B:5=52 0:C:5=E1") << QString();
        QTest::newRow("chain 16 goes on into the next page")
            << 0 << QString() << QStringLiteral("35 16")
            << QStringLiteral("0:3:5=C0 0:4:5=82 1:0:5=82 1:E:5=82") << QString();
        QTest::newRow("ladder 15 in world 5 is a chain that stops at row 14")
            << 120 << QString() << QStringLiteral("35 15")
            << QStringLiteral("0:3:5=C0 0:E:5=82 1:0:5=--") << QString();
        QTest::newRow("chain 16 in world 5 stops at row 14")
            << 120 << QString() << QStringLiteral("35 16")
            << QStringLiteral("0:3:5=C0 0:E:5=82 1:0:5=--") << QString();
        // The pyramid widens by one column on each side every row until the ground. Row 9 spans
        // columns 5 and 6, row 10 columns 4 to 7 and row 11 columns 3 to 8, with ends 84 and 87
        // around 85/86; row 12 keeps E1.
        QTest::newRow("pyramid")
            << 0 << QStringLiteral("g1") << QStringLiteral("95 17")
            << QStringLiteral("0:9:5=84 0:9:6=87 0:9:4=-- 0:A:4=84 0:A:5=85 0:A:6=86 0:A:7=87 "
                              "0:B:3=84 0:B:5=85 0:B:6=86 0:B:8=87 0:B:9=-- 0:C:2=E1")
            << QString();
        // From row 11 column 2 the wall fills columns 2 to 7 down to row 14. Nothing is drawn
        // above it, past column 7 or on page 1.
        QTest::newRow("wall down to row 14")
            << 0 << QString() << QStringLiteral("B2 18")
            << QStringLiteral("0:B:2=90 0:B:7=90 0:E:7=90 0:B:8=-- 0:A:2=-- 1:0:2=--") << QString();
        QTest::newRow("wall stops at a row on ground")
            << 0 << QStringLiteral("g1") << QStringLiteral("92 18")
            << QStringLiteral("0:B:2=90 0:C:2=E1 0:C:3=E1") << QString();
        QTest::newRow("wall 19") << 0 << QString() << QStringLiteral("B2 19")
                                 << QStringLiteral("0:B:2=A3 0:E:7=A3") << QString();
        QTest::newRow("walls in world 7")
            << 180 << QString() << QStringLiteral("B2 18 F4 B9 19")
            << QStringLiteral("0:B:2=9C 0:B:9=9C 0:E:E=9C") << QString();
        // Started at column 12, the wall's six columns end on page 1: columns 12 to 15 on page 0,
        // then columns 0 and 1 on page 1.
        QTest::newRow("wall past column 15 goes on in the next page")
            << 0 << QString() << QStringLiteral("BC 18")
            << QStringLiteral("0:B:F=90 1:B:0=90 1:B:1=90 1:B:2=--") << QString();
        QTest::newRow("horn") << 0 << QString() << QStringLiteral("35 1A")
                              << QStringLiteral("0:3:5=8C 0:3:6=8D 0:4:5=8E 0:4:6=8F") << QString();
        QTest::newRow("rock entrance")
            << 0 << QString() << QStringLiteral("35 1E")
            << QStringLiteral("0:3:5=9F 0:3:6=A0 0:4:7=A0 0:6:5=A5 0:6:6=A6 0:7:5=A7 0:7:6=A7 "
                              "0:8:5=83 0:B:6=83 0:B:7=A0 0:C:5=--")
            << QString();
        QTest::newRow("tree background")
            << 0 << QStringLiteral("g1") << QStringLiteral("A2 1F")
            << QStringLiteral("0:A:2=5C 0:A:3=5D 0:A:4=5F 0:A:C=5F 0:A:D=5E 0:A:E=-- 0:B:2=5C "
                              "0:C:2=E1 0:9:2=--")
            << QString();
        QTest::newRow("tree background past column 15")
            << 0 << QStringLiteral("g1") << QStringLiteral("A8 1F")
            << QStringLiteral("0:A:8=5C 0:A:F=5D 1:A:0=5F 1:A:3=5E 1:A:4=--") << QString();
        QTest::newRow("from the code: tree background without ground wraps to row 0 of its page")
            << 0 << QString() << QStringLiteral("D2 1F")
            << QStringLiteral("0:D:2=5C 0:E:2=5C 0:0:2=5C 0:C:2=5C 0:C:D=5E 1:0:2=--") << QString();
        QTest::newRow("single 2X objects, 2F past the table")
            << 0 << QString() << QStringLiteral("35 20 36 2F")
            << QStringLiteral("0:3:5=A0 0:6:6=AF") << QString();
        // Tiles follow B0 + 4 * row + variant, with V2 as the variant: 3X gives B2, 4X B6 = B0 + 4
        // + 2, 5X BA, 6X BE and 7X C2. Each run covers one cell more than its size, so size 2
        // fills columns 0 to 2 and size 1 fills columns 0 and 1.
        QTest::newRow("runs 3X-7X by the header variant")
            << 0 << QStringLiteral("V2") << QStringLiteral("00 32 10 41 10 50 10 60 10 70")
            << QStringLiteral("0:0:0=B2 0:0:2=B2 0:0:3=-- 0:1:1=B6 0:1:2=-- 0:2:0=BA 0:2:1=-- "
                              "0:3:0=BE 0:4:0=C2")
            << QString();
        // 8X uses V1: B0 + 4 * 5 + 1 = C5, down rows 0 to 2. 9X has top 9F over body C9 = B0 + 4 *
        // 6 + 1. AX takes W3: B0 + 4 * 7 + 3 = CF.
        QTest::newRow("runs 8X, 9X and AX")
            << 0 << QStringLiteral("V1 W3") << QStringLiteral("00 82 01 93 02 A1")
            << QStringLiteral("0:0:0=C5 0:2:0=C5 0:3:0=-- 0:0:1=9F 0:1:1=C9 0:3:1=C9 0:4:1=-- "
                              "0:0:2=CF 0:1:2=CF 0:2:2=--")
            << QString();
        // Area 145 draws 9X with 22 for both top and body.
        QTest::newRow("run 9X in level 14 area 5")
            << 145 << QStringLiteral("V1") << QStringLiteral("01 93")
            << QStringLiteral("0:0:1=22 0:3:1=22 0:4:1=--") << QString();
        // Area 144 follows the world 5 rule: the body is 48 + (4 * 6 + 1) % 8 = 49, under the same
        // 9F top as in world 1.
        QTest::newRow("run 9X in level 14 area 4")
            << 144 << QStringLiteral("V1") << QStringLiteral("01 93")
            << QStringLiteral("0:0:1=9F 0:3:1=49") << QString();
        // Area 90 is world 4, so the tile is 38 + (4 * 0 + 0) % 8 = 38.
        QTest::newRow("run tiles by world") << 90 << QString() << QStringLiteral("00 30")
                                            << QStringLiteral("0:0:0=38") << QString();
        // Over the wall's columns 2 and 3 the 6X run draws 66. Outside the wall, at columns 0 and
        // 1, it draws BC = B0 + 4 * 3 + 0, and column 4 keeps the wall's 90.
        QTest::newRow("6X over a wall opens it")
            << 0 << QString() << QStringLiteral("B2 18 F4 B0 63")
            << QStringLiteral("0:B:0=BC 0:B:1=BC 0:B:2=66 0:B:3=66 0:B:4=90") << QString();
        QTest::newRow("whale")
            << 0 << QString() << QStringLiteral("85 B2")
            << QStringLiteral("0:8:5=60 0:8:6=61 0:8:7=62 0:9:5=59 0:B:7=59 0:B:8=-- 0:B:9=63 "
                              "0:9:9=63 0:C:5=0C 0:C:7=0C 0:C:8=-- 0:C:9=11 0:D:5=--")
            << QString();
        QTest::newRow("from the code: whale below row 10 wraps its body rows")
            << 0 << QString() << QStringLiteral("B5 B1")
            << QStringLiteral("0:B:5=59 0:C:5=0C 0:C:8=11 0:D:5=59 0:E:6=59 1:0:5=59 1:0:8=63 "
                              "0:0:5=59 0:A:8=63")
            << QString();
        QTest::newRow("drawbridge chain in world 7")
            << 180 << QString() << QStringLiteral("35 B3")
            << QStringLiteral("0:3:5=58 0:4:4=58 0:5:3=58 0:6:2=--") << QString();
        QTest::newRow("mushroom in world 7")
            << 180 << QStringLiteral("g1") << QStringLiteral("95 C2")
            << QStringLiteral(
                   "0:9:5=CB 0:9:6=CD 0:9:7=CF 0:9:8=-- 0:A:5=09 0:A:6=0B 0:B:7=0D 0:C:5=E1")
            << QString();
        // Started at row 13, the mushroom draws its cap in row 13 and its stem in row 14, and
        // nothing carries into page 1.
        QTest::newRow("mushroom in world 7 stops after row 14")
            << 180 << QString() << QStringLiteral("D5 C1")
            << QStringLiteral("0:D:5=CB 0:D:6=CF 0:E:5=09 0:E:6=0D 1:0:5=--") << QString();
        QTest::newRow("green platform down to row 14")
            << 0 << QString() << QStringLiteral("B5 C2")
            << QStringLiteral(
                   "0:B:5=CA 0:B:6=CC 0:B:7=CE 0:C:5=C7 0:D:6=C8 0:E:7=C9 1:0:5=-- 0:B:8=--")
            << QString();
        // Under the platform's cap, the ground keeps E1 and E2 instead of taking the C7 and C8
        // seen in the row above.
        QTest::newRow("green platform leaves ground as it is")
            << 0 << QStringLiteral("g1") << QStringLiteral("B5 C2")
            << QStringLiteral("0:B:5=CA 0:C:5=E1 0:D:6=E2") << QString();
        // Where the block 69 stands under the cap, the cap still draws CA and CE around it, but
        // the block's cell keeps 69.
        QTest::newRow("green platform leaves blocks as they are")
            << 0 << QString() << QStringLiteral("B6 00 F4 B5 C2")
            << QStringLiteral("0:B:6=69 0:B:5=CA 0:B:7=CE 0:C:6=C8") << QString();
        QTest::newRow("green platform over a waterfall")
            << 0 << QString() << QStringLiteral("95 F0 F4 B5 C2")
            << QStringLiteral("0:A:5=05 0:B:5=CA 0:C:5=C7") << QString();
        QTest::newRow("green platform corners over left and middle")
            << 0 << QString() << QStringLiteral("94 C4 F4 B4 C1")
            << QStringLiteral("0:B:4=D2 0:B:5=D1 0:B:6=C8 0:C:4=C7 0:C:5=C9 0:9:4=CA") << QString();
        QTest::newRow("green platform corners over middle and right")
            << 0 << QString() << QStringLiteral("94 C4 F4 B7 C1")
            << QStringLiteral("0:B:7=D0 0:B:8=D3 0:C:7=C7 0:C:8=C9") << QString();
        QTest::newRow("log and cloud")
            << 0 << QString() << QStringLiteral("35 D2 15 E3")
            << QStringLiteral("0:3:5=75 0:3:6=76 0:3:7=77 0:3:8=-- 0:4:5=13 0:4:6=14 0:4:7=14 "
                              "0:4:8=15 0:4:9=--")
            << QString();
        // A size-0 log runs on: its body fills to column 15 and continues on page 1, with the end
        // 77 at column 5 and more body after it. It stops before page 2.
        QTest::newRow("from the code: log of size 0 wraps round the next page's row")
            << 0 << QString() << QStringLiteral("35 D0")
            << QStringLiteral("0:3:4=-- 0:3:5=75 0:3:F=76 1:3:0=76 1:3:5=77 1:3:6=76 2:3:0=--")
            << QString();
        QTest::newRow("log in world 5 over sky")
            << 120 << QString() << QStringLiteral("35 D2")
            << QStringLiteral("0:3:5=75 0:3:6=76 0:3:7=77") << QString();
        // In world 5, with other tiles under a log, its ends read 76 and 78 instead of the 75 and
        // 77 drawn over sky in the row above.
        QTest::newRow("log in world 5 caps its ends over other tiles")
            << 120 << QString() << QStringLiteral("35 00 07 00 F4 35 D2")
            << QStringLiteral("0:3:5=76 0:3:6=76 0:3:7=78") << QString();
        QTest::newRow("from the code: cloud in world 5 caps its ends too")
            << 120 << QString() << QStringLiteral("35 00 07 00 F4 35 E2")
            << QStringLiteral("0:3:5=76 0:3:6=14 0:3:7=78") << QString();
        QTest::newRow("waterfall over everything")
            << 0 << QStringLiteral("g1") << QStringLiteral("95 F1")
            << QStringLiteral("0:9:5=04 0:9:6=04 0:9:7=-- 0:A:5=05 0:C:5=05 0:E:6=05 1:0:5=--")
            << QString();
        QTest::newRow("frozen rocks in world 4")
            << 90 << QString() << QStringLiteral("95 F1")
            << QStringLiteral("0:9:5=1F 0:9:6=1F 0:9:7=-- 0:B:6=1F 0:C:5=0C 0:C:6=0C 0:D:5=--")
            << QString();
        QTest::newRow("frozen rocks from row 13")
            << 90 << QString() << QStringLiteral("D5 F0")
            << QStringLiteral("0:D:5=1F 0:E:5=0C 1:0:5=--") << QString();
        QTest::newRow("from the code: frozen rocks in row 14")
            << 90 << QString() << QStringLiteral("E5 F0") << QStringLiteral("0:E:5=1F 1:0:5=0C")
            << QString();
        // Chain 1B takes its length from what the object before it left. The waterfall leaves its
        // size, and the chain draws two links, at rows 3 and 4.
        QTest::newRow("chain 1B after a waterfall takes its size")
            << 0 << QString() << QStringLiteral("00 F2 35 1B")
            << QStringLiteral("0:3:5=58 0:4:4=58 0:5:3=-- 0:0:0=04") << QString();
        // A horizontal run leaves 0xFF, as counterLeftForTheNextArea checks. The chain therefore
        // draws 255 links, wrapping through the map and into page 1.
        QTest::newRow("from the code: chain 1B after a run has 255 links")
            << 0 << QString() << QStringLiteral("00 30 35 1B")
            << QStringLiteral("0:0:0=58 0:2:5=58 0:2:6=-- 1:0:0=58 0:E:F=58") << QString();
        // A log leaves 0, which the chain takes as 256 links.
        QTest::newRow("from the code: chain 1B after a log has 256 links")
            << 0 << QString() << QStringLiteral("00 D1 35 1B")
            << QStringLiteral("0:2:6=58 0:0:1=58") << QString();
        QTest::newRow("from the code: chain 1B after a mushroom stopped by ground")
            << 180 << QStringLiteral("g1") << QStringLiteral("95 C2 F4 05 1B")
            << QStringLiteral("0:0:5=58 0:1:4=58 0:2:3=--") << QString();
        QTest::newRow("from the code: chain 1B after a mushroom that reached row 14")
            << 180 << QString() << QStringLiteral("D5 C1 F4 05 1B") << QStringLiteral("0:2:3=58")
            << QString();
        // n3 starts the area with counter 3, which gives three links and a warning naming 1B.
        QTest::newRow("from the code: chain 1B with the counter an earlier area left")
            << 0 << QStringLiteral("n3") << QStringLiteral("35 1B")
            << QStringLiteral("0:3:5=58 0:4:4=58 0:5:3=58 0:6:2=--") << QStringLiteral("1B");
        QTest::newRow("door pointer is no object in world 1")
            << 0 << QString() << QStringLiteral("35 0B F3 F3 12 00")
            << QStringLiteral("0:4:2=69 4:1:2=--") << QString();
        // The page skips put the pillar past page 9. Nothing shows at page 9, and the warning says
        // the object is beyond page 9.
        QTest::newRow("from the code: object on page 10 draws where nothing shows")
            << 0 << QString() << QStringLiteral("F3 F3 F3 F3 F3 35 0F")
            << QStringLiteral("9:3:5=--") << QStringLiteral("beyond page 9");
        // The unknown byte FA ends the objects: the block before it is drawn and the one after it
        // is not.
        QTest::newRow("from the code: unknown special stops the objects")
            << 0 << QString() << QStringLiteral("35 00 FA 36 00")
            << QStringLiteral("0:3:5=69 0:6:6=--") << QStringLiteral("byte FA");
    }

    void objectKinds()
    {
        QFETCH(int, area);
        QFETCH(QString, header);
        QFETCH(QString, records);
        QFETCH(QString, cells);
        QFETCH(QString, warning);
        GameTablesFixture f;
        std::uint8_t counter = 0;
        f.SetArea(area, HeaderFrom(header, counter), records);
        // Build gets the counter HeaderFrom parsed, which is 0 unless an 'n' token sets it.
        const GameMap map = f.Build(area, counter);
        const QStringList wrong = WrongCells(map, cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        if (warning.isEmpty())
            QVERIFY2(map.Warning.isEmpty(), qPrintable(map.Warning));
        else
            QVERIFY2(map.Warning.contains(warning), qPrintable(map.Warning));
    }

    void counterLeftForTheNextArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("after");
        // An empty area and objects below 30 keep the start value. A horizontal 3X run and the 9X
        // and AX columns set 0xFF. Whale, drawbridge chain, log, cloud, chain 1B and a mushroom
        // that reaches row 14 set 0. Green platform, waterfall, frozen rocks and a mushroom
        // stopped by a block leave their size 3.
        QTest::newRow("empty area keeps it") << 0 << QString() << 9 << 9;
        QTest::newRow("objects below 30 keep it")
            << 0 << QStringLiteral("35 06 36 0F 37 20 08 12") << 7 << 7;
        QTest::newRow("horizontal run") << 0 << QStringLiteral("35 32") << 7 << 0xFF;
        QTest::newRow("column 9X") << 0 << QStringLiteral("35 93") << 7 << 0xFF;
        QTest::newRow("column AX") << 0 << QStringLiteral("35 A3") << 7 << 0xFF;
        QTest::newRow("whale") << 0 << QStringLiteral("85 B2") << 7 << 0;
        QTest::newRow("drawbridge chain") << 180 << QStringLiteral("35 B3") << 7 << 0;
        QTest::newRow("green platform keeps its size") << 0 << QStringLiteral("B5 C3") << 7 << 3;
        QTest::newRow("mushroom stopped by a block")
            << 180 << QStringLiteral("A5 00 F4 95 C3") << 7 << 3;
        QTest::newRow("mushroom down to row 14") << 180 << QStringLiteral("D5 C3") << 7 << 0;
        QTest::newRow("log") << 0 << QStringLiteral("35 D3") << 7 << 0;
        QTest::newRow("cloud") << 0 << QStringLiteral("35 E3") << 7 << 0;
        QTest::newRow("waterfall keeps its size") << 0 << QStringLiteral("35 F3") << 7 << 3;
        QTest::newRow("frozen rocks keep their size") << 90 << QStringLiteral("35 F3") << 7 << 3;
        QTest::newRow("chain 1B") << 0 << QStringLiteral("35 32 36 1B") << 7 << 0;
    }

    void counterLeftForTheNextArea()
    {
        QFETCH(int, area);
        QFETCH(QString, records);
        QFETCH(int, start);
        QFETCH(int, after);
        GameTablesFixture f;
        f.SetArea(area, TestHeader{}, records);
        // The start value is handed to Build as the counter an earlier area left, and CounterAfter
        // is the value this area leaves for the next one.
        QCOMPARE(int(f.Build(area, std::uint8_t(start)).CounterAfter), after);
    }
};

QTEST_MAIN(GameMapObjectsTest)
#include "test_game_map_objects.moc"
