#include "core/area/area_tables.h"
#include "view/render/raster.h"
#include "view/render/render_steps.h"

namespace reshaper {

namespace {

/** The view's top-left 16 x 15 tiles (one screen) hold the ground, separators and guide lines. */
constexpr int kScreenWidth = 16 * kScreenColumns;
constexpr int kScreenHeight = 16 * kScreenRows;
/** Guide lines of vertical areas: rows 6, 15, 24, .. 249. */
constexpr int kFirstGuideRow = 6;
constexpr int kGuideRowStep = 9;
constexpr int kLastGuideRow = 249;

/** Puts the ground tiles of one screen; cells without ground keep what is under them. */
void DrawGround(const EditorState &state, const LevelView &view, const GroundTables &ground,
                TileGrid &grid)
{
    const int world = GroundWorldColumn(WorldOfArea(state));
    const bool vertical = state.Document.IsVertical != 0;
    for (int c = 0; c < kScreenColumns; ++c) {
        for (int r = 0; r < kScreenRows; ++r) {
            const int q = vertical ? state.View.ScrollY + r : state.View.ScrollX + c;
            if (q < 0 || q >= kGroundPositions)
                continue;  // no ground map there
            const std::size_t setting = view.Ground.GroundSettingAt[std::size_t(q)];
            const int type = view.Ground.GroundTypeAt[std::size_t(q)] % 8;
            const int kind = vertical ? ground.VerticalGroundPatterns[setting][std::size_t(c)]
                                      : ground.HorizontalGroundPatterns[setting][std::size_t(r)];
            if (kind == 0)
                continue;
            const auto &tiles =
                vertical ? ground.VerticalGroundTiles : ground.HorizontalGroundTiles;
            grid.Set(c, r, tiles[std::size_t(world)][std::size_t(type)][std::size_t(kind)]);
        }
    }
}

void DrawGuideLines(const EditorState &state, LevelView &view)
{
    for (int k = kFirstGuideRow; k <= kLastGuideRow; k += kGuideRowStep) {
        const int y = 16 * (k - state.View.ScrollY);
        DrawLine(view.Image, 0, y - 1, kScreenWidth, y - 1, kLineColours.GuideLineFirst);
        DrawLine(view.Image, 0, y, kScreenWidth, y, kLineColours.GuideLineSecond);
    }
}

void DrawPageSeparators(const EditorState &state, LevelView &view)
{
    const bool vertical = state.Document.IsVertical != 0;
    const int pageLength = vertical ? 15 : 16;
    const int scroll = vertical ? state.View.ScrollY : state.View.ScrollX;
    const int levelLength = LevelLength(state.Document);
    QImage &image = view.Image;
    for (int i = scroll / pageLength; i <= scroll / pageLength + 2; ++i) {
        const int at = 16 * (pageLength * i - scroll);
        if (vertical) {
            DrawLine(image, 0, at - 1, kScreenWidth, at - 1, kLineColours.PageSeparatorFirst);
            DrawLine(image, 0, at, kScreenWidth, at, kLineColours.PageSeparatorSecond);
        } else {
            DrawLine(image, at - 1, 0, at - 1, kScreenHeight, kLineColours.PageSeparatorFirst);
            DrawLine(image, at, 0, at, kScreenHeight, kLineColours.PageSeparatorSecond);
        }
        if (i <= levelLength)
            continue;
        for (int d = 0; d <= 254; d += 2) {
            if (vertical)
                DrawLine(image, 0, at + d, kScreenWidth, at + d, kLineColours.PageHatching);
            else
                DrawLine(image, at + d, 0, at + d, kScreenHeight, kLineColours.PageHatching);
        }
    }
}

}  // namespace

ViewTables BuildViewTables()
{
    ViewTables tables;
    tables.Properties = BuildPropertyTables();
    tables.Tiles = BuildTileTables(tables.Properties);
    tables.Ground = BuildGroundTables();
    return tables;
}

QString LevelViewCaption()
{
    return QStringLiteral("reshp2 Alpha Phase: v0.7.1 'marengo' -- kDTV");
}

void RedrawLevelView(const EditorState &state, LevelView &view, const SheetSet &sheets,
                     const ViewTables &tables)
{
    view.Image.fill(BackgroundColour(state));
    // The object pass cuts objects at the ground, so the map is brought up to date in every
    // ground mode, not only when the ground is drawn.
    ComputeGroundMap(state.Document, view.Ground);

    TileGrid grid;
    if (state.View.Options.GroundView == 2)
        DrawGround(state, view, tables.Ground, grid);
    DrawObjects(state, view, tables, grid);
    if (state.View.Options.GroundView == 1)
        DrawGround(state, view, tables.Ground, grid);
    grid.Flush(view.Image, sheets.ObjectSheet);

    if (state.Document.IsVertical && state.View.Options.GuideLines)
        DrawGuideLines(state, view);
    if (state.View.Options.PageView)
        DrawPageSeparators(state, view);
    if (state.View.Options.ObjectMarks)
        DrawObjectMarks(state, view);
    if (view.ShowSelection)
        DrawObjectSelection(state, view, tables);
    DrawEnemies(state, view, sheets, tables);
    view.Caption = LevelViewCaption();
}

}  // namespace reshaper
