// The level data tools on a generated image of busy areas with free room behind the data: the
// checks of a move, the finder at its best and at its worst, and the free space report, beside
// the decoding of every area once (the floor of one check).
#include "core/area/area_tables.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/region_cells.h"
#include "core/rom/rom_file.h"
#include "headless_main.h"
#include "testimage/test_image.h"
#include "view/datatools/region_map.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace reshaper;

namespace {

/**
 * Nineteen objects and five enemies on five pages: 43 bytes of level data, so that the level
 * data of 210 areas fills its region to the last few bytes, and the free room, a little more
 * than half of the real images' 4218 bytes, lies behind the enemy data.
 */
AreaDocument BusyArea(QRandomGenerator &rng)
{
    AreaDocument doc;
    doc.HeaderBits = UnpackHeader({0x80, 0x01, 0x30, 0x00});
    doc.IsVertical = 0;
    for (int page = 0; page < 5; ++page) {
        for (int i = 0; i < (page == 4 ? 3 : 4); ++i)
            doc.Objects.push_back({int(rng.bounded(0x30, 0x100)), page * 16 + int(rng.bounded(16)),
                                   3 * i + int(rng.bounded(3)), 0, 0, false, 0});
        doc.Enemies.push_back({int(rng.bounded(70)), page * 16 + 3, int(rng.bounded(15))});
    }
    return doc;
}

/** Area 5's enemy data has 50 empty pages before its enemy: larger than any gap. */
constexpr int kEmptyPageArea = 5;

struct Image {
    RomFile Rom;
    AreaAddressTable Table;

    Image()
    {
        QRandomGenerator rng(11);
        TestImage image;
        image.FreeRoomFilled = true;
        for (int a = 0; a < kAreaCount; ++a)
            if (!image.SetArea(a, BusyArea(rng), 0, 0).Ok)
                qFatal("generated area %d does not encode", a);
        image.Areas[kEmptyPageArea].Enemy.assign(50, 0x01);
        for (std::uint8_t b : {0x03, 0x07, 0x3A, 0xFF})
            image.Areas[kEmptyPageArea].Enemy.push_back(b);
        Rom = RomFile::FromBytes(image.Build());
        RomTables tables;
        FillAreaTables(tables, Rom);
        Table = tables.Addresses;
    }
};

const Image &TheImage()
{
    static const Image image;
    return image;
}

void BM_DecodeEveryAreaFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AnalyseData(TheImage().Rom, TheImage().Table, RomVariant::NesCartridge));
}
BENCHMARK(BM_DecodeEveryAreaFloor)->Unit(benchmark::kMicrosecond);

void BM_OpenMoveDialog(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(DataMover(TheImage().Rom, TheImage().Table,
                                           RomVariant::NesCartridge, DataKind::Enemy, 12));
}
BENCHMARK(BM_OpenMoveDialog)->Unit(benchmark::kMicrosecond);

void BM_CheckOneMove(benchmark::State &state)
{
    const DataMover mover(TheImage().Rom, TheImage().Table, RomVariant::NesCartridge,
                          DataKind::Enemy, 12);
    const qint64 target = *mover.FindFreePlace(MoveOption::CopyAndFree);
    for (auto _ : state)
        benchmark::DoNotOptimize(mover.Check(target, MoveOption::CopyAndFree).Verdict.Ok);
}
BENCHMARK(BM_CheckOneMove)->Unit(benchmark::kMicrosecond);

void BM_FindFreePlace(benchmark::State &state)
{
    const DataMover mover(TheImage().Rom, TheImage().Table, RomVariant::NesCartridge,
                          DataKind::Level, 12);
    for (auto _ : state)
        benchmark::DoNotOptimize(mover.FindFreePlace(MoveOption::CopyAndFree));
}
BENCHMARK(BM_FindFreePlace)->Unit(benchmark::kMillisecond);

void BM_FindFreePlaceNowhere(benchmark::State &state)
{
    // Every free place lies behind the next area's enemy data, where the empty page would end
    // the data: each candidate is decoded in full and refused.
    const DataMover mover(TheImage().Rom, TheImage().Table, RomVariant::NesCartridge,
                          DataKind::Enemy, kEmptyPageArea);
    std::optional<qint64> found;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = mover.FindFreePlace(MoveOption::CopyAndFree));
    state.counters["found"] = found ? 1 : 0;
    state.counters["free"] = double(CountFreeSpace(TheImage().Rom).Free);
}
BENCHMARK(BM_FindFreePlaceNowhere)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TotalFreeSpaceWithMap(benchmark::State &state)
{
    for (auto _ : state) {
        const FreeSpaceCount count = CountFreeSpace(TheImage().Rom);
        const DataLayout layout =
            AnalyseData(TheImage().Rom, TheImage().Table, RomVariant::NesCartridge);
        benchmark::DoNotOptimize(DrawRegionMap(BuildRegionCells(TheImage().Rom, layout, 12)));
        benchmark::DoNotOptimize(DrawFreeSpaceBar(count));
    }
}
BENCHMARK(BM_TotalFreeSpaceWithMap)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QGuiApplication>(argc, argv);
}
