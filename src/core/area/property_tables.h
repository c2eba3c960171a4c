#pragma once

#include "core/area/document.h"

#include <array>
#include <cstdint>

namespace reshaper {

/** Sizes of object and enemy types and the door-pointer flags; built once, read-only afterwards. */
struct PropertyTables {
    /** [type code 0..256][ObjectSet 0..15]: tile columns covered (negative: to the left). */
    std::array<std::array<std::int16_t, 16>, 257> ObjectWidth{};
    /** [type code 0..256][ObjectSet 0..15]: tile rows an object covers (negative: upwards). */
    std::array<std::array<std::int16_t, 16>, 257> ObjectHeight{};
    std::array<std::int16_t, 256> EnemyWidth{};
    std::array<std::int16_t, 256> EnemyHeight{};
    /** True for the object types that use the next object as their pointer. */
    std::array<bool, 256> TakesPointer{};

    /** Width of type code \a typeCode (0..256) under \a objectSet. */
    int Width(int typeCode, int objectSet) const { return ObjectWidth[typeCode][objectSet & 15]; }
    /** Height of type code \a typeCode (0..256) under \a objectSet. */
    int Height(int typeCode, int objectSet) const { return ObjectHeight[typeCode][objectSet & 15]; }
};

/** Level bosses: enemy types 92..127 take the size and tiles of the type 64 below them. */
inline constexpr int kFirstBossEnemy = 92;
inline constexpr int kLastBossEnemy = 127;
inline constexpr int kBossEnemyOffset = 64;
constexpr bool IsBossEnemy(int type)
{
    return type >= kFirstBossEnemy && type <= kLastBossEnemy;
}

/** Fills every table. Calling it again gives the same values. */
PropertyTables BuildPropertyTables();

/** Type code of an object for the size and tile tables: 256 for special objects, else 0..255. */
inline int TypeCode(const AreaObject &o)
{
    return o.IsSpecial ? kSpecialTypeCode : (o.Type & 255);
}

/**
 * True when object \a index (1-based) of \a doc is a door pointer: the object before it takes a
 * pointer, unless the object two places back takes one too. Always false when pointers are shown
 * as objects.
 */
bool IsDoorPointer(const PropertyTables &tables, const AreaDocument &doc, int index,
                   bool showPointersAsObjects);

/** Width and height in tiles of an object's box: what a click selects and the frame shows. */
struct ObjectBoxSize {
    int Width = 1;
    int Height = 1;
};

/**
 * The box of object \a index of \a doc: a door pointer is one tile; any other object has the size
 * of its type code (special objects are one tile). Sizes may be negative (reaching left or up).
 */
ObjectBoxSize ObjectBox(const PropertyTables &tables, const AreaDocument &doc, int index,
                        bool showPointersAsObjects);

}  // namespace reshaper
