#pragma once

#include "core/area/document.h"
#include "core/area/ground_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

/** Positions with a ground map entry: columns (horizontal area) or rows (vertical area). */
inline constexpr int kGroundPositions = 256;
/** Capacity of each change list, the header entry included. */
inline constexpr int kMaxGroundChanges = 1000;

/** Ground setting and ground type in force at every position; kept between redraws. */
struct GroundMap {
    std::array<std::uint8_t, kGroundPositions> GroundSettingAt{};
    /** 0..15 as a ground-type object stored it; drawing uses it modulo 8. */
    std::array<std::uint8_t, kGroundPositions> GroundTypeAt{};
    bool operator==(const GroundMap &) const = default;
};

/** One entry of a change list: from Position on, Value holds. */
struct GroundChange {
    int Position = 0;
    int Value = 0;
    bool operator==(const GroundChange &) const = default;
};

/** The changes of one ground step, the header's starting values first. */
struct GroundChangeLists {
    std::vector<GroundChange> SettingChanges;
    std::vector<GroundChange> TypeChanges;
};

/**
 * Raw position of a ground-setting special object (kind 0 or 1): the first position of its
 * page, plus 8 for kind 1, plus the offset in the top three bits of its parameter.
 */
int GroundSettingObjectPosition(const AreaObject &object, bool isVertical);

/** Collects the setting and type changes of \a doc, whose objects are in EditingForm. */
GroundChangeLists CollectGroundChanges(const AreaDocument &doc);

/** Recomputes the whole ground map of \a doc (objects in EditingForm). */
void ComputeGroundMap(const AreaDocument &doc, GroundMap &map);

/**
 * True when a horizontal area has ground at \a column, \a row (row clamped into 0..14).
 * Columns outside 0..255 have no ground map entry and count as having no ground.
 */
bool HasHorizontalGroundAt(const GroundTables &tables, const GroundMap &map, int column, int row);

}  // namespace reshaper
