/*
 * Checks the built-in artwork that the renderer uses: the grey-coded source sheets, the object
 * sheet, the four enemy colour sets with their mask, and the NES colour swatch. The constant
 * tables list which tiles of each sheet the object, ground and enemy tables reach, so that the
 * tests can require those tiles to hold a picture. The source-text tests give CheckArtworkSource
 * small hand-made texts, each built to pass or to break one rule. The pixel tests cut 16x16 tiles
 * out of 256x256 sheets with TileOf and compare the colour sets that ColoursOf collects.
 */
#include "view/artwork/artwork.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace reshaper;

namespace {

// Tiles 0..79 that ObjectTileTable names, for any object set.
const QList<int> kObjectTiles = {
    24, 21, 22, 51, 29, 25, 11, 13, 27, 12, 28, 0,  16, 60, 35, 36, 52, 1,  2,  10, 67, 37, 38, 39,
    53, 54, 55, 40, 41, 42, 56, 57, 58, 26, 77, 61, 47, 19, 64, 65, 66, 68, 18, 3,  14, 44, 79, 15,
    45, 62, 17, 59, 30, 31, 63, 69, 46, 32, 33, 34, 48, 49, 50, 4,  5,  6,  7,  8,  9,  20, 23};

// Ground tiles [cell kind 1..3][ground type 0..7][world slot 0..6], horizontal areas.
const int kHorizontalGround[3][8][7] = {{{43, 59, 43, 43, 43, 59, 77},
                                         {59, 78, 59, 45, 59, 78, 77},
                                         {19, 79, 19, 19, 19, 79, 60},
                                         {77, 19, 77, 77, 77, 19, 60},
                                         {61, 76, 61, 61, 61, 76, 60},
                                         {19, 61, 19, 78, 19, 61, 60},
                                         {60, 60, 60, 20, 60, 60, 60},
                                         {60, 60, 60, 60, 60, 60, 60}},
                                        {{59, 59, 59, 59, 59, 59, 77},
                                         {59, 78, 59, 59, 59, 78, 76},
                                         {19, 79, 19, 19, 19, 79, 60},
                                         {77, 19, 77, 77, 77, 19, 60},
                                         {70, 76, 70, 70, 70, 76, 60},
                                         {19, 70, 19, 78, 19, 70, 60},
                                         {60, 60, 60, 20, 60, 60, 60},
                                         {60, 60, 60, 60, 60, 60, 60}},
                                        {{60, 59, 60, 60, 60, 59, 77},
                                         {59, 78, 59, 60, 59, 78, 78},
                                         {19, 79, 19, 19, 19, 79, 60},
                                         {77, 19, 77, 77, 77, 19, 60},
                                         {71, 76, 71, 71, 71, 76, 60},
                                         {59, 71, 59, 46, 59, 71, 60},
                                         {60, 60, 60, 20, 60, 60, 60},
                                         {60, 60, 60, 60, 60, 60, 60}}};

// Ground tiles [cell kind 1..3][ground type 0..7][world slot 0..6], vertical areas.
const int kVerticalGround[3][8][7] = {{{22, 22, 22, 72, 22, 22, 77},
                                       {23, 74, 23, 77, 23, 74, 23},
                                       {75, 60, 75, 61, 40, 60, 60},
                                       {75, 74, 75, 19, 75, 74, 60},
                                       {75, 60, 75, 70, 75, 60, 60},
                                       {75, 60, 75, 71, 75, 60, 75},
                                       {74, 60, 74, 60, 74, 60, 60},
                                       {60, 60, 60, 60, 60, 60, 60}},
                                      {{73, 73, 73, 59, 73, 73, 77},
                                       {19, 19, 19, 77, 19, 19, 19},
                                       {75, 61, 75, 61, 15, 61, 60},
                                       {45, 73, 45, 19, 45, 73, 77},
                                       {51, 73, 51, 70, 51, 73, 51},
                                       {19, 60, 19, 71, 19, 60, 19},
                                       {73, 60, 73, 60, 73, 60, 60},
                                       {73, 60, 73, 60, 73, 60, 60}},
                                      {{72, 72, 72, 22, 72, 72, 77},
                                       {75, 60, 75, 77, 75, 60, 60},
                                       {75, 60, 75, 61, 40, 60, 60},
                                       {75, 72, 75, 19, 75, 72, 60},
                                       {75, 72, 75, 70, 75, 72, 60},
                                       {75, 60, 75, 71, 75, 60, 75},
                                       {72, 60, 72, 60, 72, 60, 60},
                                       {72, 60, 72, 60, 72, 60, 60}}};

// Source sheet of each world slot 0..6.
const int kSheetOfWorld[7] = {0, 1, 0, 3, 0, 1, 6};

// The enemy tile list: enemy type, a colon, its tiles (rows split by '/', cells by ',').
const char kEnemyTiles[] =
    "0:3; 1:0; 2:1; 3:2; 4:4; 5:5; 6:6; 7:7; 8:16/32; 9:8; 10:33,34/49,50; 11:26,27; 12:17,18; "
    "13:9; 14:10; 15:11; 16:12; 17:47; 18:19,20/35,36; 19:13; 20:14; 21:0; 22:8; 23:15; 24:21/37; "
    "25:21/37; 26:22/38/38/38; 27:48; 28:23/39; 29:24,25/40,41; 30:51; 31:113,114/129,130/145,146; "
    "32:53; 33:73,74/89,90; 34:31; 35:52; 36:54; 37:55; 38:0/99/115; 39:63; 40:100; 41:98; "
    "42:28,29,30/44,45,46/60,61,62; 43:59; 44:75,76,77/91,92,93/107,108,109; 45:64/80/96; 46:56; "
    "47:56; 48:56; 49:56; 50:65; 51:66; 52:254; 53:67; 54:68; 55:78; 56:254; 57:70; 58:69; "
    "59:71,72; 60:81/97; 61:82; 62:83; 63:84; 64:85; 65:86,87; 66:112/128/144; 67:64/80/96; "
    "68:88; 69:57; 70:58; 71:26,27/42,43; 72:11";

// Collects the tile numbers that a source sheet must draw: every object tile, because objects can
// appear on any sheet, plus the ground tiles of each world slot that takes this sheet. For
// example, sheet 1 takes world slots 1 and 5 from kSheetOfWorld.
QSet<int> UsedSourceTiles(int sheet)
{
    // The object tiles start the set whatever the sheet is.
    QSet<int> used(kObjectTiles.begin(), kObjectTiles.end());
    for (int world = 0; world < 7; ++world) {
        // Ground tiles of worlds drawn from another sheet do not count for this one.
        if (kSheetOfWorld[world] != sheet)
            continue;
        for (int kind = 0; kind < 3; ++kind) {
            for (int type = 0; type < 8; ++type) {
                // Adds both orientations for all 3 cell kinds and all 8 ground types of this world
                // slot.
                used << kHorizontalGround[kind][type][world] << kVerticalGround[kind][type][world];
            }
        }
    }
    // Because a set is returned, a tile that appears in several tables is listed once.
    return used;
}

// Parses kEnemyTiles into the set of every tile number that any enemy uses and drops the enemy
// type. For example, "10:33,34/49,50" adds 33, 34, 49 and 50.
QSet<int> UsedEnemyTiles()
{
    QSet<int> used;
    for (const QString &entry : QString::fromLatin1(kEnemyTiles).split(QLatin1Char(';'))) {
        // section(':', 1) keeps everything after the first colon, which is the tile list without
        // the enemy type.
        const QString tiles = entry.section(QLatin1Char(':'), 1);
        // Rows and cells do not matter here, so both ',' and '/' split the list into single
        // numbers.
        for (const QString &tile : tiles.split(QRegularExpression(QStringLiteral("[,/]"))))
            used << tile.trimmed().toInt();
    }
    return used;
}

// Tiles run 16 to a row, and each is 16x16 pixels. Tile 37 starts at x = 16 * 5 = 80, y = 16 * 2 =
// 32.
QImage TileOf(const QImage &sheet, int tile)
{
    return sheet.copy(16 * (tile % 16), 16 * (tile / 16), 16, 16);
}

// Returns the distinct pixel values of an image. A size of 1 means the tile is a flat fill.
QSet<QRgb> ColoursOf(const QImage &tile)
{
    QSet<QRgb> colours;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            colours << tile.pixel(x, y);
    return colours;
}

}  // namespace

// Each *_data slot fills the rows for the test slot of the same name, and QtTest runs that test
// once per row.
class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sourcesAreWellFormed();
    void malformedSourcesAreReported_data();
    void malformedSourcesAreReported();
    void pictureGeometry_data();
    void pictureGeometry();
    void sourceSheetsAreGreyCoded_data();
    void sourceSheetsAreGreyCoded();
    void usedSourceTilesAreDrawn_data();
    void usedSourceTilesAreDrawn();
    void usedEnemyTilesAreDrawn();
    void maskMatchesEnemySheets();
    void enemyColourSetsDiffer();
    void objectSheetMarkersAreDistinct();
    void objectSheetStartsFromSheetZero();
    void nesPaletteColours_data();
    void nesPaletteColours();
};

void TestArtwork::sourcesAreWellFormed()
{
    // An empty list means the built-in artwork sources passed every check.
    QCOMPARE(ArtworkSourceErrors(), QStringList());
}

void TestArtwork::malformedSourcesAreReported_data()
{
    // The kind is stored as an int column, and the test casts it back to ArtworkSourceKind.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wellFormed");

    // rows15 is one row short of a tile body. rows16 is a complete body of sixteen 16-digit rows,
    // all digit 1.
    const QString rows15 = QStringLiteral("1111111111111111\n").repeated(15);
    const QString rows16 = rows15 + QStringLiteral("1111111111111111\n");
    const auto grey = [](const char *name, const QString &text, bool wellFormed) {
        QTest::newRow(name) << text << int(ArtworkSourceKind::GreySheet) << wellFormed;
    };
    const auto enemy = [](const char *name, const QString &text, bool wellFormed) {
        QTest::newRow(name) << text << int(ArtworkSourceKind::EnemySheet) << wellFormed;
    };
    // tile() puts one header in front of a complete body, so those rows differ from a good tile
    // only in the header.
    const auto tile = [&](const char *header) { return QLatin1String(header) + rows16; };

    grey("grey tile", tile("tile 5 sub 2 : block\n"), true);
    // The second line builds tile 6 from tile 5 and passes only because tile 5 is drawn on the
    // line before.
    grey("made from a drawn tile",
         tile("tile 5 sub 2\n") + QStringLiteral("tile 6 from 5 mirror flip swap 12\n"), true);
    // A block two tiles wide uses 32-digit rows, so each row holds 16 digits for each tile.
    grey("two-tile block",
         QStringLiteral("tile 1 2 sub 0\n") +
             QStringLiteral("11111111111111113333333333333333\n").repeated(16),
         true);
    grey("too few rows", QStringLiteral("tile 5 sub 2\n") + rows15, false);
    grey("short row", QStringLiteral("tile 5 sub 2\n111\n") + rows15, false);
    grey("no sub-palette", tile("tile 5\n"), false);
    grey("sub-palette out of range", tile("tile 5 sub 4\n"), false);
    // The bodies of the other rows use digit 1, and under sub 1 this row fails only because one
    // digit is 4.
    grey("slot digit out of range",
         QStringLiteral("tile 5 sub 1\n") + rows15 + QStringLiteral("1111111141111111\n"), false);
    // 256 is the first number past the 16 x 16 = 256 tiles of a sheet.
    grey("tile out of range", tile("tile 256 sub 1\n"), false);
    grey("tile drawn twice", tile("tile 5 sub 1\n") + tile("tile 5 sub 1\n"), false);
    // No body is needed, because the text fails on its reference to tile 5, which is never drawn.
    grey("made from an undrawn tile", QStringLiteral("tile 6 from 5\n"), false);
    // The two block rows hold different numbers of tiles: two, then one.
    grey("uneven block", QStringLiteral("tile 1 2 / 3 sub 0\n"), false);
    grey("unknown line", QStringLiteral("paint it red\n"), false);
    // Enemy sheet texts carry a colour line before the tile. The passing row gives a single hex
    // value; two values, a black value or a non-hex digit make the text fail.
    enemy("enemy colour in every set", tile("colour 1 101010\ntile 5\n"), true);
    enemy("enemy colour missing", tile("tile 5\n"), false);
    enemy("enemy colour with two sets", tile("colour 1 101010 202020\ntile 5\n"), false);
    enemy("enemy colour black in one set", tile("colour 1 101010 000000 101010 101010\ntile 5\n"),
          false);
    enemy("enemy colour not hexadecimal", tile("colour 1 10101G\ntile 5\n"), false);
}

void TestArtwork::malformedSourcesAreReported()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, wellFormed);
    const QStringList errors = CheckArtworkSource(text, ArtworkSourceKind(kind));
    // The error list is the failure message, so a failing row shows what was reported. A row
    // passes when the emptiness of the list matches wellFormed.
    QVERIFY2(errors.isEmpty() == wellFormed, qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestArtwork::pictureGeometry_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");
    // 256x256 pixels holds 16x16 tiles of 16 pixels. Only the NES swatch has another size.
    const QSize sheet(256, 256);
    // Source sheets are built only for numbers 0, 1, 3 and 6, the values that kSheetOfWorld uses.
    for (int n : {0, 1, 3, 6})
        QTest::addRow("source sheet %d", n) << BuiltInSourceSheet(n) << sheet;
    QTest::newRow("object sheet") << BuiltInObjectSheet() << sheet;
    for (int set = 0; set < 4; ++set)
        QTest::addRow("enemy sheet %d", set) << BuiltInEnemySheet(set) << sheet;
    QTest::newRow("enemy mask") << BuiltInEnemyMask() << sheet;
    QTest::newRow("colour swatch") << BuiltInNesPalette() << QSize(32, 8);
}

void TestArtwork::pictureGeometry()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    // RGB32 is required, so that pixel() values compare equal to the opaque qRgb constants in
    // these tests.
    QCOMPARE(picture.format(), QImage::Format_RGB32);
}

void TestArtwork::sourceSheetsAreGreyCoded_data()
{
    QTest::addColumn<int>("sheet");
    for (int n : {0, 1, 3, 6})
        QTest::addRow("o(%d)", n) << n;
}

// Every pixel of tiles 0..79 is a grey 16 * s + 8, which the renderer reads as slot s; each
// tile keeps to the background slot 0 and the slots of one sub-palette, as the console does.
void TestArtwork::sourceSheetsAreGreyCoded()
{
    QFETCH(int, sheet);
    const QImage image = BuiltInSourceSheet(sheet);
    // Only tiles 0..79 are checked, which is the top 80 pixel rows: five rows of tiles.
    for (int tile = 0; tile < 80; ++tile) {
        QSet<int> subPalettes;
        const QImage cell = TileOf(image, tile);
        for (const QRgb rgb : ColoursOf(cell)) {
            // The pixel must be a grey whose level sits in the middle of its band of 16, such as
            // 8, 24 or 40.
            QVERIFY2(qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb) && qRed(rgb) % 16 == 8,
                     qPrintable(QStringLiteral("tile %1 colour %2").arg(tile).arg(rgb, 8, 16)));
            // The weighted sum of a grey g is g * 65793, and 1052688 is 16 * 65793, so the
            // quotient is g / 16. A grey of 40 gives slot 2, which the QCOMPARE below checks
            // against red / 16.
            const int slot = (65536 * qBlue(rgb) + 256 * qGreen(rgb) + qRed(rgb)) / 1052688;
            QCOMPARE(slot, qRed(rgb) / 16);
            // Slot 0 is the shared background and is skipped. Slots 1..15 go into groups of four
            // with slot / 4: 1..3 give 0, 4..7 give 1, 8..11 give 2 and 12..15 give 3.
            if (slot != 0)
                subPalettes << slot / 4;
        }
        // Besides the background, a tile may use slots from at most one sub-palette.
        QVERIFY2(subPalettes.size() <= 1, qPrintable(QStringLiteral("tile %1").arg(tile)));
    }
}

void TestArtwork::usedSourceTilesAreDrawn_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("tile");
    for (int n : {0, 1, 3, 6}) {
        // The values of a QSet come in no set order, so they are sorted to give the rows a stable
        // order and stable names.
        QList<int> tiles = UsedSourceTiles(n).values();
        std::sort(tiles.begin(), tiles.end());
        for (int tile : tiles)
            QTest::addRow("o(%d) tile %d", n, tile) << n << tile;
    }
}

// A drawn tile has a picture: more than one slot, so not a flat fill.
void TestArtwork::usedSourceTilesAreDrawn()
{
    QFETCH(int, sheet);
    QFETCH(int, tile);
    // Used tiles have to lie within the grey-coded tiles 0..79 that sourceSheetsAreGreyCoded
    // checks.
    QVERIFY(tile < 80);
    const QSet<QRgb> colours = ColoursOf(TileOf(BuiltInSourceSheet(sheet), tile));
    // Pure yellow is the filler of undrawn areas (the colouring tests call it "yellow filler"), so
    // a used tile must not contain it.
    QVERIFY(!colours.contains(qRgb(255, 255, 0)));
    QVERIFY(colours.size() >= 2);
}

void TestArtwork::usedEnemyTilesAreDrawn()
{
    // Only colour set 0 is checked for drawn pixels here. maskMatchesEnemySheets ties the other
    // sets to the same mask.
    const QImage mask = BuiltInEnemyMask();
    const QImage sheet = BuiltInEnemySheet(0);
    for (int tile : UsedEnemyTiles()) {
        const QSet<QRgb> maskColours = ColoursOf(TileOf(mask, tile));
        // The tile needs at least one black mask pixel, which marks a pixel that the enemy covers.
        QVERIFY2(maskColours.contains(qRgb(0, 0, 0)),
                 qPrintable(QStringLiteral("tile %1").arg(tile)));
        QSet<QRgb> opaque = ColoursOf(TileOf(sheet, tile));
        // Black is transparent on enemy sheets, so it is removed before the opaque colours are
        // counted, and at least two must remain.
        opaque.remove(qRgb(0, 0, 0));
        QVERIFY2(opaque.size() >= 2, qPrintable(QStringLiteral("tile %1").arg(tile)));
    }
}

// The renderer ANDs the mask into the view and then ORs the sheet: a black sheet pixel must be
// exactly a white mask pixel, in every colour set, or enemies get holes or black boxes.
void TestArtwork::maskMatchesEnemySheets()
{
    const QImage mask = BuiltInEnemyMask();
    QList<QImage> sheets;
    for (int set = 0; set < 4; ++set)
        sheets << BuiltInEnemySheet(set);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb m = mask.pixel(x, y);
            // The mask may hold only pure white or pure black.
            QVERIFY(m == qRgb(255, 255, 255) || m == qRgb(0, 0, 0));
            for (int set = 0; set < 4; ++set) {
                // In every set, a sheet pixel is black exactly where the mask is white.
                const bool transparent = sheets[set].pixel(x, y) == qRgb(0, 0, 0);
                QVERIFY2(transparent == (m == qRgb(255, 255, 255)),
                         qPrintable(QStringLiteral("set %1 pixel %2,%3").arg(set).arg(x).arg(y)));
            }
        }
    }
}

void TestArtwork::enemyColourSetsDiffer()
{
    // Each of sets 1..3 is compared only with set 0, not with the others.
    for (int set = 1; set < 4; ++set)
        QVERIFY(BuiltInEnemySheet(set) != BuiltInEnemySheet(0));
}

void TestArtwork::objectSheetMarkersAreDistinct()
{
    const QImage sheet = BuiltInObjectSheet();
    // Tiles 224 and 238 and the whole last row, tiles 240..255, must each hold a picture of two or
    // more colours. QList::contains compares QImage by content, so no two of them may be equal.
    QList<int> tiles = {224, 238};
    for (int kind = 0; kind < 16; ++kind)
        tiles << 240 + kind;
    QList<QImage> seen;
    for (int tile : tiles) {
        const QImage cell = TileOf(sheet, tile);
        QVERIFY2(ColoursOf(cell).size() >= 2, qPrintable(QStringLiteral("tile %1").arg(tile)));
        QVERIFY2(!seen.contains(cell), qPrintable(QStringLiteral("tile %1").arg(tile)));
        seen << cell;
    }
}

void TestArtwork::objectSheetStartsFromSheetZero()
{
    const QImage objects = BuiltInObjectSheet();
    // The top 80 pixel rows hold tiles 0..79, and they must equal source sheet 0 pixel for pixel.
    QCOMPARE(objects.copy(0, 0, 256, 80), BuiltInSourceSheet(0).copy(0, 0, 256, 80));
}

void TestArtwork::nesPaletteColours_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("colour");
    // The swatch holds colour n at (n % 16, n / 16), 16 to a row over 4 rows, and the row names
    // give n in hex. For example, colour 0x16 is at (6, 1).
    QTest::newRow("colour 00") << QPoint(0, 0) << qRgb(0x73, 0x73, 0x73);
    QTest::newRow("colour 0F") << QPoint(15, 0) << qRgb(0, 0, 0);
    QTest::newRow("colour 16") << QPoint(6, 1) << qRgb(0xDE, 0x29, 0x00);
    QTest::newRow("colour 21") << QPoint(1, 2) << qRgb(0x39, 0xBD, 0xFF);
    QTest::newRow("colour 2A") << QPoint(10, 2) << qRgb(0x4A, 0xDE, 0x4A);
    QTest::newRow("colour 3C") << QPoint(12, 3) << qRgb(0x9C, 0xFF, 0xF7);
    QTest::newRow("colour 3F") << QPoint(15, 3) << qRgb(0, 0, 0);
    // Outside the 16x4 block, the rest of the 32x8 swatch is one fill colour, checked at three
    // points.
    QTest::newRow("right of the colours") << QPoint(16, 0) << qRgb(0xFF, 0x73, 0x63);
    QTest::newRow("below the colours") << QPoint(0, 4) << qRgb(0xFF, 0x73, 0x63);
    QTest::newRow("far corner") << QPoint(31, 7) << qRgb(0xFF, 0x73, 0x63);
}

void TestArtwork::nesPaletteColours()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, colour);
    QCOMPARE(BuiltInNesPalette().pixel(pixel), colour);
}

// QTEST_MAIN supplies main() and an application object. The moc include is needed because this
// .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
