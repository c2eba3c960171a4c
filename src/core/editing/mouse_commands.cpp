#include "core/editing/mouse_commands.h"

#include "core/area/forms.h"
#include "core/area/property_tables.h"

#include <algorithm>
#include <cmath>

namespace reshaper {

namespace {

int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

/** Tiles an item covers along one axis: a negative size reaches back from the position. */
bool Covers(int position, int size, int tile)
{
    if (size < 0)
        return position + size <= tile && tile <= position;
    return position <= tile && tile < position + size;
}

}  // namespace

QPoint TileAtPixel(const EditorState &state, QPointF pixel)
{
    const int x = int(std::lround(pixel.x()));
    const int y = int(std::lround(pixel.y()));
    return {FloorDiv(x, kTileSize) + state.View.ScrollX,
            FloorDiv(y, kTileSize) + state.View.ScrollY};
}

int EnemyAt(const EditorState &state, const PropertyTables &tables, QPoint tile)
{
    const AreaDocument &doc = state.Document;
    for (int i = 1; i <= doc.EnemyCount(); ++i) {
        const AreaEnemy &e = doc.Enemies[std::size_t(i)];
        const std::size_t type = std::size_t(e.Type & 255);
        if (Covers(e.X, tables.EnemyWidth[type], tile.x()) &&
            Covers(e.Y, tables.EnemyHeight[type], tile.y()))
            return i;
    }
    return 0;
}

int ObjectAt(const EditorState &state, const PropertyTables &tables, QPoint tile)
{
    const AreaDocument &doc = state.Document;
    int hit = 0;
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        const AreaObject &o = doc.Objects[std::size_t(i)];
        const ObjectBoxSize box =
            ObjectBox(tables, doc, i, state.View.Options.ShowPointersAsObjects);
        if (Covers(o.X, box.Width, tile.x()) && Covers(o.Y, box.Height, tile.y()))
            hit = i;
    }
    return hit;
}

CommandResult PressOnView(EditorState &state, const PropertyTables &tables, QPointF pixel,
                          QPoint &dragOffset)
{
    CommandResult r;
    r.Handled = true;
    r.Redraw = true;
    const QPoint tile = TileAtPixel(state, pixel);
    if (const int enemy = EnemyAt(state, tables, tile)) {
        const AreaEnemy &e = state.Document.Enemies[std::size_t(enemy)];
        state.View.SelectedEnemy = enemy;
        state.View.EditTarget = 1;
        dragOffset = tile - QPoint(e.X, e.Y);
    } else if (const int object = ObjectAt(state, tables, tile)) {
        const AreaObject &o = state.Document.Objects[std::size_t(object)];
        state.View.SelectedObject = object;
        state.View.EditTarget = 0;
        dragOffset = tile - QPoint(o.X, o.Y);
    }
    return r;
}

CommandResult MoveOverView(EditorState &state, const PropertyTables &tables, QPointF pixel,
                           Qt::MouseButtons buttons, QPoint dragOffset)
{
    CommandResult r;
    r.Handled = true;
    r.Redraw = true;
    if (buttons != Qt::LeftButton)
        return r;
    const QPoint grabbed = TileAtPixel(state, pixel) - dragOffset;
    const QPoint target(std::max(0, grabbed.x()), std::max(0, grabbed.y()));
    AreaDocument &doc = state.Document;
    if (state.View.EditTarget == 1) {
        if (state.View.SelectedEnemy < 1 || state.View.SelectedEnemy > doc.EnemyCount())
            return r;
        AreaEnemy &e = doc.Enemies[std::size_t(state.View.SelectedEnemy)];
        e.X = target.x();
        e.Y = target.y();
        ClampToGrid(e, doc.IsVertical != 0);
        KeepEnemyInView(state);
        return r;
    }
    if (state.View.SelectedObject < 1 || state.View.SelectedObject > doc.ObjectCount())
        return r;
    AreaObject &o = doc.Objects[std::size_t(state.View.SelectedObject)];
    if (!o.IsSpecial) {
        o.X = target.x();
        o.Y = target.y();
    } else if (!doc.IsVertical) {
        // A special object keeps its kind: it moves by whole pages.
        o.X = (target.x() / 16) * 16 + o.SpecialKind();
        o.Y = target.y();
    } else {
        o.Y = target.y();
    }
    // The mouse may point past the rows and columns the level data can hold: the object stays
    // on the grid, where it will be saved.
    ClampToGrid(o, doc.IsVertical != 0);
    FollowObjectEdge(state, tables);
    return r;
}

}  // namespace reshaper
