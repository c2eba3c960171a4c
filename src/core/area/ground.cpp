/*
 * Works out the ground setting and ground type in force at each of 256 positions of an area.
 * CollectGroundChanges turns the header values and the ground-related special objects into two
 * change lists, each headed by the header value at position 0. ComputeGroundMap sweeps those lists
 * into a GroundMap, with different rules for horizontal and vertical areas. HasHorizontalGroundAt
 * then reads the map together with the pattern tables built elsewhere.
 */
#include "core/area/ground.h"

#include <algorithm>

namespace reshaper {

namespace {

constexpr int kGroundSettingKindA = 0;
constexpr int kGroundSettingKindB = 1;
constexpr int kGroundTypeKind = 6;

bool IsGroundSettingObject(const AreaObject &o)
{
    return o.IsSpecial &&
           (o.SpecialKind() == kGroundSettingKindA || o.SpecialKind() == kGroundSettingKindB);
}

// Once a list holds kMaxGroundChanges entries, any further changes are dropped without notice.
void Append(std::vector<GroundChange> &list, int position, int value)
{
    if (int(list.size()) < kMaxGroundChanges)
        list.push_back({position, value});
}

/** Horizontal areas: at each position every matching entry applies, the last one wins. */
void SweepHorizontal(const std::vector<GroundChange> &changes, int start,
                     std::array<std::uint8_t, kGroundPositions> &at)
{
    // Each position keeps one value, with -1 for none; a later list entry at the same position
    // overwrites an earlier one.
    std::array<int, kGroundPositions> changeAt;
    changeAt.fill(-1);
    for (const GroundChange &change : changes)
        if (change.Position >= 1 && change.Position < kGroundPositions)
            changeAt[change.Position] = change.Value;
    int current = start;
    at[0] = std::uint8_t(start);
    for (int q = 1; q < kGroundPositions; ++q) {
        if (changeAt[q] >= 0)
            current = changeAt[q];
        at[q] = std::uint8_t(current);
    }
}

/** Vertical areas: the entries are taken in list order, at most one per position. */
void SweepVertical(const std::vector<GroundChange> &changes, int start,
                   std::array<std::uint8_t, kGroundPositions> &at)
{
    // Starts at 1, past the header entry. An entry is taken only when its position equals the
    // current q, so the list is used in rising position order.
    std::size_t next = 1;
    int current = start;
    at[0] = std::uint8_t(start);
    for (int q = 1; q < kGroundPositions; ++q) {
        if (next < changes.size() && changes[next].Position == q) {
            current = changes[next].Value;
            ++next;
        }
        at[q] = std::uint8_t(current);
    }
}

}  // namespace

int GroundSettingObjectPosition(const AreaObject &object, bool isVertical)
{
    // Base is the first position of the object's page: Y 37 in a vertical area gives 30, and X 37
    // in a horizontal area gives 32. Kind 1 with Param1 96 then adds 8 + 3, so the horizontal
    // position is 43.
    const int base = isVertical ? 15 * (object.Y / 15) : 16 * (object.X / 16);
    return base + 8 * object.SpecialKind() + object.Param1 / 32;
}

GroundChangeLists CollectGroundChanges(const AreaDocument &doc)
{
    const bool vertical = doc.IsVertical != 0;
    GroundChangeLists lists;
    lists.SettingChanges.push_back({0, GroundSetting(doc)});
    lists.TypeChanges.push_back({0, GroundType(doc)});

    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        const AreaObject &o = doc.Objects[i];
        if (!IsGroundSettingObject(o))
            continue;
        int position = GroundSettingObjectPosition(o, vertical);
        if (!vertical) {
            // In horizontal areas a raw position of 0 is moved to 8.
            if (position == 0)
                position = 8;
            const AreaObject &previous = doc.Objects[i - 1];
            // A kind-0 object directly after a kind-1 object moves 8 further on. For i = 1 the
            // previous entry is entry 0, which is all zero and not special.
            if (previous.IsSpecial && previous.SpecialKind() == kGroundSettingKindB &&
                o.SpecialKind() == kGroundSettingKindA)
                position += 8;
        }
        // The low five bits of Param1 are the setting; its top three bits have already gone into
        // the position.
        Append(lists.SettingChanges, position, o.Param1 % 32);
    }

    // A ground-type object takes the raw position of the last ground-setting object before it in
    // the list, or 0 when there is none. The horizontal adjustments of the first loop are not
    // applied here.
    int lastSettingPosition = 0;
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        const AreaObject &o = doc.Objects[i];
        if (IsGroundSettingObject(o))
            lastSettingPosition = GroundSettingObjectPosition(o, vertical);
        else if (o.IsSpecial && o.SpecialKind() == kGroundTypeKind)
            Append(lists.TypeChanges, lastSettingPosition, o.Param1 % 16);
    }
    return lists;
}

void ComputeGroundMap(const AreaDocument &doc, GroundMap &map)
{
    const GroundChangeLists lists = CollectGroundChanges(doc);
    // Both maps of an area use the same sweep rule, and each starts from its header value at
    // position 0.
    if (doc.IsVertical) {
        SweepVertical(lists.SettingChanges, GroundSetting(doc), map.GroundSettingAt);
        SweepVertical(lists.TypeChanges, GroundType(doc), map.GroundTypeAt);
    } else {
        SweepHorizontal(lists.SettingChanges, GroundSetting(doc), map.GroundSettingAt);
        SweepHorizontal(lists.TypeChanges, GroundType(doc), map.GroundTypeAt);
    }
}

bool HasHorizontalGroundAt(const GroundTables &tables, const GroundMap &map, int column, int row)
{
    // Columns outside the map return false before any array is indexed.
    if (column < 0 || column >= kGroundPositions)
        return false;
    const int setting = map.GroundSettingAt[std::size_t(column)];
    const int clampedRow = std::clamp(row, 0, 14);
    // Any non-zero cell kind counts as ground.
    return tables.HorizontalGroundPatterns[std::size_t(setting)][std::size_t(clampedRow)] != 0;
}

}  // namespace reshaper
