#pragma once

#include "core/area/header_fields.h"
#include "core/rom/rom_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

/** Capacity of the object and enemy lists (entries 1..1000). */
inline constexpr int kMaxEntries = 1000;
/** Type code that every special object carries. */
inline constexpr int kSpecialTypeCode = 256;

/** Parameter bytes after a special object's first byte, by special kind 0..15. */
inline constexpr std::array<int, 16> SpecialParamCount = {1, 1, 0, 0, 0, 2, 1, 1,
                                                          1, 1, 1, 1, 1, 1, 1, 0};

/** Length in bytes of a special record of kind \a kind. */
constexpr int SpecialRecordLength(int kind)
{
    return 1 + SpecialParamCount[kind & 15];
}

/**
 * One entry of the level data. In memory objects are always in EditingForm (see forms.h); the
 * decoder converts before it returns and the encoder converts a copy.
 */
struct AreaObject {
    int Type = 0;  ///< 0..255, or 256 for a special object
    int X = 0;     ///< for a special object X mod 16 is its kind
    int Y = 0;
    int Param1 = 0;
    int Param2 = 0;
    bool IsSpecial = false;
    int Layer = 0;

    int SpecialKind() const { return X & 15; }
    /** Bytes the record takes in the level-data stream. */
    int RecordLength() const { return IsSpecial ? SpecialRecordLength(SpecialKind()) : 2; }
    bool operator==(const AreaObject &) const = default;
};

/** One entry of the enemy data. */
struct AreaEnemy {
    int Type = 0;
    int X = 0;  ///< horizontal area: page * 16 + column; vertical: column
    int Y = 0;  ///< horizontal area: row; vertical: page * 16 + row
    bool operator==(const AreaEnemy &) const = default;
};

/**
 * The decoded area: what undo snapshots. A value type; two documents of the same area compare
 * equal when they hold the same header, objects, enemies and budget. Entry 0 of both lists
 * always stays all zero.
 */
struct AreaDocument {
    HeaderBitArray HeaderBits{};
    int IsVertical = 1;
    std::vector<AreaObject> Objects = std::vector<AreaObject>(1);
    std::vector<AreaEnemy> Enemies = std::vector<AreaEnemy>(1);
    qint64 LevelDataOffset = 0;
    qint64 EnemyDataOffset = 0;
    qint64 EnemyDataEnd = 0;
    int FreeLevelBytes = 0;
    int FreeEnemyBytes = 0;
    int LastEnemyPage = -1;

    /** Room the decoder found: the last byte the level data may use (end of the 0xFF run). */
    qint64 LevelRoomEnd = 0;
    /** Offset of the enemy data's final byte as decoded. */
    qint64 EnemyFinalOffset = 0;
    /** Last byte the enemy data may use: the final byte plus the 0xFF bytes after it. */
    qint64 EnemyRoomEnd = 0;

    int ObjectCount() const { return int(Objects.size()) - 1; }
    int EnemyCount() const { return int(Enemies.size()) - 1; }
    bool operator==(const AreaDocument &) const = default;
};

inline int LevelColourSet(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::LevelColours);
}
inline int EnemyColourSet(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::EnemyColours);
}
inline int GroundSetting(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::Ground);
}
inline int LevelLength(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::LevelLength);
}
inline int ObjectSet(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::ObjectType);
}
inline int GroundType(const AreaDocument &d)
{
    return HeaderField(d.HeaderBits, HeaderFields::GroundType);
}

/**
 * Where the area lies in the image and how much room it has there. These fields describe the
 * file, not the area's content: undo keeps them as they are.
 */
void CopyPlacement(AreaDocument &to, const AreaDocument &from);

}  // namespace reshaper
