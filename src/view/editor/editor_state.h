#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

namespace reshaper {

/**
 * What the window works on: the open area and how it is shown. Edits and drawing take the two
 * parts apart; the window keeps them side by side.
 */
struct EditorState : OpenArea {
    ViewState View;
};

}  // namespace reshaper
