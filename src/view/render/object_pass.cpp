/*
 * Turns an area's objects into sheet tile numbers on a TileGrid, and draws the object overlays:
 * corner marks and dashed selection frames. DrawObjects walks objects 1..ObjectCount through one
 * ObjectPainter. For each object the painter looks up its size and tiles in the ViewTables, and in
 * horizontal areas it reads the GroundMap so that ground-cut types give way to the ground.
 * TileGrid::Flush then turns the grid into pixels. The ground map must already be computed for the
 * document, since the painter only reads it.
 */
#include "core/common/code_lists.h"
#include "view/render/raster.h"
#include "view/render/render_steps.h"

namespace reshaper {

namespace {

/** Object types whose cells below their top row give way to the ground in horizontal areas. */
constexpr CodeList kGroundCutTypes = "6, 7, 8, 12, 13, 15, 18, 21, 22, 24, 25, 31, 0xC0..0xCF";

// Built at compile time with one flag per type code 0..256, set for each code the list names, so
// the per-cell test in Draw is a single array lookup.
constexpr auto kIsGroundCut = [] {
    std::array<bool, 257> cut{};
    ForEachCode(kGroundCutTypes, [&](int code) { cut[std::size_t(code)] = true; });
    return cut;
}();

/** The upward-reaching type, whose every cell gives way to the ground. */
constexpr int kUpwardType = 18;

/** An all-zero object: what a selection beyond the last object points at. */
const AreaObject &ObjectOrEmpty(const AreaDocument &doc, int index)
{
    // Static, so the returned reference stays valid after the call; an index below 0 or above
    // ObjectCount falls back to it.
    static const AreaObject kEmpty;
    return index >= 0 && index <= doc.ObjectCount() ? doc.Objects[std::size_t(index)] : kEmpty;
}

// Paints one object at a time into the grid. It holds references to the area, view, ground map,
// tables and grid, so it must not outlive the call that creates it.
class ObjectPainter {
public:
    // The object set and orientation are read once here and reused for every object and cell.
    ObjectPainter(const OpenArea &area, const ViewState &view, const GroundMap &ground,
                  const ViewTables &tables, TileGrid &grid)
        : m_area(area),
          m_view(view),
          m_ground(ground),
          m_grid(grid),
          m_tables(tables),
          m_objectSet(ObjectSet(area.Document)),
          m_horizontal(area.Document.IsVertical == 0)
    {
    }

    // Objects away from the view are skipped first. Special objects and door pointers take type
    // 0's size and are drawn as marker or pointer tiles, and only when overlays are on. For the
    // other objects, the sign of the width or height picks the branch: a value below 1 makes the
    // object reach left or up from its anchor.
    void Draw(int index)
    {
        const AreaObject &o = m_area.Document.Objects[std::size_t(index)];
        if (!ObjectNearView(m_view, o.X, o.Y))
            return;
        const int typeCode = TypeCode(o);
        int t = o.IsSpecial ? 0 : typeCode;
        const bool doorPointer = IsDoorPointer(m_tables.Properties, m_area.Document, index,
                                               m_view.Options.ShowPointersAsObjects);
        if (doorPointer)
            t = 0;
        // Markers of special objects and door pointers are overlays, like the frames.
        if ((o.IsSpecial || doorPointer) && !m_view.Options.ShowOverlays)
            return;
        const int width = m_tables.Properties.Width(t, m_objectSet);
        const int height = m_tables.Properties.Height(t, m_objectSet);

        // Rows still run 1..height, and the cells are not cropped to the view as in the last
        // branch.
        if (width < 1) {  // reaches to the left: columns 1, 0, -1
            for (int dy = 1; dy <= height; ++dy)
                for (int dx = 1; dx >= width; --dx)
                    Cell(o, t, dx, dy);
            return;
        }
        // Only type 18 in horizontal areas gives cells to the ground here, and it gives every such
        // cell, its anchor row included, unlike the ground cut below.
        if (height < 1) {  // reaches upwards: rows 1, 0, .., -14
            for (int dy = 1; dy >= height; --dy)
                for (int dx = 1; dx <= width; ++dx)
                    if (!(m_horizontal && t == kUpwardType && GroundAt(o.X + dx - 1, o.Y + dy - 1)))
                        Cell(o, t, dx, dy);
            return;
        }
        // Every cell of the box gets the same marker tile, chosen by the object's special kind.
        if (o.IsSpecial) {
            for (int dy = 1; dy <= height; ++dy)
                for (int dx = 1; dx <= width; ++dx)
                    Tile(o.X + dx - 1, o.Y + dy - 1, kFirstMarkerTile + o.SpecialKind());
            return;
        }
        if (doorPointer) {
            Tile(o.X, o.Y, kPointerTile);
            return;
        }
        // Only the cells on the view's grid are visited; the others could not be seen.
        const int dxFirst = std::max(1, m_view.ScrollX - o.X + 1);
        const int dxLast = std::min(width, m_view.ScrollX + TileGrid::kCells - o.X);
        const int dyFirst = std::max(1, m_view.ScrollY - o.Y + 1);
        const int dyLast = std::min(height, m_view.ScrollY + TileGrid::kCells - o.Y);
        // Ground-cut types always keep their top row (dy 1), and lower cells are dropped where the
        // horizontal ground map has ground. Rows past 14 are tested against row 14, so ground in
        // that row cuts every cell below it.
        const bool groundCut = m_horizontal && kIsGroundCut[std::size_t(typeCode)];
        for (int dy = dyFirst; dy <= dyLast; ++dy)
            for (int dx = dxFirst; dx <= dxLast; ++dx)
                if (!(dy >= 2 && groundCut && GroundAt(o.X + dx - 1, std::min(o.Y + dy - 1, 14))))
                    Cell(o, t, dx, dy);
    }

private:
    // Only horizontal ground is asked for, which matches the m_horizontal guard at each call.
    bool GroundAt(int column, int row) const
    {
        return HasHorizontalGroundAt(m_tables.Ground, m_ground, column, row);
    }

    void Cell(const AreaObject &o, int t, int dx, int dy)
    {
        // dx and dy are 1-based offsets within the object, so dx = dy = 1 lands on the object's
        // own X, Y.
        Tile(o.X + dx - 1, o.Y + dy - 1, m_tables.Tiles.ObjectTile(m_objectSet, t, dx, dy));
    }

    void Tile(int column, int row, int tile)
    {
        // Converts level cells to grid cells by subtracting the scroll position.
        m_grid.Set(column - m_view.ScrollX, row - m_view.ScrollY, tile);
    }

    const OpenArea &m_area;
    const ViewState &m_view;
    const GroundMap &m_ground;
    TileGrid &m_grid;
    const ViewTables &m_tables;
    int m_objectSet;
    bool m_horizontal;
};

}  // namespace

// An L of two bars, each 7 pixels long and 2 thick (px..px+6 by py..py+1, and its transpose), at
// the cell's top-left corner.
void DrawCornerMark(Canvas &canvas, int px, int py, QRgb colour)
{
    FillBox(canvas, px, py, px + 6, py + 1, colour);
    FillBox(canvas, px, py, px + 1, py + 6, colour);
}

void DrawObjects(const OpenArea &area, const ViewState &view, const GroundMap &ground,
                 const ViewTables &tables, TileGrid &grid)
{
    ObjectPainter painter(area, view, ground, tables, grid);
    // Objects are numbered from 1 and handed to the painter in index order.
    for (int i = 1; i <= area.Document.ObjectCount(); ++i)
        painter.Draw(i);
}

void TileGrid::Flush(Canvas &canvas, const QImage &sheet, QRgb background) const
{
    // The grid covers the whole picture, cell by cell, so no cell needs clipping.
    // Every cell is written once: a tile, or the background colour.
    for (int gy = 0; gy < kCells; ++gy)
        for (int gx = 0; gx < kCells; ++gx) {
            const int x = kTileSize * gx;
            const int y = kTileSize * gy;
            // A negative entry means no tile was set, and the cell is filled with the background
            // instead.
            if (const int tile = m_tiles[std::size_t(gy * kCells + gx)]; tile >= 0) {
                CopyTile(canvas, x, y, sheet, tile);
                continue;
            }
            // The alpha byte is forced so that the RGB32 picture stays opaque whatever the
            // background value holds.
            const QRgb colour = background | 0xFF000000;
            for (int row = 0; row < kTileSize; ++row) {
                QRgb *pixels = canvas.Row(y + row) + x;
                for (int column = 0; column < kTileSize; ++column)
                    pixels[column] = colour;
            }
        }
}

void DrawObjectMarks(const OpenArea &area, const ViewState &view, Canvas &canvas)
{
    // The same numbering and near-view test as DrawObjects.
    for (int i = 1; i <= area.Document.ObjectCount(); ++i) {
        const AreaObject &o = area.Document.Objects[std::size_t(i)];
        if (!ObjectNearView(view, o.X, o.Y))
            continue;
        const QRgb colour =
            o.IsSpecial ? kLineColours.SpecialObjectMark : kLineColours.NormalObjectMark;
        DrawCornerMark(canvas, CellPixelX(view, o.X), CellPixelY(view, o.Y), colour);
    }
}

QRect DrawObjectSelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                          const ViewTables &tables)
{
    return DrawObjectSelection(area, view, canvas, tables, view.SelectedObject);
}

QRect DrawObjectSelection(const OpenArea &area, const ViewState &view, Canvas &canvas,
                          const ViewTables &tables, int j)
{
    // With ObjectOrEmpty, an out-of-range index still yields a frame instead of reading past the
    // object list.
    const AreaObject &o = ObjectOrEmpty(area.Document, j);
    const ObjectBoxSize box =
        ObjectBox(tables.Properties, area.Document, j, view.Options.ShowPointersAsObjects);
    const int px = CellPixelX(view, o.X);
    const int py = CellPixelY(view, o.Y);
    // Box sizes are in cells, and a negative width or height puts x1 or y1 before px or py: Width
    // -1 gives x1 = px - 17. The returned QRect is normalised, so callers get a valid rectangle
    // either way.
    const int x1 = px + 16 * box.Width - 1;
    const int y1 = py + 16 * box.Height - 1;
    DrawSelectionFrame(canvas, px, py, x1, y1, kLineColours.SelectedObjectFrame,
                       kSelectionFrameShade);
    return QRect(QPoint(std::min(px, x1), std::min(py, y1)),
                 QPoint(std::max(px, x1), std::max(py, y1)));
}

}  // namespace reshaper
