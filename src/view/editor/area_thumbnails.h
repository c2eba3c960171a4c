#pragma once

#include "view/editor/editor_state.h"
#include "core/rom/rom_file.h"
#include "view/render/area_picture.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <map>

namespace reshaper {

/**
 * Pictures of the areas of an image as the game look draws them (the editor's artwork where it
 * can't), read from the file and not from any area being edited: what the window shows where it
 * lets the user choose among areas.
 */
class AreaThumbnails {
public:
    /** \a rom: the image's tables as the editor read them; \a image: the whole file. */
    AreaThumbnails(const RomTables &rom, const QByteArray &image);

    /** The area's first screen scaled to \a size; a grey picture when the area can't be read. */
    QImage FirstScreen(int area, QSize size);
    /** The area's pages side by side (one under the other when vertical), 16 pixels a cell. */
    QImage Whole(int area);
    /** True when \a area scrolls up and down (after FirstScreen or Whole drew it). */
    bool IsVertical(int area) const;
    /** The number of pages of \a area (after FirstScreen or Whole drew it). */
    int Pages(int area) const;

private:
    /** Loads \a area into the state; false when it can't be read. */
    bool Load(int area);

    EditorState m_state;
    RomFile m_rom;
    SheetSet m_sheets = MakeBuiltInSheetSet();
    ViewTables m_tables = BuildViewTables();
    LevelView m_view;
    AreaPicture m_picture;
    int m_loaded = -1;
    std::map<int, std::pair<bool, int>> m_shapes;
};

}  // namespace reshaper
