#pragma once

#include "core/common/outcome.h"
#include "core/editing/editor_state.h"

namespace reshaper {

class RomFile;

/**
 * An area of an image apart from any view: the image's tables, which area, and the area's
 * document. The command line reads, changes and writes areas through it.
 */
struct OpenArea {
    RomTables Rom;
    int Index = 0;
    AreaDocument Document;
};

/** Fills the area tables from \a rom and decodes area `Index` into the document. */
Outcome LoadArea(OpenArea &area, const RomFile &rom);

/** A copy of the editor's area, apart from its view. */
OpenArea AreaOf(const EditorState &state);

/**
 * Reads the current area (`AreaIndex`) from the ROM at `RomPath`: fills the area tables, decodes
 * the area into the document and resets the view position and selection. The view and panel
 * steps that end a load in the editor are run by the caller.
 */
Outcome LoadArea(EditorState &state);

/** Same, from an image already opened. */
Outcome LoadArea(EditorState &state, const RomFile &rom);

/**
 * The refresh edit: sorts and re-normalises the document without writing; a changed scrolling
 * direction swaps the scroll position.
 */
void RefreshArea(AreaDocument &doc, ViewState &view);

}  // namespace reshaper
