#include "ui/backups/restore_commands.h"

#include "core/backups/restore_points.h"
#include "ui/backups/restore_backup_dialog.h"
#include "ui/common/user_prompts.h"
#include "ui/main/main_window.h"

#include <QAction>

namespace reshaper {

namespace {

/**
 * Lists the ROM's restore points and puts the chosen one back after asking; the file it replaces
 * becomes a restore point. Every area may have changed: the histories go and the area is read
 * again.
 */
void RestoreBackupCommand(MainWindow &window)
{
    Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    UserPrompts &prompts = window.Prompts();
    const QString romPath = editor.State().Rom.RomPath;
    // Asked first: a save makes the run's restore point, which may prune the oldest one.
    if (!window.ConfirmDropChanges())
        return;
    std::vector<RestorePoint> points = editor.RestorePoints().Store().List(romPath);
    if (points.empty()) {
        prompts.ShowMessage(&window, RestoreTitle(), NoRestorePointsText(romPath),
                            MessageKind::Information);
        return;
    }
    RestoreBackupDialog dialog(std::move(points), romPath, &window);
    if (prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    const RestorePoint point = dialog.Selected();
    if (!prompts.AskYesNo(&window, RestoreTitle(), RestoreQuestion(romPath, point)))
        return;
    if (Outcome restored = editor.RestorePoints().Restore(romPath, point.Path); !restored) {
        prompts.ShowMessage(&window, QStringLiteral("Can't restore backup!"), restored.Message,
                            MessageKind::Warning);
        return;
    }
    editor.DropAllHistory();
    Outcome loaded = editor.ReloadRomTables();
    if (loaded)
        loaded = editor.LoadArea();
    if (!loaded) {
        prompts.ShowMessage(&window, QStringLiteral("Can't load area!"), loaded.Message,
                            MessageKind::Warning);
        return;
    }
    prompts.ShowMessage(&window, RestoreTitle(), RestoredText(romPath, point),
                        MessageKind::Information);
}

}  // namespace

void ConnectRestoreCommands(MainWindow &window)
{
    QAction *action = window.Menus().RestoreBackup;
    QObject::connect(action, &QAction::triggered, &window,
                     [&window] { RestoreBackupCommand(window); });
    window.ClaimEntry(action);
}

}  // namespace reshaper
