// The game look against its floors, in one run: building an area's map and drawing the view,
// an edit that moves one object, and opening an area, against clearing the view once and one
// read of the image file.

#include "../tests/view/game_graphics_fixture.h"
#include "core/rom/rom_file.h"
#include "headless_main.h"
#include "view/editor/editor.h"
#include "view/gamelook/game_look.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Tiles, quads and enemies of our own everywhere, so that every cell and enemy has pixels. */
GraphicsImage BusyGraphics()
{
    GraphicsImage image;
    FillEveryTile(image);
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id), std::uint8_t(id + 1), std::uint8_t(id + 2),
                        std::uint8_t(id + 3)});
    for (int type = 0; type < kSpriteTypes; ++type)
        image.SpriteType(type, (2 * type) % 0x70, type % 0x80, type % 0x40);
    for (int i = 0; i < 0x80; ++i)
        image.TileList(1, i, {std::uint8_t(i * 3)});
    return image;
}

/** A horizontal area of 10 pages full of objects and enemies, the usual overlays on. */
AreaDocument BusyDocument()
{
    AreaDocument doc;
    doc.IsVertical = 0;
    SetHeaderField(doc.HeaderBits, HeaderFields::Scrolling, 1);
    SetHeaderField(doc.HeaderBits, HeaderFields::Ground, 3);
    SetHeaderField(doc.HeaderBits, HeaderFields::LevelLength, 9);
    const int types[] = {0, 6, 0x12, 12, 0x35, 0x47, 0x83, 0x95, 0xA4, 0xC5, 0xD7, 0xE2, 16, 24};
    int k = 0;
    for (int page = 0; page < 10; ++page) {
        for (int i = 0; i < 12; ++i, ++k) {
            AreaObject o;
            o.Type = types[k % std::size(types)];
            o.X = 16 * page + (i * 5) % 16;
            o.Y = (i * 7) % 13;
            doc.Objects.push_back(o);
        }
        for (int i = 0; i < 5; ++i)
            doc.Enemies.push_back(
                AreaEnemy{(page * 5 + i) % 0x47, 16 * page + (i * 3) % 16, (i * 5) % 14});
    }
    return doc;
}

struct Fixture {
    ViewTables tables = BuildViewTables();
    SheetSet sheets = MakeBuiltInSheetSet();
    EditorState state;
    LevelView view;

    Fixture()
    {
        sheets.Game = std::make_shared<GameLook>(BusyGraphics().Tables(), OwnMapTables());
        for (int n = 0; n < 64; ++n)
            state.Rom.NesColourTable[std::size_t(n)] = qRgb(n * 4, 255 - n * 3, n * 2);
        state.Index = 35;
        state.Document = BusyDocument();
        state.View.SelectedObject = 30;
        state.View.SelectedEnemy = 12;
        state.View.ScrollX = 24;
        state.View.Options.PageView = 1;
        state.View.Options.ObjectMarks = 1;
        ClampViewForRedraw(state, state.View);
        RedrawLevelView(state, state.View, view, sheets, tables);  // the pictures are made once
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

/** The floor of the drawing benchmarks: clearing the 272 x 272 view once. */
void BM_FillViewFloor(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.view.Image.fill(qRgb(1, 2, 3));
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_FillViewFloor);

/** The area's map built from its document, then the view drawn from it. */
void BM_GameLookBuildAndDraw(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.view.MapDocument.reset();
        RedrawLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_GameLookBuildAndDraw);

/** The view drawn from a map that is current: the drawing's share of the above. */
void BM_GameLookDrawOnly(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        RedrawLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_GameLookDrawOnly);

/** The map built from the document alone: the building's share. */
void BM_GameLookBuildOnly(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    GameMap map;
    GameMapStart start;
    start.Area = f.state.Index;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            BuildGameMap(f.sheets.Game->Map(), 1, f.state.Document, map, start).Ok);
        benchmark::DoNotOptimize(map.Cells.data());
    }
}
BENCHMARK(BM_GameLookBuildOnly);

/** An edit that moves one object a column, as the editor follows it: map rebuilt, view drawn. */
void BM_GameLookMoveObject(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    AreaObject &moved = f.state.Document.Objects[std::size_t(f.state.View.SelectedObject)];
    const int column = moved.X;
    int n = 0;
    for (auto _ : bench) {
        moved.X = column + (n++ % 2);
        UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
    moved.X = column;
}
BENCHMARK(BM_GameLookMoveObject);

/** An image file with our graphics and two busy areas, and an editor started on it. */
struct OpenFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("game.nes"));
    Editor editor{dir.filePath(QStringLiteral("settings.ini"))};

    OpenFixture()
    {
        GraphicsImage image = BusyGraphics();
        AreaDocument doc = BusyDocument();
        image.image.SetArea(0, doc, 4, 4);
        image.image.SetArea(1, doc, 4, 4);
        if (!image.WriteWithMapTables(path) || !editor.StartUp(path).Ok ||
            !editor.GameLookNote().isEmpty())
            qFatal("the benchmark's image can't be opened");
    }
};

OpenFixture &SharedOpenFixture()
{
    static OpenFixture fixture;
    return fixture;
}

/** The floor of opening an area: one read of the whole image file. */
void BM_ReadImageFloor(benchmark::State &bench)
{
    OpenFixture &f = SharedOpenFixture();
    for (auto _ : bench) {
        RomFile rom;
        benchmark::DoNotOptimize(rom.Open(f.path).Ok);
        benchmark::DoNotOptimize(rom.Bytes().constData());
    }
}
BENCHMARK(BM_ReadImageFloor);

/** Opening an area as the editor does: read, decode, map, colours and the view. */
void BM_OpenArea(benchmark::State &bench)
{
    OpenFixture &f = SharedOpenFixture();
    int n = 0;
    for (auto _ : bench)
        benchmark::DoNotOptimize(f.editor.GoToArea(n++ % 2).Ok);
}
BENCHMARK(BM_OpenArea);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QGuiApplication>(argc, argv);
}
