#pragma once

#include "core/rom/rom_tables.h"

#include <QString>

namespace reshaper {

/** Offsets of the tables the core reads, per kind of image. */
struct RomLayout {
    qint64 WorldStarts;      ///< 8 bytes, one per world slot, in units of 10 areas
    qint64 LevelPointerLow;  ///< 210 bytes, area a at + a
    qint64 LevelPointerHigh;
    qint64 EnemyPointerHigh;  ///< level L, area k at + 20 * L + k
    qint64 EnemyPointerLow;
    qint64 PointerBase;     ///< added to every 16-bit pointer
    bool BuiltInAddresses;  ///< addresses come from the built-in table plus per-world shifts
    bool WritesMarkerByte;  ///< every save writes 0xA5 at kMarkerPatchOffset
    qint64 EnemyDataLimit;  ///< upper bound used for the end of shared enemy data
};

/**
 * The cartridge's data region, where level data and enemy data may lie (both bounds included),
 * and the enemy pointer zone inside it, which holds tables and no area data.
 */
inline constexpr qint64 kDataRegionStart = 0x101C9;
inline constexpr qint64 kDataRegionEnd = 0x1400F;
inline constexpr qint64 kEnemyPointerZoneStart = 0x12510;
inline constexpr qint64 kEnemyPointerZoneEnd = 0x12707;

inline constexpr qint64 kMarkerPatchOffset = 0x12510;
inline constexpr std::uint8_t kMarkerPatchByte = 0xA5;
inline constexpr qint64 kLevelPaletteBase = 0xC02C;
inline constexpr qint64 kEnemyPaletteBase = 0xC09C;
inline constexpr qint64 kPaletteWorldStride = 148;

const RomLayout &LayoutOf(RomVariant variant);

/**
 * Why the tools that write the cartridge's own tables and data region are off for copier and
 * disk images.
 */
QString CartridgeOnlyReason();

/** The kind of image a path names, from the last four characters of its name. */
RomVariant VariantFromPath(const QString &path);

/** Text used in messages and in the command-line tool: "NesCartridge", ... */
QString VariantName(RomVariant variant);

/** Smallest file that holds every table the editor reads for \a variant. */
qint64 RequiredImageSize(RomVariant variant);

/** Offset of level palette colour \a c of set \a s in world slot \a w. */
constexpr qint64 LevelPaletteOffset(int w, int s, int c)
{
    return kLevelPaletteBase + kPaletteWorldStride * w + 16 * s + c;
}
/** Offset of enemy palette colour \a c of set \a s in world slot \a w. */
constexpr qint64 EnemyPaletteOffset(int w, int s, int c)
{
    return kEnemyPaletteBase + kPaletteWorldStride * w + 12 * s + c;
}

}  // namespace reshaper
