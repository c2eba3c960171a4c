// Finding free space on a generated image packed as real ones are: busy areas with no free byte
// behind their data, the free room behind the last data, and one area whose enemy data is a single
// 0x01 that ends it at the next area's data. The finder at its worst (every place of the free
// room is checked and refused), at its best, and making room for grown data, beside the decoding
// of every area once (the floor of one check as the finder made it before).
#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/datatools/data_blocks.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/make_room.h"
#include "core/rom/rom_file.h"
#include "headless_main.h"
#include "testimage/test_image.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace reshaper;

namespace {

/** Nineteen objects and five enemies on five pages: the level region fills to its last bytes. */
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

/** The area whose enemy data is one final 0x01 byte, just before the moved area's. */
constexpr int kOneByteArea = 99;
constexpr int kMovedArea = kOneByteArea + 1;

struct PackedImage {
    RomFile Rom;
    AreaAddressTable Table;

    PackedImage()
    {
        QRandomGenerator rng(11);
        TestImage image;
        image.FreeRoomFilled = true;
        for (int a = 0; a < kAreaCount; ++a) {
            if (!image.SetArea(a, BusyArea(rng), 0, 0).Ok)
                qFatal("generated area %d does not encode", a);
            image.Areas[std::size_t(a)].FreeLevel = 0;
        }
        image.Areas[kOneByteArea].Enemy = {0x01};
        Rom = RomFile::FromBytes(image.Build());
        RomTables tables;
        FillAreaTables(tables, Rom);
        Table = tables.Addresses;
    }
};

const PackedImage &ThePackedImage()
{
    static const PackedImage image;
    return image;
}

void BM_DecodeEveryAreaFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            AnalyseData(ThePackedImage().Rom, ThePackedImage().Table, RomVariant::NesCartridge));
}
BENCHMARK(BM_DecodeEveryAreaFloor)->Unit(benchmark::kMicrosecond);

void BM_FindFreePlacePackedNowhere(benchmark::State &state)
{
    // A copy of area 100's enemy data anywhere moves area 99's end bound past its 0x01 byte,
    // which then reads as a page of area 99 followed by area 100's enemies: every place of the
    // free room is checked and refused. Before, each check decoded areas 0 to 99 on a fresh
    // copy of the image.
    const DataMover mover(ThePackedImage().Rom, ThePackedImage().Table, RomVariant::NesCartridge,
                          DataKind::Enemy, kMovedArea);
    std::optional<qint64> found;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = mover.FindFreePlace(MoveOption::Copy));
    state.counters["found"] = found ? 1 : 0;
    state.counters["free"] = double(CountFreeSpace(ThePackedImage().Rom).Free);
}
BENCHMARK(BM_FindFreePlacePackedNowhere)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindFreePlacePacked(benchmark::State &state)
{
    const DataMover mover(ThePackedImage().Rom, ThePackedImage().Table, RomVariant::NesCartridge,
                          DataKind::Level, kMovedArea);
    for (auto _ : state)
        benchmark::DoNotOptimize(mover.FindFreePlace(MoveOption::CopyAndFree));
}
BENCHMARK(BM_FindFreePlacePacked)->Unit(benchmark::kMillisecond);

void BM_PlanMakeRoomPacked(benchmark::State &state)
{
    // Area 150 grows by four objects and two enemies: both kinds need a new place.
    const PackedImage &image = ThePackedImage();
    AreaDocument doc = DecodeArea(image.Rom, image.Table, 150, RomVariant::NesCartridge);
    for (int i = 0; i < 4; ++i)
        doc.Objects.push_back({0x40, 2 + i, 7, 0, 0, false, 0});
    doc.Enemies.push_back({5, 4, 6});
    doc.Enemies.push_back({5, 6, 6});
    std::vector<RoomPlan> plans;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            PlanMakeRoom(image.Rom, image.Table, RomVariant::NesCartridge, 150, doc, plans).Ok);
    state.counters["plans"] = double(plans.size());
}
BENCHMARK(BM_PlanMakeRoomPacked)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return HeadlessBenchmarkMain<QGuiApplication>(argc, argv);
}
