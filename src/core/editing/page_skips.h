#pragma once

#include "core/area/document.h"

#include <QString>

#include <vector>

namespace reshaper {

/**
 * Gives every object the page-skip special objects it needs to be reached: the level data steps
 * at most 14 rows from one object to the next, so an object further on needs a "skip two pages"
 * (kind 3) for every two pages and a "skip one page" (kind 2) for an odd one in between. The
 * skips sit at the end of the far object's layer, on the pages they take effect on, so that the
 * encoder's order puts them right before it. Each skip is charged its byte of the level data.
 *
 * \a selectedObject, and the rest of the selection in \a selectedObjects when given, follow
 * the objects they point at. Returns how many skips were added.
 */
int AddPageSkips(AreaDocument &doc, int &selectedObject,
                 std::vector<int> *selectedObjects = nullptr);

/** "1 page skip added", "2 page skips added"; empty for none. */
QString PageSkipNote(int added);

}  // namespace reshaper
