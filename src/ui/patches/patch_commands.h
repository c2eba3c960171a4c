#pragma once

namespace reshaper {

class MainWindow;

/** Connects "Export patch ..." and "Apply patch ...". */
void ConnectPatchCommands(MainWindow &window);

}  // namespace reshaper
