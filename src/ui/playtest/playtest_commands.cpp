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
#include <QMenu>
#include <QStatusBar>

namespace reshaper {

namespace {

void ShowRefusal(MainWindow &window, const QString &reason)
{
    window.Prompts().ShowMessage(&window, QStringLiteral("Can't play-test!"), reason,
                                 MessageKind::Warning);
}

/**
 * Writes the area as it is shown, saved or not, into a copy of the ROM that starts a new game in
 * it at \a page, and starts the emulator on the copy. The user's file is never touched.
 */
void PlaytestCommand(MainWindow &window, PlaytestSession &session, int page)
{
    const Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    const EditorState &s = editor.State();
    RomFile rom;
    QByteArray copy;
    PlaytestStart start;
    Outcome ready = rom.Open(s.Rom.RomPath);
    if (ready)
        ready = MakePlaytestCopy(rom.Bytes(), s.Rom.Variant, s.Document, s.View.AreaIndex, page,
                                 copy, start);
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
    // A fallback's reason stays long enough to be read.
    const bool asAsked = start.OwnWorld && start.PageNote.isEmpty();
    window.statusBar()->showMessage(QStringLiteral("Play-testing %1 in %2: %3")
                                        .arg(AreaTitle(s.View.AreaIndex),
                                             QFileInfo(command.Program).fileName(),
                                             start.Summary()),
                                    asAsked ? 5000 : 20000);
}

/** "Play-test from &here": a second entry right under "&Play-test in emulator". */
QAction *AddPlaytestFromHere(MainWindow &window)
{
    QAction *fromStart = window.Menus().PlaytestInEmulator;
    auto *action = new QAction(QStringLiteral("Play-test from &here"), &window);
    action->setObjectName(QStringLiteral("PlaytestFromHere"));
    action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    action->setStatusTip(QStringLiteral(
        "Play-test from the page in view: the game drops the player in the middle of that page, "
        "on the lowest free tile of its column, safe or not"));
    bool inMenu = false;
    for (QObject *holder : fromStart->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(holder)) {
            const QList<QAction *> entries = menu->actions();
            menu->insertAction(entries.value(entries.indexOf(fromStart) + 1), action);
            inMenu = true;
        }
    if (!inMenu)
        window.addAction(action);  // the shortcut works all the same
    return action;
}

}  // namespace

void ConnectPlaytestCommands(MainWindow &window)
{
    // Owned by the window: the copies go when the editor quits.
    auto *session = new PlaytestSession(&window);
    QAction *fromStart = window.Menus().PlaytestInEmulator;
    QObject::connect(fromStart, &QAction::triggered, &window,
                     [&window, session] { PlaytestCommand(window, *session, 0); });
    window.ClaimEntry(fromStart);
    QAction *fromHere = AddPlaytestFromHere(window);
    QObject::connect(fromHere, &QAction::triggered, &window, [&window, session] {
        const EditorState &s = window.GetEditor().State();
        PlaytestCommand(window, *session, PageInView(s.Document, s.View));
    });
    window.ClaimEntry(fromHere);
}

}  // namespace reshaper
