#pragma once

#include "ui/common/about_box.h"

#include <QList>

namespace reshaper {

class ActionRegistry;

/**
 * Every key of the main window: the entries in no menu (the level view's keys), then each menu
 * entry that has a key, in menu order ("Ctrl+S: Save"). Made from the entries themselves, so a
 * new entry is listed without further work.
 */
QList<KeyHelp> WindowKeyList(const ActionRegistry &registry);

/** A menu caption as a key list names it: "Move &level data ..." is "Move level data". */
QString PlainCaption(const QString &caption);

}  // namespace reshaper
