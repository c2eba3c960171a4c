#pragma once

// Steps of RedrawLevelView for the game look; used by level_renderer.cpp only.

#include "view/gamelook/game_look.h"
#include "view/render/render_steps.h"

namespace reshaper {

/** The enemy type whose colours follow the column it stands in. */
inline constexpr int kColumnColouredEnemy = 0x1C;

/**
 * The game look to draw \a area in \a view with, or null when the editor's artwork draws it:
 * the option is
 * off, the image is not a cartridge image, or its tables failed their check.
 */
GameLook *ActiveGameLook(const OpenArea &area, const ViewState &view, const SheetSet &sheets);

/**
 * Builds the view's game map from the document unless it was built from the same document in
 * the same world already. Returns false when the document can't be built (it can't be encoded).
 */
bool UpdateGameMap(const OpenArea &area, LevelView &view, const GameLook &game);

/**
 * Every cell of the view from the map's metatiles; with "No ground" the cells the ground pass
 * wrote show the backdrop.
 */
void DrawGameMap(const ViewState &view, const GameMap &map, const MetatilePictures &tiles,
                 Canvas &canvas);

/** Small numbered badges for special objects and arrows for door pointers near the view. */
void DrawObjectBadges(const OpenArea &area, const ViewState &view, Canvas &canvas,
                      const ViewTables &tables);

/** The picture the game look draws for enemy \a e of \a doc; null when the game draws none. */
const SpritePicture *PictureOf(const AreaDocument &doc, const AreaEnemy &e,
                               const EnemyPictures &pictures);

/** The enemies near the view at rest; a crossed box for those the game doesn't draw. */
void DrawGameEnemies(const OpenArea &area, const ViewState &view, Canvas &canvas,
                     const EnemyPictures &pictures);

}  // namespace reshaper
