#include "ui/main/window_fit.h"

#include "view/render/level_view.h"

#include <algorithm>

namespace reshaper {

QSize FittedViewArea(QSize view, QSize window, QSize room, int scrollBarExtent)
{
    // However small the screen, the area shows one screen of the view at 1x: a window wider than
    // the screen is of more use than a view too small to edit in.
    const QSize smallest = view.boundedTo(QSize(kLevelViewSize, kLevelViewSize));
    // The widest and highest the area may be: the room less what the rest of the window takes.
    const int maxWidth = std::max(smallest.width(), room.width() - (window.width() - view.width()));
    const int maxHeight =
        std::max(smallest.height(), room.height() - (window.height() - view.height()));
    bool cutWidth = view.width() > maxWidth;
    bool cutHeight = view.height() > maxHeight;
    // A scroll bar along one side takes room across the other.
    if (cutWidth && !cutHeight && view.height() + scrollBarExtent > maxHeight)
        cutHeight = true;
    if (cutHeight && !cutWidth && view.width() + scrollBarExtent > maxWidth)
        cutWidth = true;
    const int width = cutWidth ? maxWidth : view.width() + (cutHeight ? scrollBarExtent : 0);
    const int height = cutHeight ? maxHeight : view.height() + (cutWidth ? scrollBarExtent : 0);
    return {width, height};
}

}  // namespace reshaper
