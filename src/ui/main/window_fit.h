#pragma once

#include <QSize>

namespace reshaper {

/**
 * The size of the scroll area around the level view that lets the window fit into \a room: the
 * whole view when it fits, else as much as fits (never less than the view at 1x), plus the
 * scroll bar (\a scrollBarExtent) that a cut along the other side brings. \a window is the
 * window's size with the whole view shown.
 */
QSize FittedViewArea(QSize view, QSize window, QSize room, int scrollBarExtent);

}  // namespace reshaper
