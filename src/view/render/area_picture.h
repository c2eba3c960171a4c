#pragma once

#include "core/area/ground.h"
#include "core/area/open_area.h"
#include "core/editing/view_state.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <vector>

namespace reshaper {

/** Pages of the area picture: 16 of 16 columns sideways, 18 of 15 rows downwards (256 rows). */
inline constexpr int kHorizontalPages = 16;
inline constexpr int kVerticalPages = 18;

/**
 * The whole area as one picture, all its pages side by side (or one under the other), without
 * the selection: what the level view of a large window shows a part of. Each page is exactly
 * the level view's screen (its top-left 16 x 15 cells) drawn at that page's first cell, and a
 * page is drawn again only when something it shows changed.
 */
struct AreaPicture {
    /** Format_RGB32, 16 pixels a cell; null until the first update. */
    QImage Image;
    bool Vertical = false;
    /** What every page was drawn from (the options, the look, the world, ...). */
    std::vector<int> CommonKey;
    /** What each page was drawn from besides: the objects, enemies and map cells it shows. */
    std::vector<std::vector<int>> PageKeys;
    /** The pages the last update drew again, in order. */
    QList<int> LastRedrawnPages;
    /** The renderer's own state between pages (the game map is built once per document). */
    LevelView PageView;
};

/** Number of pages of the picture of an area. */
int AreaPages(bool vertical);
/** The area's size in cells: columns by rows. */
QSize AreaCells(bool vertical);
/** The first cell (column, row) of page \a page. */
QPoint PageOrigin(bool vertical, int page);

/**
 * Brings the picture up to date with \a area in \a view: pages whose content changed are drawn
 * again
 * (all of them after a change of area, options, world, colours or direction). The selection and
 * the scroll position of \a view do not matter. With \a cells (area cells) only the pages that
 * hold one of them are brought up to date, the others keep what they showed until a later call
 * asks for them. Returns true when any page was drawn.
 */
bool UpdateAreaPicture(const OpenArea &area, const ViewState &view, AreaPicture &picture,
                       const SheetSet &sheets, const ViewTables &tables, const QRect &cells = {});

}  // namespace reshaper
