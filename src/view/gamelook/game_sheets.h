#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QImage>

namespace reshaper {

struct SheetSet;

/**
 * The 256 metatiles of the area's world in the area's palette set as the game look draws them
 * (the object sheet's layout), for pictures of the sheets in the window's look. Null when the
 * area is drawn with the editor artwork.
 */
QImage GameMetatileSheet(const SheetSet &sheets, const OpenArea &area, const ViewState &view);

}  // namespace reshaper
