#pragma once

#include <array>
#include <vector>

namespace reshaper {

/** A tile is 16 x 16 pixels. */
inline constexpr int kTileSize = 16;
/** One screen of the level view: 16 columns by 15 rows of tiles. */
inline constexpr int kScreenColumns = 16;
inline constexpr int kScreenRows = 15;

/** Display settings. */
struct ViewOptions {
    int GroundView = 1;  ///< 0 none, 1 above objects, 2 behind objects
    int PageView = 0;
    int ObjectMarks = 0;
    bool PointersFollowDoors = true;
    bool ShowPointersAsObjects = false;
    bool ShowLevelNumbersInLevelAreaFormat = false;
    int GuideLines = 0;
    /**
     * Draw the area as the game does, from the image's own tables and graphics; where the image
     * can't be drawn that way (copier and disk images, tables that fail a check) the editor's
     * artwork is used all the same.
     */
    bool GameLook = true;
    /** Draw the enemies. */
    bool ShowEnemies = true;
    /** Draw frames, marks, badges, arrows, page separators, guide lines and the selection. */
    bool ShowOverlays = true;
    bool operator==(const ViewOptions &) const = default;
};

/** Where the area is shown, and what is selected: changes without changing the area. */
struct ViewState {
    int ScrollX = 0;
    int ScrollY = 0;
    int SelectedObject = 1;
    int SelectedEnemy = 1;
    int EditTarget = 0;  ///< 0 objects, 1 enemies
    /**
     * The rest of each mode's selection: SelectedObject (SelectedEnemy) is the current item of a
     * set that also holds these indices (see core/editing/selection.h). Empty for a single item.
     */
    std::vector<int> SelectedObjects;
    std::vector<int> SelectedEnemies;
    /**
     * How many cells the window shows from (ScrollX, ScrollY), whole or in part: the keys keep
     * the selection inside them. One screen unless the window's view says otherwise.
     */
    int VisibleColumns = kScreenColumns;
    int VisibleRows = kScreenRows;
    ViewOptions Options;
    /** Check marks of the eight "&INI file" items: which settings are written at exit. */
    std::array<bool, 8> SaveSettingMarks{true, true, true, true, true, true, true, true};
    bool operator==(const ViewState &) const = default;
};

}  // namespace reshaper
