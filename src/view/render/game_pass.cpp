// The game look's steps: the map from the metatile pictures, the enemies from the sprite
// pictures, and the badges that stand for special objects and door pointers.
#include "view/render/game_steps.h"

#include "core/area/property_tables.h"
#include "view/gamelook/enemy_picture_box.h"
#include "view/gamelook/game_sheets.h"
#include "view/render/raster.h"
#include "view/render/wide_vectors.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace reshaper {

namespace {

/** A 3 x 5 glyph per hexadecimal digit, and one arrow; '#' is a lit pixel. */
constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;
constexpr int kArrowGlyph = 16;
// clang-format off
constexpr std::array<const char *, 17> kGlyphs = {
    "###" "#.#" "#.#" "#.#" "###",  // 0
    ".#." "##." ".#." ".#." "###",  // 1
    "###" "..#" "###" "#.." "###",  // 2
    "###" "..#" "###" "..#" "###",  // 3
    "#.#" "#.#" "###" "..#" "..#",  // 4
    "###" "#.." "###" "..#" "###",  // 5
    "###" "#.." "###" "#.#" "###",  // 6
    "###" "..#" "..#" ".#." ".#.",  // 7
    "###" "#.#" "###" "#.#" "###",  // 8
    "###" "#.#" "###" "..#" "###",  // 9
    ".#." "#.#" "###" "#.#" "#.#",  // A
    "##." "#.#" "##." "#.#" "##.",  // B
    ".##" "#.." "#.." "#.." ".##",  // C
    "##." "#.#" "#.#" "#.#" "##.",  // D
    "###" "#.." "###" "#.." "###",  // E
    "###" "#.." "###" "#.." "#..",  // F
    "#.." "##." "###" "##." "#..",  // arrow: a door pointer
};
// clang-format on

/** A badge is the glyph on a small box at the top right of its cell: most of the cell shows. */
constexpr int kBadgeWidth = kGlyphWidth + 2;
constexpr int kBadgeHeight = kGlyphHeight + 2;
constexpr QRgb kBadgeText = qRgb(255, 255, 255);
constexpr QRgb kPointerBadge = qRgb(160, 0, 160);
/** The small cross-marked box that stands for an enemy without a picture. */
constexpr int kMarkerSize = 10;

void DrawBadge(Canvas &canvas, int cellX, int cellY, int glyph, QRgb colour)
{
    const int x0 = cellX + kTileSize - kBadgeWidth;
    const int y0 = cellY;
    FillBox(canvas, x0, y0, x0 + kBadgeWidth - 1, y0 + kBadgeHeight - 1, colour);
    const char *pixels = kGlyphs[std::size_t(glyph)];
    const QRect &clip = canvas.Clip();
    for (int y = 0; y < kGlyphHeight; ++y) {
        const int py = y0 + 1 + y;
        if (py < clip.top() || py > clip.bottom())
            continue;
        QRgb *row = canvas.Row(py);
        for (int x = 0; x < kGlyphWidth; ++x) {
            const int px = x0 + 1 + x;
            if (pixels[y * kGlyphWidth + x] == '#' && px >= clip.left() && px <= clip.right())
                row[px] = kBadgeText;
        }
    }
}

bool EnemyNearView(const ViewState &view, const AreaEnemy &e)
{
    return view.ScrollX - 16 <= e.X && e.X <= view.ScrollX + 16 && view.ScrollY - 16 <= e.Y &&
           e.Y <= view.ScrollY + 16;
}

/** Draws the opaque pixels of \a picture with its top-left at (x, y), clipped. */
RESHAPER_WIDE_VECTORS
void DrawPicture(Canvas &canvas, int x, int y, const QImage &picture)
{
    const QRect &clip = canvas.Clip();
    const int left = std::max(x, clip.left());
    const int right = std::min(x + picture.width() - 1, clip.right());
    const int top = std::max(y, clip.top());
    const int bottom = std::min(y + picture.height() - 1, clip.bottom());
    if (left > right || top > bottom)
        return;
    const qsizetype stride = picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb *from =
        reinterpret_cast<const QRgb *>(picture.constBits()) + (top - y) * stride + (left - x);
    const int width = right - left + 1;
    for (int row = top; row <= bottom; ++row, from += stride) {
        QRgb *to = canvas.Row(row) + left;
        // A select rather than a branch: the loop becomes a masked blend.
        for (int column = 0; column < width; ++column) {
            const QRgb pixel = from[column];
            to[column] = (pixel >> 24) ? pixel : to[column];
        }
    }
}

void DrawEnemyMarker(Canvas &canvas, int px, int py)
{
    const int inset = (kTileSize - kMarkerSize) / 2;
    const int x0 = px + inset;
    const int y0 = py + inset;
    const int x1 = x0 + kMarkerSize - 1;
    const int y1 = y0 + kMarkerSize - 1;
    DrawSelectionFrame(canvas, x0, y0, x1, y1, kLineColours.EnemyMark, kSelectionFrameShade);
    DrawLine(canvas, x0, y0, x1, y1, kLineColours.EnemyMark);
    DrawLine(canvas, x0, y1, x1, y0, kLineColours.EnemyMark);
}

/** Whether two documents give the same map: the enemies and the data's place have no part in it. */
bool SameMapSource(const AreaDocument &a, const AreaDocument &b)
{
    return a.IsVertical == b.IsVertical && a.HeaderBits == b.HeaderBits && a.Objects == b.Objects;
}

}  // namespace

const SpritePicture *PictureOf(const AreaDocument &doc, const AreaEnemy &e,
                               const EnemyPictures &pictures)
{
    const int type = e.Type & 255;
    const int column = doc.IsVertical ? e.X : e.X % 16;
    const SpritePicture *picture = nullptr;
    if (type == kColumnColouredEnemy)
        picture = &pictures.EggBoss[std::size_t(column & 15)];
    else if (type < kSpriteTypes)
        picture = &pictures.Types[std::size_t(type)];
    return picture && !picture->Image.isNull() ? picture : nullptr;
}

QRect EnemyPictureAreaBox(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                          int index)
{
    GameLook *game = ActiveGameLook(area, view, sheets);
    const AreaDocument &doc = area.Document;
    if (!game || index < 1 || index > doc.EnemyCount())
        return {};
    const AreaEnemy &e = doc.Enemies[std::size_t(index)];
    const EnemyPictures &pictures =
        game->Enemies(game->WorldOfArea(area.Index), EnemyColourSet(doc), area.Rom.NesColourTable);
    const QPoint cell(kTileSize * e.X, kTileSize * e.Y);
    if (const SpritePicture *picture = PictureOf(doc, e, pictures))
        return QRect(cell + picture->Offset, picture->Image.size());
    return QRect(cell, QSize(kTileSize, kTileSize));
}

QRect EnemyPictureBox(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                      int index)
{
    const QRect box = EnemyPictureAreaBox(area, view, sheets, index);
    if (box.isNull())
        return box;
    return box.translated(-kTileSize * view.ScrollX, -kTileSize * view.ScrollY);
}

GameLook *ActiveGameLook(const OpenArea &area, const ViewState &view, const SheetSet &sheets)
{
    if (!view.Options.GameLook || area.Rom.Variant != RomVariant::NesCartridge || !sheets.Game ||
        !sheets.Game->Usable())
        return nullptr;
    return sheets.Game.get();
}

QImage GameMetatileSheet(const SheetSet &sheets, const OpenArea &area, const ViewState &view)
{
    GameLook *game = ActiveGameLook(area, view, sheets);
    if (!game)
        return {};
    return game
        ->Metatiles(game->WorldOfArea(area.Index), LevelColourSet(area.Document),
                    area.Rom.NesColourTable)
        .Sheet;
}

bool UpdateGameMap(const OpenArea &area, LevelView &view, const GameLook &game)
{
    const int world = game.WorldOfArea(area.Index);
    if (view.MapDocument && SameMapSource(*view.MapDocument, area.Document) &&
        view.MapWorld == world && view.MapArea == area.Index && view.MapSource == &game.Map())
        return view.MapBuilt;
    GameMapStart start;
    start.Area = area.Index;
    view.MapBuilt = bool(BuildGameMap(game.Map(), world, area.Document, view.Map, start));
    auto source = std::make_shared<AreaDocument>();
    source->HeaderBits = area.Document.HeaderBits;
    source->IsVertical = area.Document.IsVertical;
    source->Objects = area.Document.Objects;
    view.MapDocument = std::move(source);
    view.MapWorld = world;
    view.MapArea = area.Index;
    view.MapSource = &game.Map();
    return view.MapBuilt;
}

void DrawGameMap(const ViewState &view, const GameMap &map, const MetatilePictures &tiles,
                 Canvas &canvas)
{
    // Every cell of the view is one metatile or the backdrop, so the picture is copied a row of
    // cells at a time, 16 pixels of each cell's metatile picture per pixel row. The cells are all
    // looked up first, while the map is still in the cache the copying then fills.
    constexpr int kCells = kLevelViewSize / kTileSize;
    const bool hideGround = view.Options.GroundView == 0;
    // A hidden cell is a metatile of backdrop, so that every cell is copied the same way.
    alignas(64) std::array<QRgb, kTileSize * kTileSize> backdrop;
    if (hideGround)
        backdrop.fill(tiles.Backdrop | 0xFF000000);
    std::array<const QRgb *, kCells * kCells> from;
    for (int gy = 0; gy < kCells; ++gy) {
        const int y = view.ScrollY + gy;
        for (int gx = 0; gx < kCells; ++gx) {
            const int x = view.ScrollX + gx;
            from[std::size_t(kCells * gy + gx)] = hideGround && map.GroundAtCell(x, y)
                                                      ? backdrop.data()
                                                      : tiles.Block(map.AtCell(x, y));
        }
    }
    for (int gy = 0; gy < kCells; ++gy)
        CopyCellRows(canvas.Row(kTileSize * gy), canvas.Stride(), from.data() + kCells * gy,
                     kCells);
}

void DrawObjectBadges(const OpenArea &area, const ViewState &view, Canvas &canvas,
                      const ViewTables &tables)
{
    const AreaDocument &doc = area.Document;
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        const AreaObject &o = doc.Objects[std::size_t(i)];
        if (!ObjectNearView(view, o.X, o.Y))
            continue;
        const int px = CellPixelX(view, o.X);
        const int py = CellPixelY(view, o.Y);
        if (o.IsSpecial)
            DrawBadge(canvas, px, py, o.SpecialKind(), kLineColours.SpecialObjectMark);
        else if (IsDoorPointer(tables.Properties, doc, i, view.Options.ShowPointersAsObjects))
            DrawBadge(canvas, px, py, kArrowGlyph, kPointerBadge);
    }
}

void DrawGameEnemies(const OpenArea &area, const ViewState &view, Canvas &canvas,
                     const EnemyPictures &pictures)
{
    const AreaDocument &doc = area.Document;
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        if (!EnemyNearView(view, e))
            continue;
        const int px = CellPixelX(view, e.X);
        const int py = CellPixelY(view, e.Y);
        const SpritePicture *picture = PictureOf(doc, e, pictures);
        if (picture)
            DrawPicture(canvas, px + picture->Offset.x(), py + picture->Offset.y(), picture->Image);
        else
            DrawEnemyMarker(canvas, px, py);
    }
}

}  // namespace reshaper
