// libFuzzer target for "Insert level data": a fuzzed dump of 16,384 bytes inserted into an image
// of the game, then what the editor does with the image next: the check that insert makes
// before it writes, the area tables, all 210 areas decoded, the blocks each area reads, the data
// sharing of the current area, the free-space count and the map of the data region. Nothing may
// read outside the file, the insert writes only the dump's bytes, and the counts and the map
// agree.
//
// The input changes the image's own dump, so that most inputs stay close to level data (a dump
// of random bytes only sends every stream to the end of the file, at a few inputs a second):
//   [0]     the current area (modulo 210)
//   rest    pieces: offset into the dump (two bytes, little-endian), length L, L bytes
// Every area is decoded once per input: the sharing of the current area's partner is read from
// the same documents as the blocks.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/area/data_sharing.h"
#include "core/datatools/data_blocks.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/datatools/region_cells.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_file.h"
#include "real_shapes.h"

#include <cstdlib>
#include <utility>
#include <vector>

using namespace reshaper;

namespace {

const QByteArray &BaseImage()
{
    static const QByteArray image = fuzzing::RealShapesImage().Build();
    return image;
}

QByteArray DumpFrom(const std::uint8_t *data, std::size_t size, int &currentArea)
{
    static const QByteArray base = BaseImage().mid(kDumpFirst, kDumpLength);
    QByteArray dump = base;
    std::size_t i = 0;
    const auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    currentArea = next() % kAreaCount;
    while (i < size) {
        qint64 at = (next() | next() << 8) % kDumpLength;
        for (int length = next(); length > 0 && i < size; --length, ++at)
            dump[at % kDumpLength] = char(next());
    }
    return dump;
}

void CheckFreeSpace(const FreeSpaceCount &count)
{
    qint64 free = 0;
    qint64 previousEnd = 0;
    for (const FreeRun &run : count.Runs) {
        if (run.Length <= 0 || run.Offset < previousEnd || !InDataRoom(run.Offset) ||
            !InDataRoom(run.Offset + run.Length - 1))
            std::abort();
        free += run.Length;
        previousEnd = run.Offset + run.Length;
    }
    if (free != count.Free || count.Free > count.Total)
        std::abort();
}

/** One flag per offset of the data region: the count holds it free. */
std::vector<bool> CountedFree(const FreeSpaceCount &count)
{
    std::vector<bool> free(std::size_t(kDataRegionEnd - kDataRegionStart + 1), false);
    for (const FreeRun &run : count.Runs)
        for (qint64 at = run.Offset; at < run.Offset + run.Length; ++at)
            free[std::size_t(at - kDataRegionStart)] = true;
    return free;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    int current = 0;
    const QByteArray dump = DumpFrom(data, size, current);
    RomFile rom = RomFile::FromBytes(BaseImage());
    if (!InsertLevelData(rom, RomVariant::NesCartridge, dump))
        std::abort();
    const QByteArray &bytes = rom.Bytes();
    if (bytes.size() != BaseImage().size() ||
        bytes.mid(kDumpFirst, kDumpLength) != dump.left(kDumpLength) ||
        bytes.left(kDumpFirst) != BaseImage().left(kDumpFirst) ||
        bytes.mid(kDumpFirst + kDumpLength) != BaseImage().mid(kDumpFirst + kDumpLength))
        std::abort();

    // The check insert makes before it writes (it decodes and saves every area in a copy).
    CheckLevelData(rom, RomVariant::NesCartridge);

    RomTables tables;
    if (!FillAreaTables(tables, rom))
        std::abort();
    const DataLayout layout = AnalyseData(rom, tables.Addresses, RomVariant::NesCartridge);
    for (int a = 0; a < kAreaCount; ++a) {
        const AreaDocument &doc = layout.Documents[std::size_t(a)];
        if (doc.ObjectCount() > kMaxEntries || doc.EnemyCount() > kMaxEntries)
            std::abort();
        // A stream that runs into the end of the file stops there: its block may name the final
        // byte that is missing, one past the file's end, and no more.
        for (const DataBlock &block :
             {layout.LevelBlocks[std::size_t(a)], layout.EnemyBlocks[std::size_t(a)]})
            if (block.Length() > 0 && (block.First < 0 || block.Last > bytes.size()))
                std::abort();
    }

    // The current area's sharing, and that the partner sees it the same way.
    const DataSharing sharing =
        FindDataSharing(rom, tables.Addresses, current, RomVariant::NesCartridge);
    if (sharing.Level.contains(current) || sharing.Enemy.contains(current))
        std::abort();
    // The partner sees it the same way: its level data overlaps the current area's, as the
    // decoded documents give them (no second decoding of every area).
    const auto levelExtent = [&layout](int area) {
        const AreaDocument &doc = layout.Documents[std::size_t(area)];
        return std::pair(doc.LevelDataOffset, doc.LevelRoomEnd - doc.FreeLevelBytes);
    };
    for (int other = 0; other < kAreaCount; ++other) {
        if (other == current)
            continue;
        const auto [first, last] = levelExtent(current);
        const auto [otherFirst, otherLast] = levelExtent(other);
        if (sharing.Level.contains(other) != (first <= otherLast && otherFirst <= last))
            std::abort();
    }

    const FreeSpaceCount count = CountFreeSpace(rom);
    CheckFreeSpace(count);
    const std::vector<bool> countedFree = CountedFree(count);

    const RegionCells cells = BuildRegionCells(rom, layout, current);
    if (qint64(cells.Cells.size()) != kDataRegionEnd - kDataRegionStart + 1)
        std::abort();
    for (qint64 at = kDataRegionStart - 1; at <= kDataRegionEnd + 1; ++at) {
        const RegionCell cell = cells.At(at);
        if ((cell == RegionCell::PointerZone) != InPointerZone(at))
            std::abort();
        if (cell == RegionCell::Free && !countedFree[std::size_t(at - kDataRegionStart)])
            std::abort();
        // The hover line is cheap enough to ask of a sample of offsets only.
        if ((at * 7919) % 97 == current % 97) {
            const QString line = DescribeRegionOffset(cells, at);
            if (line.isEmpty() != (at < kDataRegionStart || at > kDataRegionEnd))
                std::abort();
        }
    }
    return 0;
}
