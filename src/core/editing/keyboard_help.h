/*
 * Holds the fixed key-and-action text of the About box's keyboard list. It is built at compile
 * time as 28 pairs, in the order they are shown. The entries are only text; the key bindings
 * themselves are made by the view layer.
 */
#pragma once

#include <array>

namespace reshaper {

/** One line of the keyboard list in the About box. */
struct KeyboardHelpLine {
    // The key or key combination, as shown in the list's first column.
    const char *Keys;
    // What the keys do, as shown beside them.
    const char *Action;
};

/** The keyboard commands of the main window, in the order the About box lists them. */
inline constexpr std::array<KeyboardHelpLine, 28> kKeyboardHelp = {{
    {"Space", "Switch between editing objects and enemies"},
    {"Left / Right", "Scroll a horizontal area (Shift: one screen)"},
    {"Up / Down", "Scroll a vertical area (Shift: one screen)"},
    {"Up / Down (Left / Right in vertical areas)", "Select the previous / next object or enemy"},
    {"Keypad 2, 4, 6, 8", "Move the selected objects or enemies down, left, right, up"},
    {"Keypad 2 / 8 on special objects 0 and 1", "Switch between the two kinds"},
    {"Keypad 4 / 6 on special objects", "Move one page left / right"},
    {"Keypad + / -", "Next / previous type (special objects: parameter)"},
    {"Keypad * / /", "Type 16 up / down (special objects: parameter)"},
    {"Shift, Ctrl or Alt with keypad + - * /", "Change a special object's second parameter"},
    {"Alt+Up / Down / Left / Right", "As keypad 8, 2, 4, 6 (for keyboards without a keypad)"},
    {"+ - * / of the main keyboard", "As keypad + - * / (Ctrl or Alt: second parameter)"},
    {"Page Down / Page Up", "Next / previous area"},
    {"Keypad 0", "Ground: none, above objects, behind objects"},
    {"P", "Page separators on / off"},
    {"S", "Guide lines of vertical areas on / off"},
    {"O", "Show door pointers as normal objects on / off"},
    {"M", "Object marks on / off"},
    {"F", "Pointers follow doors on / off"},
    {"F1", "This box"},
    {"Mouse", "Click to select, drag with the left button to move the selection; Ctrl+wheel zooms"},
    {"Ctrl+click", "Add an object or enemy to the selection, or take it out"},
    {"Drag on empty space", "Select what the band touches (with Ctrl: add it to the selection)"},
    {"Right click", "Add, delete, copy, cut, paste here; change the selection's type"},
    {"Wheel / Shift+wheel", "Scroll along / across the area"},
    {"Middle button drag", "Pan the view"},
    {"Click or drag in the overview", "Scroll the view to that part of the area"},
    {"Palette entry, then clicks", "Add one at each clicked cell (Escape ends the pick)"},
}};

}  // namespace reshaper
