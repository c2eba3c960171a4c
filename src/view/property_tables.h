#pragma once

#include "core/editor_state.h"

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
    /** [special kind 0..15]: parameter bytes after a special object's first byte. */
    std::array<std::int16_t, 16> SpecialParamCount{};
    /** True for the object types that use the next object as their pointer. */
    std::array<bool, 256> TakesPointer{};

    /** Width of type code \a typeCode (0..256) under \a objectSet. */
    int Width(int typeCode, int objectSet) const { return ObjectWidth[typeCode][objectSet & 15]; }
    /** Height of type code \a typeCode (0..256) under \a objectSet. */
    int Height(int typeCode, int objectSet) const { return ObjectHeight[typeCode][objectSet & 15]; }
};

/** Fills every table. Calling it again gives the same values. */
PropertyTables BuildPropertyTables();

/** Type code of an object for the size and tile tables: 256 for special objects, else 0..255. */
inline int TypeCode(const AreaObject &o) { return o.IsSpecial ? kSpecialTypeCode : (o.Type & 255); }

/**
 * True when object \a index (1-based) of \a doc is a door pointer: the object before it takes a
 * pointer, unless the object two places back takes one too. Always false when pointers are shown
 * as objects.
 */
bool IsDoorPointer(const PropertyTables &tables, const AreaDocument &doc, int index,
                   bool showPointersAsObjects);

}  // namespace reshaper
