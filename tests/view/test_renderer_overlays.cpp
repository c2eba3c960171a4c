/*
 * Checks the overlays the level renderer draws on top of the tiles: page separators and hatching,
 * guide lines, object and enemy marks, selection frames, masked enemies and the order of these
 * layers. Each test builds an EditorState from a SceneSetup, renders it with sheets and tables
 * made once per test object, and reads pixels of the resulting image. Most rows are data-driven: a
 * *_data slot lists setups with expected pixels or frame rectangles, and the matching slot checks
 * them. Frames are checked by walking their dashed outline with FrameIsDrawn and then counting the
 * frame colour over the whole image, so any stray frame pixel fails the test.
 */
#include "view/render/level_view.h"
#include "view/render/raster.h"
#include "view/render/render_steps.h"
#include "view_test_scene.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** A view pixel and the colour it must have. */
struct PixelProbe {
    int x;
    int y;
    // Expected colour; lines() reads 0 as "not an object mark" rather than as a real colour, so 0
    // cannot be used to expect black.
    QRgb colour;
};

using PixelProbes = QList<PixelProbe>;

// Colour of view pixels that nothing was drawn on; probes expect it where a line or hatch must not
// reach.
const QRgb kBg = SceneBackground();
const LineColours &kC = kLineColours;

}  // namespace

// Registers PixelProbe with Qt's meta-type system, which QTest::addColumn<PixelProbes> needs to
// store a list of probes in a data row.
Q_DECLARE_METATYPE(PixelProbe)

class RendererOverlaysTest : public QObject {
    Q_OBJECT

private:
    // Built once per test object and shared by every slot; both are const, so no test can change
    // what another sees.
    const ViewTables m_tables = BuildViewTables();
    const SheetSet m_sheets = NumberedSheetSet();

    // Full render of the state with the shared sheets and tables. The state is passed by non-const
    // reference, and objectSelectionFrames checks a selection value in it after this call.
    LevelView Render(EditorState &state) const { return RenderedView(state, m_sheets, m_tables); }

    /** Colour of pixel (x, y) of enemy tile \a tile in colour set \a set, after masking. */
    QRgb EnemyPixel(int set, int tile, int x, int y) const
    {
        // Sheets hold 16 x 16 tiles, 16 to a row, so tile 33 starts at sheet pixel (16, 32) and
        // pixel (9, 5) of it is read at (25, 37).
        return m_sheets.EnemySheets[set].pixel(16 * (tile % 16) + x, 16 * (tile / 16) + y);
    }

    /**
     * The outline of \a frame, clockwise from its top-left corner, each pixel with whether it
     * takes the frame's colour (else the dark shade): dashes of kSelectionDash pixels.
     */
    static QList<QPair<QPoint, bool>> FrameOutline(const QRect &frame)
    {
        // Walks the edges clockwise, starting each new edge one pixel past the last corner, so
        // every corner is listed once: a 16 x 16 frame gives 16 + 15 + 15 + 14 = 60 points.
        QList<QPoint> points;
        for (int x = frame.left(); x <= frame.right(); ++x)
            points << QPoint(x, frame.top());
        for (int y = frame.top() + 1; y <= frame.bottom(); ++y)
            points << QPoint(frame.right(), y);
        for (int x = frame.right() - 1; x >= frame.left(); --x)
            points << QPoint(x, frame.bottom());
        for (int y = frame.bottom() - 1; y > frame.top(); --y)
            points << QPoint(frame.left(), y);
        QList<QPair<QPoint, bool>> outline;
        for (qsizetype i = 0; i < points.size(); ++i)
            outline.append(qMakePair(points[i], (i / kSelectionDash) % 2 == 0));
        return outline;
    }

    /** The frame's outline is dashed in \a colour and the shade; returns the colour's pixels. */
    static bool FrameIsDrawn(const QImage &image, const QRect &frame, QRgb colour,
                             int *colourPixels = nullptr)
    {
        int count = 0;
        for (const auto &[point, lit] : FrameOutline(frame)) {
            // Outline pixels outside the image are skipped, so a frame that starts above the view
            // (y = -1 in the upward-type row) is still checked wherever it is visible.
            if (!image.rect().contains(point))
                continue;
            // Stops at the first wrong pixel; colourPixels is then left untouched.
            if (image.pixel(point) != (lit ? colour : kSelectionFrameShade))
                return false;
            // Counts only the visible coloured pixels, so callers can compare this count with
            // CountColour over the whole image to show that no other pixel has the frame colour.
            count += lit ? 1 : 0;
        }
        if (colourPixels)
            *colourPixels = count;
        return true;
    }

    /** Number of pixels of \a colour in the view. */
    static int CountColour(const QImage &image, QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    // Each row pairs a scene with probes; setups are copied and changed so that rows differ in one
    // or two settings.
    void lines_data()
    {
        QTest::addColumn<SceneSetup>("setup");
        QTest::addColumn<PixelProbes>("probes");

        // In the expected pixels, each page boundary is a column of PageSeparatorSecond with
        // PageSeparatorFirst one pixel to its left (x 0, 255 and 256). Pages past levelLength are
        // hatched on every other column (256, 258), and nothing is drawn below row 240.
        SceneSetup pages;
        pages.pageView = 1;
        pages.levelLength = 2;
        pages.scrollX = 32;
        QTest::newRow("horizontal separators, pages 3 and 4 hatched")
            << pages
            << PixelProbes{{0, 100, kC.PageSeparatorSecond},
                           {1, 100, kBg},
                           {2, 100, kBg},
                           {255, 0, kC.PageSeparatorFirst},
                           {255, 240, kC.PageSeparatorFirst},
                           {255, 241, kBg},
                           {256, 100, kC.PageHatching},
                           {257, 100, kBg},
                           {258, 100, kC.PageHatching},
                           {270, 240, kC.PageHatching},
                           {270, 241, kBg}};
        // With levelLength 15 the page at x 256 lies inside the level, so the boundary shows its
        // separator and x 258 is left clear.
        SceneSetup inside = pages;
        inside.levelLength = 15;
        QTest::newRow("no hatching within the level length")
            << inside << PixelProbes{{256, 100, kC.PageSeparatorSecond}, {258, 100, kBg}};
        // In a vertical area the separators run across the view. With levelLength 0 hatching is
        // expected from row 0, and row 240 shows hatching where row 239 keeps the first separator
        // colour.
        SceneSetup vertical;
        vertical.vertical = true;
        vertical.pageView = 1;
        vertical.levelLength = 0;
        vertical.scrollY = 15;
        QTest::newRow("vertical separators and hatching")
            << vertical
            << PixelProbes{{100, 0, kC.PageHatching},
                           {100, 1, kBg},
                           {256, 2, kC.PageHatching},
                           {257, 2, kBg},
                           {100, 239, kC.PageSeparatorFirst},
                           {100, 240, kC.PageHatching},
                           {100, 241, kBg}};
        // Moving scrollY from 15 to 20 with the level now long enough moves the expected boundary
        // to rows 159 and 160, now with the second separator colour instead of hatching.
        SceneSetup mid = vertical;
        mid.scrollY = 20;
        mid.levelLength = 15;
        QTest::newRow("vertical separators between pages")
            << mid
            << PixelProbes{{0, 159, kC.PageSeparatorFirst},
                           {256, 160, kC.PageSeparatorSecond},
                           {100, 161, kBg}};
        // Row 6 starts at pixel 96 and row 15 (6 + 9) at 240 with 16-pixel cells. Each guide is
        // drawn as GuideLineSecond on a guide row's first pixel and GuideLineFirst just above it,
        // and no guide is expected at row 9 (pixel 143).
        SceneSetup guides;
        guides.vertical = true;
        guides.guideLines = 1;
        QTest::newRow("guide lines every 9 rows from row 6")
            << guides << PixelProbes{{10, 95, kC.GuideLineFirst},
                                     {256, 96, kC.GuideLineSecond},
                                     {257, 96, kBg},
                                     {10, 97, kBg},
                                     {10, 239, kC.GuideLineFirst},
                                     {10, 240, kC.GuideLineSecond},
                                     {10, 143, kBg}};
        // The probes fit a shift of one 16-pixel row per scroll step: the guide at 240 minus 10 ×
        // 16 lands at 80, with its first-colour pixel at 79.
        SceneSetup guidesScrolled = guides;
        guidesScrolled.scrollY = 10;
        QTest::newRow("guide lines follow the scroll")
            << guidesScrolled
            << PixelProbes{{10, 79, kC.GuideLineFirst}, {10, 80, kC.GuideLineSecond}};
        SceneSetup noGuides = guides;
        noGuides.vertical = false;
        QTest::newRow("no guide lines in horizontal areas")
            << noGuides << PixelProbes{{10, 95, kBg}, {10, 96, kBg}};
        // Object and enemy cells sit at 16 × their x and y, so Obj(0x33, 2, 3) has its mark corner
        // at (32, 48) and Enemy(0, 8, 8) has its cell at (128, 128). Probes with colour 0 are
        // pixels of the cell the mark must leave alone.
        SceneSetup marks;
        marks.objectMarks = 1;
        marks.objects = {Obj(0x33, 2, 3), SpecialObj(4, 0, 6)};
        marks.enemies = {Enemy(0, 8, 8)};
        QTest::newRow("object and enemy marks") << marks
                                                << PixelProbes{{32, 48, kC.NormalObjectMark},
                                                               {38, 49, kC.NormalObjectMark},
                                                               {33, 54, kC.NormalObjectMark},
                                                               {39, 48, 0},
                                                               {34, 50, 0},
                                                               {64, 96, kC.SpecialObjectMark},
                                                               {65, 102, kC.SpecialObjectMark},
                                                               {129, 129, kC.EnemyMark},
                                                               {134, 129, kC.EnemyMark},
                                                               {129, 134, kC.EnemyMark},
                                                               {128, 128, kC.SelectedEnemyFrame}};
    }

    void lines()
    {
        // Each probe is checked on its own, and the failure message gives the pixel and the colour
        // found there.
        QFETCH(SceneSetup, setup);
        QFETCH(PixelProbes, probes);
        EditorState state = MakeState(setup);
        const LevelView view = Render(state);
        for (const PixelProbe &p : probes) {
            const QRgb actual = view.Image.pixel(p.x, p.y);
            const QString where =
                QStringLiteral("pixel %1,%2: %3").arg(p.x).arg(p.y).arg(actual, 8, 16);
            if (p.colour == 0)  // "not a mark": whatever the tile shows, not a line colour
                QVERIFY2(actual != kC.NormalObjectMark && actual != kC.SpecialObjectMark,
                         qPrintable(where));
            else
                QVERIFY2(actual == p.colour, qPrintable(where));
        }
    }

    // selectedObject is 1-based in SceneSetup: 2 picks the second object of the list.
    void objectSelectionFrames_data()
    {
        QTest::addColumn<SceneSetup>("setup");
        QTest::addColumn<QRect>("frame");  // in view pixels

        SceneSetup left;
        left.objects = {Obj(20, 5, 4)};
        left.selectedObject = 1;
        // Type 20 at cell (5, 4): the expected frame spans x 63 to 80 and two rows, 64 to 95.
        QTest::newRow("leftward type reaches left of its cell")
            << left << QRect(QPoint(80 - 17, 64), QPoint(80, 64 + 31));
        SceneSetup up;
        up.objects = {Obj(18, 3, 14)};
        up.selectedObject = 1;
        // Type 18 at cell (3, 14): the frame runs from y -1 up to 224, so its top edge lies
        // outside the image and FrameIsDrawn skips it.
        QTest::newRow("upward type reaches above its cell")
            << up << QRect(QPoint(48, 224 - 225), QPoint(48 + 15, 224));
        SceneSetup special;
        special.objects = {SpecialObj(5, 0, 2)};
        special.selectedObject = 1;
        QTest::newRow("special object: one cell") << special << QRect(80, 32, 16, 16);
        SceneSetup pointer;
        pointer.objects = {Obj(10, 1, 1), Obj(0x33, 4, 6)};
        pointer.selectedObject = 2;
        // The selected 0x33 at (4, 6) is drawn as a one-cell pointer frame at (64, 96) unless
        // showPointersAsObjects is set. With that option it spans 64 pixels, the same type
        // test_type_pictures calls a row of four.
        QTest::newRow("door pointer: one cell") << pointer << QRect(64, 96, 16, 16);
        SceneSetup shown = pointer;
        shown.showPointersAsObjects = true;
        QTest::newRow("pointer shown as object: its size") << shown << QRect(64, 96, 64, 16);
        SceneSetup whale;
        whale.objects = {Obj(0xB0, 0, 0)};
        whale.selectedObject = 1;
        QTest::newRow("16 x 16") << whale << QRect(0, 0, 256, 256);
        SceneSetup negative;
        negative.objects = {Obj(0x33, 4, 6)};
        negative.selectedObject = -3;
        // A negative selection is expected to become 0 and to frame the 16 x 16 cell at the view's
        // origin.
        QTest::newRow("negative selection frames entry 0") << negative << QRect(0, 0, 16, 16);
    }

    void objectSelectionFrames()
    {
        QFETCH(SceneSetup, setup);
        QFETCH(QRect, frame);
        EditorState state = MakeState(setup);
        const LevelView view = Render(state);
        int lit = 0;
        // Checks that the outline is drawn and counts its lit pixels for the whole-image check
        // that follows.
        QVERIFY(FrameIsDrawn(view.Image, frame, kC.SelectedObjectFrame, &lit));
        // Nothing else is white: not inside, not beyond the frame.
        QCOMPARE(CountColour(view.Image, kC.SelectedObjectFrame), lit);
        // After rendering, a negative selection must read 0 and a non-negative one must be
        // unchanged.
        QCOMPARE(state.View.SelectedObject, std::max(setup.selectedObject, 0));
    }

    void everySelectedItemIsFramed()
    {
        SceneSetup setup;
        // Objects and enemies go across the view so that their frames cannot overlap; Enemy type
        // 10 covers 2 × 2 cells, so its frames are 32 pixels wide.
        setup.objects = {Obj(0, 1, 1), Obj(0, 5, 2), Obj(0, 9, 3)};
        setup.enemies = {Enemy(10, 2, 8), Enemy(10, 7, 8), Enemy(10, 12, 8)};
        setup.selectedObject = 1;
        setup.selectedEnemy = 1;
        EditorState state = MakeState(setup);
        // The single selection (entry 1) and the group (entry 3) are both framed: object 1 at (16,
        // 16), object 3 at (144, 48), enemy 3 at (192, 128).
        state.View.SelectedObjects = {3};
        state.View.SelectedEnemies = {3};
        // Checks every listed frame in its colour, then requires the whole image to hold exactly
        // the summed lit pixels of each colour, which rules out an extra or leftover frame.
        const auto framed = [&](const QImage &image, QList<QRect> objects, QList<QRect> enemies) {
            int objectLit = 0;
            int enemyLit = 0;
            for (const QRect &frame : objects) {
                int lit = 0;
                if (!FrameIsDrawn(image, frame, kC.SelectedObjectFrame, &lit))
                    return false;
                objectLit += lit;
            }
            for (const QRect &frame : enemies) {
                int lit = 0;
                if (!FrameIsDrawn(image, frame, kC.SelectedEnemyFrame, &lit))
                    return false;
                enemyLit += lit;
            }
            // No other frame anywhere.
            return CountColour(image, kC.SelectedObjectFrame) == objectLit &&
                   CountColour(image, kC.SelectedEnemyFrame) == enemyLit;
        };
        LevelView view = Render(state);
        QVERIFY(framed(view.Image, {QRect(16, 16, 16, 16), QRect(144, 48, 16, 16)},
                       {QRect(32, 128, 32, 32), QRect(192, 128, 32, 32)}));

        // The kept picture follows a change of the group alone, as a full redraw draws it.
        QVERIFY(UpdateLevelView(state, state.View, view, m_sheets, m_tables));
        // Narrowing the object group to entry 2 (80, 32) and emptying the enemy group must drop
        // frames 3 while the single selections keep theirs.
        state.View.SelectedObjects = {2};
        state.View.SelectedEnemies = {};
        UpdateLevelView(state, state.View, view, m_sheets, m_tables);
        QVERIFY(framed(view.Image, {QRect(16, 16, 16, 16), QRect(80, 32, 16, 16)},
                       {QRect(32, 128, 32, 32)}));
        // The updated picture must match a fresh full render pixel for pixel.
        QCOMPARE(view.Image, Render(state).Image);
    }

    void enemies_data()
    {
        QTest::addColumn<int>("colourSet");
        QTest::newRow("colour set 0") << 0;
        QTest::newRow("colour set 3") << 3;
    }

    // Enemy(10, 3, 4) covers cells (3..4, 4..5), pixels 48 to 79 and 64 to 95. Its tiles are 33,
    // 34 and 50, matching the EnemyTile rows of type 10 in test_tile_tables.
    void enemies()
    {
        QFETCH(int, colourSet);
        SceneSetup setup;
        setup.enemyColourSet = colourSet;
        setup.objects = {Obj(0, 7, 2)};
        setup.enemies = {Enemy(10, 3, 4), Enemy(1, 7, 2)};
        setup.selectedEnemy = 1;
        EditorState state = MakeState(setup);
        const LevelView view = Render(state);
        // Left half of every enemy tile is transparent, the right half opaque.
        QCOMPARE(view.Image.pixel(48 + 2, 64 + 5), kBg);
        QCOMPARE(view.Image.pixel(48 + 9, 64 + 5), EnemyPixel(colourSet, 33, 9, 5));
        QCOMPARE(view.Image.pixel(64 + 12, 80 + 7), EnemyPixel(colourSet, 50, 12, 7));
        QCOMPARE(view.Image.pixel(64 + 12, 64 + 7), EnemyPixel(colourSet, 34, 12, 7));
        // Over an object the object shows through the transparent half.
        QCOMPARE(view.Image.pixel(112 + 3, 32 + 4),
                 m_sheets.ObjectSheet.pixel(16 * 8 + 3, 16 * 1 + 4));
        QCOMPARE(view.Image.pixel(112 + 10, 32 + 4), EnemyPixel(colourSet, 0, 10, 4));
        // The selected enemy's frame covers its 2 x 2 cells.
        int lit = 0;
        // Default selection in this setup is enemy 1, the 2 × 2 one, framed over 32 × 32 pixels.
        QVERIFY(FrameIsDrawn(view.Image, QRect(48, 64, 32, 32), kC.SelectedEnemyFrame, &lit));
        QCOMPARE(CountColour(view.Image, kC.SelectedEnemyFrame), lit);
    }

    void noEnemiesNoEnemyFrame()
    {
        SceneSetup setup;
        setup.objects = {Obj(0, 2, 2)};
        EditorState state = MakeState(setup);
        // With no enemies there is nothing to select, so no pixel may have the enemy frame colour.
        QCOMPARE(CountColour(Render(state).Image, kC.SelectedEnemyFrame), 0);
    }

    void drawEnemiesOnItsOwnAddsToTheView()
    {
        SceneSetup setup;
        setup.enemies = {Enemy(1, 2, 2)};
        EditorState state = MakeState(setup);
        LevelView view;
        // Blue marks pixels that DrawEnemies left alone; the test relies on a default-built
        // LevelView having an image at least 101 pixels wide and tall.
        view.Image.fill(qRgb(0, 0, 255));
        DrawEnemies(state, state.View, view, m_sheets, m_tables);
        // Enemy(1, 2, 2) sits at (32, 32): its left half keeps the blue and its right half shows
        // enemy tile 0.
        QCOMPARE(view.Image.pixel(32 + 1, 32 + 1), qRgb(0, 0, 255));
        QCOMPARE(view.Image.pixel(32 + 9, 32 + 1), EnemyPixel(0, 0, 9, 1));
        QCOMPARE(view.Image.pixel(100, 100), qRgb(0, 0, 255));
    }

    void drawingOrder()
    {
        SceneSetup setup;
        setup.groundView = 1;
        setup.groundSetting = 0;  // ground in rows 13 and 14
        setup.pageView = 1;
        setup.objectMarks = 1;
        setup.objects = {Obj(0, 15, 13), Obj(0x33, 3, 5)};
        setup.selectedObject = 2;
        setup.enemies = {Enemy(0, 10, 10), Enemy(0, 3, 5)};
        setup.selectedEnemy = 1;
        EditorState state = MakeState(setup);
        const QImage image = Render(state).Image;
        // Ground above the object, the separator above the ground, the mark above the separator.
        QCOMPARE(image.pixel(240 + 8, 208 + 8),
                 m_sheets.ObjectSheet.pixel(16 * 11 + 8, 16 * 2 + 8));
        QCOMPARE(image.pixel(255, 208 + 10), kC.PageSeparatorFirst);
        QCOMPARE(image.pixel(256, 208 + 10), kC.PageSeparatorSecond);
        QCOMPARE(image.pixel(240, 208), kC.NormalObjectMark);
        // The selection frame above the object's mark; the enemy above the frame where it is
        // opaque, its mark above everything of the object.
        QCOMPARE(image.pixel(48, 80 + 10), kC.SelectedObjectFrame);
        QCOMPARE(image.pixel(48 + 10, 80 + 15), EnemyPixel(0, 3, 10, 15));
        QCOMPARE(image.pixel(48 + 5, 80 + 1), kC.EnemyMark);
        // x 104 is on the frame's top edge past the enemy's cell, so the frame colour is expected
        // there.
        QCOMPARE(image.pixel(48 + 56, 80), kC.SelectedObjectFrame);
        // The enemy frame last.
        QCOMPARE(image.pixel(160, 160 + 3), kC.SelectedEnemyFrame);
    }
};

QTEST_MAIN(RendererOverlaysTest)
#include "test_renderer_overlays.moc"
