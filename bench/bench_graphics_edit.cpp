// The graphics window's live preview against its floor, in one run: one pixel of a tile the
// view shows changed and the level view drawn again, one block's tile number changed likewise,
// and the look read afresh from the image as a full reload would, against clearing the view once.

#include "../tests/view/game_graphics_fixture.h"
#include "core/graphics/chr_unit.h"
#include "headless_main.h"
#include "view/editor/editor.h"
#include "view/gamelook/game_look.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Tiles and blocks of our own everywhere, so that every cell shows pixels of some tile. */
GraphicsImage BusyGraphics()
{
    GraphicsImage image;
    FillEveryTile(image);
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id), std::uint8_t(id + 1), std::uint8_t(id + 2),
                        std::uint8_t(id + 3)});
    for (int type = 0; type < kSpriteTypes; ++type)
        image.SpriteType(type, (2 * type) % 0x70, type % 0x80, type % 0x40);
    return image;
}

/** A horizontal area of 10 pages with sky, ground and a row of blocks in every page. */
AreaDocument BusyDocument()
{
    AreaDocument doc;
    doc.IsVertical = 0;
    SetHeaderField(doc.HeaderBits, HeaderFields::Scrolling, 1);
    SetHeaderField(doc.HeaderBits, HeaderFields::Ground, 3);
    SetHeaderField(doc.HeaderBits, HeaderFields::LevelLength, 9);
    for (int page = 0; page < 10; ++page)
        for (int i = 0; i < 8; ++i) {
            AreaObject o;
            o.Type = 0x30 + (i % 5);
            o.X = 16 * page + 2 * i;
            o.Y = 3 + i;
            doc.Objects.push_back(o);
        }
    return doc;
}

struct Fixture {
    QByteArray image = BusyGraphics().BytesWithMapTables();
    ViewTables tables = BuildViewTables();
    SheetSet sheets = MakeBuiltInSheetSet();
    EditorState state;
    LevelView view;
    /** A byte of a tile that the sky block (which fills most of the view) shows. */
    qint64 skyTileByte = 0;
    /** The sky block's top-left tile number. */
    qint64 skyCornerByte = 0;

    Fixture()
    {
        sheets.Game = GameLook::Load(image, RomVariant::NesCartridge);
        if (!sheets.Game->Usable())
            qFatal("the benchmark's image can't be drawn: %s", qPrintable(sheets.Game->Reason()));
        for (int n = 0; n < 64; ++n)
            state.Rom.NesColourTable[std::size_t(n)] = qRgb(n * 4, 255 - n * 3, n * 2);
        state.Index = 0;
        state.Document = BusyDocument();
        state.View.ScrollX = 24;
        ClampViewForRedraw(state, state.View);
        UpdateLevelView(state, state.View, view, sheets, tables);  // the pictures are made once
        const int world = sheets.Game->WorldOfArea(state.Index);
        // Sky is block 40: table 1, entry 0, top-left tile 40 of the world's second unit.
        skyTileByte = ChrUnitOffset(sheets.Game->Graphics().BackgroundUnit[std::size_t(world)] + 1);
        skyCornerByte = GraphicsImage::FixedBank(GraphicsImage::kQuadCpu + 0x100);
    }

    /** Changes \a offset as the window does and brings the view up to date as the editor does. */
    void ChangeAndRedraw(qint64 offset, std::uint8_t flip)
    {
        image[offset] = char(image[offset] ^ flip);
        if (sheets.Game->TakeImageBytes(image, offset, offset + 1))
            ++sheets.Generation;
        UpdateLevelView(state, state.View, view, sheets, tables);
    }
};

Fixture &SharedFixture()
{
    static Fixture fixture;
    return fixture;
}

/** The floor: clearing the 272 x 272 view once. */
void BM_FillViewFloor(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.view.Image.fill(qRgb(1, 2, 3));
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_FillViewFloor);

/** One pixel of the sky's tile drawn (and drawn back, every other time), the view redrawn. */
void BM_RedrawAfterOnePixel(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.ChangeAndRedraw(f.skyTileByte, 0x80);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_RedrawAfterOnePixel);

/** The sky block's top-left tile number changed (and back), the view redrawn. */
void BM_RedrawAfterBlockTile(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.ChangeAndRedraw(f.skyCornerByte, 0x01);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_RedrawAfterBlockTile);

/** What the preview would cost without taking the bytes in: the look read again, then drawn. */
void BM_ReloadLookAndRedraw(benchmark::State &bench)
{
    Fixture &f = SharedFixture();
    for (auto _ : bench) {
        f.image[f.skyTileByte] = char(f.image[f.skyTileByte] ^ 0x80);
        LoadGameLook(f.sheets, f.image, RomVariant::NesCartridge);
        UpdateLevelView(f.state, f.state.View, f.view, f.sheets, f.tables);
        benchmark::DoNotOptimize(f.view.Image.constBits());
    }
}
BENCHMARK(BM_ReloadLookAndRedraw);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QGuiApplication>(argc, argv);
}
