#include "core/editing/area_io.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/rom/rom_file.h"

#include <algorithm>
#include <utility>

namespace reshaper {

Outcome LoadArea(OpenArea &area, const RomFile &rom)
{
    if (area.Index < 0 || area.Index > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("There is no area %1; areas are numbered 0 to %2.")
                                    .arg(area.Index)
                                    .arg(kLastAreaIndex));
    if (Outcome filled = FillAreaTables(area.Rom, rom); !filled)
        return filled;
    area.Document = DecodeArea(rom, area.Rom.Addresses, area.Index, area.Rom.Variant);
    return Outcome::Success();
}

OpenArea AreaOf(const EditorState &state)
{
    return {state.Rom, state.View.AreaIndex, state.Document};
}

Outcome LoadArea(EditorState &state, const RomFile &rom)
{
    OpenArea area{state.Rom, state.View.AreaIndex, {}};
    if (Outcome loaded = LoadArea(area, rom); !loaded)
        return loaded;
    state.Rom = std::move(area.Rom);
    state.Document = std::move(area.Document);
    state.View.ScrollX = 0;
    state.View.ScrollY = 0;
    state.View.SelectedObject = std::min(1, state.Document.ObjectCount());
    state.View.SelectedEnemy = std::min(1, state.Document.EnemyCount());
    state.View.SelectedObjects.clear();
    state.View.SelectedEnemies.clear();
    return Outcome::Success();
}

Outcome LoadArea(EditorState &state)
{
    RomFile rom;
    if (Outcome opened = rom.Open(state.Rom.RomPath); !opened)
        return opened;
    return LoadArea(state, rom);
}

void RefreshArea(AreaDocument &doc, ViewState &view)
{
    if (RefreshDocument(doc))
        std::swap(view.ScrollX, view.ScrollY);
}

}  // namespace reshaper
