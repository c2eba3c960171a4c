/*
 * Checks the level view's picture cell by cell: each probe names an area cell and the object-sheet
 * tile, or the plain background, that it must show, for doors and pointers, special objects,
 * object shapes, the three ground views, object sets and depth in vertical areas. Scenes are
 * SceneSetup values built by Horizontal or Vertical and rendered with one set of view tables and a
 * numbered sheet set shared by all slots. Other slots check scroll clamping, that a redraw reuses
 * the image buffer, the ground map kept in the view, the caption, and the built-in sheets with
 * recoloured enemy tiles.
 */
#include "view/render/level_view.h"
#include "view_test_scene.h"

#include "reshaper_version.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Not a tile number, so a probe can ask for an empty cell instead of a tile.
constexpr int kBackground = -1;

/** An area cell and what it must show: a tile of the object sheet, or kBackground. */
struct Probe {
    // Column and row are area cells; cells() turns them into view pixels by subtracting the
    // scroll.
    int column;
    int row;
    int tile;
};

using Probes = QList<Probe>;

// Defaults: ground view 0 and ground setting 8.
SceneSetup Horizontal(QList<AreaObject> objects, int groundView = 0, int setting = 8)
{
    SceneSetup s;
    s.objects = objects;
    s.groundView = groundView;
    s.groundSetting = setting;
    return s;
}

// The same as Horizontal, but with ground setting 19 unless one is given, and the vertical flag
// set.
SceneSetup Vertical(QList<AreaObject> objects, int groundView = 0, int setting = 19)
{
    SceneSetup s = Horizontal(objects, groundView, setting);
    s.vertical = true;
    return s;
}

}  // namespace

Q_DECLARE_METATYPE(Probe)

class RendererTest : public QObject {
    Q_OBJECT

private:
    // Built once for each test object and shared by every slot.
    const ViewTables m_tables = BuildViewTables();
    const SheetSet m_sheets = NumberedSheetSet();

    // Takes the state by reference because rendering can change it: scrollClamping reads the
    // clamped scroll back from state.View.
    LevelView Render(EditorState &state) const { return RenderedView(state, m_sheets, m_tables); }

private Q_SLOTS:
    void cells_data()
    {
        QTest::addColumn<SceneSetup>("setup");
        QTest::addColumn<Probes>("probes");

        const AreaObject door = Obj(10, 2, 5);
        // The object after a door shrinks to one pointer marker at its own cell, so (5, 5) is
        // empty; the door itself spans (2, 5) and (2, 6).
        QTest::newRow("door then object: the pointer is one marker cell")
            << Horizontal({door, Obj(0x33, 4, 5)})
            << Probes{{2, 5, 0}, {2, 6, 16}, {4, 5, kPointerTile}, {5, 5, kBackground}};
        SceneSetup shown = Horizontal({door, Obj(0x33, 4, 5)});
        shown.showPointersAsObjects = true;
        // With the option on, the same 0x33 object draws in full, tile 45 from column 4 to 7.
        QTest::newRow("pointers shown as objects") << shown << Probes{{4, 5, 45}, {7, 5, 45}};
        // The second door is drawn as the pointer of the first, while the object after it draws in
        // full from column 6 to 9.
        QTest::newRow("door, door, object")
            << Horizontal({door, Obj(10, 4, 5), Obj(0x33, 6, 5)})
            << Probes{{4, 5, kPointerTile}, {4, 6, kBackground}, {6, 5, 45}, {9, 5, 45}};
        QTest::newRow("special objects show their kind's marker")
            << Horizontal({SpecialObj(6, 0, 3), SpecialObj(15, 0, 9)})
            << Probes{{6, 3, kFirstMarkerTile + 6}, {15, 9, kFirstMarkerTile + 15}};
        // The object extends left of its column: three columns, 3 to 5, over rows 4 and 5, and
        // nothing at column 6.
        QTest::newRow("leftward type at column 5")
            << Horizontal({Obj(20, 5, 4)}) << Probes{{3, 4, 40}, {4, 4, 41}, {5, 4, 42},
                                                     {3, 5, 56}, {5, 5, 58}, {6, 4, kBackground}};
        // With ground view 2 and setting 0 the vine's body ends at row 12, the ground shows at
        // rows 13 and 14, and the rows below stay empty.
        QTest::newRow("vine stops at the ground of a horizontal area")
            << Horizontal({Obj(12, 4, 3)}, 2, 0)
            << Probes{{4, 3, 35},           {4, 12, 51},          {4, 13, 43},         {4, 14, 59},
                      {4, 15, kBackground}, {4, 16, kBackground}, {5, 12, kBackground}};
        QTest::newRow("vine of a vertical area keeps all its cells")
            << Vertical({Obj(12, 4, 3)}) << Probes{{4, 3, 35}, {4, 13, 51}, {4, 16, 51}};
        // Each of the three types keeps its top row, and ground shows at the rows beneath, e.g.
        // (2, 13) and (2, 14) for type 6.
        QTest::newRow("ground-cut types keep their top row")
            << Horizontal({Obj(6, 2, 12), Obj(0xC3, 5, 11), Obj(0xB3, 10, 11)}, 2, 0)
            << Probes{{2, 12, 11}, {2, 13, 43}, {2, 14, 59},  {5, 11, 32}, {8, 11, 34},
                      {6, 12, 49}, {6, 13, 43}, {10, 13, 46}, {13, 14, 46}};
        QTest::newRow("a cut type's top row is drawn even in the ground")
            << Horizontal({Obj(0xC1, 3, 13)}, 2, 0)
            << Probes{{3, 13, 32}, {4, 13, 34}, {3, 14, 59}};
        // Setting 2 decides where the upward object starts even though view 0 draws no ground:
        // rows 10 and 7 stay empty and tile 51 begins at row 6.
        QTest::newRow("upward type: the ground map is used without drawing ground")
            << Horizontal({Obj(18, 4, 10)}, 0, 2)
            << Probes{{4, 10, kBackground}, {4, 7, kBackground}, {4, 6, 51}, {4, 0, 51}};
        // Without ground the object's own cell shows tile 67 and tile 51 runs up to row 0.
        QTest::newRow("upward type without ground")
            << Horizontal({Obj(18, 4, 10)}) << Probes{{4, 10, 67}, {4, 9, 51}, {4, 0, 51}};
        QTest::newRow("upward type in a vertical area ignores the ground")
            << Vertical({Obj(18, 4, 10)}, 0, 2) << Probes{{4, 10, 67}, {4, 0, 51}};
        // View 1 draws ground over objects, so (3, 13) shows ground tile 43 while the object above
        // the ground still shows tile 24.
        QTest::newRow("ground above objects") << Horizontal({Obj(0, 3, 13), Obj(0, 3, 5)}, 1, 0)
                                              << Probes{{3, 13, 43}, {3, 5, 24}, {4, 14, 59}};
        // View 2 puts the ground behind, so the object's tile 24 shows at (3, 13) and the ground
        // only beside it.
        QTest::newRow("ground behind objects")
            << Horizontal({Obj(0, 3, 13)}, 2, 0) << Probes{{3, 13, 24}, {4, 13, 43}};
        QTest::newRow("no ground")
            << Horizontal({Obj(0, 3, 13)}, 0, 0) << Probes{{3, 13, 24}, {4, 13, kBackground}};
        QTest::newRow("a later object covers an earlier one")
            << Horizontal({Obj(0, 3, 5), Obj(1, 3, 5)}) << Probes{{3, 5, 21}};
        SceneSetup set5 = Horizontal({Obj(0x35, 2, 4)});
        set5.objectSet = 5;
        // The same kind of object in object set 5 draws with tile 62.
        QTest::newRow("tiles follow the object set") << set5 << Probes{{2, 4, 62}, {7, 4, 62}};
        SceneSetup world7 = Horizontal({}, 1, 0);
        world7.area = 75;
        QTest::newRow("world slot 7 uses the slot-6 ground")
            << world7 << Probes{{0, 13, 77}, {9, 14, 77}};
        SceneSetup typed = Horizontal({SpecialObj(0, 0, 0, 0x80), SpecialObj(6, 0, 0, 9)}, 1, 0);
        QTest::newRow("ground type 9 draws as type 1")
            << typed << Probes{{3, 13, 43}, {4, 13, 59}, {4, 14, 59}};
        SceneSetup deep = Vertical({}, 1, 0);
        deep.scrollY = 250;
        // The ground stops after row 255: rows 250 to 255 show tile 73 and row 256 and below stay
        // empty.
        QTest::newRow("vertical positions above 255 have no ground")
            << deep
            << Probes{{0, 250, 73}, {15, 255, 73}, {0, 256, kBackground}, {8, 264, kBackground}};
        SceneSetup near = Vertical({Obj(18, 4, 30)});
        // An object 30 rows down still reaches the visible rows 15 and 16; one at row 31 leaves
        // them empty.
        QTest::newRow("objects up to 30 rows below are drawn")
            << near << Probes{{4, 15, 51}, {4, 16, 51}};
        SceneSetup far = Vertical({Obj(18, 4, 31)});
        QTest::newRow("objects further below are skipped") << far << Probes{{4, 16, kBackground}};
    }

    void cells()
    {
        QFETCH(SceneSetup, setup);
        QFETCH(Probes, probes);
        EditorState state = MakeState(setup);
        const LevelView view = Render(state);
        for (const Probe &p : probes) {
            // 16 pixels per cell, taken after the render, which may have clamped the scroll.
            const int x = 16 * (p.column - state.View.ScrollX);
            const int y = 16 * (p.row - state.View.ScrollY);
            if (p.tile == kBackground)
                QVERIFY2(CellIsFilled(view.Image, x, y, SceneBackground()),
                         qPrintable(QStringLiteral("cell %1,%2").arg(p.column).arg(p.row)));
            else
                QVERIFY2(
                    CellShowsTile(view.Image, x, y, m_sheets.ObjectSheet, p.tile),
                    qPrintable(
                        QStringLiteral("cell %1,%2 tile %3").arg(p.column).arg(p.row).arg(p.tile)));
        }
    }

    void scrollClamping_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("groundView");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("clamped");
        // Horizontal areas fix the row scroll at 0; negative columns stay only when no ground is
        // shown, and with ground the column scroll stops at 240.
        QTest::newRow("h: rows are fixed") << false << 1 << QPoint(5, 3) << QPoint(5, 0);
        QTest::newRow("h: negative with ground") << false << 2 << QPoint(-3, -2) << QPoint(0, 0);
        QTest::newRow("h: negative without ground")
            << false << 0 << QPoint(-3, -2) << QPoint(-3, -2);
        QTest::newRow("h: 250 without ground") << false << 0 << QPoint(250, 0) << QPoint(250, 0);
        QTest::newRow("h: 250 ground above") << false << 1 << QPoint(250, 0) << QPoint(240, 0);
        QTest::newRow("h: 250 ground behind") << false << 2 << QPoint(250, 0) << QPoint(240, 0);
        // Vertical areas fix the column scroll at 0, and with ground negative rows clamp to 0.
        QTest::newRow("v: columns are fixed") << true << 1 << QPoint(7, 300) << QPoint(0, 300);
        QTest::newRow("v: negative without ground")
            << true << 0 << QPoint(-4, -6) << QPoint(-4, -6);
        QTest::newRow("v: negative with ground") << true << 2 << QPoint(-4, -6) << QPoint(0, 0);
    }

    void scrollClamping()
    {
        QFETCH(bool, vertical);
        QFETCH(int, groundView);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, clamped);
        SceneSetup setup = vertical ? Vertical({}, groundView) : Horizontal({}, groundView);
        setup.scrollX = scroll.x();
        setup.scrollY = scroll.y();
        EditorState state = MakeState(setup);
        Render(state);
        QCOMPARE(QPoint(state.View.ScrollX, state.View.ScrollY), clamped);
    }

    void viewStartsAtColumn240WhenClamped()
    {
        // Scroll 250 clamps to 240, so the object at column 240 is at x 0 and the one at 250 at
        // (250 - 240) x 16 = 160.
        SceneSetup setup = Horizontal({Obj(0, 240, 3), Obj(1, 250, 3)}, 1);
        setup.scrollX = 250;
        EditorState state = MakeState(setup);
        const LevelView view = Render(state);
        QVERIFY(CellShowsTile(view.Image, 0, 48, m_sheets.ObjectSheet, 24));
        QVERIFY(CellShowsTile(view.Image, 160, 48, m_sheets.ObjectSheet, 21));
    }

    void redrawKeepsTheSamePicture()
    {
        EditorState state = MakeState(Horizontal({Obj(0, 3, 5)}));
        LevelView view;
        RedrawLevelView(state, state.View, view, m_sheets, m_tables);
        const uchar *bits = view.Image.constBits();
        state.Document.Objects[1].X = 4;
        RedrawLevelView(state, state.View, view, m_sheets, m_tables);
        // The same bits pointer means the second redraw painted into the existing image instead of
        // allocating a new one.
        QCOMPARE(view.Image.constBits(), bits);
        // The moved object leaves cell (3, 5) at pixel (48, 80) empty and shows tile 24 at (64,
        // 80).
        QVERIFY(CellIsFilled(view.Image, 48, 80, SceneBackground()));
        QVERIFY(CellShowsTile(view.Image, 64, 80, m_sheets.ObjectSheet, 24));
    }

    void groundMapIsKeptInTheView()
    {
        // A special object at column 32 changes the ground setting read at column 33 and after;
        // column 32 keeps the scene's 4.
        EditorState state = MakeState(Horizontal({SpecialObj(0, 32, 0, 0x23)}, 0, 4));
        const LevelView view = Render(state);
        QCOMPARE(int(view.Ground.GroundSettingAt[32]), 4);
        QCOMPARE(int(view.Ground.GroundSettingAt[33]), 3);
    }

    void captionIsSet()
    {
        EditorState state = MakeState(Horizontal({}));
        // RESHAPER_VERSION is a string literal pasted into the expected caption at compile time.
        QCOMPARE(Render(state).Caption,
                 QStringLiteral("reshp2 Alpha Phase: v" RESHAPER_VERSION " 'marengo' -- kDTV"));
    }

    void builtInSheetsDrawTheirOwnTiles()
    {
        // The built-in sheets are masked, cached and marked as needing colours before
        // RecolourSheets paints them.
        SheetSet sheets = MakeBuiltInSheetSet();
        MaskEnemySheets(sheets);
        PreparePixelCache(sheets);
        InvalidateColouring(sheets);
        SceneSetup setup = Horizontal({Obj(0, 3, 5), SpecialObj(2, 0, 7)}, 1, 0);
        setup.enemies = {Enemy(1, 6, 5), Enemy(1, 9, 5)};
        setup.enemyColourSet = 2;
        setup.selectedEnemy = 2;
        EditorState state = MakeState(setup);
        // Gives all 64 entries different colours, so a tile coloured from the wrong entry would
        // differ from the sheet.
        for (int n = 0; n < 64; ++n)
            state.Rom.NesColourTable[n] = qRgb(n * 3, 255 - n * 2, 128 + n);
        RecolourSheets(sheets, state, state.View);
        LevelView view;
        RedrawLevelView(state, state.View, view, sheets, m_tables);

        QVERIFY(CellShowsTile(view.Image, 48, 80, sheets.ObjectSheet, 24));
        QVERIFY(CellShowsTile(view.Image, 32, 112, sheets.ObjectSheet, kFirstMarkerTile + 2));
        QVERIFY(CellShowsTile(view.Image, 48, 208, sheets.ObjectSheet, 43));
        // Enemy type 1 is tile 0: the background where the mask is white, the sheet elsewhere.
        const QRgb background = BackgroundColour(state);
        const QImage mask = TileOf(sheets.EnemyMask, 0);
        const QImage enemy = TileOf(sheets.EnemySheets[2], 0);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(view.Image.pixel(96 + x, 80 + y),
                         (background & mask.pixel(x, y)) | enemy.pixel(x, y));
    }
};

QTEST_MAIN(RendererTest)
#include "test_renderer.moc"
