// CHR units and block (tile-quad) tables read from and written back to a cartridge image: the
// bit-plane layout, that a read and a write change nothing, that a change lands only in its own
// bytes, and that bad unit numbers and bad block files are refused before anything is written.

#include "core/graphics/chr_unit.h"
#include "core/graphics/tile_quads.h"
#include "core/rom/rom_file.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

using namespace reshaper;

namespace {

// CHR runs from 0x20010 to the image end, 0x20000 bytes or 128 units of 0x400, so unit 127 ends
// exactly at the last byte of the image.
constexpr qint64 kImageSize = 0x40010;
constexpr qint64 kChrStart = 0x20010;

/** An image whose CHR region holds every bit pattern (a fixed seed, so failures repeat). */
QByteArray NoisyImage()
{
    QByteArray image(kImageSize, '\0');
    // The fixed seed gives the same bytes on every run; the whole image is filled, not only the
    // CHR region.
    QRandomGenerator random(28);
    for (qint64 i = 0; i < kImageSize; ++i)
        image[i] = char(random.bounded(256));
    return image;
}

/** Points block table q at CPU address \a cpu of the fixed bank. */
void PointQuadTable(QByteArray &image, int q, int cpu)
{
    // The low bytes of the four CPU addresses sit at 0x1F7F9..0x1F7FC and the high bytes four
    // bytes later, one byte per table in each run.
    image[0x1F7F9 + q] = char(cpu & 0xFF);
    image[0x1F7FD + q] = char(cpu >> 8);
}

/** Offsets where \a a and \a b differ. */
QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    QList<qint64> offsets;
    // Only the common length is compared, so bytes past the end of the shorter array never count
    // as a difference.
    for (qint64 i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            offsets.append(i);
    return offsets;
}

}  // namespace

class TestChrGraphics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void TileRowDecodesPlanes_data()
    {
        QTest::addColumn<int>("plane0");
        QTest::addColumn<int>("plane1");
        QTest::addColumn<QList<int>>("values");
        // Each pixel takes bit (7 - x) of plane 0 as 1 plus the same bit of plane 1 as 2: 0xA5 is
        // 10100101 and 0x0F is 00001111, giving 1, 0, 1, 0, 2, 3, 2, 3.
        QTest::newRow("leftmost pixel is bit 7") << 0x80 << 0x00 << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("second plane is worth 2") << 0x00 << 0x01 << QList<int>{0, 0, 0, 0, 0, 0, 0, 2};
        QTest::newRow("both planes make 3") << 0xFF << 0xFF << QList<int>{3, 3, 3, 3, 3, 3, 3, 3};
        QTest::newRow("mixed") << 0xA5 << 0x0F << QList<int>{1, 0, 1, 0, 2, 3, 2, 3};
    }
    void TileRowDecodesPlanes()
    {
        QFETCH(int, plane0);
        QFETCH(int, plane1);
        QFETCH(QList<int>, values);
        // Row 5 of tile 17 of unit 3: plane 0 at byte 5, plane 1 eight bytes later.
        QByteArray image(kImageSize, '\0');
        // Units are 0x400 bytes of 16-byte tiles, so tile 17 of unit 3 starts 3 * 0x400 + 17 * 16
        // bytes into CHR.
        const qint64 tile = kChrStart + 3 * 0x400 + 17 * 16;
        image[tile + 5] = char(plane0);
        image[tile + 13] = char(plane1);
        ChrUnitPixels pixels{};
        QVERIFY(ReadChrUnit(image, 3, pixels).Ok);
        // Tile 17 is the second tile of the sheet's second row.
        for (int x = 0; x < 8; ++x)
            QCOMPARE(ChrSheetValue(pixels, 8 + x, 8 + 5), values[x]);
        // Encoding the pixels just read must give back the unit's 0x400 bytes exactly, zeros
        // included, so EncodeChrUnit undoes the decoding.
        QCOMPARE(EncodeChrUnit(pixels), image.mid(kChrStart + 3 * 0x400, 0x400));
    }

    void EveryUnitReadAndWrittenChangesNothing()
    {
        const QByteArray image = NoisyImage();
        // ReadChrUnit reads the raw array while WriteChrUnit goes through RomFile; writing back
        // what was read must leave HasChanges false and every byte equal.
        RomFile rom = RomFile::FromBytes(image);
        for (int unit = 0; unit < kChrUnitCount; ++unit) {
            ChrUnitPixels pixels{};
            QVERIFY(ReadChrUnit(image, unit, pixels).Ok);
            QVERIFY(WriteChrUnit(rom, unit, pixels).Ok);
        }
        QVERIFY(!rom.HasChanges());
        QCOMPARE(rom.Bytes(), image);
    }

    void OnePixelChangesOnlyItsTileRow_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // The rows cover the first pixel, the last pixel of the last unit (x 127, y 31 on the 128
        // by 32 sheet) and one pixel in the middle.
        QTest::newRow("first pixel of unit 0") << 0 << 0 << 0;
        QTest::newRow("last pixel of the last unit") << 127 << 127 << 31;
        QTest::newRow("middle of unit 0x18") << 0x18 << 70 << 13;
    }
    void OnePixelChangesOnlyItsTileRow()
    {
        QFETCH(int, unit);
        QFETCH(int, x);
        QFETCH(int, y);
        const QByteArray image = NoisyImage();
        ChrUnitPixels pixels{};
        QVERIFY(ReadChrUnit(image, unit, pixels).Ok);
        SetChrSheetValue(pixels, x, y, ChrSheetValue(pixels, x, y) ^ 3);  // both planes flip
        RomFile rom = RomFile::FromBytes(image);
        QVERIFY(WriteChrUnit(rom, unit, pixels).Ok);
        // The changed row is at tile (y / 8) * 16 + x / 8, 16 bytes per tile, then y % 8; for unit
        // 0x18, x 70, y 13 that is tile 24, byte 24 * 16 + 5 = 389 of the unit, and its plane-1
        // byte lies 8 bytes later.
        const qint64 row = kChrStart + unit * 0x400 + ((y / 8) * 16 + x / 8) * 16 + y % 8;
        QCOMPARE(Differences(image, rom.Bytes()), (QList<qint64>{row, row + 8}));
        // The plane-0 byte changes only in the pixel's bit, 0x80 >> (x % 8), so x 70 gives 0x02.
        QCOMPARE(std::uint8_t(rom.Bytes()[row] ^ image[row]), std::uint8_t(0x80 >> (x % 8)));
    }

    void BadUnitsAreRefused_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("imageSize");
        QTest::newRow("below 0") << -1 << kImageSize;
        // Units run 0..127, and unit 127 is refused too when the image stops one byte short of its
        // end.
        QTest::newRow("past 127") << 128 << kImageSize;
        QTest::newRow("image ends inside the unit") << 127 << kImageSize - 1;
    }
    void BadUnitsAreRefused()
    {
        QFETCH(int, unit);
        QFETCH(qint64, imageSize);
        const QByteArray image = NoisyImage().left(imageSize);
        ChrUnitPixels pixels{};
        const Outcome read = ReadChrUnit(image, unit, pixels);
        QVERIFY(!read.Ok);
        QVERIFY(!read.Message.isEmpty());
        // The write is tried with the same bad unit and image and must fail without marking any
        // change.
        RomFile rom = RomFile::FromBytes(image);
        QVERIFY(!WriteChrUnit(rom, unit, pixels).Ok);
        QVERIFY(!rom.HasChanges());
    }

    void QuadTablesFollowTheirPointers_data()
    {
        QTest::addColumn<QList<int>>("pointers");
        QTest::addColumn<QList<int>>("entries");
        // Each table holds as many 4-byte entries as fit before the next higher table start or the
        // bank end at 0x10000, at most 64: 0xF790 - 0xF700 = 0x90 gives 36, two equal pointers
        // share the 0x10 bytes before 0xF810 for 4, and 0xFFF0 leaves 0x10 / 4 = 4.
        QTest::newRow("tables one after another")
            << QList<int>{0xF700, 0xF790, 0xF880, 0xF900} << QList<int>{36, 60, 32, 64};
        QTest::newRow("out of order") << QList<int>{0xF900, 0xF800, 0xFA00, 0xF880}
                                      << QList<int>{64, 32, 64, 32};
        QTest::newRow("two pointers, one table")
            << QList<int>{0xF800, 0xF800, 0xF810, 0xF900} << QList<int>{4, 4, 60, 64};
        QTest::newRow("last table at the end of the bank")
            << QList<int>{0xF000, 0xF100, 0xF200, 0xFFF0} << QList<int>{64, 64, 64, 4};
    }
    void QuadTablesFollowTheirPointers()
    {
        QFETCH(QList<int>, pointers);
        QFETCH(QList<int>, entries);
        QByteArray image = NoisyImage();
        for (int q = 0; q < 4; ++q)
            PointQuadTable(image, q, pointers[q]);
        const std::optional<QuadTables> tables = ReadQuadTables(image);
        QVERIFY(tables);
        for (int q = 0; q < 4; ++q) {
            const QuadTable &table = (*tables)[std::size_t(q)];
            // CPU 0xC000 of the fixed bank is image offset 0x1C010, so 0xF800 maps to 0x1C010 +
            // 0x3800 = 0x1F810.
            QCOMPARE(table.Offset, 0x1C010 + pointers[q] - 0xC000);
            QCOMPARE(table.Entries, entries[q]);
            const qint64 last = table.Offset + 4 * (table.Entries - 1);
            // Checking the last tile of the last entry catches a table that was read one entry
            // short or shifted.
            QCOMPARE(table.Tiles[std::size_t(table.Entries - 1)][3], std::uint8_t(image[last + 3]));
        }
        // Written back unchanged, through the JSON a user edits: not one byte moves.
        QuadTables fromJson = *tables;
        // The tiles are cleared first, so only what the JSON carries can fill them before the
        // write.
        for (QuadTable &table : fromJson)
            table.Tiles = {};
        QVERIFY(QuadTablesFromJson(QuadTablesToJson(*tables), fromJson).Ok);
        RomFile rom = RomFile::FromBytes(image);
        QVERIFY(WriteQuadTables(rom, fromJson).Ok);
        QVERIFY(!rom.HasChanges());
    }

    void OneBlockChangesOnlyItsFourBytes()
    {
        QByteArray image = NoisyImage();
        for (int q = 0; q < 4; ++q)
            PointQuadTable(image, q, 0xF800 + 0x100 * q);
        QuadTables tables = *ReadQuadTables(image);
        QJsonObject json = QuadTablesToJson(tables);
        // Block $85: table 2, entry 5.
        QJsonArray list = json[QStringLiteral("quad_tables")].toArray();
        QJsonObject table = list[2].toObject();
        QJsonArray blocks = table[QStringLiteral("blocks")].toArray();
        // The four tiles are given as "01", "0x02", 3 and "FFh", and all four notations must read
        // as 1, 2, 3 and 0xFF.
        blocks[5] = QJsonArray{QStringLiteral("01"), QStringLiteral("0x02"), 3, QStringLiteral("FFh")};
        table[QStringLiteral("blocks")] = blocks;
        list[2] = table;
        json[QStringLiteral("quad_tables")] = list;
        QVERIFY(QuadTablesFromJson(json, tables).Ok);
        RomFile rom = RomFile::FromBytes(image);
        QVERIFY(WriteQuadTables(rom, tables).Ok);
        // Block 0x85 is 2 * 64 + 5, so table 2 (pointer 0xFA00) entry 5, at 0x1C010 + 0x3A00 + 4 *
        // 5 in the image.
        const qint64 entry = 0x1C010 + 0xFA00 - 0xC000 + 4 * 5;
        QByteArray expected = image;
        expected[entry] = 1;
        expected[entry + 1] = 2;
        expected[entry + 2] = 3;
        expected[entry + 3] = char(0xFF);
        // Comparing the lists of changed offsets first gives a readable failure before the full
        // byte comparison.
        QCOMPARE(Differences(image, rom.Bytes()), Differences(image, expected));
        QCOMPARE(rom.Bytes(), expected);
    }

    void BadBlockFilesAreRefused_data()
    {
        QTest::addColumn<int>("blockIndex");
        QTest::addColumn<QJsonValue>("block");
        QTest::addColumn<int>("dropBlocks");
        QTest::addColumn<QString>("named");
        // Each row damages one block of table 1 or drops its last one, and the message must name
        // the bad value, quoted when it was text; table 1 spans 0xF900..0xFA00, 64 entries, so
        // dropping one leaves 63 and the message must contain "has 64".
        QTest::newRow("tile above FF") << 7 << QJsonValue(QJsonArray{0, 1, 2, 256}) << 0 << "256";
        QTest::newRow("tile text above FF")
            << 7 << QJsonValue(QJsonArray{0, 1, QStringLiteral("100"), 3}) << 0 << "\"100\"";
        QTest::newRow("negative tile") << 7 << QJsonValue(QJsonArray{-1, 1, 2, 3}) << 0 << "-1";
        QTest::newRow("not a number")
            << 7 << QJsonValue(QJsonArray{QStringLiteral("xy"), 1, 2, 3}) << 0 << "\"xy\"";
        QTest::newRow("three tiles") << 7 << QJsonValue(QJsonArray{0, 1, 2}) << 0 << "four tile";
        QTest::newRow("a block missing") << 0 << QJsonValue(QJsonArray{0, 1, 2, 3}) << 1 << "has 64";
    }
    void BadBlockFilesAreRefused()
    {
        QFETCH(int, blockIndex);
        QFETCH(QJsonValue, block);
        QFETCH(int, dropBlocks);
        QFETCH(QString, named);
        QByteArray image = NoisyImage();
        for (int q = 0; q < 4; ++q)
            PointQuadTable(image, q, 0xF800 + 0x100 * q);
        const QuadTables before = *ReadQuadTables(image);
        QJsonObject json = QuadTablesToJson(before);
        QJsonArray list = json[QStringLiteral("quad_tables")].toArray();
        QJsonObject table = list[1].toObject();
        QJsonArray blocks = table[QStringLiteral("blocks")].toArray();
        blocks[blockIndex] = block;
        for (int i = 0; i < dropBlocks; ++i)
            blocks.removeLast();
        table[QStringLiteral("blocks")] = blocks;
        list[1] = table;
        json[QStringLiteral("quad_tables")] = list;
        QuadTables tables = before;
        const Outcome read = QuadTablesFromJson(json, tables);
        QVERIFY(!read.Ok);
        QVERIFY2(read.Message.contains(named), qPrintable(read.Message));
        // A refused file must leave the tables passed in exactly as they were.
        QVERIFY(tables == before);
    }

    void TablesOfAnotherLayoutAreNotWritten()
    {
        QByteArray image = NoisyImage();
        for (int q = 0; q < 4; ++q)
            PointQuadTable(image, q, 0xF800 + 0x100 * q);
        QuadTables tables = *ReadQuadTables(image);
        // Table 3's pointer moves after the read, so the tables no longer match the image's
        // layout; even with a real edit in table 0, the write must be refused before any byte is
        // written.
        PointQuadTable(image, 3, 0xFC00);
        tables[0].Tiles[0] = {1, 2, 3, 4};
        RomFile rom = RomFile::FromBytes(image);
        QVERIFY(!WriteQuadTables(rom, tables).Ok);
        QVERIFY(!rom.HasChanges());
    }
};

QTEST_GUILESS_MAIN(TestChrGraphics)
#include "test_chr_graphics.moc"
