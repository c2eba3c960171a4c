#include "ui/datatools/data_tool_commands.h"

#include "ui/main/main_window.h"

namespace reshaper {

void ConnectDataToolCommands(MainWindow &window)
{
    // Entries claimed here leave the pending (disabled) entries of the menus.
    (void)window;
}

}  // namespace reshaper
