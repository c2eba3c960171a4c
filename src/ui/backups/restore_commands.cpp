#include "ui/backups/restore_commands.h"

#include "core/backups/restore_points.h"
#include "core/ops/restore_op.h"
#include "ui/actions/action_context.h"
#include "ui/actions/image_writes.h"
#include "ui/actions/window_action.h"
#include "ui/backups/restore_backup_dialog.h"
#include "ui/common/user_prompts.h"
#include "view/editor/editor.h"

#include <QCoreApplication>

namespace reshaper {

namespace {

/**
 * Lists the ROM's restore points and puts the chosen one back after asking; the file it replaces
 * becomes a restore point. Every area may have changed: the histories go and the area is read
 * again.
 */
void RestoreBackupCommand(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    UserPrompts &prompts = context.Prompts();
    const QString romPath = editor.State().Rom.RomPath;
    // Asked first: a save makes the run's restore point, which may prune the oldest one.
    if (!context.ConfirmDropChanges())
        return;
    std::vector<RestorePoint> points = editor.RestorePoints().Store().List(romPath);
    if (points.empty()) {
        prompts.ShowMessage(context.Parent(), RestoreTitle(), NoRestorePointsText(romPath),
                            MessageKind::Information);
        return;
    }
    RestoreBackupDialog dialog(std::move(points), romPath, context.Parent());
    if (prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    const RestorePoint point = dialog.Selected();
    if (!prompts.AskYesNo(context.Parent(), RestoreTitle(), RestoreQuestion(romPath, point)))
        return;
    const std::optional<WriteResult> restored =
        WriteIntoImage(context, [&](const ImageWriteOptions &options) {
            return RestoreImage(romPath, point.Path, options);
        });
    if (!restored)
        return;  // the user chose not to write
    if (!*restored) {
        prompts.ShowMessage(context.Parent(),
                            QCoreApplication::translate("RestoreCommands", "Can't restore backup!"),
                            restored->Message, MessageKind::Warning);
        return;
    }
    editor.DropAllHistory();
    Outcome loaded = editor.ReloadRomTables();
    if (loaded)
        loaded = editor.LoadArea();
    if (!loaded) {
        prompts.ShowMessage(context.Parent(),
                            QCoreApplication::translate("RestoreCommands", "Can't load area!"),
                            loaded.Message, MessageKind::Warning);
        return;
    }
    prompts.ShowMessage(context.Parent(), RestoreTitle(), RestoredText(romPath, point),
                        MessageKind::Information);
}

}  // namespace

void RegisterRestoreActions(ActionRegistry &registry)
{
    registry.Add(
        {.Id = QStringLiteral("restore-backup"),
         .Caption = QCoreApplication::translate("RestoreCommands", "Restore a &backup ..."),
         .Place = {Menu::Levels, 4, 30, {}},
         .Run = RestoreBackupCommand});
}

}  // namespace reshaper
