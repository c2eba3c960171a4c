#pragma once

namespace reshaper {

class MainWindow;

/** Connects the menu entries of the level data tools: dump and insert, moving level and enemy data, free space. */
void ConnectDataToolCommands(MainWindow &window);

}  // namespace reshaper
