#include "core/editing/area_io.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/ops/area_ops.h"
#include "core/rom/rom_file.h"

#include <algorithm>
#include <utility>

namespace reshaper {

Outcome LoadArea(EditorState &state, const RomFile &rom)
{
    if (state.View.AreaIndex < 0 || state.View.AreaIndex > kLastAreaIndex)
        return Outcome::Failure(QStringLiteral("There is no area %1; areas are numbered 0 to %2.")
                                    .arg(state.View.AreaIndex)
                                    .arg(kLastAreaIndex));
    if (Outcome filled = FillAreaTables(state.Rom, rom); !filled)
        return filled;
    state.Document = DecodeArea(rom, state.Rom.Addresses, state.View.AreaIndex, state.Rom.Variant);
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

Outcome SaveArea(EditorState &state, RestorePointKeeper *restorePoints)
{
    ImageWriteOptions options;
    options.RestorePoints = restorePoints;
    return SaveAreaToImage(state, options).ToOutcome();
}

void RefreshArea(AreaDocument &doc, ViewState &view)
{
    if (RefreshDocument(doc))
        std::swap(view.ScrollX, view.ScrollY);
}

}  // namespace reshaper
