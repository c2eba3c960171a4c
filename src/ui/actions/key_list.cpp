#include "ui/actions/key_list.h"

#include "ui/actions/window_action.h"

namespace reshaper {

QString PlainCaption(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a written ampersand, a single one marks the accelerator.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    if (plain.endsWith(QStringLiteral(" ...")))
        plain.chop(4);
    return plain.trimmed();
}

QList<KeyHelp> WindowKeyList(const ActionRegistry &registry)
{
    // The level view's keys (entries in no menu) first, in the order they were added; then the
    // menus' keys in menu order.
    std::vector<const WindowAction *> ordered;
    for (const WindowAction &action : registry.Actions())
        if (action.Place.Hidden)
            ordered.push_back(&action);
    for (const WindowAction *action : InMenuOrder(registry))
        if (!action->Place.Hidden)
            ordered.push_back(action);
    QList<KeyHelp> lines;
    for (const WindowAction *action : ordered) {
        const QString keys = action->KeysText.isEmpty() ? KeyText(*action) : action->KeysText;
        if (!keys.isEmpty())
            lines.append({keys, PlainCaption(action->Caption)});
    }
    return lines;
}

}  // namespace reshaper
