#pragma once

// Sheets and probes for the level view tests. The numbered sheets give every pixel of every tile
// its own colour, so a 16 x 16 cell of the view names exactly the tile that was copied there.

#include "core/editing/edit_commands.h"
#include "view/editor/editor_state.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QImage>

namespace reshaper::testing {

/** Object sheet: pixel (x, y) of tile t is (t, 16 x + y, 0x40). */
inline QImage NumberedObjectSheet()
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            sheet.setPixel(x, y, qRgb((y / 16) * 16 + x / 16, 16 * (x % 16) + y % 16, 0x40));
    return sheet;
}

/** Enemy mask: white (transparent) in the left half of every tile, black in the right half. */
inline QImage HalfMask()
{
    QImage mask(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            mask.setPixel(x, y, x % 16 < 8 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return mask;
}

/** Enemy sheet of colour set \a set: pixel (x, y) of tile t is (0x80 + 0x20 set, t, 16 x + y). */
inline QImage NumberedEnemySheet(int set)
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            sheet.setPixel(x, y,
                           qRgb(0x80 + 0x20 * set, (y / 16) * 16 + x / 16, 16 * (x % 16) + y % 16));
    return sheet;
}

/** A sheet set whose object tiles and enemy tiles can be told apart pixel by pixel. */
inline SheetSet NumberedSheetSet()
{
    SheetSet sheets;
    for (QImage &source : sheets.SourceSheets) {
        source = QImage(256, 256, QImage::Format_RGB32);
        source.fill(qRgb(0, 0, 0));
    }
    sheets.ObjectSheet = NumberedObjectSheet();
    for (int set = 0; set < 4; ++set)
        sheets.EnemySheets[set] = NumberedEnemySheet(set);
    sheets.EnemyMask = HalfMask();
    MaskEnemySheets(sheets);
    return sheets;
}

/** The 16 x 16 block of \a image at (x, y), clipped pixels left black. */
/** A fresh level view with \a state drawn into it. */
/** The view as the editor draws it: the view state brought into range, then the redraw. */
inline LevelView RenderedView(EditorState &state, const SheetSet &sheets, const ViewTables &tables)
{
    LevelView view;
    ClampViewForRedraw(state, state.View);
    RedrawLevelView(state, state.View, view, sheets, tables);
    return view;
}

inline QImage Block(const QImage &image, int x, int y)
{
    QImage block(16, 16, QImage::Format_RGB32);
    block.fill(qRgb(0, 0, 0));
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column)
            if (image.rect().contains(x + column, y + row))
                block.setPixel(column, row, image.pixel(x + column, y + row));
    return block;
}

/** Tile \a tile of \a sheet. */
inline QImage TileOf(const QImage &sheet, int tile)
{
    return Block(sheet, 16 * (tile % 16), 16 * (tile / 16));
}

/** True when the view cell with top-left pixel (x, y) shows tile \a tile of \a sheet. */
inline bool CellShowsTile(const QImage &view, int x, int y, const QImage &sheet, int tile)
{
    return Block(view, x, y) == TileOf(sheet, tile);
}

/** True when every pixel of the view cell at (x, y) has \a colour. */
inline bool CellIsFilled(const QImage &view, int x, int y, QRgb colour)
{
    QImage filled(16, 16, QImage::Format_RGB32);
    filled.fill(colour);
    return Block(view, x, y) == filled;
}

}  // namespace reshaper::testing
