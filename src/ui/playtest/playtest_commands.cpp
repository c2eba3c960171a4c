#include "ui/playtest/playtest_commands.h"

#include "core/editing/area_info.h"
#include "core/playtest/emulator_command.h"
#include "core/playtest/playtest_copy.h"
#include "core/rom/rom_file.h"
#include "ui/common/user_prompts.h"
#include "ui/main/main_window.h"
#include "ui/playtest/playtest_session.h"

#include <QAction>
#include <QFileInfo>
#include <QStatusBar>

namespace reshaper {

namespace {

void ShowRefusal(MainWindow &window, const QString &reason)
{
    window.Prompts().ShowMessage(&window, QStringLiteral("Can't play-test!"), reason,
                                 MessageKind::Warning);
}

/**
 * Writes the area as it is shown, saved or not, into a copy of the ROM that starts in it, and
 * starts the emulator on the copy. The user's file is never touched.
 */
void PlaytestCommand(MainWindow &window, PlaytestSession &session)
{
    const Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    const EditorState &s = editor.State();
    RomFile rom;
    QByteArray copy;
    Outcome ready = rom.Open(s.Rom.RomPath);
    if (ready)
        ready = MakePlaytestCopy(rom.Bytes(), s.Rom.Variant, s.Document, copy);
    EmulatorCommand command;
    if (ready)
        ready = ChooseEmulator(editor.Settings(), command);
    QString path;
    if (ready)
        ready = session.WriteCopy(s.Rom.RomPath, copy, path);
    if (ready)
        ready = PlaytestSession::Launch(command, path);
    if (!ready) {
        ShowRefusal(window, ready.Message);
        return;
    }
    window.statusBar()->showMessage(
        QStringLiteral("Play-testing %1 in %2")
            .arg(AreaTitle(s.View.AreaIndex), QFileInfo(command.Program).fileName()),
        5000);
}

}  // namespace

void ConnectPlaytestCommands(MainWindow &window)
{
    // Owned by the window: the copies go when the editor quits.
    auto *session = new PlaytestSession(&window);
    QAction *action = window.Menus().PlaytestInEmulator;
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, session] { PlaytestCommand(window, *session); });
    window.ClaimEntry(action);
}

}  // namespace reshaper
