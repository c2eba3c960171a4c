#pragma once

// A level view in the game look: a graphics image of our own, a map filled in by the test, and
// the renderer run over them.

#include "game_graphics_fixture.h"
#include "view/gamelook/game_look.h"
#include "view/render/level_view.h"
#include "view_test_scene.h"

#include <memory>

namespace reshaper::testing {

/** Screen colour of NES colour \a n in the game-look tests: all 64 told apart. */
inline QRgb GameScreenColour(int n)
{
    return qRgb(4 * n, 255 - 3 * n, 128 + n);
}

/** The first area of world \a world under OwnMapTables. */
inline int AreaOfWorld(int world)
{
    return 30 * world;
}

/** A map of one page-filling metatile, sky everywhere else. */
inline GameMap SkyMap(bool vertical)
{
    GameMap map;
    map.Vertical = vertical;
    map.Pages = 10;
    map.Cells.fill(kSkyMetatile);
    return map;
}

inline std::size_t MapIndex(int page, int row, int column)
{
    return std::size_t(page * kGameMapPageCells + row * kGameMapColumns + column);
}

class GameScene {
public:
    explicit GameScene(const GraphicsImage &image)
        : game(std::make_shared<GameLook>(image.Tables(), OwnMapTables()))
    {
        sheets.Game = game;
        for (int n = 0; n < 64; ++n)
            state.Rom.NesColourTable[std::size_t(n)] = GameScreenColour(n);
        state.Rom.WorldStarts = TestWorldStarts();
    }

    /** A horizontal or vertical area of world \a world with palette sets \a set and \a sprites. */
    void Area(bool vertical, int world, int set = 0, int sprites = 0)
    {
        SceneSetup setup;
        setup.vertical = vertical;
        setup.area = AreaOfWorld(world);
        setup.enemyColourSet = sprites;
        state = [&] {
            EditorState s = MakeState(setup);
            s.Rom.NesColourTable = state.Rom.NesColourTable;
            return s;
        }();
        SetHeaderField(state.Document.HeaderBits, HeaderFields::LevelColours, set);
        state.View.Options.GroundView = 1;
    }

    /** Puts \a objects before the far-away object that stays selected. */
    void AddObjects(const QList<AreaObject> &objects)
    {
        auto &list = state.Document.Objects;
        list.insert(list.end() - 1, objects.begin(), objects.end());
        state.View.SelectedObject = state.Document.ObjectCount();
    }

    /** Draws \a map as the area's map (the map is not built from the document). */
    const QImage &Render(const GameMap &map)
    {
        ClampViewForRedraw(state, state.View);
        view = LevelView();
        view.Map = map;
        view.MapDocument = std::make_shared<const AreaDocument>(state.Document);
        view.MapWorld = game->WorldOfArea(state.Index);
        view.MapArea = state.Index;
        view.MapSource = &game->Map();
        view.MapBuilt = true;
        RedrawLevelView(state, state.View, view, sheets, tables);
        return view.Image;
    }

    std::shared_ptr<GameLook> game;
    SheetSet sheets = NumberedSheetSet();
    ViewTables tables = BuildViewTables();
    EditorState state;
    LevelView view;
};

}  // namespace reshaper::testing
