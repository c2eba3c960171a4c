#pragma once

#include "core/area/document.h"
#include "core/datatools/data_region.h"

#include <vector>

namespace reshaper {

class RomFile;

/** The bytes one area reads for one kind of data, First to Last inclusive. */
struct DataBlock {
    qint64 First = 0;
    qint64 Last = -1;

    qint64 Length() const { return Last - First + 1; }
    bool Contains(qint64 offset) const { return offset >= First && offset <= Last; }
    bool Overlaps(const DataBlock &other) const
    {
        return First <= other.Last && other.First <= Last;
    }
    bool operator==(const DataBlock &) const = default;
};

/**
 * The size S of an area's data as the move dialogs show it. Level data: the 4 header bytes and
 * the object records (the block is S + 1 bytes with its end byte). Enemy data: a byte per page,
 * two per enemy and the final byte (the block is S bytes).
 */
int DataSize(const AreaDocument &doc, DataKind kind);

/** The block of \a kind that \a doc was decoded from. */
DataBlock BlockOf(const AreaDocument &doc, DataKind kind);

/**
 * Every area of an image as the editor decodes it, with the blocks of level and enemy data each
 * one reads. Areas share blocks, and an enemy pointer may point into the middle of another
 * area's block, so one byte can belong to several areas.
 */
struct DataLayout {
    std::vector<AreaDocument> Documents;
    std::vector<DataBlock> LevelBlocks;
    std::vector<DataBlock> EnemyBlocks;

    const DataBlock &Block(DataKind kind, int area) const
    {
        return kind == DataKind::Level ? LevelBlocks[std::size_t(area)]
                                       : EnemyBlocks[std::size_t(area)];
    }
    /** The areas other than \a except whose level or enemy data covers a byte of \a block. */
    std::vector<int> AreasReading(const DataBlock &block, int except) const;
};

DataLayout AnalyseData(const RomFile &rom, const AreaAddressTable &table, RomVariant variant);

/**
 * True when \a after reads as \a before: the same header, objects and enemies (types and
 * positions). Free byte counts and trailing pages without enemies may differ; they follow
 * from the room around the data, not from the data.
 */
bool ReadsAsBefore(const AreaDocument &before, const AreaDocument &after);

}  // namespace reshaper
