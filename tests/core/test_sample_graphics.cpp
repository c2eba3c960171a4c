// The graphics and drawing tables the test-image builder makes from its text sources: where
// their bytes land, that a faulty source stops with the line at fault, and that the sample's
// tables fit together and leave every byte the editor reads alone.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/ops/image_check.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "testimage/game_graphics.h"
#include "testimage/game_places.h"
#include "testimage/test_image.h"

#include <QTest>

#include <set>

using namespace reshaper;
using namespace reshaper::places;

namespace {

// Loads the sample description that ships with the tests. Any load failure stops the whole run
// with its message, so the tests can assume a complete image.
TestImage SampleImage()
{
    TestImage image;
    const Outcome made = TestImage::FromFile(QFINDTESTDATA("../../samples/sample.json"), image);
    if (!made)
        qFatal("%s", qPrintable(made.Message));
    return image;
}

/** An image with the graphics of \a source (one text named "src"). */
TestImage ImageWith(const QString &source)
{
    GameGraphics graphics;
    // Parsing into a fresh GameGraphics and copying only its blocks gives an image that holds just
    // these graphics, with no sample data around them.
    const Outcome ok = ParseGameGraphics({{QStringLiteral("src"), source}}, graphics);
    if (!ok)
        qFatal("%s", qPrintable(ok.Message));
    TestImage image;
    image.Blocks = graphics.Blocks;
    return image;
}

int Byte(const QByteArray &image, qint64 offset)
{
    // Casting through uint8_t makes bytes 80..FF read as 128..255 rather than as negative values.
    return std::uint8_t(image[offset]);
}

/** Where a pointer of the object bank or the fixed bank (low and high table) leads. */
qint64 ObjectBankTarget(const QByteArray &image, qint64 low, qint64 high, int i)
{
    // The low and high tables each hold one half of every pointer. Because << binds tighter than
    // |, the high byte is shifted before the two are joined. A pointer of 0x9234 leads 0x1234
    // bytes past kObjectBankStart, and 0xC000 does the same job for the fixed bank.
    return kObjectBankStart + (Byte(image, low + i) | Byte(image, high + i) << 8) - 0x8000;
}
qint64 FixedBankTarget(const QByteArray &image, qint64 low, qint64 high, int i)
{
    return kFixedBankStart + (Byte(image, low + i) | Byte(image, high + i) << 8) - 0xC000;
}

/** The four tiles of metatile \a id, found the way the game finds them. */
std::array<int, 4> Quad(const QByteArray &image, int id)
{
    // The top two bits of the id pick one of the quad tables, and the low six bits pick an entry
    // of four bytes. Metatile C1 is entry 1 of table 3, four bytes into that table.
    const qint64 table = FixedBankTarget(image, kQuadPointersLow, kQuadPointersHigh, id >> 6);
    const qint64 at = table + (id & 0x3F) * 4;
    return {Byte(image, at), Byte(image, at + 1), Byte(image, at + 2), Byte(image, at + 3)};
}

/** True when some block of \a image writes all 16 bytes of the tile at \a offset. */
bool Drawn(const TestImage &image, qint64 offset)
{
    for (const ImageBlock &block : image.Blocks)
        if (block.Offset <= offset && offset + 16 <= block.End())
            return true;
    return false;
}

qint64 TileOffset(int unit, int index)
{
    // Each tile takes 16 bytes, so tile 11 of unit 30 starts 0x110 bytes into that unit.
    return kChrStart + qint64(unit) * kChrUnitSize + index * 16;
}

}  // namespace

class TestSampleGraphics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void faultySourcesStopAtTheLine_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        // One complete tile of ten lines, used twice by the row that draws a tile twice.
        const QString tile = QStringLiteral("bank 30 00\ntiles 05 : a tile\n") +
                             QStringLiteral("........\n").repeated(8);
        QTest::newRow("a short picture line")
            << QStringLiteral("bank 30 00\n\n# a comment\ntiles 05\n........\n.......\n")
            << QStringLiteral("src:6: a picture line needs 8 pixels, found 7");
        QTest::newRow("a pixel that is no colour")
            << QStringLiteral("bank 30 00\ntiles 05 06\n") +
                   QStringLiteral("......1.2.3.0...\n").repeated(3) +
                   QStringLiteral("..4.............\n")
            << QStringLiteral("src:6: '4' is not a pixel value");
        // The slash stacks tile 06 under 05, which asks for 16 lines. The error points at the
        // tiles line, not at the end of the text.
        QTest::newRow("a picture cut short")
            << QStringLiteral("bank 30 00\ntiles 05 / 06\n") +
                   QStringLiteral("........\n").repeated(9)
            << QStringLiteral("src:2: the picture ends after 9 of its 16 lines");
        QTest::newRow("tiles before a bank")
            << QStringLiteral("tiles 05\n")
            << QStringLiteral("src:1: tiles before any \"bank\" line");
        QTest::newRow("a tile outside its bank")
            << QStringLiteral("bank 18 80\ntiles 7F\n") + QStringLiteral("........\n").repeated(8)
            << QStringLiteral("src:2: tile 7F lies outside bank 18, which holds 80..FF");
        QTest::newRow("a tile drawn twice")
            << tile + QLatin1Char('\n') + tile
            << QStringLiteral("src:13: tile 05 of bank 30 is drawn twice (first on line 2)");
        QTest::newRow("an odd sprite") << QStringLiteral("bank 08 40\nsprites 40 43\n")
                                       << QStringLiteral("src:2: sprite 43 is odd");
        // Metatile 23 is entry 35 of table 0, one past its 35 entries.
        QTest::newRow("a metatile past its table")
            << QStringLiteral("metatile 23: 00 00 00 00\n")
            << QStringLiteral("src:1: metatile 23 lies past the end of quad table 0 (35 entries)");
        QTest::newRow("a quad of three tiles")
            << QStringLiteral("metatile 40: 00 00 00\n")
            << QStringLiteral("src:1: 4 bytes expected, found 3");
        QTest::newRow("a ground field that does not exist")
            << QStringLiteral("ground-setting horizontal 3: ....4...........\n")
            << QStringLiteral("src:1: '4' is not a ground field");
        QTest::newRow("a ground setting of 15 fields")
            << QStringLiteral("ground-setting vertical 30: 111111111111111\n")
            << QStringLiteral("src:1: a ground setting has 16 fields, found 15");
        QTest::newRow("a ground setting the game doesn't have")
            << QStringLiteral("ground-setting vertical 31: 1111111111111111\n")
            << QStringLiteral("src:1: \"ground-setting horizontal|vertical N\" needs N in 0..30");
        QTest::newRow("a colour past 3F")
            << QStringLiteral("sprite-palette 2 1: 0F 30 16 0F 0F 30 16 0F 0F 30 40 0F\n")
            << QStringLiteral("src:1: 40 is not a colour");
        // Start B8 is 184, so three entries reach index 186, past the 186 entries of list 1.
        QTest::newRow("list 1 running into the start indices")
            << QStringLiteral("enemy-list 1 B8: 40 42 44\n")
            << QStringLiteral("src:1: list 1 holds 186 entries");
        QTest::newRow("an enemy type without its line")
            << QStringLiteral("enemy 00: 00 01 00\n")
            << QStringLiteral("enemy type 01 has no line");
        QTest::newRow("a misspelt directive")
            << QStringLiteral("\n\nground-tile horizontal 0: 00\n")
            << QStringLiteral("src:3: unknown directive \"ground-tile\"");
    }

    void faultySourcesStopAtTheLine()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        GameGraphics graphics;
        // This block exists before parsing and must survive untouched, which shows that a failing
        // source adds no partial results.
        graphics.Blocks.push_back({QStringLiteral("kept"), 1, {1}});
        const Outcome ok = ParseGameGraphics({{QStringLiteral("src"), source}}, graphics);
        QVERIFY(!ok);
        // Some messages, such as the one for a missing enemy line, carry no source-line prefix, so
        // a match anywhere in the text is also accepted.
        QVERIFY2(ok.Message.startsWith(message) || ok.Message.contains(message),
                 qPrintable(ok.Message));
        QCOMPARE(graphics.Blocks.size(), std::size_t(1));  // nothing half read
    }

    void tilesLandAsTheGameReadsThem_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Pixel (x, y) = y % 4 on the diagonal, else 0: plane 0 holds the odd values, plane 1
        // the values 2 and 3, and the leftmost pixel is bit 7.
        QString diagonal;
        // Row y has the value y % 4 in column y. Row 1 puts a 1 at bit 6, so plane 0 byte 1 is
        // 0x40. Row 3 puts a 3 at bit 4, so byte 3 of plane 0 and byte 11 of plane 1 are both
        // 0x10.
        for (int y = 0; y < 8; ++y) {
            QString row(8, QLatin1Char('.'));
            row[y] = QChar(u'0' + y % 4);
            diagonal += row + QLatin1Char('\n');
        }
        QTest::newRow("a world's tile 05")
            << QStringLiteral("bank 30 00\ntiles 05\n") + diagonal << TileOffset(0x30, 5)
            << QByteArray::fromHex("00400010000400010000201000000201");
        // Bank 18 starts at tile 80, so tile 81 is the second tile of its unit.
        QTest::newRow("tile 81 of the animated bank")
            << QStringLiteral("bank 18 80\ntiles 81\n") + diagonal << TileOffset(0x18, 1)
            << QByteArray::fromHex("00400010000400010000201000000201");
        // Value 3 sets both planes, so the right-hand tile 11 is all FF bytes. Its blank left
        // neighbour is not checked.
        QTest::newRow("the second tile of a row")
            << QStringLiteral("bank 30 00\ntiles 10 11\n") +
                   QStringLiteral("........33333333\n").repeated(8)
            << TileOffset(0x30, 0x11) << QByteArray(16, char(0xFF));
        // A sprite is two tiles stacked. Sprite 82 of bank 09 has its upper half at tile 2 and its
        // lower half at tile 3. The lower half has one left-edge pixel of value 1 on each line,
        // which sets only bit 7 of plane 0.
        QTest::newRow("a sprite's lower half")
            << QStringLiteral("bank 09 80\nsprites 82\n") +
                   QStringLiteral("........\n").repeated(8) +
                   QStringLiteral("1.......\n").repeated(8)
            << TileOffset(0x09, 3) << QByteArray::fromHex("80808080808080800000000000000000");
    }

    void tilesLandAsTheGameReadsThem()
    {
        QFETCH(QString, source);
        QFETCH(qint64, offset);
        QFETCH(QByteArray, bytes);
        const QByteArray image = ImageWith(source).Build();
        // Comparing the bytes as hex text makes a mismatch print readable values.
        QCOMPARE(image.mid(offset, 16).toHex(), bytes.toHex());
    }

    void tablesLandWhereTheGameReadsThem()
    {
        const TestImage made = ImageWith(QStringLiteral(
            "metatile 40: 80 80 80 80\n"
            "metatile 43: 01 02 03 04\n"
            "metatile 05: 11 12 13 14\n"
            "metatile C1: 21 22 23 24\n"
            "ground-setting horizontal 3: .123....3......2\n"
            "ground-setting vertical 30: 1111111111111113\n"
            "ground-tiles horizontal 2: 01 02 03 | 11 12 13 | 21 22 23 | 31 32 33 | "
            "41 42 43 | 51 52 53 | 61 62 63 | 71 72 73\n"
            "object-tiles 6: 30 31 32 33 | 40 41 42 43 | 50 51 52 53 | 60 61 62 63 | "
            "70 71 72 73 | 80 81 82 83 | 90 91 92 93 | A0 A1 A2 A3 | 40 40 40 40\n"
            "single-objects: 20 21 22 23 24 25 26 27 28 29 2A 2B 2C 2D 2E 2F\n"
            "background-units: 30 32 30 34 30 32 36\n"));
        const QByteArray image = made.Build();
        QCOMPARE(Quad(image, 0x43), (std::array<int, 4>{1, 2, 3, 4}));
        QCOMPARE(Quad(image, 0x05), (std::array<int, 4>{0x11, 0x12, 0x13, 0x14}));
        QCOMPARE(Quad(image, 0xC1), (std::array<int, 4>{0x21, 0x22, 0x23, 0x24}));
        // A gap in a table reads as the sky.
        QCOMPARE(Quad(image, 0x41), (std::array<int, 4>{0x80, 0x80, 0x80, 0x80}));
        QCOMPARE(Quad(image, 0xC0), (std::array<int, 4>{0x80, 0x80, 0x80, 0x80}));
        // Four fields a byte, the first in the high pair.
        QCOMPARE(image.mid(kHorizontalGroundBits + 12, 4).toHex(), QByteArray("1b00c002"));
        // Horizontal setting 3 starts 3 × 4 = 12 bytes in, where .123 packs as 0, 1, 2, 3 into
        // 0x1B. Vertical setting 30 starts 120 bytes in, and its last four fields, 1113, pack into
        // 0x57.
        QCOMPARE(image.mid(kVerticalGroundBits + 120, 4).toHex(), QByteArray("55555557"));
        // Ground type T, field f at f + 4 T of the world's 32 bytes.
        const qint64 tiles = kHorizontalGroundTiles + 2 * kGroundTilesWorldStride;
        QCOMPARE(Byte(image, tiles + 1 + 4 * 0), 0x01);
        // Field 3 of type 5 is byte 3 + 20 = 23 of world 2's block, which holds the third value of
        // the sixth group.
        QCOMPARE(Byte(image, tiles + 3 + 4 * 5), 0x53);
        QCOMPARE(Byte(image, tiles + 2 + 4 * 7), 0x72);
        // Row k (3X = 0 ... AX = 7), column = variant.
        const qint64 objects = kWorldObjectTiles + 6 * kWorldObjectTilesStride;
        QCOMPARE(Byte(image, objects + 4 * 0 + 1), 0x31);
        // Row AX is row 7, so its fourth variant sits at 4 × 7 + 3 = 31, the last of the 32 bytes
        // read for each world.
        QCOMPARE(Byte(image, objects + 4 * 7 + 3), 0xA3);
        // Single objects and background units are flat tables indexed by number, here entry F and
        // world 6.
        QCOMPARE(Byte(image, kSingleObjects + 0xF), 0x2F);
        QCOMPARE(Byte(image, kBackgroundUnits + 6), 0x36);
    }

    void palettePointersLeadToThePalettesTheEditorReads()
    {
        const QByteArray image = SampleImage().Build();
        // For each of the seven worlds, both pointer tables must lead exactly to the offset the
        // editor reads that world's first palette from.
        for (int w = 0; w < 7; ++w) {
            QCOMPARE(ObjectBankTarget(image, kBackgroundPalettePointersLow,
                                      kBackgroundPalettePointersHigh, w),
                     LevelPaletteOffset(w, 0, 0));
            QCOMPARE(
                ObjectBankTarget(image, kSpritePalettePointersLow, kSpritePalettePointersHigh, w),
                EnemyPaletteOffset(w, 0, 0));
        }
        // The sample's own day palette of its first world, as the editor reads it.
        RomTables tables;
        // The editor's own palette reader runs on the built bytes.
        QVERIFY(ReadPalettes(tables, RomFile::FromBytes(image)).Ok);
        QCOMPARE(int(tables.LevelPalettes[0][0][0]), Byte(image, LevelPaletteOffset(0, 0, 0)));
        // Pinning the sample's value catches a pointer and a reader that agree on the wrong bytes.
        QCOMPARE(int(tables.LevelPalettes[0][0][0]), 0x22);
    }

    /** Palettes, patches, area data, pointers and every table of the sample's own lie apart. */
    void writtenRangesDoNotOverlap()
    {
        // Sorting by start means only neighbours need checking. If each range ends at or before
        // the next one begins, no two ranges overlap.
        std::vector<WrittenRange> ranges = SampleImage().WrittenRanges();
        std::sort(ranges.begin(), ranges.end(),
                  [](const WrittenRange &a, const WrittenRange &b) { return a.Begin < b.Begin; });
        // End is exclusive, which is why the message prints End - 1 as the last byte.
        for (std::size_t i = 1; i < ranges.size(); ++i)
            QVERIFY2(ranges[i - 1].End <= ranges[i].Begin,
                     qPrintable(QStringLiteral("%1 (%2..%3) overlaps %4 (from %5)")
                                    .arg(ranges[i - 1].Name)
                                    .arg(ranges[i - 1].Begin, 0, 16)
                                    .arg(ranges[i - 1].End - 1, 0, 16)
                                    .arg(ranges[i].Name)
                                    .arg(ranges[i].Begin, 0, 16)));
    }

    /**
     * Turns every byte the graphics write upside down: the image must still be recognised, and
     * its areas, palettes and every game-wide property the editor edits must read the same.
     */
    void graphicsLeaveEveryByteTheEditorReadsAlone()
    {
        const TestImage sample = SampleImage();
        TestImage flipped = sample;
        // Inverting every byte of every graphics block changes each byte a block writes. A block
        // that overlapped data the editor reads would therefore show up as a difference below.
        for (ImageBlock &block : flipped.Blocks)
            for (std::uint8_t &b : block.Bytes)
                b = std::uint8_t(~b);
        const QByteArray before = sample.Build();
        const QByteArray after = flipped.Build();
        // This guards against a sample with no graphics bytes, where the comparisons below would
        // prove nothing.
        QVERIFY(before != after);
        QVERIFY(RecogniseImage(after, RomVariant::NesCartridge).Ok);

        const RomFile a = RomFile::FromBytes(before);
        const RomFile b = RomFile::FromBytes(after);
        RomTables tablesA;
        RomTables tablesB;
        QVERIFY(FillAreaTables(tablesA, a).Ok && ReadPalettes(tablesA, a).Ok);
        QVERIFY(FillAreaTables(tablesB, b).Ok && ReadPalettes(tablesB, b).Ok);
        // Area addresses, world starts, both palette sets of each world, every decoded area and
        // the game-wide properties must all match exactly.
        QVERIFY(tablesA.Addresses == tablesB.Addresses);
        QVERIFY(tablesA.WorldStarts == tablesB.WorldStarts);
        for (int w = 0; w < 7; ++w) {
            QVERIFY(tablesA.LevelPalettes[w] == tablesB.LevelPalettes[w]);
            QVERIFY(tablesA.EnemyPalettes[w] == tablesB.EnemyPalettes[w]);
        }
        for (int area = 0; area < kAreaCount; ++area)
            QVERIFY2(DecodeArea(a, tablesA.Addresses, area, RomVariant::NesCartridge) ==
                         DecodeArea(b, tablesB.Addresses, area, RomVariant::NesCartridge),
                     qPrintable(QStringLiteral("area %1").arg(area)));
        GameProperties propertiesA;
        GameProperties propertiesB;
        QVERIFY(ReadGameProperties(a, RomVariant::NesCartridge, propertiesA).Ok);
        QVERIFY(ReadGameProperties(b, RomVariant::NesCartridge, propertiesB).Ok);
        QVERIFY(propertiesA == propertiesB);
    }

    /**
     * Every metatile the sample's tables or the map rules can put in a cell has its four
     * tiles drawn: tiles 80..FF in the animated bank, tiles 00..7F in every world's bank.
     */
    void everyMetatileOfTheSampleIsDrawn()
    {
        const TestImage sample = SampleImage();
        const QByteArray image = sample.Build();
        // Starts from the numbers the map rules write, then adds every metatile that a table of
        // the built image can name.
        std::set<int> ids = {
            // Numbers the map rules write themselves.
            0x01, 0x02, 0x03, 0x04, 0x05, 0x09, 0x0B, 0x0C, 0x0D, 0x11, 0x13, 0x14, 0x15, 0x17,
            0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x40, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55,
            0x58, 0x59, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x66, 0x69, 0x6C, 0x6F,
            0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x82, 0x83, 0x84,
            0x85, 0x86, 0x87, 0x88, 0x89, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x94, 0x95, 0x9C, 0x9D,
            0x9F, 0xA0, 0xA3, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xC0, 0xC1, 0xC2, 0xC3,
            0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4};
        for (int w = 0; w < 7; ++w) {
            // Only fields 1 to 3 of each of the 8 ground types are collected, and field 0 is
            // skipped.
            for (qint64 table : {kHorizontalGroundTiles, kVerticalGroundTiles})
                for (int t = 0; t < 8; ++t)
                    for (int f = 1; f <= 3; ++f)
                        ids.insert(Byte(image, table + w * kGroundTilesWorldStride + f + 4 * t));
            for (int i = 0; i < 32; ++i)  // rows 3X..AX
                ids.insert(Byte(image, kWorldObjectTiles + w * kWorldObjectTilesStride + i));
        }
        for (int i = 0; i < 16; ++i)
            ids.insert(Byte(image, kSingleObjects + i));
        for (int id : ids) {
            for (int tile : Quad(image, id)) {
                // Tiles 80..FF come from the single animated unit, so drawing them there once is
                // enough. Tiles below 80 come from each world's own background unit, so all seven
                // units must draw them.
                const bool drawn =
                    tile >= 0x80 ? Drawn(sample, TileOffset(kAnimatedUnit, tile - 0x80)) : [&] {
                        for (int w = 0; w < 7; ++w)
                            if (!Drawn(sample, TileOffset(Byte(image, kBackgroundUnits + w), tile)))
                                return false;
                        return true;
                    }();
                QVERIFY2(drawn, qPrintable(QStringLiteral("metatile %1: tile %2 is not drawn")
                                               .arg(id, 2, 16)
                                               .arg(tile, 2, 16)));
            }
        }
    }

    /**
     * Every enemy type shows a picture: the sprites of its first frame (its start index into
     * the list its flags choose, one or two blocks of two, or rows of three) are drawn in the
     * sprite unit their numbers choose, and none of them is blank.
     */
    void everyEnemyTypeOfTheSampleHasAPicture()
    {
        const TestImage sample = SampleImage();
        const QByteArray image = sample.Build();
        for (int type = 0; type < kEnemyTypes; ++type) {
            // The start index, the attribute bits below bit 7 and the flags together decide which
            // list holds the first frame's sprites and how many there are.
            const int start = Byte(image, kEnemyStartIndex + type);
            const int attribute = Byte(image, kEnemyAttributes + type) & 0x7F;
            const int flags = Byte(image, kEnemyFlags + type);
            const qint64 list = (flags & 0x10) ? kEnemyList2 : kEnemyList1;
            // Flag 20 chooses rows of three and attribute bit 40 doubles the count, giving 2, 3, 4
            // or 6 sprites.
            const int count =
                (flags & 0x20) ? ((attribute & 0x40) ? 6 : 3) : ((attribute & 0x40) ? 4 : 2);
            // A start index of FF is refused for every type.
            QVERIFY2(start != 0xFF, qPrintable(QStringLiteral("type %1").arg(type, 2, 16)));
            for (int i = 0; i < count; ++i) {
                // The index wraps within 256 entries of the chosen list.
                const int sprite = Byte(image, list + ((start + i) & 0xFF));
                const QString what =
                    QStringLiteral("type %1, sprite %2").arg(type, 2, 16).arg(sprite, 2, 16);
                QVERIFY2(!(sprite & 1) && sprite >= 0x40, qPrintable(what));
                // Sprites 40..7F lie in unit 08 and 80..BF in unit 09. Sprites C0..FF lie in the
                // unit named by the byte at kEnemyUnits.
                const int unit = sprite < 0x80   ? 0x08
                                 : sprite < 0xC0 ? 0x09
                                                 : Byte(image, kEnemyUnits);
                // sprite & 0x3E keeps the sprite's even tile position inside its unit, so sprite
                // 82 uses tiles 2 and 3 of unit 09 for its top and lower halves.
                const qint64 top = TileOffset(unit, sprite & 0x3E);
                QVERIFY2(Drawn(sample, top) && Drawn(sample, top + 16), qPrintable(what));
                // Drawn only proves that some block covers both tiles, so the two tiles together
                // must also hold at least one set bit.
                QVERIFY2(image.mid(top, 32) != QByteArray(32, '\0'), qPrintable(what));
            }
        }
    }
};

QTEST_MAIN(TestSampleGraphics)
#include "test_sample_graphics.moc"
