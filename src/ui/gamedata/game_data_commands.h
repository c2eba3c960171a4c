#pragma once

namespace reshaper {

class MainWindow;

/** Connects the menu entries of the game-wide editors of the "O&ther" menu. */
void ConnectGameDataCommands(MainWindow &window);

}  // namespace reshaper
