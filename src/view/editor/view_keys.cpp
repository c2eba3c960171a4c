/*
 * Maps key presses in the level view to view commands. ViewKeys holds one row per action with its
 * bindings. FindViewKey scores every row with KeyMatch and takes the first exact match, or else
 * the first row that matches once each binding's ignored modifiers are set aside. CommandOfKey
 * then picks the horizontal or vertical command, turns a Shift scroll into a one-screen scroll and
 * decides the second-parameter flag; ViewCommandOfKey chains the two.
 */
#include "view/editor/view_keys.h"

namespace reshaper {

namespace {

// The modifiers a binding may tolerate. KeypadModifier is not among them, so a keypad key never
// matches a main-keyboard binding, and a main key never matches a keypad binding.
constexpr Qt::KeyboardModifiers kHeld =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

KeyBinding Keypad(Qt::Key key)
{
    // Wants the keypad flag exactly and tolerates every other modifier, so Ctrl with keypad 4
    // still matches loosely.
    return {QKeyCombination(Qt::KeypadModifier, key), kHeld};
}

/** The main keyboard's stand-in for a keypad digit: Alt with an arrow key. */
KeyBinding AltArrow(Qt::Key key)
{
    // Alt is required here, not ignored: an arrow without Alt fails this binding and falls to the
    // scroll or select row, which in turn fails when Alt is held.
    return {QKeyCombination(Qt::AltModifier, key), kHeld & ~Qt::KeyboardModifiers(Qt::AltModifier)};
}

/** An arrow key alone, or with Shift (one screen), Ctrl or Meta; with Alt it moves instead. */
KeyBinding Arrow(Qt::Key key)
{
    // Example: Shift+Right matches loosely because Shift is ignored, while Alt+Right does not
    // match at all because Alt stays significant.
    return {QKeyCombination(key), kHeld & ~Qt::KeyboardModifiers(Qt::AltModifier)};
}

std::vector<KeyBinding> MoveKeys(Qt::Key digit, Qt::Key arrow)
{
    std::vector<KeyBinding> keys{Keypad(digit)};
#ifndef Q_OS_MACOS  // the arrow keys of a Mac carry the keypad flag too
    // NumLock off (or Shift held with NumLock on): the keypad sends cursor codes.
    keys.push_back(Keypad(arrow));
#endif
    keys.push_back(AltArrow(arrow));
    return keys;
}

std::vector<KeyBinding> OperatorKeys(Qt::Key key)
{
    // Both the keypad key and the main key tolerate every modifier, so a main + typed with Shift
    // still matches.
    return {Keypad(key), {QKeyCombination(key), kHeld}};
}

ViewKey Same(const char *id, const char *keys, const char *caption,
             std::vector<KeyBinding> bindings, ViewCommand command, bool second = false)
{
    // Horizontal and vertical areas get the same command.
    return {QLatin1String(id), QString::fromUtf8(keys), QString::fromUtf8(caption),
            std::move(bindings), command, command, second};
}

ViewKey ByOrientation(const char *id, const char *keys, const char *caption, Qt::Key key,
                      ViewCommand horizontal, ViewCommand vertical)
{
    // Only the plain arrow binding; these rows never take a second parameter.
    return {QLatin1String(id), QString::fromUtf8(keys), QString::fromUtf8(caption), {Arrow(key)},
            horizontal, vertical, false};
}

ViewCommand ScreenOf(ViewCommand command)
{
    // Only the two scroll commands have a one-screen form; every other command comes back
    // unchanged, so Shift adds nothing to it here.
    switch (command) {
    case ViewCommand::ScrollBack: return ViewCommand::ScrollBackScreen;
    case ViewCommand::ScrollForward: return ViewCommand::ScrollForwardScreen;
    default: return command;
    }
}

}  // namespace

// Scores a press against one row. It returns 2 when a binding has the same key and exactly the
// held modifiers, and 1 when the only differing modifiers lie in that binding's Ignored set.
// Otherwise it returns 0. An exact binding returns at once, while a loose one keeps looking for an
// exact one.
int KeyMatch(const std::vector<KeyBinding> &bindings, QKeyCombination key)
{
    const Qt::KeyboardModifiers held = key.keyboardModifiers();
    int match = 0;
    for (const KeyBinding &binding : bindings) {
        if (binding.Key.key() != key.key())
            continue;
        const Qt::KeyboardModifiers wanted = binding.Key.keyboardModifiers();
        if (wanted == held)
            return 2;
        // Example: keypad 4 with Ctrl against Keypad(Key_4) gives wanted ^ held = Ctrl, which is
        // ignored, so 1. The main 4 key lacks the keypad flag, which is never ignored, so it
        // scores 0.
        if (((wanted ^ held) & ~binding.Ignored) == Qt::NoModifier)
            match = 1;
    }
    return match;
}

// Built once on the first call. The texts are marked for the ViewKeys translation context but
// stored untranslated.
const std::vector<ViewKey> &ViewKeys()
{
    using C = ViewCommand;
    // clang-format off
    static const std::vector<ViewKey> kKeys = {
        Same("view-switch-mode", QT_TRANSLATE_NOOP("ViewKeys", "Space"),
             QT_TRANSLATE_NOOP("ViewKeys", "Switch between editing objects and enemies"),
             {{QKeyCombination(Qt::Key_Space), kHeld}}, C::SwitchTarget),
        ByOrientation("view-left", QT_TRANSLATE_NOOP("ViewKeys", "Left"),
                      QT_TRANSLATE_NOOP("ViewKeys", "Scroll left, Shift: one screen (vertical "
                                        "areas: select the previous object or enemy)"),
                      Qt::Key_Left, C::ScrollBack, C::SelectPrevious),
        ByOrientation("view-right", QT_TRANSLATE_NOOP("ViewKeys", "Right"),
                      QT_TRANSLATE_NOOP("ViewKeys", "Scroll right, Shift: one screen (vertical "
                                        "areas: select the next object or enemy)"),
                      Qt::Key_Right, C::ScrollForward, C::SelectNext),
        ByOrientation("view-up", QT_TRANSLATE_NOOP("ViewKeys", "Up"),
                      QT_TRANSLATE_NOOP("ViewKeys", "Select the previous object or enemy "
                                        "(vertical areas: scroll up, Shift: one screen)"),
                      Qt::Key_Up, C::SelectPrevious, C::ScrollBack),
        ByOrientation("view-down", QT_TRANSLATE_NOOP("ViewKeys", "Down"),
                      QT_TRANSLATE_NOOP("ViewKeys", "Select the next object or enemy (vertical "
                                        "areas: scroll down, Shift: one screen)"),
                      Qt::Key_Down, C::SelectNext, C::ScrollForward),
        Same("view-move-down", QT_TRANSLATE_NOOP("ViewKeys", "Keypad 2, Alt+Down"),
             QT_TRANSLATE_NOOP("ViewKeys", "Move the selection down (special objects 0 and 1: "
                               "switch between the two kinds)"),
             MoveKeys(Qt::Key_2, Qt::Key_Down), C::MoveDown),
        Same("view-move-left", QT_TRANSLATE_NOOP("ViewKeys", "Keypad 4, Alt+Left"),
             QT_TRANSLATE_NOOP("ViewKeys", "Move the selection left (special objects: one page)"),
             MoveKeys(Qt::Key_4, Qt::Key_Left), C::MoveLeft),
        Same("view-move-right", QT_TRANSLATE_NOOP("ViewKeys", "Keypad 6, Alt+Right"),
             QT_TRANSLATE_NOOP("ViewKeys", "Move the selection right (special objects: one "
                               "page)"),
             MoveKeys(Qt::Key_6, Qt::Key_Right), C::MoveRight),
        Same("view-move-up", QT_TRANSLATE_NOOP("ViewKeys", "Keypad 8, Alt+Up"),
             QT_TRANSLATE_NOOP("ViewKeys", "Move the selection up (special objects 0 and 1: "
                               "switch between the two kinds)"),
             MoveKeys(Qt::Key_8, Qt::Key_Up), C::MoveUp),
        Same("view-next-type", QT_TRANSLATE_NOOP("ViewKeys", "Keypad + or +"),
             QT_TRANSLATE_NOOP("ViewKeys", "Next type (special objects: parameter; with Ctrl or "
                               "Alt, or any modifier on the keypad, the second parameter)"),
             OperatorKeys(Qt::Key_Plus), C::NextType, true),
        Same("view-previous-type", QT_TRANSLATE_NOOP("ViewKeys", "Keypad - or -"),
             QT_TRANSLATE_NOOP("ViewKeys", "Previous type (special objects: parameter, as with "
                               "+)"),
             OperatorKeys(Qt::Key_Minus), C::PreviousType, true),
        Same("view-next-type-row", QT_TRANSLATE_NOOP("ViewKeys", "Keypad * or *"),
             QT_TRANSLATE_NOOP("ViewKeys", "Type 16 up (special objects: parameter, as with +)"),
             OperatorKeys(Qt::Key_Asterisk), C::NextTypeRow, true),
        Same("view-previous-type-row", QT_TRANSLATE_NOOP("ViewKeys", "Keypad / or /"),
             QT_TRANSLATE_NOOP("ViewKeys", "Type 16 down (special objects: parameter, as with "
                               "+)"),
             OperatorKeys(Qt::Key_Slash), C::PreviousTypeRow, true),
    };
    // clang-format on
    return kKeys;
}

ViewKeyPress CommandOfKey(const ViewKey &key, Qt::KeyboardModifiers modifiers, bool vertical)
{
    // The keypad flag is stripped here, so the Shift test below means Shift alone, whether or not
    // the key came from the keypad.
    const Qt::KeyboardModifiers held = modifiers & kHeld;
    ViewKeyPress press;
    press.Command = vertical ? key.Vertical : key.Horizontal;
    // Shift together with another modifier keeps the plain command, so Ctrl+Shift+Right scrolls by
    // the ordinary step, not by one screen.
    if (held == Qt::ShiftModifier)
        press.Command = ScreenOf(press.Command);
    // On the keypad any held modifier, Shift included, selects the second parameter. On the main
    // keyboard Shift does not count, so a + typed with Shift still changes the first parameter,
    // while Ctrl, Alt or Meta select the second.
    if (key.TakesSecondParameter)
        press.SecondParameter = modifiers & Qt::KeypadModifier
                                    ? held != Qt::NoModifier
                                    : (held & ~Qt::KeyboardModifiers(Qt::ShiftModifier)) !=
                                          Qt::NoModifier;
    return press;
}

const ViewKey *FindViewKey(QKeyCombination key)
{
    // An exact match anywhere wins; otherwise the first loosely matching row in table order is
    // taken.
    const ViewKey *loose = nullptr;
    for (const ViewKey &row : ViewKeys()) {
        const int match = KeyMatch(row.Keys, key);
        if (match == 2)
            return &row;
        if (match == 1 && !loose)
            loose = &row;
    }
    return loose;
}

// Example: Shift+Right in a horizontal area matches view-right loosely and no move binding at all,
// so it yields ScrollForwardScreen.
std::optional<ViewKeyPress> ViewCommandOfKey(QKeyCombination key, bool vertical)
{
    const ViewKey *row = FindViewKey(key);
    if (!row)
        return std::nullopt;
    // The full modifiers are passed, keypad flag included, because CommandOfKey needs that flag
    // for the second-parameter rule.
    return CommandOfKey(*row, key.keyboardModifiers(), vertical);
}

}  // namespace reshaper
