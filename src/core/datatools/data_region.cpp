/*
 * Finds the two pointer bytes of an area's level or enemy data, turns an offset into the writes
 * that set them, gets and sets an address table's entries, and words kinds and areas for messages.
 * PointerPlaceOf and PointerWrites use the cartridge layout whatever variant the caller holds, and
 * PointerWrites takes its two places from PointerPlaceOf.
 */
#include "core/datatools/data_region.h"

#include "core/area/area_tables.h"
#include "core/editing/area_info.h"
#include "core/rom/rom_layout.h"

namespace reshaper {

PointerPlace PointerPlaceOf(DataKind kind, int area)
{
    const RomLayout &layout = LayoutOf(RomVariant::NesCartridge);
    if (kind == DataKind::Level)
        return {layout.LevelPointerLow + area, layout.LevelPointerHigh + area};
    // The enemy pointers are kept per level: ten high bytes, then ten low bytes.
    const qint64 at = 20 * (area / 10) + area % 10;
    // Area 23 gives at = 20 × 2 + 3 = 43, so areas 0..9 use offsets 0..9 past each table's start,
    // areas 10..19 use 20..29, and offsets 10..19 are skipped.
    return {layout.EnemyPointerLow + at, layout.EnemyPointerHigh + at};
}

std::array<std::pair<qint64, std::uint8_t>, 2> PointerWrites(DataKind kind, int area, qint64 offset)
{
    // The pointer is stored relative to PointerBase: an offset of PointerBase + 0x1234 writes 0x34
    // to the low byte and 0x12 to the high byte.
    const qint64 pointer = offset - LayoutOf(RomVariant::NesCartridge).PointerBase;
    const PointerPlace place = PointerPlaceOf(kind, area);
    return {{{place.Low, std::uint8_t(pointer & 0xFF)},
             {place.High, std::uint8_t((pointer >> 8) & 0xFF)}}};
}

qint64 TableEntry(const AreaAddressTable &table, DataKind kind, int area)
{
    return kind == DataKind::Level ? table.Level[area] : table.Enemy[area];
}

void SetTableEntry(AreaAddressTable &table, DataKind kind, int area, qint64 offset)
{
    (kind == DataKind::Level ? table.Level[area] : table.Enemy[area]) = offset;
}

QString KindWord(DataKind kind)
{
    return kind == DataKind::Level ? QStringLiteral("level") : QStringLiteral("enemy");
}

QString AreaLabel(int area)
{
    return QStringLiteral("area %1 (%2)").arg(AreaNumberText(area), AreaName(area));
}

QString AreaListLabel(const std::vector<int> &areas)
{
    // A single area gets its full label; a longer list gets numbers only, with " and " before the
    // last one.
    if (areas.size() == 1)
        return AreaLabel(areas.front());
    QString text = QStringLiteral("areas ");
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (i > 0)
            text += i + 1 == areas.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += AreaNumberText(areas[i]);
    }
    return text;
}

}  // namespace reshaper
