/*
 * Reads the per-area tables from an image: the start area of each world, and the level and enemy
 * data offsets. Offsets come either from pairs of pointer bytes in the image or, when the layout
 * has built-in addresses, from a built-in table shifted per block of 30 areas. FillAreaTables
 * checks the image size before any read, so every later read stays inside the file. WorldOfArea
 * and AreaName are lookups on the results.
 */
#include "core/area/area_tables.h"

#include "core/rom/builtin_tables.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

namespace reshaper {

namespace {

// Per-world shifts of the disk image's data: (level data shift, enemy data shift) for each block
// of 30 areas.
constexpr qint64 kDiskShifts[7][2] = {
    {0xFB6, -0x1095}, {0x1D1C, 0x33},   {0x2A40, 0x114F}, {0x37EB, 0x2203},
    {0x4558, 0x32BB}, {0x529D, 0x447A}, {0x5EE8, 0x5463},
};

// Joins a high byte and a low byte, read at separate offsets, into one value and adds base: high
// 0x12, low 0x34 and base 0x10 give 0x1244.
qint64 Pointer(const RomFile &rom, qint64 highAt, qint64 lowAt, qint64 base)
{
    return rom.Read(highAt) * 256 + rom.Read(lowAt) + base;
}

}  // namespace

Outcome FillAreaTables(RomTables &tables, const RomFile &rom)
{
    const RomLayout &layout = LayoutOf(tables.Variant);
    // The size check comes before anything is written, so a failure leaves tables as it was.
    if (rom.Size() < RequiredImageSize(tables.Variant))
        return Outcome::Failure(
            QStringLiteral(
                "The file is too small for a %1 image: it has %2 bytes, the tables need %3.")
                .arg(VariantName(tables.Variant))
                .arg(rom.Size())
                .arg(RequiredImageSize(tables.Variant)));

    // Only slots 1..8 are written, each the world's byte times 10: a byte of 3 gives area 30. Slot
    // 0 is not touched here.
    for (int i = 1; i <= 8; ++i)
        tables.WorldStarts[i] = rom.Read(layout.WorldStarts + i - 1) * 10;

    AreaAddressTable &t = tables.Addresses;
    // The reset means any entry that the branches below do not set reads as zero.
    t = AreaAddressTable{};
    if (layout.BuiltInAddresses) {
        t = DiskImageAddresses();
    } else {
        for (int a = 0; a < kAreaCount; ++a)
            t.Level[a] = Pointer(rom, layout.LevelPointerHigh + a, layout.LevelPointerLow + a,
                                 layout.PointerBase);
        // Enemy pointer bytes lie in 21 rows of 20 bytes, and only the first 10 bytes of each row
        // are read: level 2, k 3 reads offset 43 and fills Enemy[23].
        for (int level = 0; level < 21; ++level)
            for (int k = 0; k < 10; ++k)
                t.Enemy[10 * level + k] =
                    Pointer(rom, layout.EnemyPointerHigh + 20 * level + k,
                            layout.EnemyPointerLow + 20 * level + k, layout.PointerBase);
    }
    return Outcome::Success();
}

AreaAddressTable DiskImageAddresses()
{
    AreaAddressTable t;
    const BuiltInAddressArray &builtIn = BuiltInAreaAddresses();
    for (int a = 0; a < kAreaCount; ++a) {
        // Area a uses the shift pair of block a / 30, so areas 30..59 take the second pair.
        t.Level[a] = builtIn[a].Level + kDiskShifts[a / 30][0];
        t.Enemy[a] = builtIn[a].Enemy + kDiskShifts[a / 30][1];
    }
    return t;
}

int WorldOfArea(const WorldStartTable &starts, int area)
{
    // The result is the largest i - 1 whose starts[i] is at or below area, and 0 when area lies
    // before starts[2]; starts[1] is never looked at. With starts[2] = 10 and starts[3] = 20, area
    // 15 gives 1.
    int result = 0;
    for (int i = 2; i <= 8; ++i)
        if (area >= starts[i])
            result = i - 1;
    return result;
}

QString AreaName(int area)
{
    // Out-of-range areas return an empty string instead of indexing the name table.
    if (area < 0 || area >= kAreaCount)
        return {};
    return QString::fromUtf8(AreaNameTable()[area]);
}

}  // namespace reshaper
