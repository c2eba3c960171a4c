/*
 * Registers the level view's keys with the window's action registry as hidden entries. Each key
 * from ViewKeys() becomes an entry that turns a press into an editor command, chosen from the
 * modifiers held and the area's orientation, and passes on auto-repeat. Two more entries step to
 * the previous or next area. Every entry acts through the ActionContext handed to RunKey.
 */
#include "ui/editing/view_key_actions.h"

#include "core/rom/rom_tables.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "view/editor/editor.h"

#include <QCoreApplication>

namespace reshaper {

namespace {

/** Page Up and Page Down: the area before or after the current one, where there is one. */
WindowAction AreaStep(const char *id, const char *keys, const char *caption, Qt::Key key,
                      int step)
{
    return {.Id = QLatin1String(id),
            .Caption = QCoreApplication::translate("ViewKeys", caption),
            .Place = {.Hidden = true},
            .Keys = {{QKeyCombination(key)}},
            .KeysText = QCoreApplication::translate("ViewKeys", keys),
            .RunKey = [step](ActionContext &context, const KeyPress &) {
                // The step is added to the current index and used only inside 0..kLastAreaIndex.
                // So Page Up on area 0, or Page Down on the last area, does nothing.
                const int area = context.GetEditor().State().Index + step;
                if (area >= 0 && area <= kLastAreaIndex)
                    context.ChangeArea(area);
            }};
}

}  // namespace

void RegisterViewKeyActions(ActionRegistry &registry)
{
    for (const ViewKey &key : ViewKeys()) {
        // Captions and key texts are translated in the ViewKeys context, the same context the
        // area-step texts below are marked in.
        registry.Add({.Id = key.Id,
                      .Caption = QCoreApplication::translate("ViewKeys", key.Caption.toUtf8()),
                      .Place = {.Hidden = true},
                      .Keys = key.Keys,
                      .KeysText = QCoreApplication::translate("ViewKeys", key.KeysText.toUtf8()),
                      .RunKey = [&key](ActionContext &context, const KeyPress &press) {
                          Editor &editor = context.GetEditor();
                          // The command depends on the modifiers and on whether the document is
                          // vertical, so one key can give different commands in a vertical area.
                          const ViewKeyPress command = CommandOfKey(
                              key, press.Modifiers, editor.State().Document.IsVertical != 0);
                          editor.Command(command.Command, command.SecondParameter,
                                         press.AutoRepeat);
                      }});
    }
    // QT_TRANSLATE_NOOP only marks the texts for extraction and passes them on untranslated.
    // AreaStep translates them when it builds the entry.
    registry.Add(AreaStep("next-area", QT_TRANSLATE_NOOP("ViewKeys", "Page Down"),
                          QT_TRANSLATE_NOOP("ViewKeys", "Next area"), Qt::Key_PageDown, 1));
    registry.Add(AreaStep("previous-area", QT_TRANSLATE_NOOP("ViewKeys", "Page Up"),
                          QT_TRANSLATE_NOOP("ViewKeys", "Previous area"), Qt::Key_PageUp, -1));
}

}  // namespace reshaper
