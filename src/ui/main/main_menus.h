#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QMenuBar;
class QObject;

namespace reshaper {

class ActionContext;
class ActionRegistry;
struct WindowAction;

/**
 * Builds the menus on \a bar from the entries of \a registry, in their places; a triggered entry
 * calls \a run with its row. The actions belong to \a owner; returns them by id.
 */
QHash<QString, QAction *> BuildMainMenus(QMenuBar *bar, const ActionRegistry &registry,
                                         ActionContext &context, QObject *owner,
                                         const std::function<void(const WindowAction &)> &run);

}  // namespace reshaper
