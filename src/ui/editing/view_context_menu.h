#pragma once

#include <QPoint>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace reshaper {

class ActionContext;

/** What the palette has chosen, if anything: the right-click menu adds that. */
struct PaletteChoices {
    /** A normal object's type (0..255), or kSpecialTypeCode + kind for a special object. */
    std::function<std::optional<int>()> Object;
    /** An enemy's type (0..255); without one the menu asks. */
    std::function<std::optional<int>()> Enemy;
};

/**
 * The level view's menu for a right click on \a cell (column, row of the area): add the
 * palette's object or an enemy there, delete, copy, cut, paste there, and the selection's type
 * (by name and hex code). Every entry acts through \a context and the one undoable path. Owned
 * by \a parent; the caller shows it.
 */
QMenu *MakeViewContextMenu(ActionContext &context, QPoint cell, const PaletteChoices &choices,
                           QWidget *parent);

}  // namespace reshaper
