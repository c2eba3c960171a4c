#pragma once

// Steps of RedrawLevelView that live in their own files; used by level_renderer.cpp only.

#include "view/render/level_view.h"
#include "view/render/raster.h"

#include <QRgb>

#include <array>
#include <cstdint>

namespace reshaper {

/** Colours of the lines, marks and frames the renderer draws. */
struct LineColours {
    QRgb SelectedObjectFrame;
    QRgb NormalObjectMark;
    QRgb SpecialObjectMark;
    QRgb EnemyMark;
    QRgb SelectedEnemyFrame;
    QRgb PageSeparatorFirst;
    QRgb PageSeparatorSecond;
    QRgb PageHatching;
    QRgb GuideLineFirst;
    QRgb GuideLineSecond;
};

inline constexpr LineColours kLineColours = {
    qRgb(255, 255, 255),  // selection frame of the selected object
    qRgb(0, 255, 255),    // object mark, normal object
    qRgb(0, 0, 255),      // object mark, special object
    qRgb(255, 234, 8),    // enemy mark
    qRgb(255, 192, 128),  // selection frame of the selected enemy
    qRgb(192, 128, 128),  // page separator, first line
    qRgb(240, 160, 160),  // page separator, second line
    qRgb(224, 144, 144),  // hatching of pages beyond the level length
    qRgb(128, 128, 192),  // guide line, first line
    qRgb(160, 160, 240),  // guide line, second line
};

/** The dark outline inside both selection frames, so that they show on light tiles too. */
inline constexpr QRgb kSelectionFrameShade = qRgb(0, 0, 0);

/** Pixel of the top-left corner of area cell (column, row) in the view. */
inline int CellPixelX(const ViewState &view, int column)
{
    return 16 * (column - view.ScrollX);
}
inline int CellPixelY(const ViewState &view, int row)
{
    return 16 * (row - view.ScrollY);
}

/** The L-shaped mark at the top left of a cell whose top-left pixel is (px, py). */
void DrawCornerMark(Canvas &canvas, int px, int py, QRgb colour);

/** True when object or cell (x, y) is close enough to the view to be drawn. */
inline bool ObjectNearView(const ViewState &view, int x, int y)
{
    return view.ScrollX - 16 <= x && x <= view.ScrollX + 18 && view.ScrollY - 16 <= y &&
           y <= view.ScrollY + 30;
}

/**
 * The object-sheet tile that ends up on each 16 x 16 cell of the view. Ground and object tiles
 * are opaque and cover whole cells, so the ground and object steps record their tiles here in
 * drawing order, and Flush copies each cell once: only the last tile on a cell can be seen.
 */
class TileGrid {
public:
    static constexpr int kCells = kLevelViewSize / 16;

    TileGrid() { m_tiles.fill(-1); }
    /** Puts \a tile on the cell \a gx columns and \a gy rows from the view's top left. */
    void Set(int gx, int gy, int tile)
    {
        if (gx >= 0 && gy >= 0 && gx < kCells && gy < kCells)
            m_tiles[std::size_t(gy * kCells + gx)] = std::int16_t(tile);
    }
    /** Copies every recorded tile from \a sheet; the other cells get \a background. */
    void Flush(Canvas &canvas, const QImage &sheet, QRgb background) const;

private:
    std::array<std::int16_t, kCells * kCells> m_tiles;
};

/** The object pass, in index order; \a ground gives the ground map for the ground cut. */
void DrawObjects(const OpenArea &area, const ViewState &view, const GroundMap &ground,
                 const ViewTables &tables, TileGrid &grid);
/** Marks at the top left of every object near the view. */
void DrawObjectMarks(const OpenArea &area, const ViewState &view, Canvas &canvas);
/**
 * Frame around the selected object; SelectedObject must not be negative. Returns the frame's
 * rectangle in the view's pixels.
 */
QRect DrawObjectSelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                          const ViewTables &tables);
/** The frame around object \a index, one of a multiple selection. */
QRect DrawObjectSelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                          const ViewTables &tables, int index);
/** The enemies near the view from the editor's enemy sheets. */
void DrawEnemySprites(const OpenArea &area, const ViewState &view, Canvas &canvas,
                      const SheetSet &sheets, const ViewTables &tables);
/** Marks at the top left of every enemy near the view. */
void DrawEnemyMarks(const OpenArea &area, const ViewState &view, Canvas &canvas);
/**
 * Frame around the selected enemy, when the area has enemies; returns its rectangle. The frame
 * follows the editor's enemy sizes, or \a pictureBox when it is valid (the picture the game look
 * drew).
 */
QRect DrawEnemySelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                         const ViewTables &tables, const QRect &pictureBox = {});
/** The frame around enemy \a index, one of a multiple selection; \a pictureBox as above. */
QRect DrawEnemySelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                         const ViewTables &tables, int index, const QRect &pictureBox = {});

}  // namespace reshaper
