// Pictures of object and enemy types on the sample image, in the game look and the editor
// artwork: a regular object as the cells the game's map gives it, a special object by its
// numbered marker, an enemy at rest; and the palette's pictures follow the area.
#include "core/area/property_tables.h"
#include "core/gamemap/game_map.h"
#include "testimage/test_image.h"
#include "view/editor/editor.h"
#include "view/render/type_pictures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;

namespace {

/** Opens an editor on the sample image, built from its description into \a dir. */
bool OpenSample(Editor &editor, const QTemporaryDir &dir)
{
    // Builds the sample ROM bytes from their JSON description, writes them into the temporary
    // directory and starts the editor on that file. Returns false if any of these steps fails.
    TestImage image;
    if (!TestImage::FromFile(QFINDTESTDATA("../../samples/sample.json"), image))
        return false;
    const QString path = dir.filePath(QStringLiteral("sample.nes"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image.Build()) < 0)
        return false;
    // Closed before StartUp opens the same path, so the written bytes are flushed to disk.
    file.close();
    return editor.StartUp(path).Ok;
}

void UseLook(Editor &editor, bool game)
{
    // Options are copied, changed and handed back through SetOptions; only GameLook differs from
    // the editor's current options.
    ViewOptions options = editor.State().View.Options;
    options.GameLook = game;
    editor.SetOptions(options);
}

/** Cell (x, y) as the view shows it with "No ground": -1 for a cell the ground pass wrote. */
int Shown(const GameMap &map, int x, int y)
{
    // Ground cells are folded into -1 so that MapCellsOfObject paints them as backdrop, and a
    // ground cell is never counted as the object's.
    return map.GroundAtCell(x, y) ? -1 : map.AtCell(x, y);
}

/**
 * The cells of the game's map that one object of \a code changes in an area with the editor's
 * area header and nothing else, drawn from the look's metatiles.
 */
QImage MapCellsOfObject(Editor &editor, int code)
{
    // Builds the game's map twice for the current area header, once empty and once with the single
    // object at kTypePictureCell. Cells that differ between the two maps make up the expected
    // picture, which is painted from the look's metatiles.
    const EditorState &state = editor.State();
    GameLook &game = *editor.Sheets().Game;
    const int world = game.WorldOfArea(state.Index);
    AreaDocument empty;
    empty.HeaderBits = state.Document.HeaderBits;
    empty.IsVertical = state.Document.IsVertical;
    AreaDocument one = empty;
    AreaObject o;
    o.Type = code;
    o.X = kTypePictureCell.x();
    o.Y = kTypePictureCell.y();
    one.Objects.push_back(o);
    GameMapStart start;
    start.Area = state.Index;
    GameMap without, with;
    // Either map failing to build makes the result a null image, which the caller reports as an
    // object that changes no cell.
    if (!BuildGameMap(game.Map(), world, empty, without, start) ||
        !BuildGameMap(game.Map(), world, one, with, start))
        return {};
    QRect cells;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            if (Shown(without, x, y) != Shown(with, x, y))
                cells |= QRect(x, y, 1, 1);
    if (cells.isEmpty())
        return {};
    const MetatilePictures &tiles =
        game.Metatiles(world, LevelColourSet(state.Document), state.Rom.NesColourTable);
    QImage expected(16 * cells.width(), 16 * cells.height(), QImage::Format_RGB32);
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const int id = Shown(with, x, y);
            // Unchanged cells inside the box are painted too, from the map with the object, so the
            // expected image keeps whatever the box encloses.
            const QImage cell =
                id < 0 ? QImage() : tiles.Sheet.copy(16 * (id % 16), 16 * (id / 16), 16, 16);
            for (int py = 0; py < 16; ++py)
                for (int px = 0; px < 16; ++px)
                    expected.setPixel(16 * (x - cells.left()) + px, 16 * (y - cells.top()) + py,
                                      id < 0 ? tiles.Backdrop : cell.pixel(px, py));
        }
    return expected;
}

/** Sheet tile \a tile (16 x 16, 16 a row) of \a sheet. */
QImage SheetTile(const QImage &sheet, int tile)
{
    return sheet.copy(16 * (tile % 16), 16 * (tile / 16), 16, 16);
}

}  // namespace

class TestTypePictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gameLookObjectIsItsMapCells_data();
    void gameLookObjectIsItsMapCells();
    void editorArtworkObjectIsItsSheetTiles_data();
    void editorArtworkObjectIsItsSheetTiles();
    void specialObjectsShowTheirKind_data();
    void specialObjectsShowTheirKind();
    void enemyAtRest_data();
    void enemyAtRest();
    void palettePicturesFollowTheArea();
};

void TestTypePictures::gameLookObjectIsItsMapCells_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("code");
    QTest::newRow("meadow: a single object") << 0 << 0x00;
    QTest::newRow("meadow: a row at its smallest size") << 0 << 0x30;
    QTest::newRow("meadow: a pillar down to the ground") << 0 << 0x0F;
    QTest::newRow("meadow: a platform of two") << 0 << 0xC1;
    QTest::newRow("tower (vertical): a ladder") << 1 << 0xA0;
    QTest::newRow("desert: a pyramid") << 0x30 << 0x17;
    QTest::newRow("desert: a waterfall of two") << 0x30 << 0xF1;
}

void TestTypePictures::gameLookObjectIsItsMapCells()
{
    QFETCH(int, area);
    QFETCH(int, code);
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(OpenSample(editor, dir));
    QVERIFY(editor.GoToArea(area).Ok);
    QVERIFY(editor.Sheets().Game && editor.Sheets().Game->Usable());
    const QImage expected = MapCellsOfObject(editor, code);
    QVERIFY2(!expected.isNull(), "the object changes no cell of the map");
    const QImage picture = DrawTypePicture(editor.State(), editor.State().View, editor.Sheets(),
                                           editor.Tables(), {PaletteChoice::Kind::Object, code});
    // Sizes are compared first so that a wrong extent is reported apart from wrong pixels.
    QCOMPARE(picture.size(), expected.size());
    // The expected image is RGB32, so the picture is converted to the same format before
    // comparing.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected);
}

void TestTypePictures::editorArtworkObjectIsItsSheetTiles_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("a single object") << 0x00;
    QTest::newRow("a row of one") << 0x30;
    QTest::newRow("a row of four") << 0x33;
    QTest::newRow("a cloud") << 0x10;
}

void TestTypePictures::editorArtworkObjectIsItsSheetTiles()
{
    QFETCH(int, code);
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(OpenSample(editor, dir));
    UseLook(editor, false);
    // Boxes are stored 256 per object set, so set 2 code 0x33 is entry 563.
    const int set = ObjectSet(editor.Document());
    const TileTables::ObjectBox &box =
        editor.Tables().Tiles.ObjectBoxes[std::size_t(set * 256 + code)];
    // Only types whose box starts at their own cell are listed in the data, so the box's columns
    // and rows map straight onto ObjectTile offsets c + 1 and r + 1.
    QVERIFY(box.FirstDx == 1 && box.FirstDy == 1 && box.Columns > 0 && box.Rows > 0);
    QImage expected(16 * box.Columns, 16 * box.Rows, QImage::Format_RGB32);
    for (int r = 0; r < box.Rows; ++r)
        for (int c = 0; c < box.Columns; ++c) {
            const QImage tile =
                SheetTile(editor.Sheets().ObjectSheet,
                          editor.Tables().Tiles.ObjectTile(set, code, c + 1, r + 1));
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    expected.setPixel(16 * c + x, 16 * r + y, tile.pixel(x, y));
        }
    const QImage picture = DrawTypePicture(editor.State(), editor.State().View, editor.Sheets(),
                                           editor.Tables(), {PaletteChoice::Kind::Object, code});
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), expected);
}

void TestTypePictures::specialObjectsShowTheirKind_data()
{
    QTest::addColumn<bool>("game");
    QTest::newRow("game look") << true;
    QTest::newRow("editor artwork") << false;
}

void TestTypePictures::specialObjectsShowTheirKind()
{
    QFETCH(bool, game);
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(OpenSample(editor, dir));
    UseLook(editor, game);
    // One cell each, never a plain cell, and no two kinds alike: the marker carries the kind.
    QList<QImage> markers;
    for (int kind = 0; kind < kAddableSpecialKinds; ++kind) {
        const QImage marker =
            DrawTypePicture(editor.State(), editor.State().View, editor.Sheets(), editor.Tables(),
                            {PaletteChoice::Kind::SpecialObject, kind});
        QCOMPARE(marker.size(), QSize(16, 16));
        // A same-size, same-format image filled with the marker's bottom-left pixel: the marker
        // equalling it would mean a single flat colour.
        const QImage plain(marker.size(), marker.format());
        QImage filled = plain;
        filled.fill(marker.pixel(0, marker.height() - 1));
        QVERIFY2(marker != filled, qPrintable(QStringLiteral("kind %1 is a plain cell").arg(kind)));
        // Each marker is compared with all earlier ones, so any two kinds that look alike fail.
        QVERIFY2(!markers.contains(marker),
                 qPrintable(QStringLiteral("kind %1 looks like another").arg(kind)));
        markers << marker;
    }
}

void TestTypePictures::enemyAtRest_data()
{
    QTest::addColumn<bool>("game");
    QTest::addColumn<int>("type");
    QTest::newRow("game look: a walker") << true << 0x01;
    QTest::newRow("game look: a two-block enemy") << true << 0x08;
    QTest::newRow("editor artwork: a walker") << false << 0x01;
    QTest::newRow("editor artwork: a two-block enemy") << false << 0x08;
}

void TestTypePictures::enemyAtRest()
{
    QFETCH(bool, game);
    QFETCH(int, type);
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(OpenSample(editor, dir));
    UseLook(editor, game);
    const EditorState &state = editor.State();
    const QImage picture = DrawTypePicture(state, state.View, editor.Sheets(), editor.Tables(),
                                           {PaletteChoice::Kind::Enemy, type});
    if (game) {
        // The sprites at rest, transparent around them, as the view draws them over the map.
        GameLook &look = *editor.Sheets().Game;
        const SpritePicture &sprites =
            look.Enemies(look.WorldOfArea(state.Index), EnemyColourSet(state.Document),
                         state.Rom.NesColourTable)
                .Types[std::size_t(type)];
        QVERIFY(!sprites.Image.isNull());
        // In the game look the picture must be the sprite image itself, alpha included,
        // transparent around the sprites.
        QCOMPARE(picture, sprites.Image);
        return;
    }
    // The enemy sheet's tiles through its mask, over the area's background colour.
    const PropertyTables &sizes = editor.Tables().Properties;
    // Width and height are counted in 16-pixel cells, so a two-block enemy is expected to be 16
    // wide and 32 tall if its table entry is 1 × 2.
    const int width = sizes.EnemyWidth[std::size_t(type)];
    const int height = sizes.EnemyHeight[std::size_t(type)];
    QCOMPARE(picture.size(), QSize(16 * width, 16 * height));
    const QImage &sheet = editor.Sheets().EnemySheets[std::size_t(EnemyColourSet(state.Document))];
    const QRgb background = BackgroundColour(state);
    for (int r = 1; r <= height; ++r)
        for (int c = 1; c <= width; ++c) {
            const int tile = editor.Tables().Tiles.EnemyTile(type, c, r);
            const QImage mask = SheetTile(editor.Sheets().EnemyMask, tile);
            const QImage art = SheetTile(sheet, tile);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const QRgb want =
                        (mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? background : art.pixel(x, y);
                    // The picture is expected to be fully opaque, so the alpha byte is forced to
                    // 0xFF on the expected colour.
                    QCOMPARE(picture.pixel(16 * (c - 1) + x, 16 * (r - 1) + y), want | 0xFF000000);
                }
        }
}

void TestTypePictures::palettePicturesFollowTheArea()
{
    QTemporaryDir dir;
    Editor editor(dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(OpenSample(editor, dir));
    TypePictures pictures;
    const auto update = [&] {
        return pictures.Update(editor.State(), editor.State().View, editor.Sheets(),
                               editor.Tables(), editor.Names());
    };
    QVERIFY(update());
    // Update reports whether it rebuilt the pictures; a second call with the same state must
    // return false.
    QVERIFY(!update());  // nothing changed: nothing made again
    const QList<TypeEntry> meadow = pictures.Objects();
    // Every entry has its picture, and the codes are the palette's: 00..2F, the sized types at
    // their smallest size, then the special kinds.
    QCOMPARE(meadow.first().Code, QStringLiteral("00"));
    QCOMPARE(meadow.at(0x30).Code, QStringLiteral("30"));
    // The expected codes fix the palette order: entry 0x30 has code "30" and entry 0x38 has code
    // "B1".
    QCOMPARE(meadow.at(0x30 + 8).Code, QStringLiteral("B1"));
    // Special kinds come last, labelled by their kind number rather than a hex code.
    QCOMPARE(meadow.last().Code, QStringLiteral("Type 6"));
    QCOMPARE(meadow.at(0x30).Name, editor.Names().ObjectName(ObjectSet(editor.Document()), 0x30));
    for (const TypeEntry &entry : meadow)
        QVERIFY2(!entry.Picture.isNull(), qPrintable(entry.Code));
    QVERIFY(!pictures.Enemies().isEmpty());
    QCOMPARE(pictures.Enemies().first().Name, editor.Names().EnemyNameTable[0]);

    // Another world draws with other tiles and colours; the other look with other pictures.
    const auto samePictures = [&] {
        // Compares entry by entry with the meadow copy taken before any switch, so it relies on
        // the list keeping its order.
        for (qsizetype i = 0; i < meadow.size(); ++i)
            if (pictures.Objects().at(i).Picture != meadow.at(i).Picture)
                return false;
        return true;
    };
    // Area 0x30 is in another world, so at least one picture must differ. Going back to area 0
    // must rebuild the exact meadow pictures, and switching to the editor artwork must change them
    // again.
    QVERIFY(editor.GoToArea(0x30).Ok);
    QVERIFY(update());
    QVERIFY(!samePictures());
    QVERIFY(editor.GoToArea(0).Ok);
    QVERIFY(update());
    QVERIFY(samePictures());
    UseLook(editor, false);
    QVERIFY(update());
    QVERIFY(!samePictures());
}

QTEST_MAIN(TestTypePictures)
#include "test_type_pictures.moc"
