#include "ui/gamedata/game_data_commands.h"

#include "ui/main/main_window.h"

namespace reshaper {

void ConnectGameDataCommands(MainWindow &window)
{
    // Entries claimed here leave the pending (disabled) entries of the menus.
    (void)window;
}

}  // namespace reshaper
