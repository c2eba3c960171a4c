/*
 * Draws the editor-artwork enemy layer of the level view: each enemy within 16 cells of the scroll
 * position is drawn tile by tile from the enemy sheet of the document's enemy colour set, or
 * marked with a corner mark, and the selected enemy gets a frame. Enemies are numbered from 1 to
 * EnemyCount; entry 0 is never drawn.
 */
#include "view/render/raster.h"
#include "view/render/render_steps.h"

namespace reshaper {

namespace {

bool EnemyNearView(const ViewState &view, const AreaEnemy &e)
{
    // Inclusive on both sides: with ScrollX 10 an enemy is drawn for X from -6 to 26.
    return view.ScrollX - 16 <= e.X && e.X <= view.ScrollX + 16 && view.ScrollY - 16 <= e.Y &&
           e.Y <= view.ScrollY + 16;
}

}  // namespace

void DrawEnemySprites(const OpenArea &area, const ViewState &view, Canvas &canvas,
                      const SheetSet &sheets, const ViewTables &tables)
{
    const AreaDocument &doc = area.Document;
    const QImage &sheet = sheets.EnemySheets[std::size_t(EnemyColourSet(doc))];
    const PropertyTables &sizes = tables.Properties;

    // Transparent drawing: the mask clears the enemy's own pixels, the masked sheet fills them.
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        if (!EnemyNearView(view, e))
            continue;
        const int type = e.Type & 255;
        // Width and height come from the property tables by type, in cells; cell (c, r) of the
        // enemy lands at (X + c - 1, Y + r - 1).
        for (int r = 1; r <= sizes.EnemyHeight[std::size_t(type)]; ++r) {
            for (int c = 1; c <= sizes.EnemyWidth[std::size_t(type)]; ++c) {
                const int tile = tables.Tiles.EnemyTile(type, c, r);
                const int px = CellPixelX(view, e.X + c - 1);
                const int py = CellPixelY(view, e.Y + r - 1);
                AndTile(canvas, px, py, sheets.EnemyMask, tile);
                OrTile(canvas, px, py, sheet, tile);
            }
        }
    }
}

void DrawEnemyMarks(const OpenArea &area, const ViewState &view, Canvas &canvas)
{
    const AreaDocument &doc = area.Document;
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        if (EnemyNearView(view, e))
            DrawCornerMark(canvas, CellPixelX(view, e.X), CellPixelY(view, e.Y),
                           kLineColours.EnemyMark);
    }
}

QRect DrawEnemySelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                         const ViewTables &tables, const QRect &pictureBox)
{
    return DrawEnemySelection(area, view, canvas, tables, view.SelectedEnemy, pictureBox);
}

QRect DrawEnemySelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                         const ViewTables &tables, int j, const QRect &pictureBox)
{
    // A valid picture box given by the caller is framed as it is, without looking at the enemy's
    // size.
    if (pictureBox.isValid() && area.Document.EnemyCount() > 0) {
        DrawSelectionFrame(canvas, pictureBox.left(), pictureBox.top(), pictureBox.right(),
                           pictureBox.bottom(), kLineColours.SelectedEnemyFrame,
                           kSelectionFrameShade);
        return pictureBox;
    }
    const AreaDocument &doc = area.Document;
    if (doc.EnemyCount() == 0)
        return {};
    const PropertyTables &sizes = tables.Properties;
    // A selection beyond the list frames an empty enemy, as entry 0 would.
    const AreaEnemy e = j >= 0 && j <= doc.EnemyCount() ? doc.Enemies[std::size_t(j)] : AreaEnemy{};
    const int type = e.Type & 255;
    const int x0 = CellPixelX(view, e.X);
    const int y0 = CellPixelY(view, e.Y);
    // The far edge is the pixel before the cell past the enemy, so the frame covers exactly its
    // cells.
    const int x1 = CellPixelX(view, e.X + sizes.EnemyWidth[std::size_t(type)]) - 1;
    const int y1 = CellPixelY(view, e.Y + sizes.EnemyHeight[std::size_t(type)]) - 1;
    DrawSelectionFrame(canvas, x0, y0, x1, y1, kLineColours.SelectedEnemyFrame,
                       kSelectionFrameShade);
    // Normalised so that a zero width or height, which puts x1 before x0, still gives an ordered
    // rectangle.
    return QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                 QPoint(std::max(x0, x1), std::max(y0, y1)));
}

}  // namespace reshaper
