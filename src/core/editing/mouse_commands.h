#pragma once

#include "core/area/open_area.h"
#include "core/editing/edit_commands.h"
#include "core/editing/view_state.h"

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <optional>
#include <vector>

namespace reshaper {

/** Tile (column, row) of the area under pixel \a pixel of the level view. */
QPoint TileAtPixel(const ViewState &view, QPointF pixel);

/** First enemy (1-based) whose box holds \a tile, or 0. */
int EnemyAt(const OpenArea &area, const PropertyTables &tables, QPoint tile);

/** Last object (1-based) whose box holds \a tile, or 0. Door pointers count as one tile. */
int ObjectAt(const OpenArea &area, const ViewState &view, const PropertyTables &tables,
             QPoint tile);

/** What a held left button does: drags a group of items, or spans a rubber band. */
struct MouseDrag {
    enum class Kind { None, Items, Band };
    Kind Of = Kind::None;
    /** Objects (0) or enemies (1). */
    int Target = 0;
    /** Tile distance between the grab point and the grabbed item's position. */
    QPoint Offset;
    /** The grabbed item; the others keep their distance to it. */
    int Grabbed = 0;
    std::vector<int> Items;
    /** Where the items were at the press. */
    std::vector<QPoint> Origins;
    /** The band's first and latest cell. */
    QPoint BandStart;
    QPoint BandEnd;
    /** Ctrl was held at the press: the band adds to the selection instead of replacing it. */
    bool Adds = false;

    /** The band's cells while one is spanned. */
    std::optional<QRect> Band() const;
};

/**
 * A press of the left button on the level view. On an item (enemies first): with Ctrl it is added
 * to or taken out of its mode's selection; without, a selected item keeps the group and becomes
 * the current item, an unselected one becomes the only selected item, and the group is grabbed.
 * On empty space a rubber band starts; the selection changes when it ends. The mode follows the
 * item pressed. Always asks for a redraw.
 */
CommandResult PressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                          QPointF pixel, Qt::KeyboardModifiers modifiers, MouseDrag &drag);

/**
 * Mouse movement over the level view: with the left button alone held the grabbed group follows
 * the mouse, keeping its shape and the grab offset (special objects move by whole pages), or the
 * band follows it. Always asks for a redraw.
 */
CommandResult MoveOverView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                           QPointF pixel, Qt::MouseButtons buttons, MouseDrag &drag);

/**
 * The left button let go: a band selects the items of the current mode it touches (added to the
 * selection when Ctrl was held at its start; when it touches only items of the other mode, that
 * mode becomes current). A band that touches nothing, without Ctrl, leaves nothing selected.
 */
CommandResult ReleaseOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                            MouseDrag &drag);

/**
 * A press of the right button: an item that is not selected becomes the only selected item (a
 * selected one keeps its group); the mode follows it. Empty space changes nothing.
 */
CommandResult ContextPressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                                 QPointF pixel);

/** PressOnView without modifiers; \a dragOffset is the grab offset (kept on empty space). */
CommandResult PressOnView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                          QPointF pixel, QPoint &dragOffset);

/** MoveOverView of the current selection, grabbed \a dragOffset from the current item. */
CommandResult MoveOverView(OpenArea &area, ViewState &view, const PropertyTables &tables,
                           QPointF pixel, Qt::MouseButtons buttons, QPoint dragOffset);

}  // namespace reshaper
