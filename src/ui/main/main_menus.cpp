#include "ui/main/main_menus.h"

#include "ui/actions/window_action.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace reshaper {

namespace {

QAction *MakeAction(const WindowAction &row, ActionContext &context, QObject *owner)
{
    QAction *action = row.Make ? row.Make(context, owner) : new QAction(row.Caption, owner);
    if (!row.Shortcut.isEmpty())
        action->setShortcut(row.Shortcut);
    else if (!row.Keys.empty()) {
        // The window's key filter runs the entry for its keys before any control; the menu only
        // shows the first, so the action's own shortcut works inside the menu alone.
        action->setShortcut(QKeySequence(row.Keys.front().Key));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setStatusTip(row.StatusTip);
    action->setCheckable(bool(row.Checked));
    return action;
}

}  // namespace

QHash<QString, QAction *> BuildMainMenus(QMenuBar *bar, const ActionRegistry &registry,
                                         ActionContext &context, QObject *owner,
                                         const std::function<void(const WindowAction &)> &run)
{
    QHash<QString, QAction *> actions;
    std::map<Menu, QMenu *> menus;
    std::map<std::pair<Menu, QString>, QMenu *> submenus;
    std::map<Menu, int> lastSection;
    for (const WindowAction *row : InMenuOrder(registry)) {
        const MenuPlace &place = row->Place;
        if (place.Hidden)
            continue;
        QMenu *&menu = menus[place.InMenu];
        if (!menu)
            menu = bar->addMenu(MenuTitle(place.InMenu));
        // A new section starts after a separator; the first one needs none.
        const auto [last, first] = lastSection.try_emplace(place.InMenu, place.Section);
        if (!first && last->second != place.Section) {
            menu->addSeparator();
            last->second = place.Section;
        }
        QMenu *target = menu;
        if (!place.Submenu.isEmpty()) {
            QMenu *&submenu = submenus[{place.InMenu, place.Submenu}];
            if (!submenu)
                submenu = menu->addMenu(place.Submenu);
            target = submenu;
        }
        QAction *action = MakeAction(*row, context, owner);
        target->addAction(action);
        if (!row->Make)
            QObject::connect(action, &QAction::triggered, owner, [run, row] { run(*row); });
        actions.insert(row->Id, action);
    }
    return actions;
}

}  // namespace reshaper
