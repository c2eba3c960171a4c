#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QRect>

namespace reshaper {

struct SheetSet;

/**
 * The box of enemy \a index's picture as the game look draws it, in the level view's pixels
 * (scroll applied): its sprites' bounding box, placed from the enemy's cell, or the enemy's cell
 * when the game draws no picture for it. A null rectangle when the area is drawn with the editor
 * artwork (whose frames follow the editor's enemy sizes) or there is no such enemy.
 */
QRect EnemyPictureBox(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                      int index);

/**
 * The same box in the area's own pixels, whatever the view's scroll: cell (x, y) of the area
 * has its top-left pixel at (16 x, 16 y). For views that scroll by themselves.
 */
QRect EnemyPictureAreaBox(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                          int index);

}  // namespace reshaper
