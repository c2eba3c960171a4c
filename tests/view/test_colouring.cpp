/*
 * Tests the colouring that paints the top kColouredRows rows of the object sheet from a grey-coded
 * source sheet through the current level palette. SlotSheets builds synthetic source sheets whose
 * slot at each pixel follows SlotAt. ColouredState builds an editor state whose NES colours and
 * level palettes are numbers that can be computed, so ShowsPalette can work out every expected
 * pixel. RecolourSheets returns how many pixels it wrote. The tests use that count to check that
 * only slots whose colour changed are repainted, and that InvalidateColouring forces a full
 * repaint. Other tests cover slot decoding, the background colour, enemy masking and reading the
 * NES colour table from a picture.
 */
#include "core/area/area_tables.h"
#include "view/artwork/artwork.h"
#include "view/editor/editor_state.h"
#include "view/render/colouring.h"

#include <QTest>

#include <array>

using namespace reshaper;

namespace {

/** First area of each world slot under kStarts, plus one area inside each slot. */
constexpr WorldStartTable kStarts = {0, 0, 30, 60, 90, 120, 150, 180, 200};
// Each entry is a start in kStarts plus 5 (0 for world 0), so the area lies inside that world's
// slot.
constexpr std::array<int, 8> kAreaInWorld = {0, 35, 65, 95, 125, 155, 185, 205};

/** Palette slot that source sheet \a sheet (0..3) shows at (x, y). */
int SlotAt(int sheet, int x, int y)
{
    // The slot changes every 3 columns and shifts by 5 per row and by 7 per sheet, so each row of
    // 256 pixels passes through all 16 slots. For example, sheet 0 at (3, 0) gives 1, and sheet 1
    // at (0, 0) gives 7.
    return (x / 3 + 5 * y + 7 * sheet) % 16;
}

SheetSet SlotSheets()
{
    SheetSet sheets;
    for (int s = 0; s < 4; ++s) {
        QImage source(256, 256, QImage::Format_RGB32);
        // Rows below kColouredRows stay as yellow filler.
        source.fill(qRgb(255, 255, 0));
        for (int y = 0; y < kColouredRows; ++y)
            for (int x = 0; x < 256; ++x) {
                // Each slot s is coded as the grey 16 * s + 8, the same code as the built-in
                // source sheets.
                const int grey = 16 * SlotAt(s, x, y) + 8;
                source.setPixel(x, y, qRgb(grey, grey, grey));
            }
        sheets.SourceSheets[s] = source;
    }
    sheets.ObjectSheet = QImage(256, 256, QImage::Format_RGB32);
    // The object sheet is filled with a marker colour so the tests can see that rows from
    // kColouredRows down are left alone.
    sheets.ObjectSheet.fill(qRgb(1, 2, 3));
    PreparePixelCache(sheets);
    // Invalidating right away makes the first RecolourSheets write every coloured pixel, which
    // firstRecolourPaintsEveryPixelOnce counts.
    InvalidateColouring(sheets);
    return sheets;
}

EditorState ColouredState(int world, int colourSet)
{
    EditorState state;
    state.Rom.WorldStarts = kStarts;
    // Picks an area inside the wanted world.
    state.Index = kAreaInWorld[world];
    // Writes the colour set that LevelColourSet reads back in ShowsPalette.
    SetHeaderField(state.Document.HeaderBits, 2, 3, colourSet);
    for (int n = 0; n < 64; ++n)
        state.Rom.NesColourTable[n] = qRgb(4 * n, 255 - 4 * n, n);
    for (int w = 0; w < 8; ++w)
        for (int set = 0; set < 8; ++set)
            for (int s = 0; s < 16; ++s)
                state.Rom.LevelPalettes[w][set][s] = std::uint8_t((w * 5 + set * 3 + s) % 64);
    return state;
}

// Counts the coloured pixels that show a slot on a sheet, which is how many pixels a change to
// that slot's colour must rewrite.
int CountSlot(int sheet, int slot)
{
    int count = 0;
    for (int y = 0; y < kColouredRows; ++y)
        for (int x = 0; x < 256; ++x)
            count += SlotAt(sheet, x, y) == slot ? 1 : 0;
    return count;
}

/** Every pixel of rows 0..79 shows its slot's colour under the state's palette. */
bool ShowsPalette(const SheetSet &sheets, const EditorState &state, int sourceSheet)
{
    // The palette is chosen from the area's world and the document's colour set, then each pixel
    // is checked against the NES colour of its slot.
    const auto &palette =
        state.Rom.LevelPalettes[WorldOfArea(state)][LevelColourSet(state.Document)];
    for (int y = 0; y < kColouredRows; ++y)
        for (int x = 0; x < 256; ++x)
            if (sheets.ObjectSheet.pixel(x, y) !=
                state.Rom.NesColourTable[palette[SlotAt(sourceSheet, x, y)]])
                return false;
    return true;
}

}  // namespace

class ColouringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paletteSlots_data()
    {
        QTest::addColumn<uint>("pixel");
        QTest::addColumn<int>("slot");
        // The expected slots follow the weighting (65536 * b + 256 * g + r) / 1052688. Blue 255
        // gives 15 and red 255 gives 0. Yellow, 255 * 256 + 255, is under 1052688 and so gives 0.
        QTest::newRow("grey 0x21") << uint(qRgb(0x21, 0x21, 0x21)) << 2;
        QTest::newRow("grey 0xF7") << uint(qRgb(0xF7, 0xF7, 0xF7)) << 15;
        QTest::newRow("grey 0x0F") << uint(qRgb(0x0F, 0x0F, 0x0F)) << 0;
        QTest::newRow("grey 0x10") << uint(qRgb(0x10, 0x10, 0x10)) << 1;
        QTest::newRow("yellow filler") << uint(qRgb(255, 255, 0)) << 0;
        QTest::newRow("blue weighs most") << uint(qRgb(0, 0, 255)) << 15;
        QTest::newRow("red weighs least") << uint(qRgb(255, 0, 0)) << 0;
        QTest::newRow("white") << uint(qRgb(255, 255, 255)) << 15;
    }

    void paletteSlots()
    {
        QFETCH(uint, pixel);
        QFETCH(int, slot);
        QCOMPARE(PaletteSlotOf(pixel), slot);
    }

    void sourceSheetByWorld_data()
    {
        QTest::addColumn<int>("world");
        QTest::addColumn<int>("sheet");  // index: o(0), o(1), o(3), o(6)
        // In this mapping, worlds 0, 2, 4 and 7 use the first sheet, worlds 1 and 5 the second,
        // world 3 the third and world 6 the fourth.
        const int expected[8] = {0, 1, 0, 2, 0, 1, 3, 0};
        for (int w = 0; w < 8; ++w)
            QTest::addRow("world %d", w) << w << expected[w];
    }

    void sourceSheetByWorld()
    {
        QFETCH(int, world);
        QFETCH(int, sheet);
        QCOMPARE(SourceSheetOfWorld(world), sheet);
        SheetSet sheets = SlotSheets();
        const EditorState state = ColouredState(world, 4);
        // A full recolour from a fresh sheet set must match the palette on every pixel of the
        // expected sheet.
        RecolourSheets(sheets, state, state.View);
        QVERIFY(ShowsPalette(sheets, state, sheet));
    }

    void firstRecolourPaintsEveryPixelOnce()
    {
        SheetSet sheets = SlotSheets();
        const EditorState state = ColouredState(3, 2);
        // The first call writes every coloured pixel. A second call with nothing changed must
        // write none.
        QCOMPARE(RecolourSheets(sheets, state, state.View), 256 * kColouredRows);
        QVERIFY(ShowsPalette(sheets, state, SourceSheetOfWorld(3)));
        QCOMPARE(sheets.ObjectSheet.pixel(5, kColouredRows), qRgb(1, 2, 3));  // tile 80 and on
        QCOMPARE(RecolourSheets(sheets, state, state.View), 0);
        // After invalidation, the painted state is forgotten and every pixel is written again.
        InvalidateColouring(sheets);
        QCOMPARE(RecolourSheets(sheets, state, state.View), 256 * kColouredRows);
    }

    void recolourWritesOnlyChangedSlots_data()
    {
        QTest::addColumn<int>("fromWorld");
        QTest::addColumn<int>("toWorld");
        QTest::addColumn<QList<int>>("changedSlots");  // slots set 6 of toWorld differs in
        QTest::addColumn<int>("written");
        const int all = 256 * kColouredRows;
        // Within one world, only the pixels of the changed slots are written. A change of world
        // repaints everything, even when both worlds use one sheet, as worlds 0 and 2 do.
        QTest::newRow("colour sets differ only in slot 5")
            << 1 << 1 << QList<int>{5} << CountSlot(SourceSheetOfWorld(1), 5);
        QTest::newRow("slots 0 and 15")
            << 6 << 6 << QList<int>{0, 15}
            << CountSlot(SourceSheetOfWorld(6), 0) + CountSlot(SourceSheetOfWorld(6), 15);
        QTest::newRow("same palette") << 4 << 4 << QList<int>{} << 0;
        QTest::newRow("world 0 to 2 shares the sheet but repaints all")
            << 0 << 2 << QList<int>{5} << all;
        QTest::newRow("world 3 to 5") << 3 << 5 << QList<int>{} << all;
    }

    void recolourWritesOnlyChangedSlots()
    {
        QFETCH(int, fromWorld);
        QFETCH(int, toWorld);
        QFETCH(QList<int>, changedSlots);
        QFETCH(int, written);
        SheetSet sheets = SlotSheets();
        EditorState state = ColouredState(fromWorld, 5);
        // Copies the palette shown before into set 6 of the target world, so the two differ only
        // in changedSlots.
        state.Rom.LevelPalettes[toWorld][6] = state.Rom.LevelPalettes[fromWorld][5];
        for (int slot : changedSlots)
            state.Rom.LevelPalettes[toWorld][6][slot] = std::uint8_t(63 - slot);
        RecolourSheets(sheets, state, state.View);

        const QImage before = sheets.ObjectSheet;
        state.Index = kAreaInWorld[toWorld];
        // Moves to the target area and to colour set 6 before the second recolour.
        SetHeaderField(state.Document.HeaderBits, 2, 3, 6);
        QCOMPARE(RecolourSheets(sheets, state, state.View), written);
        QVERIFY(ShowsPalette(sheets, state, SourceSheetOfWorld(toWorld)));
        // Only within one world can pixels of unchanged slots be checked for keeping their old
        // values.
        if (fromWorld == toWorld) {
            for (int y = 0; y < kColouredRows; ++y)
                for (int x = 0; x < 256; ++x)
                    if (!changedSlots.contains(SlotAt(SourceSheetOfWorld(toWorld), x, y)))
                        QCOMPARE(sheets.ObjectSheet.pixel(x, y), before.pixel(x, y));
        }
    }

    void paletteEditRecoloursChangedSlot()
    {
        SheetSet sheets = SlotSheets();
        EditorState state = ColouredState(2, 0);
        RecolourSheets(sheets, state, state.View);
        // Editing the shown palette with no change of area must also repaint, and only the pixels
        // of slot 9.
        state.Rom.LevelPalettes[2][0][9] = 0x3F;
        state.Rom.LevelPalettes[2][1][3] = 0x3F;  // another set: not shown, not counted
        QCOMPARE(RecolourSheets(sheets, state, state.View), CountSlot(SourceSheetOfWorld(2), 9));
        QVERIFY(ShowsPalette(sheets, state, SourceSheetOfWorld(2)));
    }

    void backgroundIsSlotZero()
    {
        EditorState state = ColouredState(5, 7);
        state.Rom.LevelPalettes[5][7][0] = 0x21;
        // The background is the NES colour of slot 0 of the current palette.
        QCOMPARE(BackgroundColour(state), state.Rom.NesColourTable[0x21]);
    }

    void maskingBlackensTransparentPixelsOnce()
    {
        SheetSet sheets;
        sheets.EnemyMask = QImage(256, 256, QImage::Format_RGB32);
        // The mask is black except for columns where x % 3 == 0, which are white.
        sheets.EnemyMask.fill(qRgb(0, 0, 0));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; x += 3)
                sheets.EnemyMask.setPixel(x, y, qRgb(255, 255, 255));
        for (int set = 0; set < 4; ++set) {
            sheets.EnemySheets[set] = QImage(256, 256, QImage::Format_RGB32);
            // Each set is a distinct opaque fill, so masked pixels are easy to tell apart.
            sheets.EnemySheets[set].fill(qRgb(0x12, 0x80 + set, 0xF0));
        }
        const QImage mask = sheets.EnemyMask;
        // Masking twice must give the same sheets as masking once and must leave the mask itself
        // unchanged.
        MaskEnemySheets(sheets);
        const std::array<QImage, 4> once = sheets.EnemySheets;
        MaskEnemySheets(sheets);
        QCOMPARE(sheets.EnemyMask, mask);
        for (int set = 0; set < 4; ++set) {
            QCOMPARE(sheets.EnemySheets[set], once[set]);
            // Column 3 is white on the mask and turns black; column 4 keeps its fill.
            QCOMPARE(sheets.EnemySheets[set].pixel(3, 7), qRgb(0, 0, 0));
            QCOMPARE(sheets.EnemySheets[set].pixel(4, 7), qRgb(0x12, 0x80 + set, 0xF0));
        }
    }

    void builtInMaskAndSheetsAgree()
    {
        // The built-in sheets, once masked, must be black wherever the built-in mask is white, in
        // all four sets.
        SheetSet sheets = MakeBuiltInSheetSet();
        MaskEnemySheets(sheets);
        for (int set = 0; set < 4; ++set)
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x)
                    if (sheets.EnemyMask.pixel(x, y) == qRgb(255, 255, 255))
                        QCOMPARE(sheets.EnemySheets[set].pixel(x, y), qRgb(0, 0, 0));
    }

    void nesColoursFromPicture()
    {
        QImage picture(32, 8, QImage::Format_RGB32);
        picture.fill(qRgb(0xFF, 0x73, 0x63));
        // Colour n goes to (n % 16, n / 16), the layout the swatch uses. The rest keeps the
        // swatch's fill colour.
        for (int n = 0; n < 64; ++n)
            picture.setPixel(n % 16, n / 16, qRgb(n, 2 * n, 3 * n));
        const NesColourArray table = ReadNesColourTable(picture);
        for (int n = 0; n < 64; ++n)
            QCOMPARE(table[n], qRgb(n, 2 * n, 3 * n));
    }
};

// Runs without an application object.
QTEST_APPLESS_MAIN(ColouringTest)
#include "test_colouring.moc"
