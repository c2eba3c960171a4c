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

#include <QFileInfo>
#include <QWidget>

namespace reshaper {

namespace {

void ShowRefusal(ActionContext &context, const QString &reason)
{
    context.Prompts().ShowMessage(context.Parent(), QStringLiteral("Can't play-test!"), reason,
                                  MessageKind::Warning);
}

/**
 * Writes the area as it is shown, saved or not, into a copy of the ROM that starts in it, and
 * starts the emulator on the copy. The user's file is never touched.
 */
void PlaytestCommand(ActionContext &context, PlaytestSession &session)
{
    const Editor &editor = context.GetEditor();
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
        ShowRefusal(context, ready.Message);
        return;
    }
    context.ShowStatusNote(
        QStringLiteral("Play-testing %1 in %2")
            .arg(AreaTitle(s.View.AreaIndex), QFileInfo(command.Program).fileName()),
        5000);
}

/** The run's session, made at the first play-test; it belongs to the window and goes with it. */
PlaytestSession &Session(ActionContext &context)
{
    QWidget *owner = context.Parent();
    auto *session = owner->findChild<PlaytestSession *>(QString(), Qt::FindDirectChildrenOnly);
    return session ? *session : *new PlaytestSession(owner);
}

}  // namespace

void RegisterPlaytestActions(ActionRegistry &registry)
{
    registry.Add({.Id = QStringLiteral("playtest"),
                  .Caption = QStringLiteral("&Play-test in emulator"),
                  .Shortcut = QKeySequence(Qt::Key_F9),
                  .Place = {Menu::Levels, 2, 10, {}},
                  .Run = [](ActionContext &c) { PlaytestCommand(c, Session(c)); }});
}

}  // namespace reshaper
