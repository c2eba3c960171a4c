#pragma once

#include "core/editing/add_delete.h"

#include <QPoint>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace reshaper {

class ActionContext;

/**
 * What the palette has picked, if anything: "Add object here" adds that object; "Add enemy
 * here" adds the picked enemy, or asks for a type when no enemy is picked.
 */
using PalettePick = std::function<std::optional<PaletteChoice>()>;

/**
 * The level view's menu for a right click on \a cell (column, row of the area): add the
 * palette's object or an enemy there, delete, copy, cut, paste there, and the selection's type
 * (by name and hex code). Every entry acts through \a context and the one undoable path. Owned
 * by \a parent; the caller shows it.
 */
QMenu *MakeViewContextMenu(ActionContext &context, QPoint cell, const PalettePick &pick,
                           QWidget *parent);

}  // namespace reshaper
