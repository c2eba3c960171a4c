#pragma once

namespace reshaper {

class ActionRegistry;

/** Adds the entries of the game-wide editors of the "O&ther" menu. */
void RegisterGameDataActions(ActionRegistry &registry);

}  // namespace reshaper
