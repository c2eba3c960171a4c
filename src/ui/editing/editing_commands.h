#pragma once

namespace reshaper {

class MainWindow;

/** Connects the menu entries of the area's editing dialogs: add and delete, the header editor, area selection and level information. */
void ConnectEditingCommands(MainWindow &window);

}  // namespace reshaper
