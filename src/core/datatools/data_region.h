#pragma once

#include "core/rom/rom_layout.h"
#include "core/rom/rom_tables.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace reshaper {

/** Which of an area's two blocks of data a tool works on. */
enum class DataKind { Level, Enemy };

// The data region and its enemy pointer zone are those of the ROM layout (kDataRegionStart,
// kEnemyPointerZoneStart, ...). Offsets count the 16-byte iNES header.
/** The highest offset a move takes. */
inline constexpr qint64 kMoveTargetLast = 0x1400B;
/** What a dump file holds: the area pointer tables and the whole data region. */
inline constexpr qint64 kDumpFirst = 0x10010;
inline constexpr qint64 kDumpLength = 0x4000;

constexpr bool InPointerZone(qint64 offset)
{
    return offset >= kEnemyPointerZoneStart && offset <= kEnemyPointerZoneEnd;
}

/** True for the offsets of the data region outside the pointer zone: room for data. */
constexpr bool InDataRoom(qint64 offset)
{
    return offset >= kDataRegionStart && offset <= kDataRegionEnd && !InPointerZone(offset);
}

/** The two bytes of an area's pointer in a cartridge image's tables. */
struct PointerPlace {
    qint64 Low = 0;
    qint64 High = 0;
};
PointerPlace PointerPlaceOf(DataKind kind, int area);

/** The two writes that point \a area's data of \a kind at \a offset: (offset, byte). */
std::array<std::pair<qint64, std::uint8_t>, 2> PointerWrites(DataKind kind, int area,
                                                             qint64 offset);

qint64 TableEntry(const AreaAddressTable &table, DataKind kind, int area);
void SetTableEntry(AreaAddressTable &table, DataKind kind, int area, qint64 offset);

/** "level" or "enemy", for the texts that name a kind of data. */
QString KindWord(DataKind kind);

/** "area 0C (1-2, underground)": the number in hexadecimal, as the window shows it. */
QString AreaLabel(int area);
/** "area 0C (1-2, underground)", "areas 07, 08 and 09": a list of areas for a message. */
QString AreaListLabel(const std::vector<int> &areas);

}  // namespace reshaper
