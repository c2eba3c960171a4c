// The palette editor's bytes: the sets that share bytes, what OK stores, the picker and grid
// arithmetic and the notes on sets without bytes of their own.

#include "core/gamedata/palette_table.h"
#include "core/rom/rom_file.h"

#include <QTest>

using namespace reshaper;

// Needed for PaletteKind to be used as a QTest data column.
Q_DECLARE_METATYPE(reshaper::PaletteKind)

namespace {

constexpr qint64 kImageSize = 0x40010;

/** An image whose palette bytes are 0x10 + (offset % 32), and 0x3F behind the shown bytes. */
RomFile PatternImage()
{
    // Filled with 0x3F, then 0xC02C to 0xC43F get the pattern. The pattern runs eight bytes past
    // the table's last byte, 0xC437, so a set behind the table still reads known values: 0xC438
    // gives 0x10 + 24 = 0x28.
    QByteArray bytes(kImageSize, char(0x3F));
    for (qint64 at = 0xC02C; at < 0xC440; ++at)
        bytes[at] = char(0x10 + at % 32);
    return RomFile::FromBytes(bytes);
}

PaletteBytes Read(const RomFile &rom)
{
    PaletteBytes bytes;
    const Outcome read = ReadPaletteBytes(rom, bytes);
    // A helper can't fail a test with QVERIFY because it returns a value, so a read failure aborts
    // the whole run.
    if (!read)
        qFatal("%s", qPrintable(read.Message));
    return bytes;
}

}  // namespace

class TestPaletteTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sharedBytes_data();
    void sharedBytes();
    void setsBehindTheTableCantBePainted();
    void okStoresExactlyTheTable();
    void bytesAboveSixtyThreeShowAsSixtyThreeAndStayAsTheyAre();
    void pickerColour_data();
    void pickerColour();
    void gridCell_data();
    void gridCell();
    void worldOnOpen();
    void notes_data();
    void notes();
};

void TestPaletteTable::sharedBytes_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("colour");
    QTest::addColumn<PaletteKind>("sharerKind");
    QTest::addColumn<int>("sharerWorld");
    QTest::addColumn<int>("sharerSet");
    QTest::addColumn<int>("sharerColour");
    QTest::addColumn<qint64>("offset");
    // Level set 7 is enemy sets 0 and 1 of its world; enemy set 3 is the next world's level set 0.
    QTest::newRow("level 7, colour 3: enemy 0")
        << PaletteKind::Level << 0 << 7 << 3 << PaletteKind::Enemy << 0 << 0 << 3 << qint64(0xC09F);
    // Each world spans 148 bytes: seven 16-byte level sets (112 bytes) and then three 12-byte
    // enemy sets (36 bytes). Level set 7 starts at 0xC02C + 112 = 0xC09C, which is where enemy set
    // 0 starts, so level colour 13 is enemy set 1 colour 13 - 12 = 1.
    QTest::newRow("level 7, colour 13: enemy 1")
        << PaletteKind::Level << 2 << 7 << 13 << PaletteKind::Enemy << 2 << 1 << 1
        << qint64(0xC09C + 2 * 148 + 13);
    QTest::newRow("enemy 0 shows in level 7")
        << PaletteKind::Enemy << 4 << 0 << 4 << PaletteKind::Level << 4 << 7 << 4
        << qint64(0xC09C + 4 * 148 + 4);
    // Enemy set 3 of world 2 starts at 0xC09C + 2*148 + 36. That equals 0xC02C + 3*148, the start
    // of world 3's level set 0.
    QTest::newRow("enemy 3: next world's level 0")
        << PaletteKind::Enemy << 2 << 3 << 5 << PaletteKind::Level << 3 << 0 << 5
        << qint64(0xC02C + 3 * 148 + 5);
    QTest::newRow("world 7, level 7, last colour")
        << PaletteKind::Level << 6 << 7 << 15 << PaletteKind::Enemy << 6 << 1 << 3
        << qint64(0xC09C + 6 * 148 + 15);
    // 0xC09C + 6*148 + 2*12 + 11 = 0xC437. The table holds 7 * 148 = 1036 bytes from 0xC02C.
    QTest::newRow("world 7, enemy 2, colour 11: the table's last byte")
        << PaletteKind::Enemy << 6 << 2 << 11 << PaletteKind::Enemy << 6 << 2 << 11
        << qint64(0xC437);
}

void TestPaletteTable::sharedBytes()
{
    QFETCH(PaletteKind, kind);
    QFETCH(int, world);
    QFETCH(int, set);
    QFETCH(int, colour);
    QFETCH(PaletteKind, sharerKind);
    QFETCH(int, sharerWorld);
    QFETCH(int, sharerSet);
    QFETCH(int, sharerColour);
    QFETCH(qint64, offset);
    QCOMPARE(PaletteColourOffset(kind, world, set, colour), offset);
    RomFile rom = PatternImage();
    PaletteBytes bytes = Read(rom);
    // The colour is painted through one set and read through the other, which works only if both
    // map to the same byte.
    QVERIFY(bytes.Paint(kind, world, set, colour, 0x2D));
    QCOMPARE(bytes.Colour(sharerKind, sharerWorld, sharerSet, sharerColour), 0x2D);
    // The colour is stored, whichever of the sets it was painted in.
    WritePaletteTable(rom, bytes);
    QCOMPARE(rom.Read(offset), 0x2D);
    QCOMPARE(Read(rom).Colour(sharerKind, sharerWorld, sharerSet, sharerColour), 0x2D);
}

void TestPaletteTable::setsBehindTheTableCantBePainted()
{
    const RomFile rom = PatternImage();
    PaletteBytes bytes = Read(rom);
    const PaletteBytes before = bytes;
    // Enemy set 3 of world 7 reads the twelve bytes from 0xC438 on.
    QCOMPARE(PaletteColourOffset(PaletteKind::Enemy, 6, 3, 0), qint64(0xC438));
    // The set still shows the pattern byte past the table, but none of its twelve colours can be
    // painted.
    QCOMPARE(bytes.Colour(PaletteKind::Enemy, 6, 3, 0), 0x10 + 0xC438 % 32);
    for (int c = 0; c < 12; ++c) {
        QVERIFY(!bytes.CanPaint(PaletteKind::Enemy, 6, 3, c));
        QVERIFY(!bytes.Paint(PaletteKind::Enemy, 6, 3, c, 0x01));
    }
    QVERIFY(bytes == before);
    // World 5's enemy set 3 is world 6's level set 0, which lies inside the table, so it can be
    // painted.
    QVERIFY(bytes.CanPaint(PaletteKind::Enemy, 5, 3, 11));
}

void TestPaletteTable::okStoresExactlyTheTable()
{
    const PaletteBytes bytes = Read(PatternImage());
    RomFile target = RomFile::FromBytes(QByteArray(kImageSize, char(0xEE)));
    WritePaletteTable(target, bytes);
    // Only 0xC02C to 0xC437 may change. The range checked runs from before the table to after it,
    // so writes past either end would show as bytes other than 0xEE.
    for (qint64 at = 0xC000; at < 0xC480; ++at) {
        const bool inTable = at >= 0xC02C && at <= 0xC437;
        QCOMPARE(target.Read(at), inTable ? 0x10 + int(at % 32) : 0xEE);
    }
}

void TestPaletteTable::bytesAboveSixtyThreeShowAsSixtyThreeAndStayAsTheyAre()
{
    QByteArray image(kImageSize, '\0');
    image[0xC030] = char(0x7F);
    RomFile rom = RomFile::FromBytes(image);
    PaletteBytes bytes = Read(rom);
    // 0xC030 is colour 4 of world 0's level set 0 (0xC02C + 4). Its 0x7F is shown clamped to 63.
    QCOMPARE(bytes.Colour(PaletteKind::Level, 0, 0, 4), 63);
    QVERIFY(bytes.Paint(PaletteKind::Level, 0, 0, 5, 0x21));
    WritePaletteTable(rom, bytes);
    // Painting colour 5 rewrites the table, yet 0x7F is stored back unchanged rather than as 63.
    QCOMPARE(rom.Read(0xC030), 0x7F);
    QCOMPARE(rom.Read(0xC031), 0x21);
}

void TestPaletteTable::pickerColour_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("colour");
    // The picker is a grid of 16-pixel cells, 16 columns by 4 rows, and the colour is row * 16 +
    // column. (216, 47) lies in column 13, row 2, which gives 45 = 0x2D.
    QTest::newRow("first") << QPoint(0, 0) << 0;
    QTest::newRow("second column") << QPoint(16, 0) << 1;
    QTest::newRow("second row") << QPoint(0, 16) << 16;
    QTest::newRow("last") << QPoint(255, 63) << 63;
    QTest::newRow("inside 0x2D") << QPoint(13 * 16 + 8, 2 * 16 + 15) << 0x2D;
    // Positions outside are clamped to the grid: (-5, 20) gives column 0, row 1, so 16. (300, -3)
    // gives column 15, row 0, so 15.
    QTest::newRow("dragged left") << QPoint(-5, 20) << 16;
    QTest::newRow("dragged past the corner") << QPoint(300, 70) << 63;
    QTest::newRow("dragged above") << QPoint(300, -3) << 15;
}

void TestPaletteTable::pickerColour()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, colour);
    QCOMPARE(PickerColourAt(pixel.x(), pixel.y()), colour);
}

void TestPaletteTable::gridCell_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cell");
    // Set cells are also 16 pixels, but 4 per row, so the cell is row * 4 + column. (40, 20) gives
    // 1 * 4 + 2 = 6.
    QTest::newRow("first") << QPoint(0, 0) << 4 << 0;
    QTest::newRow("row 1, column 2") << QPoint(40, 20) << 4 << 6;
    QTest::newRow("last of a level set") << QPoint(63, 63) << 4 << 15;
    QTest::newRow("last of an enemy set") << QPoint(63, 47) << 3 << 11;
    // Unlike the picker, nothing is clamped here: a point below the last row or right of column 3
    // gives -1.
    QTest::newRow("below an enemy set") << QPoint(10, 50) << 3 << -1;
    QTest::newRow("right of a grid") << QPoint(64, 0) << 4 << -1;
}

void TestPaletteTable::gridCell()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, rows);
    QFETCH(int, cell);
    QCOMPARE(PaletteCellAt(pixel.x(), pixel.y(), rows), cell);
}

void TestPaletteTable::worldOnOpen()
{
    QCOMPARE(PaletteWorldOnOpen(0), 0);
    QCOMPARE(PaletteWorldOnOpen(6), 6);
    // World indexes above 6 open on world 6.
    QCOMPARE(PaletteWorldOnOpen(7), 6);  // the area behind the last world opens on world 7
}

void TestPaletteTable::notes_data()
{
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("part");
    QTest::newRow("level 0") << PaletteKind::Level << 0 << 0 << QString();
    QTest::newRow("level 7") << PaletteKind::Level << 3 << 7
                             << QStringLiteral("enemy palettes 0 and 1");
    QTest::newRow("enemy 2") << PaletteKind::Enemy << 3 << 2 << QString();
    QTest::newRow("enemy 3") << PaletteKind::Enemy << 3 << 3
                             << QStringLiteral("level palette 0 of world 5");
    QTest::newRow("enemy 3 of world 7")
        << PaletteKind::Enemy << 6 << 3 << QStringLiteral("can't be changed");
}

void TestPaletteTable::notes()
{
    QFETCH(PaletteKind, kind);
    QFETCH(int, world);
    QFETCH(int, set);
    QFETCH(QString, part);
    const QString note = SharedSetNote(kind, world, set);
    // contains("") is true for any note, so the empty and non-empty cases are told apart by this
    // check first.
    QCOMPARE(note.isEmpty(), part.isEmpty());
    QVERIFY2(note.contains(part), qPrintable(note));
}

QTEST_APPLESS_MAIN(TestPaletteTable)
#include "test_palette_table.moc"
