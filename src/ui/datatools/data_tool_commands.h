#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds the entries of the level data tools: dump and insert, moving level and enemy data, free space. */
void RegisterDataToolActions(ActionRegistry &registry);

}  // namespace reshaper
