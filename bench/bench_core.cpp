// Decoding, saving and checking areas of a generated image, beside the cost of reading the
// image file once (the floor).
#include "cli/commands.h"
#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/atomic_file.h"
#include "core/editing/area_io.h"
#include "core/ops/area_ops.h"
#include "core/ops/image_check.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_file.h"
#include "headless_main.h"
#include "testimage/test_image.h"
#include "view/artwork/artwork.h"
#include "view/editor/editor_state.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QGuiApplication>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>

#include <benchmark/benchmark.h>

using namespace reshaper;

namespace {

/** A busy area: objects on every page, ground changes, doors with pointers, enemies. */
AreaDocument BusyArea(QRandomGenerator &rng, bool vertical)
{
    AreaDocument doc;
    // The first header byte is 0x00 for a vertical area and 0x80 for a horizontal one, and
    // IsVertical is set to agree with it.
    doc.HeaderBits = UnpackHeader({std::uint8_t(vertical ? 0x00 : 0x80), 0x01, 0x70, 0x00});
    doc.IsVertical = vertical;
    int row = 0;
    for (int page = 0; page < 3; ++page) {
        for (int i = 0; i < 4; ++i) {
            // Each page's four rows climb in steps of about three from page * 15, and no step
            // exceeds 14. For example, on page 1, i = 2 gives 15 + 6 + 0..2, so a row from 21 to
            // 23.
            row = std::min(page * 15 + 3 * i + int(rng.bounded(3)), row + 14);
            doc.Objects.push_back(
                {int(rng.bounded(0x30, 0x100)), int(rng.bounded(16)), row, 0, 0, false, 0});
        }
        // Each page ends with two special-type objects on the row of its last ordinary object, one
        // of them with a random value from 0 to 255.
        doc.Objects.push_back({kSpecialTypeCode, 0, row, int(rng.bounded(256)), 0, true, 0});
        doc.Objects.push_back({kSpecialTypeCode, 2, row, 0, 0, true, 0});
        // The next page's rows start at its own base, so page 1 begins at 15 and not after page
        // 0's last row.
        row = (page + 1) * 15;
    }
    for (int i = 0; i < 6; ++i) {
        // There is one enemy in each eight-column band, so the six enemies spread over columns 0
        // to 47.
        const int along = i * 8 + int(rng.bounded(8));
        const int across = int(rng.bounded(15));
        // A vertical area takes the along and across values in the opposite fields.
        doc.Enemies.push_back(vertical ? AreaEnemy{int(rng.bounded(70)), across, along}
                                       : AreaEnemy{int(rng.bounded(70)), along, across});
    }
    return doc;
}

struct GeneratedImage {
    QTemporaryDir dir;
    QString path;

    GeneratedImage()
    {
        // The fixed seed builds the same image on every run, so timings compare across runs.
        QRandomGenerator rng(7);
        TestImage image;
        // a % 3 == 1 makes areas 1, 4, 7 and so on vertical. Any area that fails to encode stops
        // the whole run.
        for (int a = 0; a < kAreaCount; ++a)
            if (!image.SetArea(a, BusyArea(rng, a % 3 == 1), 4, 2).Ok)
                qFatal("generated area %d does not encode", a);
        path = dir.filePath(QStringLiteral("bench.nes"));
        if (!image.Write(path).Ok)
            qFatal("cannot write the generated image");
        RomFile rom;
        // The written file must open and be recognised as a cartridge image before any benchmark
        // relies on it.
        if (!rom.Open(path) || !RecogniseImage(rom.Bytes(), RomVariant::NesCartridge))
            qFatal("the generated image is not one the editor opens");
    }
};

GeneratedImage &Image()
{
    // The image is built once, on the first call. Every benchmark makes that call before its timed
    // loop, so the building cost never enters a timing.
    static GeneratedImage image;
    return image;
}

void BM_ReadImageFileFloor(benchmark::State &state)
{
    const QString path = Image().path;
    for (auto _ : state) {
        // A fresh RomFile on each pass makes every iteration read the whole file again.
        RomFile rom;
        benchmark::DoNotOptimize(rom.Open(path).Ok);
    }
}
BENCHMARK(BM_ReadImageFileFloor);

void BM_LoadArea(benchmark::State &state)
{
    EditorState editor;
    editor.Rom.RomPath = Image().path;
    int area = 0;
    for (auto _ : state) {
        // Stepping through every area and wrapping at kAreaCount spreads the timing over all areas
        // rather than one cached case.
        editor.Index = area;
        benchmark::DoNotOptimize(LoadArea(editor, editor.View).Ok);
        area = (area + 1) % kAreaCount;
    }
}
BENCHMARK(BM_LoadArea);

void BM_LoadAreaWithRecolourAndRedraw(benchmark::State &state)
{
    EditorState editor;
    editor.Rom.RomPath = Image().path;
    // Palettes, colour table, sheets and view tables are prepared once, so only loading,
    // recolouring and redrawing are timed.
    RomFile rom;
    rom.Open(editor.Rom.RomPath);
    ReadPalettes(editor.Rom, rom);
    editor.Rom.NesColourTable = ReadNesColourTable(BuiltInNesPalette());
    SheetSet sheets = MakeBuiltInSheetSet();
    MaskEnemySheets(sheets);
    PreparePixelCache(sheets);
    const ViewTables tables = BuildViewTables();
    LevelView view;
    int area = 0;
    for (auto _ : state) {
        editor.Index = area;
        LoadArea(editor, editor.View);
        RecolourSheets(sheets, editor, editor.View);
        RedrawLevelView(editor, editor.View, view, sheets, tables);
        area = (area + 29) % kAreaCount;  // a different world almost every time: full recolouring
    }
}
BENCHMARK(BM_LoadAreaWithRecolourAndRedraw);

void BM_DecodeAreaFromOpenImage(benchmark::State &state)
{
    EditorState editor;
    editor.Rom.RomPath = Image().path;
    RomFile rom;
    rom.Open(editor.Rom.RomPath);
    // This load fills editor.Rom with the addresses and variant that DecodeArea needs. The loop
    // then decodes from the open file without reading it again.
    LoadArea(editor, editor.View, rom);
    int area = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeArea(rom, editor.Rom.Addresses, area, editor.Rom.Variant));
        area = (area + 1) % kAreaCount;
    }
}
BENCHMARK(BM_DecodeAreaFromOpenImage);

/** A save that writes every time: two versions of the area, one moved object apart. */
void BM_SaveArea(benchmark::State &state)
{
    EditorState editor;
    editor.Rom.RomPath = Image().path;
    editor.Index = 12;
    LoadArea(editor, editor.View);
    std::array<AreaDocument, 2> versions = {editor.Document, editor.Document};
    // This touches the second object. It moves one column left, or to column 1 when it sits at
    // column 0, so the two versions always differ.
    AreaObject &moved = versions[1].Objects[1];
    moved.X = moved.X == 0 ? 1 : moved.X - 1;
    int n = 0;
    for (auto _ : state) {
        // Alternating the versions means each save has a change to write.
        editor.Document = versions[std::size_t(n++ % 2)];
        benchmark::DoNotOptimize(SaveArea(editor).Ok);
    }
}
BENCHMARK(BM_SaveArea);

/** The floor of a save: reading the file once and writing it whole, atomically. */
void BM_AtomicWriteFloor(benchmark::State &state)
{
    const QString path = Image().path;
    for (auto _ : state) {
        RomFile rom;
        rom.Open(path);
        // The bytes just read are written back, so the file's content stays the same between
        // iterations.
        benchmark::DoNotOptimize(WriteFileAtomically(path, rom.Bytes()).Ok);
    }
}
BENCHMARK(BM_AtomicWriteFloor);

void BM_CheckAllAreas(benchmark::State &state)
{
    // The command-line check runs as a user would run it. Both streams write into one string, so a
    // refusal message shows all of the output.
    const QStringList args{QStringLiteral("check"), Image().path};
    for (auto _ : state) {
        QString output;
        QTextStream out(&output);
        QTextStream err(&output);
        if (cli::Run(args, out, err) != 0)
            qFatal("check refused the generated image: %s", qPrintable(output));
    }
}
BENCHMARK(BM_CheckAllAreas)->Unit(benchmark::kMillisecond);

/** The floor of check: reading the image once and decoding all 210 areas. */
void BM_CheckFloor(benchmark::State &state)
{
    const QString path = Image().path;
    for (auto _ : state) {
        RomFile rom;
        rom.Open(path);
        RomTables tables;
        // The tables are refilled on each pass, so their cost is part of the floor.
        FillAreaTables(tables, rom);
        for (int area = 0; area < kAreaCount; ++area)
            benchmark::DoNotOptimize(DecodeArea(rom, tables.Addresses, area, tables.Variant));
    }
}
BENCHMARK(BM_CheckFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QGuiApplication>(argc, argv);
}
