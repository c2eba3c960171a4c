#pragma once

#include <QtGlobal>

#include <array>

namespace reshaper {

/**
 * Where a cartridge image keeps the tables the game draws an area from (file offsets, the
 * 16-byte header counted), and the address spaces its pointers use.
 */
namespace places {

/** CHR: 128 units of 1 KB from here; tile t of a unit at + 16 t. */
inline constexpr qint64 kChrStart = 0x20010;
inline constexpr int kChrUnitSize = 0x400;
inline constexpr int kChrUnits = 128;
/** The animated background bank at its still frame (tiles 0x80..0xFF). */
inline constexpr int kAnimatedUnit = 0x18;

/** Object bank: CPU 0x8000 + x lies at file 0xC010 + x. */
inline constexpr qint64 kObjectBankStart = 0xC010;
/** Fixed bank: CPU 0xC000 + x lies at file 0x1C010 + x. */
inline constexpr qint64 kFixedBankStart = 0x1C010;

inline constexpr qint64 kBackgroundPalettePointersLow = 0xC010;
inline constexpr qint64 kSpritePalettePointersLow = 0xC017;
inline constexpr qint64 kBackgroundPalettePointersHigh = 0xC01E;
inline constexpr qint64 kSpritePalettePointersHigh = 0xC025;

inline constexpr qint64 kHorizontalGroundTiles = 0xC454;
inline constexpr qint64 kVerticalGroundTiles = 0xC474;
inline constexpr qint64 kGroundTilesWorldStride = 0x40;
inline constexpr qint64 kWorldObjectTiles = 0xC91F;
inline constexpr qint64 kWorldObjectTilesStride = 0x24;
inline constexpr qint64 kSingleObjects = 0xCD40;
inline constexpr qint64 kHorizontalGroundBits = 0xD210;
inline constexpr qint64 kVerticalGroundBits = 0xD28C;
inline constexpr qint64 kMapPagesLow = 0xD308;
inline constexpr qint64 kMapPagesHigh = 0xD313;

/** The tiles a door search stops at, the tiles the player climbs, the world of each warp jar. */
inline constexpr qint64 kDoorTiles = 0x125A;
inline constexpr qint64 kClimbTiles = 0xB3B;
inline constexpr qint64 kWarpWorlds = 0x1F66A;

inline constexpr qint64 kEnemyUnits = 0x1FE10;
inline constexpr qint64 kBackgroundUnits = 0x1FE17;
inline constexpr qint64 kPlayerUnits = 0x1FE1E;
inline constexpr qint64 kPlayerPalettes = 0x14439;

inline constexpr qint64 kQuadPointersLow = 0x1F7F9;
inline constexpr qint64 kQuadPointersHigh = 0x1F7FD;
/** The four quad tables (metatiles 0x00.., 0x40.., 0x80.., 0xC0..) and how many each holds. */
inline constexpr std::array<qint64, 4> kQuadTables = {0x1F801, 0x1F88D, 0x1F979, 0x1FA29};
inline constexpr std::array<int, 4> kQuadTableEntries = {35, 59, 44, 64};

inline constexpr int kEnemyTypes = 71;
inline constexpr qint64 kEnemyStartIndex = 0x5A7E;
inline constexpr qint64 kEnemyAttributes = 0x1F4FB;
inline constexpr qint64 kEnemyFlags = 0x1F542;
inline constexpr qint64 kEnemyList1 = 0x59C4;
inline constexpr qint64 kEnemyList2 = 0x6040;
/** List 1 ends where the start indices begin. */
inline constexpr int kEnemyList1Size = int(kEnemyStartIndex - kEnemyList1);
inline constexpr int kEnemyList2Size = 256;

constexpr int ObjectBankAddress(qint64 offset)
{
    return int(0x8000 + (offset - kObjectBankStart));
}
constexpr int FixedBankAddress(qint64 offset)
{
    return int(0xC000 + (offset - kFixedBankStart));
}

}  // namespace places

}  // namespace reshaper
