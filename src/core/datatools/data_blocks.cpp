/*
 * Works out which bytes each area's level and enemy data occupy: AnalyseData decodes every area
 * once and records its two blocks, which AreasReading then scans for overlaps.
 */
#include "core/datatools/data_blocks.h"

#include "core/area/area_codec.h"
#include "core/rom/rom_file.h"

namespace reshaper {

int DataSize(const AreaDocument &doc, DataKind kind)
{
    if (kind == DataKind::Enemy)
        return doc.LastEnemyPage + 2 * doc.EnemyCount() + 2;
    int size = 4;
    // Objects is counted from 1, so element 0 never adds to the size; the starting 4 is the
    // header.
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        size += doc.Objects[std::size_t(n)].RecordLength();
    return size;
}

DataBlock BlockOf(const AreaDocument &doc, DataKind kind)
{
    const int size = DataSize(doc, kind);
    if (kind == DataKind::Level)
        return {doc.LevelDataOffset, doc.LevelDataOffset + size};  // with the end byte
    // Enemy blocks hold exactly S bytes: size 15 at offset 100 gives First 100, Last 114.
    return {doc.EnemyDataOffset, doc.EnemyDataOffset + size - 1};
}

std::vector<int> DataLayout::AreasReading(const DataBlock &block, int except) const
{
    std::vector<int> areas;
    for (int a = 0; a < int(Documents.size()); ++a)
        if (a != except && (LevelBlocks[std::size_t(a)].Overlaps(block) ||
                            EnemyBlocks[std::size_t(a)].Overlaps(block)))
            areas.push_back(a);
    return areas;
}

DataLayout AnalyseData(const RomFile &rom, const AreaAddressTable &table, RomVariant variant)
{
    DataLayout layout;
    layout.Documents.reserve(kAreaCount);
    for (int a = 0; a < kAreaCount; ++a) {
        layout.Documents.push_back(DecodeArea(rom, table, a, variant));
        layout.LevelBlocks.push_back(BlockOf(layout.Documents.back(), DataKind::Level));
        layout.EnemyBlocks.push_back(BlockOf(layout.Documents.back(), DataKind::Enemy));
    }
    return layout;
}

bool ReadsAsBefore(const AreaDocument &before, const AreaDocument &after)
{
    // Data offsets are not compared, so the same data read from a new place counts as unchanged.
    return before.HeaderBits == after.HeaderBits && before.Objects == after.Objects &&
           before.Enemies == after.Enemies;
}

}  // namespace reshaper
