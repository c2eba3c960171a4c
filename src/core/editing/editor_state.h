#pragma once

#include "core/area/area_tables.h"
#include "core/area/document.h"
#include "core/editing/view_state.h"
#include "core/rom/rom_tables.h"

namespace reshaper {

/**
 * Everything the editor shows or changes, in three parts that change apart: the image's tables,
 * the view, and the area document. One instance per editor, passed by reference.
 */
struct EditorState {
    RomTables Rom;
    ViewState View;
    AreaDocument Document;
};

/** World slot 0..7 of the current area. */
inline int WorldOfArea(const EditorState &state)
{
    return WorldOfArea(state.Rom.WorldStarts, state.View.AreaIndex);
}

}  // namespace reshaper
