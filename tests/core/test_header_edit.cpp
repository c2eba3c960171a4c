// The header editor's rules: what its lists, scroll bar and cells write, the page caption, the
// previews, the field values of the header panel, and a change of scrolling direction.

#include "core/editing/header_edit.h"
#include "edit_scene.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Checks the header editor against a 32-bit header. HeaderDialogValuesOf splits the bits into
// dialog values and HeaderFromDialog builds bits back from them: cell bits come from Bits, while
// list and scroll-bar fields come from their own values. ApplyHeaderEdit puts new bits into an
// open scene.
class TestHeaderEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageCountCaption_data();
    void pageCountCaption();
    void listsWriteTheirFields_data();
    void listsWriteTheirFields();
    void everyBitHasOneEditor();
    void cellsCarryOnlyTheirBits();
    void openingShowsTheHeader();
    void previewsShowTheWorldsColours();
    void fieldValues_data();
    void fieldValues();
    void directionChangeKeepsPagesAndRows_data();
    void directionChangeKeepsPagesAndRows();
};

// The four-bit length field holds pages minus one, so 0 reads "1 page" and 15 reads "16 pages".
void TestHeaderEdit::pageCountCaption_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::newRow("0000: 1 page") << 0 << QStringLiteral("1 page");
    QTest::newRow("0001: 2 pages") << 1 << QStringLiteral("2 pages");
    QTest::newRow("1111: 16 pages") << 15 << QStringLiteral("16 pages");
}

void TestHeaderEdit::pageCountCaption()
{
    QFETCH(int, value);
    QFETCH(QString, caption);
    QCOMPARE(PageCountCaption(value), caption);
}

// Each row gives dialog values and the exact set of header bits they must produce. Enemy palette 2
// sets only bit 6 of the field at bits 6..7, so that field's first bit is its highest. The stale
// row sets every bit in the copy, yet only cell bits come through, because the list and scroll-bar
// fields, left at their defaults, write zeros.
void TestHeaderEdit::listsWriteTheirFields_data()
{
    QTest::addColumn<HeaderDialogValues>("values");
    QTest::addColumn<QList<int>>("setBits");

    HeaderDialogValues palette5;
    palette5.LevelColours = 5;
    QTest::newRow("Palette 5 sets bits 2..4 to 1 0 1") << palette5 << QList<int>{2, 4};
    HeaderDialogValues wart;
    wart.Music = 3;
    QTest::newRow("Wart sets bits 30 and 31") << wart << QList<int>{30, 31};
    HeaderDialogValues horizontal;
    horizontal.Scrolling = 1;
    horizontal.EnemyColours = 2;
    QTest::newRow("horizontal, enemy palette 2") << horizontal << QList<int>{0, 6};
    HeaderDialogValues length;
    length.LevelLength = 9;
    QTest::newRow("10 pages: bits 16..19 are 1 0 0 1") << length << QList<int>{16, 19};
    HeaderDialogValues none;
    none.Scrolling = -1;
    none.LevelColours = -1;
    none.EnemyColours = -1;
    none.Music = -1;
    QTest::newRow("lists without a row count as 0") << none << QList<int>{};
    // The dialog's copy holds bits of list fields too; the lists win.
    HeaderDialogValues stale;
    stale.Bits.fill(1);
    QTest::newRow("cells keep theirs, lists write theirs")
        << stale
        << QList<int>{1, 5, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
}

void TestHeaderEdit::listsWriteTheirFields()
{
    QFETCH(HeaderDialogValues, values);
    QFETCH(QList<int>, setBits);
    const HeaderBitArray bits = HeaderFromDialog(values);
    for (int bit = 0; bit < 32; ++bit)
        QVERIFY2(bool(bits[std::size_t(bit)]) == setBits.contains(bit),
                 qPrintable(QStringLiteral("bit %1").arg(bit)));
}

// Each bit must lie in at most one cell group, and in exactly one when HeaderBitHasCell holds. The
// bits checked in the second loop belong to the lists and the scroll bar.
void TestHeaderEdit::everyBitHasOneEditor()
{
    // Each bit is edited by exactly one control: a cell of a group, or a list or the scroll bar.
    for (int bit = 0; bit < 32; ++bit) {
        int groups = 0;
        for (const HeaderCellGroup &g : kHeaderCellGroups)
            groups += bit >= g.FirstBit && bit < g.FirstBit + g.BitCount ? 1 : 0;
        QCOMPARE(groups, HeaderBitHasCell(bit) ? 1 : 0);
    }
    for (int bit : {0, 2, 3, 4, 6, 7, 16, 17, 18, 19, 30, 31})
        QVERIFY(!HeaderBitHasCell(bit));
}

void TestHeaderEdit::cellsCarryOnlyTheirBits()
{
    HeaderDialogValues values = HeaderDialogValuesOf(HeaderBitArray{});
    values.Bits[1] = 1;   // a cell
    values.Bits[17] = 1;  // the level length, which the scroll bar writes
    const HeaderBitArray bits = HeaderFromDialog(values);
    QCOMPARE(bits[1], std::uint8_t(1));
    QCOMPARE(bits[17], std::uint8_t(0));
}

// Bit 0 is the highest bit of the first byte, and fields read highest bit first. 0x94 is 10010100,
// so bit 0 = 1 (horizontal) and bits 2..4 = 010 (palette 2). 0x7A gives bits 16..19 = 0111 (7),
// and 0x43 ends in 11, so the music is 3.
void TestHeaderEdit::openingShowsTheHeader()
{
    const HeaderBitArray header = UnpackHeader({0x94, 0x0B, 0x7A, 0x43});
    const HeaderDialogValues v = HeaderDialogValuesOf(header);
    QCOMPARE(v.Scrolling, 1);
    QCOMPARE(v.LevelColours, 2);
    QCOMPARE(v.EnemyColours, 0);
    QCOMPARE(v.LevelLength, 7);
    QCOMPARE(v.Music, 3);
    // OK without a change writes the header back as it was.
    QVERIFY(HeaderFromDialog(v) == header);
}

void TestHeaderEdit::previewsShowTheWorldsColours()
{
    EditScene s = MakeEditingState(MakeDocument(false, {}));
    s.Rom.WorldStarts = {0, 0, 30, 60, 90, 120, 150, 180, 210};
    s.Index = 35;  // world slot 1
    for (int i = 0; i < 64; ++i)
        s.Rom.NesColourTable[std::size_t(i)] = 0xFF000000u | std::uint32_t(i);
    s.Rom.LevelPalettes[1][5][0] = 0x21;
    s.Rom.LevelPalettes[1][5][15] = 0x0F;
    s.Rom.EnemyPalettes[1][2][11] = 0x16;
    const auto level = LevelColourPreview(s, s.View, 5);
    QCOMPARE(level[0], 0xFF000021u);
    QCOMPARE(level[15], 0xFF00000Fu);
    QCOMPARE(EnemyColourPreview(s, s.View, 2)[11], 0xFF000016u);
}

void TestHeaderEdit::fieldValues_data()
{
    QTest::addColumn<int>("firstBit");
    QTest::addColumn<QString>("value");
    // Header 94 0B 7A 43: horizontal, level palette 2, enemy palette 0, ground 11, 8 pages,
    // object type 10, type of ground 0, music Wart.
    QTest::newRow("scrolling") << 0 << QStringLiteral("horizontal");
    QTest::newRow("level colours") << 2 << QStringLiteral("palette 2");
    QTest::newRow("enemy colours") << 6 << QStringLiteral("palette 0");
    QTest::newRow("ground") << 11 << QStringLiteral("11");
    QTest::newRow("level length") << 16 << QStringLiteral("8 pages");
    QTest::newRow("object type") << 20 << QStringLiteral("10");
    QTest::newRow("type of ground") << 26 << QStringLiteral("0");
    QTest::newRow("music") << 30 << QStringLiteral("Wart");
    // Bit 1 does not begin a named field, so its text is empty.
    QTest::newRow("an unnamed bit has none") << 1 << QString();
}

void TestHeaderEdit::fieldValues()
{
    QFETCH(int, firstBit);
    QFETCH(QString, value);
    QCOMPARE(HeaderFieldValueText(UnpackHeader({0x94, 0x0B, 0x7A, 0x43}), firstBit), value);
}

// Horizontal X is 16 * page + column and vertical Y is 15 * page + row. Page 2, column 7, row 5 is
// therefore X 39, Y 5 horizontally and X 7, Y 35 vertically.
void TestHeaderEdit::directionChangeKeepsPagesAndRows_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<AreaObject>("before");
    QTest::addColumn<AreaObject>("after");
    QTest::newRow("horizontal page 2 row 5 becomes vertical page 2 row 5")
        << false << Normal(1, 2 * 16 + 7, 5) << Normal(1, 7, 2 * 15 + 5);
    QTest::newRow("vertical page 3 row 1 becomes horizontal page 3 row 1")
        << true << Normal(1, 4, 3 * 15 + 1) << Normal(1, 3 * 16 + 4, 1);
}

void TestHeaderEdit::directionChangeKeepsPagesAndRows()
{
    QFETCH(bool, vertical);
    QFETCH(AreaObject, before);
    QFETCH(AreaObject, after);
    EditScene s = MakeEditingState(MakeDocument(vertical, {before}));
    (vertical ? s.View.ScrollY : s.View.ScrollX) = 32;
    HeaderBitArray bits = s.Document.HeaderBits;
    // Flipping only bit 0 changes direction. Horizontal reads as 1, so a vertical area gets 1
    // here.
    bits[0] = vertical ? 1 : 0;  // the other direction
    ApplyHeaderEdit(s, s.View, bits);
    QCOMPARE(s.Document.IsVertical, vertical ? 0 : 1);
    QCOMPARE(s.Document.Objects[1], after);
    QVERIFY(s.Document.HeaderBits == bits);
    // The view position turns with the area.
    QCOMPARE(vertical ? s.View.ScrollX : s.View.ScrollY, 32);
}

QTEST_MAIN(TestHeaderEdit)
#include "test_header_edit.moc"
