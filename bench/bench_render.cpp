// Redrawing the level view on a busy area, against the floor of clearing the view once, and a
// full recolouring of the object sheet.

#include "view/editor/editor_state.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <benchmark/benchmark.h>

using namespace reshaper;

namespace {

/** A horizontal area of 16 pages full of objects and enemies, every overlay switched on. */
EditorState BusyArea()
{
    EditorState state;
    state.Rom.WorldStarts = {0, 0, 30, 60, 90, 120, 150, 180, 200};
    state.Index = 35;
    for (int n = 0; n < 64; ++n)
        state.Rom.NesColourTable[n] = qRgb(n * 4, 255 - n * 3, n * 2);
    for (auto &world : state.Rom.LevelPalettes)
        for (auto &set : world)
            for (int s = 0; s < 16; ++s)
                set[s] = std::uint8_t((s * 7 + 3) % 64);

    AreaDocument &doc = state.Document;
    doc.IsVertical = 0;
    SetHeaderField(doc.HeaderBits, 0, 1, 1);
    SetHeaderField(doc.HeaderBits, 11, 5, 3);   // ground setting
    SetHeaderField(doc.HeaderBits, 16, 4, 10);  // level length: pages 11.. are hatched
    const int types[] = {0,    6,    10,   0x12, 12,   18,   19, 20, 0x35, 0x47, 0x83, 0x95,
                         0xA4, 0xB3, 0xC5, 0xD7, 0xE2, 0xF4, 31, 24, 30,   16,   41};
    int k = 0;
    for (int page = 0; page < 16; ++page) {
        AreaObject ground;
        ground.Type = kSpecialTypeCode;
        ground.IsSpecial = true;
        ground.X = 16 * page + (page % 2);
        ground.Y = 0;
        ground.Param1 = (page * 37) % 256;
        doc.Objects.push_back(ground);
        for (int i = 0; i < 24; ++i, ++k) {
            AreaObject o;
            o.Type = types[k % std::size(types)];
            o.X = 16 * page + (i * 5) % 16;
            o.Y = (i * 7) % 15;
            doc.Objects.push_back(o);
        }
        for (int i = 0; i < 8; ++i)
            doc.Enemies.push_back(
                AreaEnemy{(page * 8 + i) % 128, 16 * page + (i * 3) % 16, (i * 5) % 14});
    }
    state.View.SelectedObject = 30;
    state.View.SelectedEnemy = 12;
    state.View.ScrollX = 24;
    state.View.Options.GroundView = 1;
    state.View.Options.PageView = 1;
    state.View.Options.ObjectMarks = 1;
    return state;
}

struct Fixture {
    ViewTables tables = BuildViewTables();
    SheetSet sheets = MakeBuiltInSheetSet();
    EditorState state = BusyArea();
    LevelView view;

    Fixture()
    {
        MaskEnemySheets(sheets);
        PreparePixelCache(sheets);
        InvalidateColouring(sheets);
        RecolourSheets(sheets, state, state.View);
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

void BM_RedrawLevelView(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        RedrawLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_RedrawLevelView);

/**
 * A hover that changes nothing, as the editor draws it: the kept picture without frames is
 * copied and the frames go over it.
 */
void BM_HoverUpdate(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
    for (auto _ : bench) {
        UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_HoverUpdate);

/** Another object selected: the same kept picture, the frames elsewhere. */
void BM_SelectionUpdate(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    const int selected = f.state.View.SelectedObject;
    int n = 0;
    for (auto _ : bench) {
        f.state.View.SelectedObject = selected + (n++ % 4);
        UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
    f.state.View.SelectedObject = selected;
}
BENCHMARK(BM_SelectionUpdate);

/** A drag: the selected object moves a column each time, and the picture follows. */
void BM_DragUpdate(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    AreaObject &dragged = f.state.Document.Objects[std::size_t(f.state.View.SelectedObject)];
    const int column = dragged.X;
    int n = 0;
    for (auto _ : bench) {
        dragged.X = column + (n++ % 2);
        UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
    dragged.X = column;
}
BENCHMARK(BM_DragUpdate);

/** The floor: clearing the 272 x 272 view once, which every redraw starts with. */
void BM_FillViewFloor(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.view.Image.fill(BackgroundColour(f.state));
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_FillViewFloor);

void BM_RecolourSheetsFull(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        InvalidateColouring(f.sheets);
        benchmark::DoNotOptimize(RecolourSheets(f.sheets, f.state, f.state.View));
    }
}
BENCHMARK(BM_RecolourSheetsFull);

}  // namespace

BENCHMARK_MAIN();
