// Building an area's map as the game does, on a busy area, beside the floors of filling the
// 2400 cells of the map and the pixels they cover (the drawing's own floor).
#include "core/area/area_codec.h"
#include "core/gamemap/game_map.h"

#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <vector>

using namespace reshaper;

namespace {

/** Map tables of our own: varied ground settings and tiles, world object tiles, 2X tiles. */
MapTables BenchTables()
{
    QRandomGenerator rng(11);
    MapTables t;
    t.WorldFirstLevel = {0, 3, 6, 9, 12, 15, 18, 21};
    for (auto *bits : {&t.HorizontalGroundBits, &t.VerticalGroundBits})
        for (auto &setting : *bits)
            for (auto &b : setting)
                b = std::uint8_t(rng.bounded(256));
    for (auto *tiles : {&t.HorizontalGroundTiles, &t.VerticalGroundTiles})
        for (auto &world : *tiles)
            for (auto &b : world)
                b = std::uint8_t(0x80 + rng.bounded(0x40));
    for (auto &world : t.WorldObjectTiles)
        for (auto &b : world)
            b = std::uint8_t(0xC0 + rng.bounded(0x40));
    for (auto &b : t.SingleObjects)
        b = std::uint8_t(rng.bounded(256));
    return t;
}

/**
 * A busy horizontal area of ten pages: ground changes, jars, vines, pillars, walls, trees,
 * pyramids, runs, platforms, logs and waterfalls on every page, as a document in editing form.
 */
AreaDocument BusyArea()
{
    QRandomGenerator rng(5);
    static constexpr int kKinds[] = {0x06, 0x0C, 0x0F, 0x10, 0x17, 0x18, 0x1F, 0x15,
                                     0x32, 0x45, 0x83, 0x92, 0xB3, 0xC4, 0xD5, 0xF2};
    AreaDocument doc;
    doc.HeaderBits = UnpackHeader({0x80, 0x01, 0x90, 0x00});
    doc.IsVertical = 0;
    for (int page = 0; page < 10; ++page) {
        for (int i = 0; i < 6; ++i) {
            const int type = kKinds[rng.bounded(int(std::size(kKinds)))];
            doc.Objects.push_back({type, 16 * page + int(rng.bounded(16)),
                                   2 * i + int(rng.bounded(2)), 0, 0, false, 0});
        }
        doc.Objects.push_back({kSpecialTypeCode, 16 * page, 14, int(rng.bounded(256)), 0, true, 0});
    }
    return doc;
}

std::vector<std::uint8_t> Encoded(const AreaDocument &source)
{
    AreaDocument doc = source;
    SortIntoStreamOrder(doc, true);
    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> enemies;
    int lastPage = -1;
    if (!EncodeStreams(doc, level, enemies, lastPage).Ok)
        qFatal("the busy area does not encode");
    const std::array<std::uint8_t, 4> header = PackHeader(doc.HeaderBits);
    level.insert(level.begin(), header.begin(), header.end());
    return level;
}

/** The floor: every cell of the map written once, with its ground mark. */
void BM_FillMapFloor(benchmark::State &state)
{
    GameMap map;
    for (auto _ : state) {
        map.Cells.fill(kSkyMetatile);
        map.FromGround.fill(false);
        benchmark::DoNotOptimize(map.Cells.data());
        benchmark::DoNotOptimize(map.FromGround.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillMapFloor);

/** The drawing's floor: the pixels of the ten pages (2560 x 240) filled once. */
void BM_FillMapPixelsFloor(benchmark::State &state)
{
    QImage image(kGameMapPages * 256, 240, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xFF5C94FC);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillMapPixelsFloor);

/** The map from the level data as it lies in the image (what `tiles` and a load do). */
void BM_BuildGameMapFromBytes(benchmark::State &state)
{
    const MapTables tables = BenchTables();
    const std::vector<std::uint8_t> bytes = Encoded(BusyArea());
    for (auto _ : state) {
        GameMap map = BuildGameMap(tables, 0, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(map.Cells.data());
    }
}
BENCHMARK(BM_BuildGameMapFromBytes);

/** The map of the document after an edit: sorted and encoded privately, then built. */
void BM_BuildGameMapFromDocument(benchmark::State &state)
{
    const MapTables tables = BenchTables();
    const AreaDocument doc = BusyArea();
    GameMap map;
    for (auto _ : state) {
        if (!BuildGameMap(tables, 0, doc, map).Ok)
            state.SkipWithError("the document does not encode");
        benchmark::DoNotOptimize(map.Cells.data());
    }
}
BENCHMARK(BM_BuildGameMapFromDocument);

}  // namespace

BENCHMARK_MAIN();
