#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds "Graphics ...", the game-wide editor of tiles and blocks, beside the other ones. */
void RegisterGraphicsActions(ActionRegistry &registry);

}  // namespace reshaper
