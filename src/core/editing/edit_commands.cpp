/*
 * Turns keyboard commands into scrolling, selection steps, keypad moves and value changes on an
 * open area, and keeps the view and the enemy pages consistent afterwards. RunViewCommand maps
 * each command to a keypad direction and handles scrolling along the page axis first. It then acts
 * on the selected object or enemy group according to the edit target, and reports in its
 * CommandResult whether to redraw and which edit was made, with an index or a count for EditName.
 * Moves and selection changes end in KeepObjectInView or KeepEnemyInView, which recentre the view.
 * The enemy path then calls FitEnemyToPages, which opens pages from the free enemy bytes or pulls
 * an enemy back.
 */
#include "core/editing/edit_commands.h"

#include "core/area/property_tables.h"
#include "core/editing/selection.h"

#include <algorithm>

namespace reshaper {

namespace {

/** Widest scroll positions the arrow keys reach (one screen before the end of the area). */
constexpr int kMaxKeyScrollX = 240;
constexpr int kMaxKeyScrollY = 241;
/** Largest ScrollX that still shows a whole screen of the 256 ground columns. */
constexpr int kMaxGroundScrollX = 240;
constexpr int kRecentreMargin = 8;

/** The directions of the move commands. */
enum class Pad { None, Digit2, Digit4, Digit6, Digit8, Multiply, Plus, Minus, Divide };

// Commands that are neither moves nor operators map to None. The enemy branch below acts only when
// the pad is not None.
Pad PadOf(ViewCommand command)
{
    switch (command) {
    case ViewCommand::MoveDown: return Pad::Digit2;
    case ViewCommand::MoveLeft: return Pad::Digit4;
    case ViewCommand::MoveRight: return Pad::Digit6;
    case ViewCommand::MoveUp: return Pad::Digit8;
    case ViewCommand::NextTypeRow: return Pad::Multiply;
    case ViewCommand::NextType: return Pad::Plus;
    case ViewCommand::PreviousType: return Pad::Minus;
    case ViewCommand::PreviousTypeRow: return Pad::Divide;
    default: return Pad::None;
    }
}

// The selection counts as valid only when it is within 1..count, because entries start at index 1.
bool HasSelectedObject(const OpenArea &area, const ViewState &view)
{
    return view.SelectedObject >= 1 && view.SelectedObject <= area.Document.ObjectCount();
}

bool HasSelectedEnemy(const OpenArea &area, const ViewState &view)
{
    return view.SelectedEnemy >= 1 && view.SelectedEnemy <= area.Document.EnemyCount();
}

// At least 1, so the view arithmetic below never works with an empty or negative view.
int VisibleColumns(const ViewState &view)
{
    return std::max(1, view.VisibleColumns);
}
int VisibleRows(const ViewState &view)
{
    return std::max(1, view.VisibleRows);
}

/** The cell brought into view lands in the middle: 8 cells in from the edge of one screen. */
int RecentreMargin(int visible)
{
    // For a view of any other size the margin is half of it. For example, 20 visible columns give
    // a margin of 10.
    return visible == kScreenColumns || visible == kScreenRows ? kRecentreMargin : visible / 2;
}

/** Recentres the view on (x, y) when that tile lies outside it; never scrolls below 0. */
void Recentre(OpenArea &area, ViewState &view, int x, int y)
{
    // Scrolls an axis only when the tile lies outside it. With ScrollX 0, 20 visible columns and x
    // 30, ScrollX becomes 30 - 10 = 20.
    const int columns = VisibleColumns(view), rows = VisibleRows(view);
    if (x < view.ScrollX || x > view.ScrollX + columns - 1)
        view.ScrollX = x - RecentreMargin(columns);
    if (y < view.ScrollY || y > view.ScrollY + rows - 1)
        view.ScrollY = y - RecentreMargin(rows);
    view.ScrollX = std::max(0, view.ScrollX);
    view.ScrollY = std::max(0, view.ScrollY);
}

/** The movement table of keypad 2, 4, 6 and 8 for the selected object. */
void MoveObject(AreaObject &o, bool vertical, Pad pad)
{
    const bool down = pad == Pad::Digit2, left = pad == Pad::Digit4;
    const bool right = pad == Pad::Digit6, up = pad == Pad::Digit8;
    // In a vertical area, rows run 0..255 and ordinary columns 0..15. Special objects move only up
    // and down here. The else-if chain applies at most one step per key.
    if (vertical) {
        if (down && o.Y < 255)
            ++o.Y;
        else if (up && o.Y > 0)
            --o.Y;
        else if (!o.IsSpecial && left && o.X > 0)
            --o.X;
        else if (!o.IsSpecial && right && o.X < 15)
            ++o.X;
        return;
    }
    // In a horizontal area, ordinary objects keep rows 0..14 and columns 0..255.
    if (!o.IsSpecial) {
        if (down && o.Y < 14)
            ++o.Y;
        else if (left && o.X > 0)
            --o.X;
        else if (right && o.X < 255)
            ++o.X;
        else if (up && o.Y > 0)
            --o.Y;
        return;
    }
    // Special objects move by whole pages; kinds 0 and 1 (no row of their own) swap kind instead.
    if (left && o.X >= 16)
        o.X -= 16;
    else if (right && o.X < 240)
        o.X += 16;
    else if ((down || up) && o.SpecialKind() <= 1)
        o.X ^= 1;
    else if (down && o.Y < 14)
        ++o.Y;
    else if (up && o.Y > 0)
        --o.Y;
}

/**
 * The byte the keypad operators change: the type, or a special object's parameter byte (the
 * second one while \a secondParameter).
 */
int &OperatorByte(AreaObject &o, bool secondParameter)
{
    // An ordinary object's operator changes its type. A special object's operator changes one of
    // its parameters instead.
    if (!o.IsSpecial)
        return o.Type;
    return secondParameter ? o.Param2 : o.Param1;
}

// Plus and minus step by 1; multiply and divide step by 16. Any other pad gives 0, which
// IsOperator treats as no operator.
int OperatorDelta(Pad pad)
{
    switch (pad) {
    case Pad::Multiply: return 16;
    case Pad::Plus: return 1;
    case Pad::Minus: return -1;
    case Pad::Divide: return -16;
    default: return 0;
    }
}

bool IsOperator(Pad pad)
{
    return OperatorDelta(pad) != 0;
}

/** * and / change the value by a row of the code lists and bring the item back into view. */
bool OperatorKeepsInView(Pad pad)
{
    return pad == Pad::Multiply || pad == Pad::Divide;
}

bool IsMovePad(Pad pad)
{
    return pad == Pad::Digit2 || pad == Pad::Digit4 || pad == Pad::Digit6 || pad == Pad::Digit8;
}

/** One keypad step of an enemy; false when it can't go that way. */
bool MoveEnemy(AreaEnemy &e, bool vertical, Pad pad)
{
    // Only leftward and upward steps stop at 0, and downward stops at row 14 or 255. Rightward has
    // no bound here. FitEnemyToPages, run after the move, deals with a coordinate past the last
    // page.
    if (pad == Pad::Digit4 && e.X > 0)
        --e.X;
    else if (pad == Pad::Digit8 && e.Y > 0)
        --e.Y;
    else if (pad == Pad::Digit2 && e.Y < (vertical ? 255 : 14))
        ++e.Y;
    else if (pad == Pad::Digit6)
        ++e.X;
    else
        return false;
    return true;
}

/**
 * Moves every object of \a group one keypad step; a group keeps its shape, so when one of them
 * can't move none does.
 */
void MoveObjects(AreaDocument &doc, const std::vector<int> &group, bool vertical, Pad pad)
{
    std::vector<AreaObject> moved;
    for (int index : group) {
        AreaObject o = doc.Objects[std::size_t(index)];
        MoveObject(o, vertical, pad);
        // In a group, an object the step leaves unchanged cancels the whole move before anything
        // is written. A single object is written back either way.
        if (group.size() > 1 && o == doc.Objects[std::size_t(index)])
            return;
        moved.push_back(o);
    }
    for (std::size_t n = 0; n < group.size(); ++n)
        doc.Objects[std::size_t(group[n])] = moved[n];
}

/**
 * As MoveObjects for enemies, which then open the pages they reach (all but \a current, which
 * KeepEnemyInView brings into view first).
 */
bool MoveEnemies(AreaDocument &doc, const std::vector<int> &group, int current, bool vertical,
                 Pad pad)
{
    std::vector<AreaEnemy> moved;
    for (int index : group) {
        AreaEnemy e = doc.Enemies[std::size_t(index)];
        // The first enemy that cannot step cancels the whole group, and nothing is written.
        if (!MoveEnemy(e, vertical, pad))
            return false;
        moved.push_back(e);
    }
    for (std::size_t n = 0; n < group.size(); ++n) {
        doc.Enemies[std::size_t(group[n])] = moved[n];
        // The current enemy is fitted later by KeepEnemyInView, after the view has been recentred
        // on it.
        if (group[n] != current)
            FitEnemyToPages(doc, group[n]);
    }
    return true;
}

}  // namespace

namespace {

/** "Paste 1 object", "Paste 3 objects". */
QString Counted(const QString &verb, int count, const QString &one, const QString &many)
{
    // The count is followed by the singular or plural noun, as in "Paste 1 object" or "Paste 3
    // objects".
    return QStringLiteral("%1 %2 %3").arg(verb).arg(count).arg(count == 1 ? one : many);
}

}  // namespace

// The index is the item's number for single edits and the item count for group edits.
QString EditName(EditKind kind, int index)
{
    switch (kind) {
    case EditKind::MoveObject: return QStringLiteral("Move object %1").arg(index);
    case EditKind::ChangeObjectType: return QStringLiteral("Change type of object %1").arg(index);
    case EditKind::ChangeObjectParameter:
        return QStringLiteral("Change parameter of object %1").arg(index);
    case EditKind::MoveEnemy: return QStringLiteral("Move enemy %1").arg(index);
    case EditKind::ChangeEnemyType: return QStringLiteral("Change type of enemy %1").arg(index);
    case EditKind::AddObject: return QStringLiteral("Add object %1").arg(index);
    case EditKind::AddEnemy: return QStringLiteral("Add enemy %1").arg(index);
    case EditKind::DeleteObject: return QStringLiteral("Delete object %1").arg(index);
    case EditKind::DeleteEnemy: return QStringLiteral("Delete enemy %1").arg(index);
    case EditKind::DeleteAll: return QStringLiteral("Delete all objects and enemies");
    case EditKind::MoveObjects:
        return Counted(QStringLiteral("Move"), index, QStringLiteral("object"),
                       QStringLiteral("objects"));
    case EditKind::MoveEnemies:
        return Counted(QStringLiteral("Move"), index, QStringLiteral("enemy"),
                       QStringLiteral("enemies"));
    case EditKind::DeleteObjects:
        return Counted(QStringLiteral("Delete"), index, QStringLiteral("object"),
                       QStringLiteral("objects"));
    case EditKind::DeleteEnemies:
        return Counted(QStringLiteral("Delete"), index, QStringLiteral("enemy"),
                       QStringLiteral("enemies"));
    case EditKind::PasteObjects:
        return Counted(QStringLiteral("Paste"), index, QStringLiteral("object"),
                       QStringLiteral("objects"));
    case EditKind::PasteEnemies:
        return Counted(QStringLiteral("Paste"), index, QStringLiteral("enemy"),
                       QStringLiteral("enemies"));
    case EditKind::ChangeObjectTypes: return QStringLiteral("Change type of %1 objects").arg(index);
    case EditKind::ChangeEnemyTypes: return QStringLiteral("Change type of %1 enemies").arg(index);
    case EditKind::CutObjects:
        return Counted(QStringLiteral("Cut"), index, QStringLiteral("object"),
                       QStringLiteral("objects"));
    case EditKind::CutEnemies:
        return Counted(QStringLiteral("Cut"), index, QStringLiteral("enemy"),
                       QStringLiteral("enemies"));
    case EditKind::None: break;
    }
    // EditKind::None, and any value the switch does not name, fall back to a generic name.
    return QStringLiteral("Edit area");
}

void ClampViewForRedraw(const OpenArea &area, ViewState &view)
{
    ViewState &v = view;
    // Across the area the view scrolls only when it shows less than one screen's width.
    if (area.Document.IsVertical) {
        v.ScrollX = std::min(v.ScrollX, std::max(0, kScreenColumns - VisibleColumns(view)));
    } else {
        v.ScrollY = std::min(v.ScrollY, std::max(0, kScreenRows - VisibleRows(view)));
    }
    // Ground views 1 and 2 keep ScrollX within 0..240 so a whole screen of the ground columns
    // stays visible.
    if (v.Options.GroundView == 1 || v.Options.GroundView == 2) {
        v.ScrollY = std::max(0, v.ScrollY);
        v.ScrollX = std::clamp(v.ScrollX, 0, kMaxGroundScrollX);
    }
    // A negative selection becomes 0, meaning nothing selected.
    if (v.SelectedObject < 0)
        v.SelectedObject = 0;
}

CommandResult RunViewCommand(OpenArea &area, ViewState &view, const PropertyTables &tables,
                             ViewCommand command, bool secondParameter)
{
    CommandResult r;
    // Every command counts as handled, even one that changes nothing.
    r.Handled = true;
    AreaDocument &doc = area.Document;
    const bool vertical = doc.IsVertical != 0;
    const Pad pad = PadOf(command);
    // Bound to the page axis, so the scroll cases below move ScrollY in vertical areas and ScrollX
    // otherwise.
    int &scroll = vertical ? view.ScrollY : view.ScrollX;
    const int maxScroll = vertical ? kMaxKeyScrollY : kMaxKeyScrollX;
    const bool screen =
        command == ViewCommand::ScrollBackScreen || command == ViewCommand::ScrollForwardScreen;
    // A screen command moves a whole screen along the page axis; other scrolls move one cell.
    const int step = screen ? (vertical ? kScreenRows : kScreenColumns) : 1;

    switch (command) {
    // Toggles between objects (0) and enemies (1) without redrawing.
    case ViewCommand::SwitchTarget: view.EditTarget = view.EditTarget == 0 ? 1 : 0; return r;
    case ViewCommand::ScrollBack:
    case ViewCommand::ScrollBackScreen:
        // Scrolling back stops at 0, and forward stops at the axis maximum. A redraw is asked for
        // only when the scroll actually changed.
        if (scroll > 0) {
            scroll = std::max(0, scroll - step);
            r.Redraw = true;
        }
        return r;
    case ViewCommand::ScrollForward:
    case ViewCommand::ScrollForwardScreen:
        if (scroll < maxScroll) {
            scroll = std::min(maxScroll, scroll + step);
            r.Redraw = true;
        }
        return r;
    default: break;
    }

    const bool previous = command == ViewCommand::SelectPrevious;
    const bool next = command == ViewCommand::SelectNext;
    // Object commands need a valid selection. Selection steps, moves and operators each check
    // their own command, so only the matching one runs.
    if (view.EditTarget == 0 && HasSelectedObject(area, view)) {
        // Selecting changes no object: the pointer of a selected door stays where it is.
        if (previous && view.SelectedObject >= 2) {
            SelectOnly(view, kObjectTarget, view.SelectedObject - 1);
            KeepObjectInView(area, view, tables, false);
            r.Redraw = true;
        }
        // Next has no upper check here: KeepObjectInView clamps the index. With 5 objects, moving
        // past 5 stays on 5.
        if (next) {
            SelectOnly(view, kObjectTarget, view.SelectedObject + 1);
            KeepObjectInView(area, view, tables, false);
            r.Redraw = true;
        }
        if (IsMovePad(pad)) {
            const std::vector<int> group = SelectedItems(area, view, kObjectTarget);
            r.Edit = group.size() > 1 ? EditKind::MoveObjects : EditKind::MoveObject;
            // A group reports its size; a single object reports its index.
            r.EditIndex = group.size() > 1 ? int(group.size()) : view.SelectedObject;
            MoveObjects(doc, group, vertical, pad);
            KeepObjectInView(area, view, tables);
            r.Redraw = true;
        }
        if (IsOperator(pad)) {
            const AreaObject &o = doc.Objects[std::size_t(view.SelectedObject)];
            r.Edit = o.IsSpecial ? EditKind::ChangeObjectParameter : EditKind::ChangeObjectType;
            r.EditIndex = view.SelectedObject;
            int &value =
                OperatorByte(doc.Objects[std::size_t(view.SelectedObject)], secondParameter);
            // Wraps within 0..255. For example, 255 plus 1 gives 0, and 0 minus 16 gives 240.
            value = (value + OperatorDelta(pad) + 256) & 255;
            if (OperatorKeepsInView(pad))
                KeepObjectInView(area, view, tables);
            r.Redraw = true;
        }
    }

    if (view.EditTarget == 1 && doc.EnemyCount() > 0) {
        // Previous may step to 0; KeepEnemyInView then clamps it back to 1.
        if (previous && view.SelectedEnemy > 0) {
            SelectOnly(view, kEnemyTarget, view.SelectedEnemy - 1);
            KeepEnemyInView(area, view);
            r.Redraw = true;
        }
        if (next) {
            SelectOnly(view, kEnemyTarget, view.SelectedEnemy + 1);
            KeepEnemyInView(area, view);
            r.Redraw = true;
        }
    }
    if (view.EditTarget == 1 && HasSelectedEnemy(area, view) && pad != Pad::None) {
        AreaEnemy &e = doc.Enemies[std::size_t(view.SelectedEnemy)];
        const std::vector<int> group = SelectedItems(area, view, kEnemyTarget);
        // Operators change only the current enemy's type, so they are never group edits.
        const bool many = group.size() > 1 && !IsOperator(pad);
        r.Edit = IsOperator(pad) ? EditKind::ChangeEnemyType
                                 : (many ? EditKind::MoveEnemies : EditKind::MoveEnemy);
        r.EditIndex = many ? int(group.size()) : view.SelectedEnemy;
        bool moved = IsMovePad(pad) && MoveEnemies(doc, group, view.SelectedEnemy, vertical, pad);
        if (IsOperator(pad)) {
            e.Type = (e.Type + OperatorDelta(pad) + 256) & 255;
            // After a type change, only multiply and divide bring the enemy back into view.
            moved = OperatorKeepsInView(pad);
            r.Redraw = true;
        }
        if (moved) {
            KeepEnemyInView(area, view);
            r.Redraw = true;
        }
    }
    return r;
}

// With no objects nothing happens. Otherwise the selection is clamped into 1..count before it is
// used.
void KeepObjectInView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                      bool followPointer)
{
    const int count = area.Document.ObjectCount();
    if (count == 0)
        return;
    view.SelectedObject = std::clamp(view.SelectedObject, 1, count);
    const AreaObject &o = area.Document.Objects[std::size_t(view.SelectedObject)];
    Recentre(area, view, o.X, o.Y);
    if (followPointer)
        FollowPointer(area, view, tables);
}

void FollowObjectEdge(OpenArea &area, ViewState &view, const PropertyTables &tables)
{
    const int count = area.Document.ObjectCount();
    if (count == 0)
        return;
    view.SelectedObject = std::clamp(view.SelectedObject, 1, count);
    const AreaObject &o = area.Document.Objects[std::size_t(view.SelectedObject)];
    // Scrolls only far enough to put the object at the nearest edge, instead of recentring. With
    // 16 columns, ScrollX 0 and X 20, ScrollX becomes 5.
    const int columns = VisibleColumns(view), rows = VisibleRows(view);
    if (o.X < view.ScrollX)
        view.ScrollX = o.X;
    else if (o.X > view.ScrollX + columns - 1)
        view.ScrollX = o.X - (columns - 1);
    if (o.Y < view.ScrollY)
        view.ScrollY = o.Y;
    else if (o.Y > view.ScrollY + rows - 1)
        view.ScrollY = o.Y - (rows - 1);
    view.ScrollX = std::max(0, view.ScrollX);
    view.ScrollY = std::max(0, view.ScrollY);
    FollowPointer(area, view, tables);
}

void FollowPointer(OpenArea &area, ViewState &view, const PropertyTables &tables)
{
    const int j = view.SelectedObject;
    // The selection must be below the count so that the entry after it exists to act as the
    // pointer.
    if (!view.Options.PointersFollowDoors || j < 1 || j >= area.Document.ObjectCount())
        return;
    const AreaObject &door = area.Document.Objects[std::size_t(j)];
    AreaObject &pointer = area.Document.Objects[std::size_t(j) + 1];
    // Acts only when the door's type code takes a pointer and the next entry is not special.
    if (!tables.TakesPointer[std::size_t(TypeCode(door) % 256)] || pointer.IsSpecial)
        return;
    pointer.Y = door.Y;
    // The pointer gets the door's row and the door's page, and keeps its own column within the
    // page. For example, door X 37 and pointer X 18 give 32 + 2 = 34.
    pointer.X = (door.X / 16) * 16 + pointer.X % 16;
}

void KeepEnemyInView(OpenArea &area, ViewState &view)
{
    AreaDocument &doc = area.Document;
    // With no enemies the selection becomes 0, since there is nothing to clamp to.
    if (doc.EnemyCount() == 0) {
        view.SelectedEnemy = 0;
        return;
    }
    view.SelectedEnemy = std::clamp(view.SelectedEnemy, 1, doc.EnemyCount());
    const AreaEnemy &e = doc.Enemies[std::size_t(view.SelectedEnemy)];
    Recentre(area, view, e.X, e.Y);
    // Fits after recentring, so a pulled-back enemy may end up away from the cell the view was
    // centred on.
    FitEnemyToPages(doc, view.SelectedEnemy);
}

void FitEnemyToPages(AreaDocument &doc, int index)
{
    AreaEnemy &e = doc.Enemies[std::size_t(index)];
    int &coordinate = doc.IsVertical ? e.Y : e.X;
    // Each page past the last one costs one free byte. When the bytes run out, the enemy is pulled
    // back to the last page's final cell. For example, with LastEnemyPage 2 and no free bytes, X
    // 50 becomes 47.
    while (coordinate > doc.LastEnemyPage * 16 + 15) {
        if (doc.FreeEnemyBytes > 0) {
            ++doc.LastEnemyPage;
            --doc.FreeEnemyBytes;
        } else {
            coordinate = std::max(0, doc.LastEnemyPage * 16 + 15);
            break;
        }
    }
}

}  // namespace reshaper
