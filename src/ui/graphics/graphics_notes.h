#pragma once

#include "core/gamemap/game_graphics.h"
#include "core/graphics/graphics_uses.h"

#include <QString>

namespace reshaper {

/*
 * The Graphics window's texts about where graphics are used.
 */

/** "Top left" .. "Bottom right": corner 0..3 of a block. */
QString CornerName(int corner);

/**
 * "Unit 20 is drawn in the background of worlds 1 and 2. Shared: a change shows in all 2
 * worlds.": who draws with \a unit, by the image's per-world bytes.
 */
QString ChrUnitUsersText(const GraphicsTables &tables, int unit);

/** "Area 12 (level 1, area 2): 3 cells (4, 5) (6, 5) (7, 5)": one line of "used in". */
QString BlockUseText(const BlockUse &use);

}  // namespace reshaper
