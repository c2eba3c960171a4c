#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QList>
#include <QRect>

#include <vector>

namespace reshaper {

struct PropertyTables;

/*
 * Each mode (objects, enemies) has its own selection: a set of items with a current item, the
 * one the status panel shows and the operators change (SelectedObject, SelectedEnemy). The set
 * is the current item plus ViewState::SelectedObjects (SelectedEnemies); indices that no longer
 * exist drop out when the set is read. Nothing is selected when the current item is 0 and the
 * rest is empty.
 */

inline constexpr int kObjectTarget = 0;
inline constexpr int kEnemyTarget = 1;

/** Number of objects (target 0) or enemies (target 1) of the area. */
int ItemCount(const OpenArea &area, int target);
/** The current item of \a target's selection (SelectedObject or SelectedEnemy). */
int &CurrentItem(ViewState &view, int target);
int CurrentItem(const ViewState &view, int target);

/** The selected items of \a target: existing indices, ascending, the current item included. */
std::vector<int> SelectedItems(const OpenArea &area, const ViewState &view, int target);
/** SelectedItems of the current mode (EditTarget). */
std::vector<int> SelectedItems(const OpenArea &area, const ViewState &view);
bool IsSelected(const OpenArea &area, const ViewState &view, int target, int index);

/** Makes \a index (0: none) the only selected item of \a target. */
void SelectOnly(ViewState &view, int target, int index);
/** Selects \a items of \a target, with \a current (one of them, or 0) as the current item. */
void SelectItems(ViewState &view, int target, const std::vector<int> &items, int current);
/** Ctrl+click: adds \a index to \a target's selection (it becomes current) or takes it out. */
void ToggleItem(OpenArea &area, ViewState &view, int target, int index);

/**
 * Cells (column, row of the area) an item covers, by the box rules of the mouse and the
 * renderer: objects by ObjectBox (door pointers one tile, negative sizes reaching back), enemies
 * by their type's size.
 */
QRect ItemCells(const OpenArea &area, const ViewState &view, const PropertyTables &tables,
                int target, int index);
/** The cell rectangles of every selected object and enemy (objects first). */
QList<QRect> SelectionCells(const OpenArea &area, const ViewState &view,
                            const PropertyTables &tables);
/** Items of \a target whose cells meet the cell rectangle \a band, ascending. */
std::vector<int> ItemsInCells(const OpenArea &area, const ViewState &view,
                              const PropertyTables &tables, int target, QRect band);

/**
 * Follows the selection through a change of the lists' order that keeps the items themselves
 * (the sort of a save or a refresh): each selected item of \a before is found again in \a after
 * by its values, the n-th of equal items as the n-th. A special object may have changed its row
 * (the save moves it to the end of its page); items not found drop out.
 */
void FollowSelection(const AreaDocument &before, const AreaDocument &after, ViewState &view);

}  // namespace reshaper
