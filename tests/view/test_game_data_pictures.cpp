// The pictures of the game-wide editors: the colour picker with its frame, the palette grids,
// the preview sheet and the preview surface.

#include "core/gamedata/pickup_preview.h"
#include "testimage/test_image.h"
#include "view/artwork/artwork.h"
#include "view/gamedata/game_data_pictures.h"

#include "core/rom/rom_file.h"

#include <QTest>

using namespace reshaper;

namespace {

/** NES colour n is the screen colour 0xFF000000 + 0x10101 * (n + 1), so each cell is known. */
NesColourArray Colours()
{
    // Colour n is 0xFF000000 + 0x10101 * (n + 1), so n = 0 gives 0xFF010101 and n = 63 gives
    // 0xFF404040. The 64 colours are all different and none is plain black, so a pixel's colour
    // shows which cell it came from.
    NesColourArray c{};
    for (int n = 0; n < 64; ++n)
        c[std::size_t(n)] = 0xFF000000u + 0x10101u * std::uint32_t(n + 1);
    return c;
}

}  // namespace

class TestGameDataPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pickerFramesThePickedColour_data();
    void pickerFramesThePickedColour();
    void gridShowsTheChosenSet();
    void previewSheetHasEveryFrame();
    void previewSourceErrorsAreFound_data();
    void previewSourceErrorsAreFound();
    void previewFrameIsTheSheetsCell();
};

void TestGameDataPictures::pickerFramesThePickedColour_data()
{
    // Picked colour 17 is row 1, column 1, so its whole two-pixel frame fits in the picture.
    // Colour 0 loses the left and top of its frame to the picture's edge, and colour 63 loses the
    // right and bottom.
    QTest::addColumn<int>("picked");
    QTest::newRow("inside") << 17;
    QTest::newRow("top-left corner, frame clipped") << 0;
    QTest::newRow("last") << 63;
}

void TestGameDataPictures::pickerFramesThePickedColour()
{
    QFETCH(int, picked);
    const QImage picker = PaintColourPicker(Colours(), picked);
    // The picture is 16 columns by 4 rows of 16-pixel cells, one cell for each of the 64 colours.
    QCOMPARE(picker.size(), QSize(256, 64));
    // The picked cell's top-left pixel; for 17 that is (16, 16).
    const int x = 16 * (picked % 16);
    const int y = 16 * (picked / 16);
    const auto at = [&](int px, int py) -> QRgb {
        // The alpha byte is dropped so the result compares with 0xRRGGBB values. Points outside
        // the picture read as the marker 0x123456, so a frame clipped at the edge still passes.
        return picker.rect().contains(px, py) ? picker.pixel(px, py) & 0xFFFFFF : 0x123456;
    };
    // The cell keeps its colour inside; one pixel round it is yellow, the next orange.
    QCOMPARE(at(x + 8, y + 8), Colours()[std::size_t(picked)] & 0xFFFFFF);
    // The corner pixel of the cell still has the cell's colour, so the frame is drawn round the
    // cell and not over its edge.
    QCOMPARE(at(x, y), Colours()[std::size_t(picked)] & 0xFFFFFF);
    // These probe one pixel outside the left, right and bottom edges. For colour 63, x + 16 = 256
    // and y + 16 = 64 both fall outside the picture and read as the marker.
    for (const auto &[px, py] : {std::pair{x - 1, y + 5}, {x + 16, y + 5}, {x + 5, y + 16}}) {
        const QRgb found = at(px, py);
        QVERIFY(found == 0xFFF000 || found == 0x123456);
    }
    // These probe two pixels out: left, right and, this time, the top edge.
    for (const auto &[px, py] : {std::pair{x - 2, y + 5}, {x + 17, y + 5}, {x + 5, y - 2}}) {
        const QRgb found = at(px, py);
        QVERIFY(found == 0xFF7800 || found == 0x123456);
    }
    // Far from the frame every cell shows its own colour.
    const int other = (picked + 34) % 64;
    QCOMPARE(at(16 * (other % 16) + 8, 16 * (other / 16) + 8),
             Colours()[std::size_t(other)] & 0xFFFFFF);
}

void TestGameDataPictures::gridShowsTheChosenSet()
{
    TestImage image;
    // Enemy palette set 3, entry 2 holds the bytes 1 to 12, so byte i + 1 is NES colour i + 1 in
    // Colours().
    image.EnemyPalettes[3][2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const RomFile rom = RomFile::FromBytes(image.Build());
    PaletteBytes bytes;
    QVERIFY(ReadPaletteBytes(rom, bytes).Ok);
    const QImage grid = PaintPaletteGrid(bytes, Colours(), PaletteKind::Enemy, 3, 2);
    // Twelve entries are shown as 4 columns by 3 rows of 16-pixel cells.
    QCOMPARE(grid.size(), QSize(64, 48));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(grid.pixel(16 * (i % 4) + 3, 16 * (i / 4) + 12), Colours()[std::size_t(i + 1)]);
    // A level palette gives a grid four rows tall; only the size is checked here.
    QCOMPARE(PaintPaletteGrid(bytes, Colours(), PaletteKind::Level, 0, 7).size(), QSize(64, 64));
}

void TestGameDataPictures::previewSheetHasEveryFrame()
{
    // The built-in artwork source must pass its own check, and any errors it reports are printed
    // as the failure message.
    QVERIFY2(ArtworkSourceErrors().isEmpty(),
             qPrintable(ArtworkSourceErrors().join(QLatin1Char('\n'))));
    const QImage sheet = BuiltInPreviewSheet();
    // The sheet is 12 columns of 16 pixels by 4 slots of 40 pixels.
    QCOMPARE(sheet.size(), QSize(192, 160));
    // Pixel (1, 1) is taken as the sheet's background colour.
    const QRgb background = sheet.pixel(1, 1);
    const auto cellPixels = [&](int slot, int column) {
        QList<QRgb> pixels;
        for (int y = 0; y < kPreviewCellHeight; ++y)
            for (int x = 0; x < kPreviewCellWidth; ++x)
                pixels << sheet.pixel(16 * column + x, 40 * slot + y);
        return pixels;
    };
    for (int slot = 0; slot < 4; ++slot) {
        // Columns 0 to 2 of each slot must be pure background.
        for (int column = 0; column < 3; ++column)  // not used by the preview
            for (QRgb p : cellPixels(slot, column))
                QCOMPARE(p, background);
        // Frames 1 to 9 sit in columns 3 to 11.
        for (int frame = 1; frame <= 9; ++frame) {
            const QList<QRgb> pixels = cellPixels(slot, frame + 2);
            // A frame must have more than 100 pixels that are not background.
            QVERIFY2(pixels.count(background) < pixels.size() - 100,
                     qPrintable(
                         QStringLiteral("slot %1 frame %2 is nearly empty").arg(slot).arg(frame)));
            if (frame > 1)  // every frame moves
                QVERIFY(pixels != cellPixels(slot, frame + 1));
        }
        if (slot > 0)  // four characters, four drawings
            QVERIFY(cellPixels(slot, 3) != cellPixels(slot - 1, 3));
    }
}

void TestGameDataPictures::previewSourceErrorsAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // Each pixel line is 144 characters, the width the well-formed row accepts; the "short line"
    // row trims one line to 140.
    const QString line = QString(144, QLatin1Char('.'));
    QString rows;
    for (int r = 0; r < 4; ++r)
        rows += QStringLiteral("row %1\n").arg(r) + (line + QLatin1Char('\n')).repeated(40);
    // A background line and one colour line 'k' start the text. The 'q' row shows that '.' is
    // accepted as a pixel while 'q' is not.
    const QString good = QStringLiteral("background 102030\ncolour k 000000\n") + rows;
    QTest::newRow("well-formed") << good << QString();
    QTest::newRow("no background") << QString(good).remove(QStringLiteral("background 102030\n"))
                                   << QStringLiteral("no background");
    // Only the first pixel line after the "row 2" header is cut to 140 characters.
    QTest::newRow("short line") << QString(good).replace(QStringLiteral("row 2\n") + line,
                                                         QStringLiteral("row 2\n") + line.left(140))
                                << QStringLiteral("has 140 pixels");
    QTest::newRow("unknown pixel")
        << QString(good).replace(QStringLiteral("row 1\n."), QStringLiteral("row 1\nq"))
        << QStringLiteral("unknown pixel 'q'");
    // Renaming the "row 3" header to a second "row 2" leaves slot 3 without a header.
    QTest::newRow("missing row") << QString(good).replace(QStringLiteral("row 3"),
                                                          QStringLiteral("row 2"))
                                 << QStringLiteral("row 3 is missing");
}

void TestGameDataPictures::previewSourceErrorsAreFound()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const QStringList errors = CheckArtworkSource(text, ArtworkSourceKind::PreviewSheet);
    // An empty expected error means the check must report nothing at all.
    if (error.isEmpty()) {
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        return;
    }
    // Otherwise the expected text only has to appear somewhere in the joined errors, so other
    // errors reported with it do not fail the row.
    QVERIFY2(errors.join(QLatin1Char('\n')).contains(error),
             qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestGameDataPictures::previewFrameIsTheSheetsCell()
{
    const QImage sheet = BuiltInPreviewSheet();
    // These pairs are the first slot and frame, one in the middle, and the last.
    for (const auto &[slot, frame] : {std::pair{0, 1}, {2, 5}, {3, 9}}) {
        const QImage surface = PaintPreviewFrame(sheet, slot, frame);
        QCOMPARE(surface.size(), QSize(40, 40));
        // Both corners show the sheet's background, taken from pixel (1, 1).
        QCOMPARE(surface.pixel(0, 0), sheet.pixel(1, 1));
        QCOMPARE(surface.pixel(39, 39), sheet.pixel(1, 1));
        // The 16-pixel-wide frame is centred in the 40-pixel surface at columns 12 to 27. For slot
        // 2, frame 5 it is copied from sheet x 112 to 127, y 80 to 119.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(surface.pixel(12 + x, y),
                         sheet.pixel(16 * (frame + 2) + x, 40 * slot + y));
    }
}

QTEST_MAIN(TestGameDataPictures)
#include "test_game_data_pictures.moc"
