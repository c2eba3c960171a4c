#pragma once

namespace reshaper {

class MainWindow;

/** Connects "Restore a backup ...". */
void ConnectRestoreCommands(MainWindow &window);

}  // namespace reshaper
