/*
 * Turns mouse presses, moves and releases on the level view into changes of selection and
 * position. A press finds the tile under the pointer and looks for an enemy first, then an object.
 * On empty space it starts a rubber band; on an item it selects or toggles it, or grabs the whole
 * selection. The MouseDrag filled by the press carries the state to the following moves and to the
 * release. A move either stretches the band or places each grabbed item at its saved origin plus
 * one common offset. A release turns the band into a selection. The overloads taking a drag offset
 * rebuild the drag state from the current selection on every move.
 */
#include "core/editing/mouse_commands.h"

#include "core/area/forms.h"
#include "core/area/property_tables.h"
#include "core/editing/selection.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace reshaper {

namespace {

// Rounds toward minus infinity for a positive divisor. For example, -5 with divisor 16 gives
// -((5+15)/16) = -1, so a pixel left of the view's edge lands in the tile before it, not in tile
// 0.
int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

/** Tiles an item covers along one axis: a negative size reaches back from the position. */
bool Covers(int position, int size, int tile)
{
    // With size -2 at position 4, tiles 2, 3 and 4 are covered. With size 3 at position 4, tiles
    // 4, 5 and 6 are covered.
    if (size < 0)
        return position + size <= tile && tile <= position;
    return position <= tile && tile < position + size;
}

}  // namespace

QPoint TileAtPixel(const ViewState &view, QPointF pixel)
{
    // The pixel is rounded to the nearest whole pixel before the floor division, then shifted by
    // the scroll to give an area tile.
    const int x = int(std::lround(pixel.x()));
    const int y = int(std::lround(pixel.y()));
    return {FloorDiv(x, kTileSize) + view.ScrollX, FloorDiv(y, kTileSize) + view.ScrollY};
}

int EnemyAt(const OpenArea &area, const PropertyTables &tables, QPoint tile)
{
    const AreaDocument &doc = area.Document;
    // Enemies are numbered from 1, and the first one in stored order whose box covers the tile
    // wins. Masking the type with 255 keeps it inside the size tables.
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        const std::size_t type = std::size_t(e.Type & 255);
        if (Covers(e.X, tables.EnemyWidth[type], tile.x()) &&
            Covers(e.Y, tables.EnemyHeight[type], tile.y()))
            return i;
    }
    return 0;
}

int ObjectAt(const OpenArea &area, const ViewState &view, const PropertyTables &tables, QPoint tile)
{
    const AreaDocument &doc = area.Document;
    int hit = 0;
    // Unlike EnemyAt, the loop does not stop at a hit. When boxes overlap, the object with the
    // highest index wins.
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        const AreaObject &o = doc.Objects[std::size_t(i)];
        // The box depends on ShowPointersAsObjects, so a door pointer can be hit only while it is
        // shown as an object.
        const ObjectBoxSize box = ObjectBox(tables, doc, i, view.Options.ShowPointersAsObjects);
        if (Covers(o.X, box.Width, tile.x()) && Covers(o.Y, box.Height, tile.y()))
            hit = i;
    }
    return hit;
}

std::optional<QRect> MouseDrag::Band() const
{
    if (Of != Kind::Band)
        return std::nullopt;
    // The corners are put in order, so a band dragged from (5,2) back to (3,4) becomes the
    // rectangle from (3,2) to (5,4).
    return QRect(
        QPoint(std::min(BandStart.x(), BandEnd.x()), std::min(BandStart.y(), BandEnd.y())),
        QPoint(std::max(BandStart.x(), BandEnd.x()), std::max(BandStart.y(), BandEnd.y())));
}

namespace {

QPoint PositionOf(const OpenArea &area, int target, int index)
{
    // Any target other than kObjectTarget is read as an enemy index.
    if (target == kObjectTarget) {
        const AreaObject &o = area.Document.Objects[std::size_t(index)];
        return {o.X, o.Y};
    }
    const AreaEnemy &e = area.Document.Enemies[std::size_t(index)];
    return {e.X, e.Y};
}

/** Grabs the selected items of \a target, \a grabbed among them, at \a offset from it. */
void GrabSelection(const OpenArea &area, const ViewState &view, int target, int grabbed,
                   QPoint offset, MouseDrag &drag)
{
    // Origins is filled in the same order as Items. Each move then places every item from where it
    // was at the grab, so moves never add up.
    drag = MouseDrag();
    drag.Of = MouseDrag::Kind::Items;
    drag.Target = target;
    drag.Grabbed = grabbed;
    drag.Offset = offset;
    drag.Items = SelectedItems(area, view, target);
    for (int index : drag.Items)
        drag.Origins.push_back(PositionOf(area, target, index));
}

/** Item under \a tile, enemies first: (target, index), index 0 when there is none. */
std::pair<int, int> ItemAt(const OpenArea &area, const ViewState &view,
                           const PropertyTables &tables, QPoint tile)
{
    // An enemy over an object is hit first, so the object beneath it cannot be clicked.
    if (const int enemy = EnemyAt(area, tables, tile))
        return {kEnemyTarget, enemy};
    return {kObjectTarget, ObjectAt(area, view, tables, tile)};
}

void MoveObjectTo(AreaObject &o, QPoint to, bool vertical)
{
    if (!o.IsSpecial) {
        o.X = to.x();
        o.Y = to.y();
    } else if (!vertical) {
        // A special object keeps its kind: it moves by whole pages.
        o.X = (to.x() / 16) * 16 + o.SpecialKind();
        o.Y = to.y();
    } else {
        // In a vertical area a special object changes only its row.
        o.Y = to.y();
    }
    // The mouse may point past the rows and columns the level data can hold: the object stays
    // on the grid, where it will be saved.
    ClampToGrid(o, vertical);
}

}  // namespace

CommandResult PressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                          QPointF pixel, Qt::KeyboardModifiers modifiers, MouseDrag &drag)
{
    // A press is always the view's own, and it is always redrawn.
    CommandResult r;
    r.Handled = true;
    r.Redraw = true;
    const QPoint tile = TileAtPixel(view, pixel);
    const auto [target, index] = ItemAt(area, view, tables, tile);
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Empty space starts a band for the current target; Ctrl makes the band add to the selection
    // on release.
    if (index == 0) {
        drag = MouseDrag();
        drag.Of = MouseDrag::Kind::Band;
        drag.Target = view.EditTarget;
        drag.BandStart = drag.BandEnd = tile;
        drag.Adds = ctrl;
        return r;
    }
    view.EditTarget = target;
    // Ctrl+click only toggles the item. The drag is cleared, so moving the mouse afterwards moves
    // nothing.
    if (ctrl) {
        ToggleItem(area, view, target, index);
        drag = MouseDrag();
        return r;
    }
    // Pressing on an item that is already selected keeps the whole group and makes that item
    // current, so the group can be dragged together.
    if (IsSelected(area, view, target, index))
        SelectItems(view, target, SelectedItems(area, view, target), index);
    else
        SelectOnly(view, target, index);
    // The offset keeps the grabbed item's relation to the pointer. An item at (10,4) pressed at
    // tile (12,5) gets offset (2,1).
    GrabSelection(area, view, target, index, tile - PositionOf(area, target, index), drag);
    return r;
}

CommandResult MoveOverView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                           QPointF pixel, Qt::MouseButtons buttons, MouseDrag &drag)
{
    CommandResult r;
    r.Handled = true;
    r.Redraw = true;
    // Moves count only while the left button alone is held; any other combination changes nothing.
    if (buttons != Qt::LeftButton)
        return r;
    const QPoint tile = TileAtPixel(view, pixel);
    if (drag.Of == MouseDrag::Kind::Band) {
        drag.BandEnd = tile;
        return r;
    }
    if (drag.Of != MouseDrag::Kind::Items)
        return r;
    const int count = ItemCount(area, drag.Target);
    QPoint grabbedOrigin;
    QPoint lowest(INT_MAX, INT_MAX);
    for (std::size_t n = 0; n < drag.Items.size(); ++n) {
        if (drag.Items[n] < 1 || drag.Items[n] > count)
            return r;  // the list changed under the drag
        if (drag.Items[n] == drag.Grabbed)
            grabbedOrigin = drag.Origins[n];
        lowest.setX(std::min(lowest.x(), drag.Origins[n].x()));
        lowest.setY(std::min(lowest.y(), drag.Origins[n].y()));
    }
    if (drag.Items.empty())
        return r;
    // The group keeps its shape: it stops where its first item reaches column or row 0.
    QPoint delta = tile - drag.Offset - grabbedOrigin;
    delta.setX(std::max(delta.x(), -lowest.x()));
    delta.setY(std::max(delta.y(), -lowest.y()));
    AreaDocument &doc = area.Document;
    const bool vertical = doc.IsVertical != 0;
    for (std::size_t n = 0; n < drag.Items.size(); ++n) {
        const QPoint to = drag.Origins[n] + delta;
        if (drag.Target == kEnemyTarget) {
            AreaEnemy &e = doc.Enemies[std::size_t(drag.Items[n])];
            e.X = to.x();
            e.Y = to.y();
            ClampToGrid(e, vertical);
            // Each enemy that is not current is fitted to the enemy pages here. The current one is
            // fitted by KeepEnemyInView below.
            if (drag.Items[n] != view.SelectedEnemy)  // KeepEnemyInView fits that one
                FitEnemyToPages(doc, drag.Items[n]);
        } else {
            MoveObjectTo(doc.Objects[std::size_t(drag.Items[n])], to, vertical);
        }
    }
    if (drag.Target == kEnemyTarget)
        KeepEnemyInView(area, view);
    else
        FollowObjectEdge(area, view, tables);
    return r;
}

CommandResult ReleaseOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                            MouseDrag &drag)
{
    CommandResult r;
    r.Handled = true;
    const std::optional<QRect> band = drag.Band();
    const bool adds = drag.Adds;
    // The drag is cleared before anything else, so a release always ends the drag, even one on
    // items; only a band changes the selection.
    drag = MouseDrag();
    if (!band)
        return r;
    r.Redraw = true;
    int target = view.EditTarget;
    std::vector<int> touched = ItemsInCells(area, view, tables, target, *band);
    // When the band touches nothing of the current target, the other target (1 - target) is used
    // if it has items in the band.
    const int other = 1 - target;
    if (touched.empty()) {
        std::vector<int> others = ItemsInCells(area, view, tables, other, *band);
        if (!others.empty()) {
            target = other;
            touched = std::move(others);
        }
    }
    std::vector<int> items = touched;
    int current = CurrentItem(view, target);
    if (adds) {
        const std::vector<int> before = SelectedItems(area, view, target);
        items.insert(items.end(), before.begin(), before.end());
        std::sort(items.begin(), items.end());
        items.erase(std::unique(items.begin(), items.end()), items.end());
        // Adding with a band that touched nothing leaves the selection as it was.
        if (touched.empty())
            return r;
    }
    // The current item is kept if it is still selected, else the first one is used. A plain band
    // over nothing clears the selection, with 0 as current.
    if (std::find(items.begin(), items.end(), current) == items.end())
        current = items.empty() ? 0 : items.front();
    view.EditTarget = target;
    SelectItems(view, target, items, current);
    return r;
}

CommandResult ContextPressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                                 QPointF pixel)
{
    // A right press selects like a left press but starts no drag; on empty space the selection
    // stays as it is.
    CommandResult r;
    r.Handled = true;
    r.Redraw = true;
    const auto [target, index] = ItemAt(area, view, tables, TileAtPixel(view, pixel));
    if (index == 0)
        return r;
    view.EditTarget = target;
    if (IsSelected(area, view, target, index))
        SelectItems(view, target, SelectedItems(area, view, target), index);
    else
        SelectOnly(view, target, index);
    return r;
}

CommandResult PressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                          QPointF pixel, QPoint &dragOffset)
{
    // This overload keeps the drag local and hands back only the offset, which is left unchanged
    // when no item was grabbed.
    MouseDrag drag;
    const CommandResult r = PressOnView(area, view, tables, pixel, Qt::NoModifier, drag);
    if (drag.Of == MouseDrag::Kind::Items)
        dragOffset = drag.Offset;
    return r;
}

CommandResult MoveOverView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                           QPointF pixel, Qt::MouseButtons buttons, QPoint dragOffset)
{
    const int target = view.EditTarget;
    const int current = CurrentItem(view, target);
    MouseDrag drag;
    // The drag is rebuilt from the items' current positions on each call, with the current item as
    // the grabbed one. It works only while that item exists.
    if (current >= 1 && current <= ItemCount(area, target))
        GrabSelection(area, view, target, current, dragOffset, drag);
    return MoveOverView(area, view, tables, pixel, buttons, drag);
}

}  // namespace reshaper
