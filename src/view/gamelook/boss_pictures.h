#pragma once

#include "core/gamemap/game_graphics.h"
#include "view/gamelook/game_pictures.h"

#include <QList>

namespace reshaper {

/**
 * The picture of a boss or machine that the game puts together from several pictures of the
 * second tile list instead of its own entry: the three-headed boss, the crab boss, the fire boss,
 * the final boss, the whale spout, the mask gates and the mask-gate boss. Returns false, leaving
 * \a pieces alone, for every other type. The sprites take the palette of the type's attribute.
 */
bool ComposeBossSprites(const GraphicsTables &t, int type, QList<SpritePiece> &pieces);

}  // namespace reshaper
