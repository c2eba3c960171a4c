#pragma once

namespace reshaper {

class MainWindow;

/** Connects "&Play-test in emulator"; the window keeps the run's play-test copies until it goes. */
void ConnectPlaytestCommands(MainWindow &window);

}  // namespace reshaper
