#include "core/area/data_sharing.h"

#include "core/area/area_streams.h"
#include "core/rom/rom_file.h"

#include <array>

namespace reshaper {

namespace {

/** First and last byte an area's level data and enemy data take (free bytes not counted). */
struct DataExtent {
    qint64 LevelFirst = 0;
    qint64 LevelLast = 0;
    qint64 EnemyFirst = 0;
    qint64 EnemyLast = 0;
};

DataExtent ExtentOf(const RomFile &rom, const AreaAddressTable &table, int area, RomVariant variant)
{
    const AreaDocument doc = DecodeAreaStreams(rom, table, area, variant);
    // LevelRoomEnd is the last free byte; without free bytes it is the end marker.
    return {doc.LevelDataOffset, doc.LevelRoomEnd - doc.FreeLevelBytes, doc.EnemyDataOffset,
            doc.EnemyFinalOffset};
}

bool Overlap(qint64 firstA, qint64 lastA, qint64 firstB, qint64 lastB)
{
    return firstA <= lastB && firstB <= lastA;
}

}  // namespace

DataSharing FindDataSharing(const RomFile &rom, const AreaAddressTable &table, int area,
                            RomVariant variant)
{
    DataSharing sharing;
    if (area < 0 || area >= kAreaCount)
        return sharing;
    std::array<DataExtent, kAreaCount> extents;
    for (int a = 0; a < kAreaCount; ++a)
        extents[std::size_t(a)] = ExtentOf(rom, table, a, variant);
    const DataExtent &own = extents[std::size_t(area)];
    for (int a = 0; a < kAreaCount; ++a) {
        if (a == area)
            continue;
        const DataExtent &other = extents[std::size_t(a)];
        if (Overlap(own.LevelFirst, own.LevelLast, other.LevelFirst, other.LevelLast))
            sharing.Level << a;
        if (Overlap(own.EnemyFirst, own.EnemyLast, other.EnemyFirst, other.EnemyLast))
            sharing.Enemy << a;
    }
    return sharing;
}

}  // namespace reshaper
