#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds "Restore a &backup ...". */
void RegisterRestoreActions(ActionRegistry &registry);

}  // namespace reshaper
