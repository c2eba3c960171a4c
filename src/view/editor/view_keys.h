#pragma once

#include "core/editing/edit_commands.h"

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <vector>

namespace reshaper {

/**
 * One key of a command: \a Key with its modifiers, and the held modifiers that do not change what
 * it does (\a Ignored). The keypad flag always counts: keypad 2 and the main keyboard's 2 differ.
 */
struct KeyBinding {
    QKeyCombination Key;
    Qt::KeyboardModifiers Ignored = {};
};

/** How \a bindings take \a key: 2 when one of them is exactly the key, 1 ignoring modifiers, 0. */
int KeyMatch(const std::vector<KeyBinding> &bindings, QKeyCombination key);

/**
 * A key of the level view and the command it gives: \a Horizontal in a horizontal area,
 * \a Vertical in a vertical one (the arrow keys scroll along the area and select across it).
 */
struct ViewKey {
    /** A short name of our own, unique among the window's entries ("view-left"). */
    QString Id;
    /** The keys as the key list names them ("Keypad 2, Alt+Down"); translated as "ViewKeys". */
    QString KeysText;
    /** What the key does, as the key list says it; translated as "ViewKeys". */
    QString Caption;
    std::vector<KeyBinding> Keys;
    ViewCommand Horizontal = ViewCommand::SwitchTarget;
    ViewCommand Vertical = ViewCommand::SwitchTarget;
    /**
     * The type commands change a special object's second parameter: with any modifier on the
     * keypad, with Ctrl or Alt on the main keyboard (where many layouts need Shift for + and *).
     */
    bool TakesSecondParameter = false;
};

/** The level view's keys, in the order the key list shows them. */
const std::vector<ViewKey> &ViewKeys();

/** What a key press asks of the level view. */
struct ViewKeyPress {
    ViewCommand Command = ViewCommand::SwitchTarget;
    bool SecondParameter = false;
};

/**
 * The command of \a key in an area of \a vertical orientation: a scroll with Shift alone held
 * goes by a screen, and the modifiers pick a type command's parameter.
 */
ViewKeyPress CommandOfKey(const ViewKey &key, Qt::KeyboardModifiers modifiers, bool vertical);

/** The view key that takes \a key (exact matches first), or null. */
const ViewKey *FindViewKey(QKeyCombination key);

/** CommandOfKey of the view key that takes \a key, or none. */
std::optional<ViewKeyPress> ViewCommandOfKey(QKeyCombination key, bool vertical);

}  // namespace reshaper
