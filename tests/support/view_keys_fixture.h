#pragma once

// Key presses for tests of the editor and its commands: the level view's key table turns a key
// into the command the window's key filter would run.

#include "view/editor/editor.h"
#include "view/editor/view_keys.h"

namespace reshaper::testing {

/** The level view's command of \a key on \a area and \a view, run as the editor's keys run it. */
inline CommandResult PressKey(OpenArea &area, ViewState &view, const PropertyTables &tables,
                              int key, Qt::KeyboardModifiers modifiers = {})
{
    const std::optional<ViewKeyPress> press =
        ViewCommandOfKey(QKeyCombination(modifiers, Qt::Key(key)), area.Document.IsVertical != 0);
    if (!press)
        return {};
    return RunViewCommand(area, view, tables, press->Command, press->SecondParameter);
}

/** The same through \a editor, as one step of its history. */
inline CommandResult PressKey(Editor &editor, int key, Qt::KeyboardModifiers modifiers = {},
                              bool autoRepeat = false)
{
    const std::optional<ViewKeyPress> press = ViewCommandOfKey(
        QKeyCombination(modifiers, Qt::Key(key)), editor.State().Document.IsVertical != 0);
    if (!press)
        return {};
    return editor.Command(press->Command, press->SecondParameter, autoRepeat);
}

}  // namespace reshaper::testing
