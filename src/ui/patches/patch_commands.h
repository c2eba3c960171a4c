#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds "&Export patch ..." and "Appl&y patch ...". */
void RegisterPatchActions(ActionRegistry &registry);

}  // namespace reshaper
