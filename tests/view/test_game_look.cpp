// The game look: map cells drawn from the image's own tiles, quads and palettes; the ground
// setting; overlays that leave the picture readable; the fall back to the editor artwork.
#include "game_look_scene.h"
#include "view/editor/editor.h"
#include "view/gamelook/game_sheets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

using Tiles4 = std::array<std::uint8_t, 4>;
/** Bytes poked into an image: (offset, value). */
using Pokes = QList<QPair<qint64, int>>;
using Grids4 = std::array<TileGrid8, 4>;

/** What pixel (x, y) of metatile \a id must be, worked out from the grids poked in. */
QRgb ExpectedMetatilePixel(int world, int set, int id, const Grids4 &grids, int x, int y)
{
    // The quadrant index is 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right. This is the
    // order of the four tiles given to Quad.
    const TileGrid8 &grid = grids[std::size_t((y / 8) * 2 + x / 8)];
    const int value = GridValue(grid, x % 8, y % 8);
    // The top two bits of the id pick one of four sub-palettes, and value 0 always takes entry 0,
    // the backdrop. For id 0xC7 and value 2, 4 * 3 + 2 gives entry 14.
    const int entry = value ? 4 * (id >> 6) + value : 0;
    // The palette set moves the index by 16 entries. For set 5, id 0x83 and value 1, 80 + 4 * 2 +
    // 1 gives world colour 89.
    return GameScreenColour(GraphicsImage::Colour(world, 16 * set + entry));
}

QImage Cell(const QImage &picture, int gx, int gy)
{
    // Map cells are 16 by 16 pixels, so view cell (gx, gy) starts at pixel (16 * gx, 16 * gy).
    return picture.copy(16 * gx, 16 * gy, 16, 16);
}

/** Pixels of the 16 x 16 cell (gx, gy) that differ between two pictures. */
int ChangedPixels(const QImage &a, const QImage &b, int gx, int gy)
{
    int changed = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            changed += a.pixel(16 * gx + x, 16 * gy + y) != b.pixel(16 * gx + x, 16 * gy + y);
    return changed;
}

}  // namespace

class GameLookTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void metatileCell_data();
    void metatileCell();
    void placement_data();
    void placement();
    void noGroundHidesGroundCells_data();
    void noGroundHidesGroundCells();
    void withoutOverlaysAndEnemiesOnlyTheMapShows();
    void badgesLeaveTheirCellReadable_data();
    void badgesLeaveTheirCellReadable();
    void tablesThatFailTheirCheck_data();
    void tablesThatFailTheirCheck();
    void imagesWithoutTablesAreDrawnWithTheEditorArtwork_data();
    void imagesWithoutTablesAreDrawnWithTheEditorArtwork();
    void editorArtworkOptionIgnoresTheTables();
    void theEditorDrawsTheMapAndFollowsEdits();
    void editorArtworkIsKeptInTheSettings();
};

void GameLookTest::metatileCell_data()
{
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("id");
    QTest::addColumn<Tiles4>("tiles");
    QTest::addColumn<Grids4>("grids");
    /** A different picture poked where a wrong reading would find it. */
    QTest::addColumn<int>("decoyUnit");

    // Four different grids make a swapped or repeated quadrant show up as wrong pixels.
    const Grids4 four = {kStripes, kBands, kCorner, kChecks};
    QTest::newRow("quad table 0: top-left, top-right, bottom-left, bottom-right")
        << 0 << 0 << 0x05 << Tiles4{1, 2, 3, 4} << four << -1;
    QTest::newRow("quad table 3 with sub-palette 3, value 0 is the backdrop")
        << 0 << 0 << 0xC7 << Tiles4{0x10, 0x11, 0x12, 0x13} << four << -1;
    QTest::newRow("the header's palette set picks the palette")
        << 0 << 5 << 0x83 << Tiles4{1, 2, 3, 4} << four << -1;
    QTest::newRow("a world reads its own CHR units")
        << 4 << 2 << 0x47 << Tiles4{0x07, 0x47, 0x07, 0x47}
        << Grids4{kCorner, kChecks, kCorner, kChecks} << 0x20;
    QTest::newRow("tiles from $80 come from the still frame of the animated bank")
        << 2 << 1 << 0x41 << Tiles4{0x80, 0x85, 0xC1, 0x10} << four << 0x1A;
    QTest::newRow("one tile in all four corners")
        << 6 << 6 << 0x3F << Tiles4{0x7F, 0x7F, 0x7F, 0x7F}
        << Grids4{kCorner, kCorner, kCorner, kCorner} << -1;
}

void GameLookTest::metatileCell()
{
    QFETCH(int, world);
    QFETCH(int, set);
    QFETCH(int, id);
    QFETCH(Tiles4, tiles);
    QFETCH(Grids4, grids);
    QFETCH(int, decoyUnit);

    GraphicsImage image;
    // A decoy unit of -1 pokes nothing. Otherwise four units from decoyUnit have all 64 tiles
    // filled with kFull, so tiles read from the wrong units draw as solid blocks.
    if (decoyUnit >= 0)
        for (int unit = decoyUnit; unit < decoyUnit + 4; ++unit)
            for (int tile = 0; tile < 64; ++tile)
                image.Tile(unit, tile, kFull);
    // Each of the block's four tiles gets its own grid in the world's background tiles, and Quad
    // then ties the id to those tiles.
    for (std::size_t i = 0; i < 4; ++i)
        image.BackgroundTile(world, tiles[i], grids[i]);
    image.Quad(id, tiles);

    GameScene scene(image);
    scene.Area(false, world, set);
    GameMap map = SkyMap(false);
    // Page 0, row 3, column 5 lands in the picture at pixel (80, 48), which the loop below checks.
    map.Cells[MapIndex(0, 3, 5)] = std::uint8_t(id);
    const QImage picture = scene.Render(map);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (picture.pixel(80 + x, 48 + y) != ExpectedMetatilePixel(world, set, id, grids, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of the cell").arg(x).arg(y)));
}

void GameLookTest::placement_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::addColumn<QPoint>("cell");

    // Map cell (page 1, row 2, column 3) in the view.
    QTest::newRow("horizontal: page 1 lies right of page 0") << false << 16 << 0 << QPoint(3, 2);
    QTest::newRow("horizontal, scrolled two columns less") << false << 14 << 0 << QPoint(5, 2);
    // In a vertical area a ScrollY of 15 reaches page 1, and 12 shows its row 2 three rows lower,
    // at view row 5.
    QTest::newRow("vertical: page 1 lies below page 0") << true << 0 << 15 << QPoint(3, 2);
    QTest::newRow("vertical, scrolled three rows less") << true << 0 << 12 << QPoint(3, 5);
}

void GameLookTest::placement()
{
    QFETCH(bool, vertical);
    QFETCH(int, scrollX);
    QFETCH(int, scrollY);
    QFETCH(QPoint, cell);

    GraphicsImage image;
    image.BackgroundTile(0, 9, kCorner);
    image.Quad(0x42, {9, 9, 9, 9});
    GameScene scene(image);
    scene.Area(vertical, 0);
    scene.state.View.ScrollX = scrollX;
    scene.state.View.ScrollY = scrollY;
    GameMap map = SkyMap(vertical);
    map.Cells[MapIndex(1, 2, 3)] = 0x42;
    const QImage picture = scene.Render(map);
    // Block 0x42 (66) is at sheet column 2, row 4. Block 0x40 at column 0 of the same row is what
    // the sky map's cells draw as.
    const QImage sheet = scene.game->Metatiles(0, 0, scene.state.Rom.NesColourTable).Sheet;
    const QImage marked = sheet.copy(16 * 2, 16 * 4, 16, 16);
    const QImage sky = sheet.copy(0, 16 * 4, 16, 16);
    // The marked block must look different from the sky, or the placement check below could not
    // fail.
    QVERIFY(marked != sky);
    // The marked cell is where it belongs, and only there.
    for (int gy = 0; gy < 15; ++gy)
        for (int gx = 0; gx < 16; ++gx)
            QCOMPARE(Cell(picture, gx, gy), QPoint(gx, gy) == cell ? marked : sky);
}

void GameLookTest::noGroundHidesGroundCells_data()
{
    QTest::addColumn<int>("groundView");
    QTest::addColumn<bool>("groundShown");
    // GroundView 0 hides ground cells. Options 1 and 2 both keep them shown.
    QTest::newRow("no ground") << 0 << false;
    QTest::newRow("ground above objects: the game's order") << 1 << true;
    QTest::newRow("ground behind objects: the game's order") << 2 << true;
}

void GameLookTest::noGroundHidesGroundCells()
{
    QFETCH(int, groundView);
    QFETCH(bool, groundShown);

    GraphicsImage image;
    image.BackgroundTile(0, 5, kChecks);
    image.BackgroundTile(0, 6, kBands);
    image.Quad(0x10, {5, 5, 5, 5});
    image.Quad(0x11, {6, 6, 6, 6});
    GameScene scene(image);
    scene.Area(false, 0);
    scene.state.View.Options.GroundView = groundView;
    GameMap map = SkyMap(false);
    // Only cell (row 13, column 2) is flagged as coming from the ground, so it alone may be
    // hidden.
    map.Cells[MapIndex(0, 13, 2)] = 0x10;
    map.FromGround[MapIndex(0, 13, 2)] = true;
    map.Cells[MapIndex(0, 12, 2)] = 0x11;  // an object's cell above the ground
    const QImage picture = scene.Render(map);
    const QImage sheet = scene.game->Metatiles(0, 0, scene.state.Rom.NesColourTable).Sheet;
    // A hidden ground cell shows the world's colour 0 across the whole cell, not the sky block.
    QImage backdrop(16, 16, QImage::Format_RGB32);
    backdrop.fill(GameScreenColour(GraphicsImage::Colour(0, 0)));
    // Block 0x10 is sheet column 0, row 1, and block 0x11 beside it is at (16, 16). The cell of
    // 0x11 is drawn whatever the ground option is.
    QCOMPARE(Cell(picture, 2, 13), groundShown ? sheet.copy(0, 16, 16, 16) : backdrop);
    QCOMPARE(Cell(picture, 2, 12), sheet.copy(16, 16, 16, 16));
}

void GameLookTest::withoutOverlaysAndEnemiesOnlyTheMapShows()
{
    GraphicsImage image;
    const std::array<TileGrid8, 4> grids = {kStripes, kBands, kCorner, kChecks};
    for (int tile = 0; tile < 0x80; ++tile)
        image.BackgroundTile(1, tile, grids[std::size_t(tile % 4)]);
    // Each block gets four tiles taken from its id, which are different tiles and so different
    // grids. A block drawn in the wrong place would then not match.
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id % 0x80), std::uint8_t((id + 1) % 0x80),
                        std::uint8_t((id + 6) % 0x80), std::uint8_t((id + 3) % 0x80)});
    image.SpriteType(1, 0, 1, 0);
    image.TileList(1, 0, {0x03, 0x05});
    GameScene scene(image);
    scene.Area(false, 1, 2);
    // Everything that draws over the map: objects with badges and pointers, marks, enemies,
    // separators and the selection.
    scene.AddObjects({SpecialObj(3, 0, 4), Obj(10, 2, 5), Obj(0x33, 4, 5), Obj(0x40, 6, 8)});
    AreaDocument &doc = scene.state.Document;
    doc.Enemies.push_back(Enemy(1, 7, 9));
    doc.Enemies.push_back(Enemy(0x15, 9, 9));
    scene.state.View.SelectedObject = 2;
    scene.state.View.SelectedEnemy = 1;
    scene.state.View.Options.ObjectMarks = 1;
    scene.state.View.Options.PageView = 1;
    GameMap map = SkyMap(false);
    // Page 0's cells get i * 7 cut to a byte, so many different blocks appear across the view.
    for (int i = 0; i < kGameMapPageCells; ++i)
        map.Cells[std::size_t(i)] = std::uint8_t(i * 7);
    const QImage &sheet = scene.game->Metatiles(1, 2, scene.state.Rom.NesColourTable).Sheet;

    const QImage withOverlays = scene.Render(map);
    scene.state.View.Options.ShowOverlays = false;
    scene.state.View.Options.ShowEnemies = false;
    const QImage bare = scene.Render(map);
    // The top 256 by 240 pixels, a 16 by 15-cell view, must differ once overlays and enemies are
    // on. This proves they draw, so the bare render below really has them removed.
    QVERIFY(withOverlays.copy(0, 0, 256, 240) != bare.copy(0, 0, 256, 240));
    for (int row = 0; row < kGameMapRows; ++row)
        for (int column = 0; column < kGameMapColumns; ++column) {
            const int id = map.At(0, row, column);
            // Block id sits at sheet column id % 16, row id / 16. For example, 0x47 is copied from
            // (112, 64).
            QCOMPARE(Cell(bare, column, row), sheet.copy(16 * (id % 16), 16 * (id / 16), 16, 16));
        }
}

void GameLookTest::badgesLeaveTheirCellReadable_data()
{
    QTest::addColumn<QList<AreaObject>>("objects");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("special object") << QList<AreaObject>{SpecialObj(6, 0, 3)} << QPoint(6, 3);
    QTest::newRow("special object of kind F")
        << QList<AreaObject>{SpecialObj(15, 0, 9)} << QPoint(15, 9);
    QTest::newRow("door pointer") << QList<AreaObject>{Obj(10, 2, 5), Obj(0x33, 4, 5)}
                                  << QPoint(4, 5);
}

void GameLookTest::badgesLeaveTheirCellReadable()
{
    QFETCH(QList<AreaObject>, objects);
    QFETCH(QPoint, cell);

    GraphicsImage image;
    image.BackgroundTile(0, 1, kChecks);
    image.Quad(0x40, {1, 1, 1, 1});
    GameScene scene(image);
    scene.Area(false, 0);
    scene.AddObjects(objects);
    const GameMap map = SkyMap(false);
    const QImage marked = scene.Render(map);
    scene.state.View.Options.ShowOverlays = false;
    const QImage bare = scene.Render(map);
    // Only the badge's own cell is compared between the picture with overlays and the one without.
    const int changed = ChangedPixels(marked, bare, cell.x(), cell.y());
    QVERIFY2(changed > 0, "the badge is drawn");
    // The badge may cover at most 64 of the cell's 256 pixels, a quarter, so the block stays
    // readable.
    QVERIFY2(changed <= 64,
             qPrintable(QStringLiteral("%1 pixels of the cell covered").arg(changed)));
}

void GameLookTest::tablesThatFailTheirCheck_data()
{
    QTest::addColumn<Pokes>("pokes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");  // empty: the tables are accepted

    QTest::newRow("our own tables") << Pokes{} << qint64(0) << QString();
    QTest::newRow("background palettes below their bank")
        << Pokes{{0xC01E + 3, 0x70}} << qint64(0)
        << QStringLiteral("the background palettes of world 4 lie outside their bank");
    QTest::newRow("sprite palettes run past their bank")
        << Pokes{{0xC017, 0xF0}, {0xC025, 0xBF}} << qint64(0)
        << QStringLiteral("the sprite palettes of world 1 lie outside their bank");
    QTest::newRow("a shown colour above $3F")
        << Pokes{{GraphicsImage::ObjectBank(0xA200) + 16 * 3 + 6, 0x40}} << qint64(0)
        << QStringLiteral("background palette 3 of world 3 holds colours the console doesn't have");
    QTest::newRow("an entry that is never shown may hold anything")
        << Pokes{{GraphicsImage::ObjectBank(0xA200) + 16 * 3 + 8, 0xFF}} << qint64(0) << QString();
    QTest::newRow("a background unit past the graphics")
        << Pokes{{0x1FE17 + 6, 0x7F}} << qint64(0)
        << QStringLiteral("the background tiles of world 7 lie outside the graphics");
    QTest::newRow("a quad table outside the fixed bank")
        << Pokes{{0x1F7FD + 2, 0x90}} << qint64(0)
        << QStringLiteral("metatile table 2 lies outside its bank");
    QTest::newRow("an image cut short of its graphics")
        << Pokes{} << qint64(0x30010)
        << QStringLiteral("the image has no room for the game's graphics");
}

void GameLookTest::tablesThatFailTheirCheck()
{
    QFETCH(Pokes, pokes);
    QFETCH(qint64, size);
    QFETCH(QString, reason);

    GraphicsImage image;
    for (const auto &[offset, value] : pokes)
        image.Put(offset, {std::uint8_t(value)});
    image.image.Size = size;
    QString why;
    const std::optional<GraphicsTables> tables = ReadGraphicsTables(image.Bytes(), &why);
    // Tables come back exactly when no reason is expected. The reason text must then match word
    // for word, and stay empty on success.
    QCOMPARE(tables.has_value(), reason.isEmpty());
    QCOMPARE(why, reason);
}

void GameLookTest::imagesWithoutTablesAreDrawnWithTheEditorArtwork_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("note");
    // Test images of the editor's tables only: their graphics pointers are all zero.
    QTest::newRow("cartridge image without graphics tables")
        << int(RomVariant::NesCartridge) << QStringLiteral("game.nes")
        << QStringLiteral("Drawn with the editor artwork: graphics tables: the background "
                          "palettes of world 1 lie outside their bank.");
    const QString otherKind = QStringLiteral(
        "Drawn with the editor artwork: the game's graphics are read from cartridge images only.");
    QTest::newRow("copier image") << int(RomVariant::SnesCopier) << QStringLiteral("game.SFC")
                                  << otherKind;
    QTest::newRow("disk image") << int(RomVariant::DiskImage) << QStringLiteral("game.fds")
                                << otherKind;
}

void GameLookTest::imagesWithoutTablesAreDrawnWithTheEditorArtwork()
{
    QFETCH(int, variant);
    QFETCH(QString, name);
    QFETCH(QString, note);
    TestImage image{RomVariant(variant)};
    // Area 0 holds one object, 0x33 at (2, 5), which is selected, so the picture has more than an
    // empty map in it.
    image.SetArea(
        0,
        [] {
            SceneSetup setup;
            setup.objects = {Obj(0x33, 2, 5)};
            setup.selectedObject = 1;
            return MakeState(setup).Document;
        }(),
        4, 4);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(image.Write(path).Ok);

    // The settings file is kept in the temporary folder, so the test starts from fresh options.
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(editor.StartUp(path).Ok);
    // The game-look option stays on even though the editor artwork is drawn; only the note says
    // so.
    QVERIFY(editor.State().View.Options.GameLook);
    QCOMPARE(editor.GameLookNote(), note);
    const QImage shown = editor.View().Image;
    ViewOptions options = editor.State().View.Options;
    options.GameLook = false;
    // Turning the option off clears the note but leaves the picture exactly as it was, so the
    // editor artwork was already being shown.
    editor.SetOptions(options);
    QVERIFY(editor.GameLookNote().isEmpty());
    QCOMPARE(editor.View().Image, shown);
}

void GameLookTest::editorArtworkOptionIgnoresTheTables()
{
    GraphicsImage image;
    image.BackgroundTile(0, 1, kChecks);
    image.Quad(0x40, {1, 1, 1, 1});
    GameScene scene(image);
    scene.Area(false, 0);
    scene.AddObjects({Obj(0x33, 2, 5)});
    const GameMap map = SkyMap(false);
    const QImage game = scene.Render(map);
    // The sheets in the window's look: the world's metatiles while the game look draws.
    QCOMPARE(GameMetatileSheet(scene.sheets, scene.state, scene.state.View),
             scene.game->Metatiles(0, 0, scene.state.Rom.NesColourTable).Sheet);
    scene.state.View.Options.GameLook = false;
    QVERIFY(GameMetatileSheet(scene.sheets, scene.state, scene.state.View).isNull());
    const QImage artwork = scene.Render(map);
    QVERIFY(game != artwork);
    // Dropping the game sheets with the option already off changes nothing in the picture, so the
    // tables no longer feed it.
    scene.sheets.Game.reset();
    QCOMPARE(scene.Render(map), artwork);
}

void GameLookTest::theEditorDrawsTheMapAndFollowsEdits()
{
    GraphicsImage image;
    const std::array<TileGrid8, 4> grids = {kStripes, kBands, kCorner, kChecks};
    for (int tile = 0; tile < 0x80; ++tile)
        image.BackgroundTile(0, tile, grids[std::size_t(tile % 4)]);
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id % 0x80), std::uint8_t((id + 1) % 0x80),
                        std::uint8_t((id + 6) % 0x80), std::uint8_t((id + 3) % 0x80)});
    SceneSetup setup;
    setup.groundSetting = 1;  // rows 12 to 14 of ground in our map tables
    setup.objects = {Obj(0x33, 2, 5)};
    setup.selectedObject = 1;
    // Area 0's document is written into the image along with the tile and block data above.
    QVERIFY(image.image.SetArea(0, MakeState(setup).Document, 8, 4).Ok);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(image.WriteWithMapTables(path));

    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(editor.StartUp(path).Ok);
    // An empty note means the tables passed their check and the game look draws the map itself.
    QCOMPARE(editor.GameLookNote(), QString());
    const auto expectMap = [&] {
        // The map the game builds from the document as it stands, cell by cell in the view.
        GameMap map;
        GameMapStart start;
        start.Area = 0;
        // The expected map is built from the document as it stands at each call, so it also
        // follows the edit below.
        QVERIFY(BuildGameMap(OwnMapTables(), 0, editor.Document(), map, start).Ok);
        const QImage sheet =
            editor.Sheets().Game->Metatiles(0, 0, editor.State().Rom.NesColourTable).Sheet;
        for (int gy = 0; gy < kScreenRows; ++gy)
            for (int gx = 0; gx < kScreenColumns; ++gx) {
                // Each view cell must be exactly the sheet block of the map cell shown there; the
                // first cell that differs fails the test.
                const int id = map.AtCell(gx, gy);
                if (Cell(editor.View().Image, gx, gy) !=
                    sheet.copy(16 * (id % 16), 16 * (id / 16), 16, 16))
                    QFAIL(qPrintable(QStringLiteral("cell (%1, %2)").arg(gx).arg(gy)));
            }
    };
    // With overlays and enemies off, nothing but map cells is drawn, so whole cells can be
    // compared.
    ViewOptions bare = editor.State().View.Options;
    bare.ShowOverlays = false;
    bare.ShowEnemies = false;
    editor.SetOptions(bare);
    expectMap();
    const QImage before = editor.View().Image;
    QVERIFY(
        editor.Edit(QStringLiteral("Move"), [](EditorState &s) { s.Document.Objects[1].Y = 8; }));
    QVERIFY(editor.View().Image != before);
    expectMap();
    editor.Undo();
    // Undo must bring back the same pixels, not only a similar picture.
    QCOMPARE(editor.View().Image, before);
}

void GameLookTest::editorArtworkIsKeptInTheSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(TestImage().Write(path).Ok);
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    {
        Editor editor(settings);
        QVERIFY(editor.StartUp(path).Ok);
        QVERIFY(editor.State().View.Options.GameLook);  // the game look unless told otherwise
        ViewOptions options = editor.State().View.Options;
        options.GameLook = false;
        editor.SetOptions(options);
        QVERIFY(editor.ShutDown().Ok);
    }
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Turning the game look off is saved under the key EditorArtwork, with the value -1.
    QVERIFY2(text.contains(QStringLiteral("EditorArtwork=-1")), qPrintable(text));
    // The key must come after the [Options] header, so it belongs to that group.
    QVERIFY(text.indexOf(QStringLiteral("[Options]")) <
            text.indexOf(QStringLiteral("EditorArtwork")));
    // A new editor on the same settings file starts with the game look off.
    Editor again(settings);
    QVERIFY(again.StartUp(path).Ok);
    QVERIFY(!again.State().View.Options.GameLook);
}

QTEST_MAIN(GameLookTest)
#include "test_game_look.moc"
