/*
 * Loads an area from a ROM into an OpenArea in three layers: from the ROM path, from an opened
 * image, and from the image into the tables and decoded document. The view overloads reset the
 * scroll and the selection only after a load succeeds.
 */
#include "core/editing/area_io.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/rom/rom_file.h"

#include <algorithm>
#include <utility>

namespace reshaper {

Outcome LoadArea(OpenArea &area, const RomFile &rom)
{
    // The index is checked before the tables are filled, so a bad index touches nothing.
    if (area.Index < 0 || area.Index > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("There is no area %1; areas are numbered 0 to %2.")
                                    .arg(area.Index)
                                    .arg(kLastAreaIndex));
    if (Outcome filled = FillAreaTables(area.Rom, rom); !filled)
        return filled;
    area.Document = DecodeArea(rom, area.Rom.Addresses, area.Index, area.Rom.Variant);
    return Outcome::Success();
}

Outcome LoadArea(OpenArea &area, ViewState &view, const RomFile &rom)
{
    // The load goes into a fresh OpenArea, so a failure leaves both area and view as they were.
    OpenArea next{area.Rom, area.Index, {}};
    if (Outcome loaded = LoadArea(next, rom); !loaded)
        return loaded;
    area = std::move(next);
    view.ScrollX = 0;
    view.ScrollY = 0;
    // Item 1 is selected, or 0 when the list is empty.
    view.SelectedObject = std::min(1, area.Document.ObjectCount());
    view.SelectedEnemy = std::min(1, area.Document.EnemyCount());
    view.SelectedObjects.clear();
    view.SelectedEnemies.clear();
    return Outcome::Success();
}

Outcome LoadArea(OpenArea &area, ViewState &view)
{
    RomFile rom;
    if (Outcome opened = rom.Open(area.Rom.RomPath); !opened)
        return opened;
    return LoadArea(area, view, rom);
}

void RefreshArea(AreaDocument &doc, ViewState &view)
{
    // A true result from RefreshDocument signals a changed scrolling direction, so the scroll
    // position is swapped to follow.
    if (RefreshDocument(doc))
        std::swap(view.ScrollX, view.ScrollY);
}

}  // namespace reshaper
