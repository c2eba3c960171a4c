#pragma once

#include "core/area/area_tables.h"
#include "core/area/document.h"
#include "core/rom/rom_tables.h"

namespace reshaper {

/**
 * An area of an image apart from any view: the image's tables, which area, and the area's
 * document. Edits change it through named steps; the command line reads, changes and writes
 * areas through it.
 */
struct OpenArea {
    RomTables Rom;
    int Index = 0;
    AreaDocument Document;
};

/** World slot 0..7 of the area. */
inline int WorldOfArea(const OpenArea &area)
{
    return WorldOfArea(area.Rom.WorldStarts, area.Index);
}

}  // namespace reshaper
