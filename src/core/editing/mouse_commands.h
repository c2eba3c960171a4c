#pragma once

#include "core/editing/edit_commands.h"
#include "core/editing/editor_state.h"

#include <QPoint>
#include <QPointF>

namespace reshaper {

/** Tile (column, row) of the area under pixel \a pixel of the level view. */
QPoint TileAtPixel(const EditorState &state, QPointF pixel);

/** First enemy (1-based) whose box holds \a tile, or 0. */
int EnemyAt(const EditorState &state, const PropertyTables &tables, QPoint tile);

/** Last object (1-based) whose box holds \a tile, or 0. Door pointers count as one tile. */
int ObjectAt(const EditorState &state, const PropertyTables &tables, QPoint tile);

/**
 * A press of any button on the level view: selects the enemy or object under it (enemies first)
 * and remembers in \a dragOffset where the item was grabbed. A press on empty space keeps the
 * selection and the offset. Always asks for a redraw.
 */
CommandResult PressOnView(EditorState &state, const PropertyTables &tables, QPointF pixel,
                          QPoint &dragOffset);

/**
 * Mouse movement over the level view: with the left button alone held the selected item follows
 * the mouse, keeping the grab offset. Always asks for a redraw.
 */
CommandResult MoveOverView(EditorState &state, const PropertyTables &tables, QPointF pixel,
                           Qt::MouseButtons buttons, QPoint dragOffset);

}  // namespace reshaper
