#include "ui/playtest/playtest_commands.h"

#include "core/editing/area_info.h"
#include "core/playtest/emulator_command.h"
#include "core/playtest/playtest_copy.h"
#include "core/rom/rom_file.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/playtest/playtest_session.h"
#include "view/editor/editor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace reshaper {

namespace {

void ShowRefusal(ActionContext &context, const QString &reason)
{
    context.Prompts().ShowMessage(
        context.Parent(), QCoreApplication::translate("PlaytestCommands", "Can't play-test!"),
        reason, MessageKind::Warning);
}

/**
 * Writes the area as it is shown, saved or not, into a copy of the ROM that starts a new game in
 * it at \a page, and starts the emulator on the copy. The user's file is never touched.
 */
void PlaytestCommand(ActionContext &context, PlaytestSession &session, int page)
{
    const Editor &editor = context.GetEditor();
    const EditorState &s = editor.State();
    RomFile rom;
    QByteArray copy;
    PlaytestStart start;
    Outcome ready = rom.Open(s.Rom.RomPath);
    if (ready)
        ready =
            MakePlaytestCopy(rom.Bytes(), s.Rom.Variant, s.Document, s.Index, page, copy, start);
    EmulatorCommand command;
    if (ready)
        ready = ChooseEmulator(editor.Settings(), editor.SettingsPath(), session.Search(), command);
    QString path;
    if (ready)
        ready = session.WriteCopy(s.Rom.RomPath, copy, path);
    if (ready)
        ready = PlaytestSession::Launch(command, path);
    if (!ready) {
        ShowRefusal(context, ready.Message);
        return;
    }
    // A fallback's reason stays long enough to be read.
    const bool asAsked = start.OwnWorld && start.PageNote.isEmpty();
    context.ShowStatusNote(
        QCoreApplication::translate("PlaytestCommands", "Play-testing %1 in %2: %3")
            .arg(AreaTitle(s.Index), QFileInfo(command.Program).fileName(),
                 start.Summary()),
        asAsked ? 5000 : 20000);
}

/**
 * The run's session, made at the first play-test unless one is there already (a test's, with a
 * search of its own); it belongs to the window and goes with it.
 */
PlaytestSession &Session(ActionContext &context)
{
    QWidget *owner = context.Parent();
    auto *session = owner->findChild<PlaytestSession *>(QString(), Qt::FindDirectChildrenOnly);
    return session ? *session : *new PlaytestSession(owner);
}

}  // namespace

void RegisterPlaytestActions(ActionRegistry &registry)
{
    registry.Add(
        {.Id = QStringLiteral("playtest"),
         .Caption = QCoreApplication::translate("PlaytestCommands", "&Play-test in emulator"),
         .Shortcut = QKeySequence(Qt::Key_F9),
         .Place = {Menu::Levels, 2, 10, {}},
         .Run = [](ActionContext &c) { PlaytestCommand(c, Session(c), 0); }});
    registry.Add(
        {.Id = QStringLiteral("playtest-from-here"),
         .Caption = QCoreApplication::translate("PlaytestCommands", "Play-test from &here"),
         .Shortcut = QKeySequence(Qt::SHIFT | Qt::Key_F9),
         .Place = {Menu::Levels, 2, 11, {}},
         .StatusTip = QCoreApplication::translate(
             "PlaytestCommands",
             "Play-test from the page in view: the game drops the player in the middle "
             "of that page, on the lowest free tile of its column, safe or not"),
         .Run = [](ActionContext &c) {
             const EditorState &s = c.GetEditor().State();
             PlaytestCommand(c, Session(c), PageInView(s.Document, s.View));
         }});
}

}  // namespace reshaper
