/*
 * Keeps one selection per mode in ViewState: a current item plus a list of the rest, with items
 * numbered from 1. Reads go through SelectedItems, which drops indices outside 1..count, sorts,
 * and removes duplicates, so stale entries do no harm. Writes go through SelectOnly, SelectItems
 * and ToggleItem, which keep the current item out of the rest list. ItemCells gives the rectangle
 * used for band hits and drawing, and FollowSelection remaps indices after a reorder by matching
 * item values.
 */
#include "core/editing/selection.h"

#include "core/area/property_tables.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace reshaper {

namespace {

std::vector<int> &RestOf(ViewState &view, int target)
{
    return target == kObjectTarget ? view.SelectedObjects : view.SelectedEnemies;
}

const std::vector<int> &RestOf(const ViewState &view, int target)
{
    return target == kObjectTarget ? view.SelectedObjects : view.SelectedEnemies;
}

/** The cells from \a position over \a size tiles; a negative size reaches back. */
std::pair<int, int> Span(int position, int size)
{
    // Span(5, 3) is 5..7, Span(5, 0) and Span(5, 1) are the single cell 5, and Span(5, -2) is
    // 3..5.
    if (size < 0)
        return {position + size, position};
    return {position, position + std::max(1, size) - 1};
}

/** What identifies an object across a sort: its values, a special object's row aside. */
using ObjectKey = std::tuple<bool, int, int, int, int, int>;
ObjectKey KeyOf(const AreaObject &o)
{
    // A special object's row is left out because the save may move it to the end of its page, and
    // that move must not break the match.
    return {o.IsSpecial, o.Type, o.X, o.IsSpecial ? 0 : o.Y, o.Param1, o.Param2};
}

using EnemyKey = std::tuple<int, int, int>;
EnemyKey KeyOf(const AreaEnemy &e)
{
    return {e.Type, e.X, e.Y};
}

/** Index in \a after of item \a index of \a before, matched by key and rank among equals; 0. */
template <typename Item>
int FindAgain(const std::vector<Item> &before, const std::vector<Item> &after, int index)
{
    // Index 0 and indices past the list find nothing.
    if (index < 1 || index >= int(before.size()))
        return 0;
    const auto key = KeyOf(before[std::size_t(index)]);
    // Counts the equal items before this one. If items 2 and 5 are equal, index 5 has rank 1 and
    // maps to the second equal item in after.
    int rank = 0;
    for (int n = 1; n < index; ++n)
        rank += KeyOf(before[std::size_t(n)]) == key;
    for (int n = 1; n < int(after.size()); ++n)
        if (KeyOf(after[std::size_t(n)]) == key && rank-- == 0)
            return n;
    return 0;
}

template <typename Item>
void Follow(const std::vector<Item> &before, const std::vector<Item> &after, int &current,
            std::vector<int> &rest)
{
    // A current item that is not found becomes 0. Rest entries that are not found are dropped
    // rather than left pointing at other items.
    current = FindAgain(before, after, current);
    std::vector<int> found;
    for (int index : rest)
        if (const int n = FindAgain(before, after, index))
            found.push_back(n);
    // Sorted because the new indices arrive in the order of the old ones, which the reorder may
    // have changed.
    std::sort(found.begin(), found.end());
    rest = std::move(found);
}

}  // namespace

int ItemCount(const OpenArea &area, int target)
{
    return target == kObjectTarget ? area.Document.ObjectCount() : area.Document.EnemyCount();
}

int &CurrentItem(ViewState &view, int target)
{
    return target == kObjectTarget ? view.SelectedObject : view.SelectedEnemy;
}

int CurrentItem(const ViewState &view, int target)
{
    return target == kObjectTarget ? view.SelectedObject : view.SelectedEnemy;
}

std::vector<int> SelectedItems(const OpenArea &area, const ViewState &view, int target)
{
    const int count = ItemCount(area, target);
    std::vector<int> items;
    const auto take = [&](int index) {
        // Filters to 1..count, so a selection holding deleted items reads as smaller.
        if (index >= 1 && index <= count)
            items.push_back(index);
    };
    take(CurrentItem(view, target));
    for (int index : RestOf(view, target))
        take(index);
    // Sorting and removing duplicates keep each index once, even when it is both current and in
    // the rest.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

std::vector<int> SelectedItems(const OpenArea &area, const ViewState &view)
{
    return SelectedItems(area, view, view.EditTarget);
}

bool IsSelected(const OpenArea &area, const ViewState &view, int target, int index)
{
    const std::vector<int> items = SelectedItems(area, view, target);
    return std::binary_search(items.begin(), items.end(), index);
}

void SelectOnly(ViewState &view, int target, int index)
{
    CurrentItem(view, target) = index;
    RestOf(view, target).clear();
}

void SelectItems(ViewState &view, int target, const std::vector<int> &items, int current)
{
    // The rest gets every item except the current one; duplicates kept here vanish when the
    // selection is read.
    CurrentItem(view, target) = current;
    std::vector<int> &rest = RestOf(view, target);
    rest.clear();
    for (int index : items)
        if (index != current)
            rest.push_back(index);
}

void ToggleItem(OpenArea &area, ViewState &view, int target, int index)
{
    // Reads through SelectedItems, so indices no longer in range are dropped before the toggle.
    std::vector<int> items = SelectedItems(area, view, target);
    const auto found = std::find(items.begin(), items.end(), index);
    if (found == items.end()) {
        items.push_back(index);
        SelectItems(view, target, items, index);
        return;
    }
    items.erase(found);
    // The current item goes: the last of the others takes its place.
    int current = CurrentItem(view, target);
    // The sorted order makes this the highest remaining index: with {2, 4, 7} and 4 current,
    // toggling 4 leaves {2, 7} with 7 current. Removing a non-current item keeps the current one.
    if (current == index)
        current = items.empty() ? 0 : items.back();
    SelectItems(view, target, items, current);
}

QRect ItemCells(const OpenArea &area, const ViewState &view, const PropertyTables &tables,
                int target, int index)
{
    const AreaDocument &doc = area.Document;
    if (target == kObjectTarget) {
        const AreaObject &o = doc.Objects[std::size_t(index)];
        // The box depends on the pointer display option, so hit tests match what the view draws.
        const ObjectBoxSize box = ObjectBox(tables, doc, index, view.Options.ShowPointersAsObjects);
        const auto [left, right] = Span(o.X, box.Width);
        const auto [top, bottom] = Span(o.Y, box.Height);
        // A QRect built from two corners includes both, so an item at X 10 with width 2 covers
        // columns 10 and 11.
        return QRect(QPoint(left, top), QPoint(right, bottom));
    }
    const AreaEnemy &e = doc.Enemies[std::size_t(index)];
    // Masked to 0..255 so any type indexes the size tables.
    const std::size_t type = std::size_t(e.Type & 255);
    const auto [left, right] = Span(e.X, tables.EnemyWidth[type]);
    const auto [top, bottom] = Span(e.Y, tables.EnemyHeight[type]);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QList<QRect> SelectionCells(const OpenArea &area, const ViewState &view,
                            const PropertyTables &tables)
{
    QList<QRect> cells;
    for (int target : {kObjectTarget, kEnemyTarget})
        for (int index : SelectedItems(area, view, target))
            cells.append(ItemCells(area, view, tables, target, index));
    return cells;
}

std::vector<int> ItemsInCells(const OpenArea &area, const ViewState &view,
                              const PropertyTables &tables, int target, QRect band)
{
    std::vector<int> items;
    // Normalized so that a band spanned up or to the left still tests as a positive rectangle.
    const QRect cells = band.normalized();
    for (int index = 1; index <= ItemCount(area, target); ++index)
        if (ItemCells(area, view, tables, target, index).intersects(cells))
            items.push_back(index);
    return items;
}

void FollowSelection(const AreaDocument &before, const AreaDocument &after, ViewState &view)
{
    Follow(before.Objects, after.Objects, view.SelectedObject, view.SelectedObjects);
    Follow(before.Enemies, after.Enemies, view.SelectedEnemy, view.SelectedEnemies);
}

}  // namespace reshaper
