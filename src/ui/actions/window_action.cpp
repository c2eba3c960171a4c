/*
 * Keeps the window's menu entries in the order features add them, and reads that list to title
 * menus, sort entries into menu order, find the entry for a key and write an entry's first key.
 * Pointers these functions return point into the registry's vector, so they hold only until the
 * next Add.
 */
#include "ui/actions/window_action.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <tuple>

namespace reshaper {

// kTitles follows the order of Menu, so the enum value indexes it: Menu::Objects is 3, giving
// "O&bjects". The texts are only marked for translation here and are translated at each call.
QString MenuTitle(Menu menu)
{
    // clang-format off
    static const std::array<const char *, 6> kTitles = {
        QT_TRANSLATE_NOOP("Menus", "&Levels"), QT_TRANSLATE_NOOP("Menus", "&Edit"),
        QT_TRANSLATE_NOOP("Menus", "&Options"), QT_TRANSLATE_NOOP("Menus", "O&bjects"),
        QT_TRANSLATE_NOOP("Menus", "O&ther"), QT_TRANSLATE_NOOP("Menus", "&About"),
    };
    // clang-format on
    return QCoreApplication::translate("Menus", kTitles.at(std::size_t(menu)));
}

void ActionRegistry::Add(WindowAction action)
{
    // Find scans every entry, so each Add checks the new id against all earlier ones.
    if (Find(action.Id))
        qFatal("Two menu entries are called %s", qPrintable(action.Id));
    m_actions.push_back(std::move(action));
}

const WindowAction *ActionRegistry::Find(const QString &id) const
{
    const auto found = std::find_if(m_actions.cbegin(), m_actions.cend(),
                                    [&id](const WindowAction &a) { return a.Id == id; });
    return found == m_actions.cend() ? nullptr : &*found;
}

std::vector<const WindowAction *> InMenuOrder(const ActionRegistry &registry)
{
    std::vector<const WindowAction *> ordered;
    for (const WindowAction &action : registry.Actions())
        ordered.push_back(&action);
    // Stable, so that entries a feature gives the same place keep the order it added them in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const WindowAction *a, const WindowAction *b) {
                         // Tuples compare left to right, and false sorts before true, so hidden
                         // entries go last, then menus go by enum order: {Levels, 4, 30} follows
                         // {Levels, 4, 10} and precedes {Levels, 5, 0}. Submenu is no key.
                         return std::tuple(a->Place.Hidden, a->Place.InMenu, a->Place.Section,
                                           a->Place.Order) < std::tuple(b->Place.Hidden,
                                                                        b->Place.InMenu,
                                                                        b->Place.Section,
                                                                        b->Place.Order);
                     });
    return ordered;
}

const WindowAction *FindKeyEntry(const ActionRegistry &registry, QKeyCombination key)
{
    const WindowAction *loose = nullptr;
    for (const WindowAction &action : registry.Actions()) {
        const int match = KeyMatch(action.Keys, key);
        // A result of 2 ends the search; the first entry giving 1 is kept and returned only if no
        // entry gives 2.
        if (match == 2)
            return &action;
        if (match == 1 && !loose)
            loose = &action;
    }
    return loose;
}

QString KeyText(const WindowAction &action)
{
    // A menu shortcut wins over Keys; with neither, the text is empty, and the key list skips such
    // entries.
    if (!action.Shortcut.isEmpty())
        return action.Shortcut.toString(QKeySequence::NativeText);
    if (action.Keys.empty())
        return {};
    return QKeySequence(action.Keys.front().Key).toString(QKeySequence::NativeText);
}

}  // namespace reshaper
