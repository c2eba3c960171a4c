#pragma once

namespace reshaper {

class ActionRegistry;

/**
 * The level view's keys as entries of the window (in no menu): the commands of the selection,
 * scrolling, and Page Up / Page Down for the previous and next area.
 */
void RegisterViewKeyActions(ActionRegistry &registry);

}  // namespace reshaper
