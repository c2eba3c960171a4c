#include "core/area/area_tables.h"
#include "core/area/open_area.h"
#include "core/editing/selection.h"
#include "core/editing/view_state.h"
#include "reshaper_version.h"
#include "view/gamelook/enemy_picture_box.h"
#include "view/render/game_steps.h"
#include "view/render/raster.h"
#include "view/render/render_steps.h"

#include <cstring>
#include <memory>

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
void DrawGround(const OpenArea &area, const ViewState &view, const GroundMap &map,
                const GroundTables &ground, TileGrid &grid)
{
    const int world = GroundWorldColumn(WorldOfArea(area));
    const bool vertical = area.Document.IsVertical != 0;
    for (int c = 0; c < kScreenColumns; ++c) {
        for (int r = 0; r < kScreenRows; ++r) {
            const int q = vertical ? view.ScrollY + r : view.ScrollX + c;
            if (q < 0 || q >= kGroundPositions)
                continue;  // no ground map there
            const std::size_t setting = map.GroundSettingAt[std::size_t(q)];
            const int type = map.GroundTypeAt[std::size_t(q)] % 8;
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

void DrawGuideLines(const ViewState &view, Canvas &canvas)
{
    for (int k = kFirstGuideRow; k <= kLastGuideRow; k += kGuideRowStep) {
        const int y = 16 * (k - view.ScrollY);
        DrawLine(canvas, 0, y - 1, kScreenWidth, y - 1, kLineColours.GuideLineFirst);
        DrawLine(canvas, 0, y, kScreenWidth, y, kLineColours.GuideLineSecond);
    }
}

void DrawPageSeparators(const OpenArea &area, const ViewState &view, Canvas &image)
{
    const bool vertical = area.Document.IsVertical != 0;
    const int pageLength = vertical ? 15 : 16;
    const int scroll = vertical ? view.ScrollY : view.ScrollX;
    const int levelLength = LevelLength(area.Document);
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
        // Lines every second pixel over the page: the same pixels as 128 separate lines.
        if (vertical)
            FillStripes(image, 0, at, kScreenWidth, at + 254, Qt::Horizontal,
                        kLineColours.PageHatching);
        else
            FillStripes(image, at, 0, at + 254, kScreenHeight, Qt::Vertical,
                        kLineColours.PageHatching);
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
    return QStringLiteral("reshp2 Alpha Phase: v" RESHAPER_VERSION " 'marengo' -- kDTV");
}

namespace {

/** The game look \a area in \a view is drawn with, and the world it draws; null for the artwork. */
struct Look {
    GameLook *Game = nullptr;
    int World = 0;
};

/** The enemies in the look, then their marks when object marks are on. */
void DrawEnemyLayerIn(const Look &look, const OpenArea &area, const ViewState &view, Canvas &canvas,
                      const SheetSet &sheets, const ViewTables &tables)
{
    const ViewOptions &o = view.Options;
    if (!o.ShowEnemies)
        return;
    if (look.Game)
        DrawGameEnemies(
            area, view, canvas,
            look.Game->Enemies(look.World, EnemyColourSet(area.Document), area.Rom.NesColourTable));
    else
        DrawEnemySprites(area, view, canvas, sheets, tables);
    if (o.ObjectMarks && o.ShowOverlays)
        DrawEnemyMarks(area, view, canvas);
}

/** Cells from the editor's sheets: ground and objects in the order GroundView gives. */
void DrawEditorCells(const OpenArea &area, const ViewState &view, const GroundMap &groundMap,
                     Canvas &canvas, const SheetSet &sheets, const ViewTables &tables)
{
    TileGrid grid;
    if (view.Options.GroundView == 2)
        DrawGround(area, view, groundMap, tables.Ground, grid);
    DrawObjects(area, view, groundMap, tables, grid);
    if (view.Options.GroundView == 1)
        DrawGround(area, view, groundMap, tables.Ground, grid);
    grid.Flush(canvas, sheets.ObjectSheet, BackgroundColour(area));
}

/**
 * Everything of the picture but its selection frames, drawn into \a image; the game look's map
 * is kept in \a view. Returns the look it was drawn in.
 */
Look DrawBase(const OpenArea &area, const ViewState &viewState, QImage &image, LevelView &view,
              const SheetSet &sheets, const ViewTables &tables)
{
    Look look;
    look.Game = ActiveGameLook(area, viewState, sheets);
    if (look.Game && !UpdateGameMap(area, view, *look.Game))
        look.Game = nullptr;  // an area that can't be encoded has no map to show
    view.DrawnInGameLook = look.Game != nullptr;

    Canvas canvas(image);
    const ViewOptions &o = viewState.Options;
    if (look.Game) {
        look.World = view.MapWorld;
        DrawGameMap(viewState, view.Map,
                    look.Game->Metatiles(look.World, LevelColourSet(area.Document),
                                         area.Rom.NesColourTable),
                    canvas);
        if (o.ShowOverlays)
            DrawObjectBadges(area, viewState, canvas, tables);
    } else {
        // The object pass cuts objects at the ground, so the ground map is brought up to date in
        // every ground mode, not only when the ground is drawn.
        ComputeGroundMap(area.Document, view.Ground);
        DrawEditorCells(area, viewState, view.Ground, canvas, sheets, tables);
    }

    if (o.ShowOverlays) {
        if (area.Document.IsVertical && o.GuideLines)
            DrawGuideLines(viewState, canvas);
        if (o.PageView)
            DrawPageSeparators(area, viewState, canvas);
        if (o.ObjectMarks)
            DrawObjectMarks(area, viewState, canvas);
    }
    DrawEnemyLayerIn(look, area, viewState, canvas, sheets, tables);
    return look;
}

/** The box the enemy frame follows in the game look; null (the editor's sizes) otherwise. */
QRect SelectedEnemyBox(const Look &look, const OpenArea &area, const ViewState &view,
                       const SheetSet &sheets)
{
    return look.Game ? EnemyPictureBox(area, view, sheets, view.SelectedEnemy) : QRect();
}

/**
 * The selection frames over a base picture. The enemies lie above the object's frame, so they
 * and their marks are drawn again inside the frame's rectangle; drawing an enemy twice gives
 * the same pixels as drawing it once (its mask clears, its masked sheet fills). With \a draw
 * false nothing is drawn: only the rectangles the frames would touch are returned.
 */
QList<QRect> DrawSelection(const Look &look, const OpenArea &area, const ViewState &view,
                           QImage &image, const SheetSet &sheets, const ViewTables &tables,
                           bool draw = true)
{
    Canvas canvas(image);
    if (!draw)
        canvas.SetClip(QRect());
    QList<QRect> frames;
    // The other items of a multiple selection first: the current item's frame lies on top.
    const auto frameObject = [&](int index) {
        const QRect frame = DrawObjectSelection(area, view, canvas, tables, index);
        if (draw) {
            canvas.SetClip(frame);
            if (!canvas.Clip().isEmpty())
                DrawEnemyLayerIn(look, area, view, canvas, sheets, tables);
            canvas.ResetClip();
        }
        frames.append(frame);
    };
    const int current = view.SelectedObject;
    for (int index : SelectedItems(area, view, kObjectTarget))
        if (index != current)
            frameObject(index);
    frameObject(current);
    if (!view.Options.ShowEnemies)
        return frames;
    const auto frameEnemy = [&](int index) {
        const QRect box = look.Game ? EnemyPictureBox(area, view, sheets, index) : QRect();
        frames.append(DrawEnemySelection(area, view, canvas, tables, index, box));
    };
    for (int index : SelectedItems(area, view, kEnemyTarget))
        if (index != view.SelectedEnemy)
            frameEnemy(index);
    frameEnemy(view.SelectedEnemy);
    return frames;
}

/** Whether the view shows the selection: never in a picture without overlays. */
bool ShowsSelection(const ViewState &viewState, const LevelView &view)
{
    return view.ShowSelection && viewState.Options.ShowOverlays;
}

/** Copies the rectangles \a areas (clipped to the picture) from \a from into \a to. */
void CopyAreas(QImage &to, const QImage &from, const QList<QRect> &areas)
{
    const QRect whole = to.rect();
    const qsizetype stride = to.bytesPerLine();
    uchar *target = to.bits();
    const uchar *source = from.constBits();
    for (const QRect &area : areas) {
        const QRect r = area.intersected(whole);
        if (r.isEmpty())
            continue;
        const qsizetype offset = r.left() * qsizetype(sizeof(QRgb));
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target + y * stride + offset, source + y * stride + offset,
                        std::size_t(r.width()) * sizeof(QRgb));
    }
}

LevelViewKey KeyOf(const OpenArea &area, const ViewState &view, const SheetSet &sheets)
{
    return {area.Document,     view.ScrollX,      view.ScrollY,
            view.Options,      WorldOfArea(area), BackgroundColour(area),
            sheets.Generation, area.Index,        area.Rom.Variant};
}

}  // namespace

void RedrawLevelView(const OpenArea &area, const ViewState &viewState, LevelView &view,
                     const SheetSet &sheets, const ViewTables &tables)
{
    const Look look = DrawBase(area, viewState, view.Image, view, sheets, tables);
    if (ShowsSelection(viewState, view))
        DrawSelection(look, area, viewState, view.Image, sheets, tables);
    view.Caption = LevelViewCaption();
    view.BaseKey.reset();  // the kept base no longer stands behind the picture
}

bool UpdateLevelView(const OpenArea &area, const ViewState &viewState, LevelView &view,
                     const SheetSet &sheets, const ViewTables &tables)
{
    LevelViewKey key = KeyOf(area, viewState, sheets);
    const bool rebuilt = !view.BaseKey || !(*view.BaseKey == key);
    const bool selection = ShowsSelection(viewState, view);
    const int framedObject = selection ? viewState.SelectedObject : -2;
    const int framedEnemy = selection ? viewState.SelectedEnemy : -2;
    const std::vector<int> framedObjects =
        selection ? SelectedItems(area, viewState, kObjectTarget) : std::vector<int>();
    const std::vector<int> framedEnemies =
        selection ? SelectedItems(area, viewState, kEnemyTarget) : std::vector<int>();
    view.Caption = LevelViewCaption();
    if (rebuilt) {
        // The base is drawn straight into the picture; only what the frames cover is kept aside.
        view.BaseLook = DrawBase(area, viewState, view.Image, view, sheets, tables).Game;
        view.BaseKey = std::make_shared<const LevelViewKey>(std::move(key));
    } else if (framedObject == view.FramedObject && framedEnemy == view.FramedEnemy &&
               framedObjects == view.FramedObjects && framedEnemies == view.FramedEnemies) {
        return false;  // nothing the picture shows has changed
    } else {
        // Only the old frames differ from the base: they go, the new ones come.
        CopyAreas(view.Image, view.Base, view.FrameAreas);
    }
    view.FrameAreas.clear();
    if (selection) {
        const Look look{view.BaseLook, view.MapWorld};
        // The picture is the base here: the pixels the frames will cover are kept in Base, so
        // that a new selection puts them back without drawing the base again.
        if (view.Base.size() != view.Image.size())
            view.Base = QImage(view.Image.size(), QImage::Format_RGB32);
        CopyAreas(view.Base, view.Image,
                  DrawSelection(look, area, viewState, view.Image, sheets, tables, false));
        view.FrameAreas = DrawSelection(look, area, viewState, view.Image, sheets, tables);
    }
    view.FramedObject = framedObject;
    view.FramedEnemy = framedEnemy;
    view.FramedObjects = framedObjects;
    view.FramedEnemies = framedEnemies;
    return rebuilt;
}

void DrawEnemies(const OpenArea &area, const ViewState &viewState, LevelView &view,
                 const SheetSet &sheets, const ViewTables &tables)
{
    Canvas canvas(view.Image);
    const Look look{view.DrawnInGameLook ? ActiveGameLook(area, viewState, sheets) : nullptr,
                    view.MapWorld};
    DrawEnemyLayerIn(look, area, viewState, canvas, sheets, tables);
    if (ShowsSelection(viewState, view) && viewState.Options.ShowEnemies)
        DrawEnemySelection(area, viewState, canvas, tables,
                           SelectedEnemyBox(look, area, viewState, sheets));
    view.BaseKey.reset();
}

}  // namespace reshaper
