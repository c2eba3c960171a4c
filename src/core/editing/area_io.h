#pragma once

#include "core/common/outcome.h"
#include "core/editing/editor_state.h"

namespace reshaper {

class RestorePointKeeper;
class RomFile;

/**
 * Reads the current area (`AreaIndex`) from the ROM at `RomPath`: fills the area tables, decodes
 * the area into the document and resets the view position and selection. The view and panel
 * steps that end a load in the editor are run by the caller.
 */
Outcome LoadArea(EditorState &state);

/** Same, from an image already opened. */
Outcome LoadArea(EditorState &state, const RomFile &rom);

/**
 * Saves the current area in place and reloads it, keeping the view position and the selection.
 * A refused or failed save changes neither the file nor the state. With \a restorePoints the
 * write goes through it (the editor's first write of a run makes a restore point first).
 */
Outcome SaveArea(EditorState &state, RestorePointKeeper *restorePoints = nullptr);

/**
 * The refresh edit: sorts and re-normalises the document without writing; a changed scrolling
 * direction swaps the scroll position.
 */
void RefreshArea(AreaDocument &doc, ViewState &view);

}  // namespace reshaper
