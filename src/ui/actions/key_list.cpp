#include "ui/actions/key_list.h"

#include "core/editing/keyboard_help.h"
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
    QList<KeyHelp> lines;
    for (const KeyboardHelpLine &line : kKeyboardHelp)
        lines.append({QLatin1String(line.Keys), QLatin1String(line.Action)});
    const qsizetype viewLines = lines.size();
    for (const WindowAction *action : InMenuOrder(registry)) {
        if (action->Shortcut.isEmpty())
            continue;
        const QString keys = action->Shortcut.toString(QKeySequence::NativeText);
        // A key the level view's list names already (F1) is listed once.
        const auto listed = std::any_of(lines.cbegin(), lines.cbegin() + viewLines,
                                        [&keys](const KeyHelp &l) { return l.Keys == keys; });
        if (!listed)
            lines.append({keys, PlainCaption(action->Caption)});
    }
    return lines;
}

}  // namespace reshaper
