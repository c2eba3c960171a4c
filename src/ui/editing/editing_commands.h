#pragma once

namespace reshaper {

class ActionRegistry;

/**
 * Adds the entries of the area's editing: add and delete, the header editor, area selection,
 * level information, undo and redo.
 */
void RegisterEditingActions(ActionRegistry &registry);

}  // namespace reshaper
