#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

namespace reshaper {

/** An open area and a view of it side by side, as the window keeps them, for tests of the core. */
struct EditScene : OpenArea {
    ViewState View;
};

}  // namespace reshaper
