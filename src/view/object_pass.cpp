/*
 * Draws the area's objects into the level view, with corner marks at their cells and a frame
 * around the selected one. ObjectPainter turns each object into tiles through the property and
 * tile tables, leaves out cells the ground cuts in horizontal areas, and records only the last
 * tile of each grid cell; Flush then copies each recorded cell once. DrawObjects feeds it objects
 * 1..ObjectCount in order, so a later object covers an earlier one in the same cell.
 */
#include "view/code_lists.h"
#include "view/raster.h"
#include "view/render_steps.h"

namespace reshaper {

namespace {

/** Object types whose cells below their top row give way to the ground in horizontal areas. */
constexpr std::string_view kGroundCutTypes =
    "6, 7, 8, 12, 13, 15, 18, 21, 22, 24, 25, 31, 0xC0..0xCF";

// 257 entries so that code 256, the special objects' type code, is a valid index.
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
    static const AreaObject kEmpty;
    // Objects are read at 1..ObjectCount; anything outside that gets the all-zero object.
    return index >= 0 && index <= doc.ObjectCount() ? doc.Objects[std::size_t(index)] : kEmpty;
}

class ObjectPainter {
public:
    ObjectPainter(const EditorState &state, LevelView &view, const SheetSet &sheets,
                  const ViewTables &tables)
        : m_state(state), m_view(view), m_sheet(sheets.ObjectSheet), m_tables(tables),
          m_objectSet(ObjectSet(state.Document)), m_horizontal(state.Document.IsVertical == 0)
    {
    }

    void Draw(int index)
    {
        const AreaObject &o = m_state.Document.Objects[std::size_t(index)];
        // Objects far from the view are skipped before any size lookup.
        if (!ObjectNearView(m_state, o.X, o.Y))
            return;
        const int typeCode = TypeCode(o);
        int t = o.IsSpecial ? 0 : typeCode;
        const bool doorPointer = IsDoorPointer(m_tables.Properties, m_state.Document, index,
                                               m_state.Options.ShowPointersAsObjects);
        // A door pointer is sized as type 0 and drawn only as the pointer tile at its own cell.
        if (doorPointer)
            t = 0;
        const int width = m_tables.Properties.Width(t, m_objectSet);
        const int height = m_tables.Properties.Height(t, m_objectSet);

        // Width -1 gives dx = 1, 0, -1: the object's column and the two to its left.
        if (width < 1) {  // reaches to the left: columns 1, 0, -1
            for (int dy = 1; dy <= height; ++dy)
                for (int dx = 1; dx >= width; --dx)
                    Cell(o, t, dx, dy);
            return;
        }
        // Height -14 gives dy from 1 down to -14, sixteen rows from the object's row upwards.
        if (height < 1) {  // reaches upwards: rows 1, 0, .., -14
            for (int dy = 1; dy >= height; --dy)
                for (int dx = 1; dx <= width; ++dx)
                    if (!(m_horizontal && t == kUpwardType && GroundAt(o.X + dx - 1, o.Y + dy - 1)))
                        Cell(o, t, dx, dy);
            return;
        }
        for (int dy = 1; dy <= height; ++dy) {
            for (int dx = 1; dx <= width; ++dx) {
                // A cell whose top-left is off the picture is skipped; door pointers are exempt so
                // their single tile still gets placed, and Tile clips it to the grid anyway.
                if (!Visible(o.X + dx - 1, o.Y + dy - 1) && !doorPointer)
                    continue;  // cells outside the picture cost nothing
                if (o.IsSpecial) {
                    Tile(o.X + dx - 1, o.Y + dy - 1, kFirstMarkerTile + o.SpecialKind());
                } else if (doorPointer) {
                    Tile(o.X, o.Y, kPointerTile);
                    return;
                } else if (!(dy >= 2 && m_horizontal && kIsGroundCut[std::size_t(typeCode)] &&
                             GroundAt(o.X + dx - 1, std::min(o.Y + dy - 1, 14)))) {
                    Cell(o, t, dx, dy);
                }
            }
        }
    }

private:
    bool Visible(int column, int row) const
    {
        const int px = CellPixelX(m_state, column);
        const int py = CellPixelY(m_state, row);
        // The -kTileSize bounds keep cells that are only partly on the picture.
        return px > -kTileSize && py > -kTileSize && px < kLevelViewSize && py < kLevelViewSize;
    }

    bool GroundAt(int column, int row) const
    {
        return HasHorizontalGroundAt(m_tables.Ground, m_view.Ground, column, row);
    }

    void Cell(const AreaObject &o, int t, int dx, int dy)
    {
        Tile(o.X + dx - 1, o.Y + dy - 1, m_tables.Tiles.ObjectTile(m_objectSet, t, dx, dy));
    }

    /**
     * Object tiles are opaque and cover whole cells of the view's grid, so only the last tile
     * that lands on a cell can be seen: the pass records it, and Flush copies each cell once.
     */
    void Tile(int column, int row, int tile)
    {
        // Converts area cells to grid cells by the scroll; anything outside the grid is dropped.
        const int gx = column - m_state.ScrollX;
        const int gy = row - m_state.ScrollY;
        if (gx >= 0 && gy >= 0 && gx < kGridCells && gy < kGridCells)
            m_grid[std::size_t(gy * kGridCells + gx)] = std::int16_t(tile);
    }

public:
    void Flush()
    {
        // Cells still at -1 were never covered and keep what the image already has.
        for (int gy = 0; gy < kGridCells; ++gy)
            for (int gx = 0; gx < kGridCells; ++gx)
                if (const int tile = m_grid[std::size_t(gy * kGridCells + gx)]; tile >= 0)
                    CopyTile(m_view.Image, kTileSize * gx, kTileSize * gy, m_sheet, tile);
    }

private:
    static constexpr int kGridCells = kLevelViewSize / kTileSize;
    // -1 marks a cell with no object tile; int16 holds every sheet index.
    std::array<std::int16_t, kGridCells * kGridCells> m_grid = [] {
        std::array<std::int16_t, kGridCells * kGridCells> empty{};
        empty.fill(-1);
        return empty;
    }();

    const EditorState &m_state;
    LevelView &m_view;
    const QImage &m_sheet;
    const ViewTables &m_tables;
    int m_objectSet;
    bool m_horizontal;
};

}  // namespace

void DrawCornerMark(QImage &image, int px, int py, QRgb colour)
{
    // Two bars from the cell's top-left pixel, along its top and left edges, form the corner mark.
    FillBox(image, px, py, px + 6, py + 1, colour);
    FillBox(image, px, py, px + 1, py + 6, colour);
}

void DrawObjects(const EditorState &state, LevelView &view, const SheetSet &sheets,
                 const ViewTables &tables)
{
    ObjectPainter painter(state, view, sheets, tables);
    for (int i = 1; i <= state.Document.ObjectCount(); ++i)
        painter.Draw(i);
    // Flush must follow all Draw calls, since a cell's tile is final only once every object has
    // been recorded.
    painter.Flush();
}

void DrawObjectMarks(const EditorState &state, LevelView &view)
{
    for (int i = 1; i <= state.Document.ObjectCount(); ++i) {
        const AreaObject &o = state.Document.Objects[std::size_t(i)];
        if (!ObjectNearView(state, o.X, o.Y))
            continue;
        const QRgb colour =
            o.IsSpecial ? kLineColours.SpecialObjectMark : kLineColours.NormalObjectMark;
        DrawCornerMark(view.Image, CellPixelX(state, o.X), CellPixelY(state, o.Y), colour);
    }
}

void DrawObjectSelection(const EditorState &state, LevelView &view, const ViewTables &tables)
{
    const int j = state.SelectedObject;
    const AreaObject &o = ObjectOrEmpty(state.Document, j);
    int width = 1;
    int height = 1;
    // A door pointer's frame stays one cell, matching the single tile it is drawn with.
    if (!IsDoorPointer(tables.Properties, state.Document, j, state.Options.ShowPointersAsObjects)) {
        const int t = o.IsSpecial ? 0 : TypeCode(o);
        width = tables.Properties.Width(t, ObjectSet(state.Document));
        height = tables.Properties.Height(t, ObjectSet(state.Document));
    }
    const int px = CellPixelX(state, o.X);
    const int py = CellPixelY(state, o.Y);
    // The frame spans 16 pixels per cell of the object's width and height, from its top-left cell.
    DrawFrame(view.Image, px, py, px + 16 * width - 1, py + 16 * height - 1,
              kLineColours.SelectedObjectFrame);
}

}  // namespace reshaper
