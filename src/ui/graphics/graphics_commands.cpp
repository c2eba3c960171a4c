#include "ui/graphics/graphics_commands.h"

#include "core/common/hex.h"
#include "core/ops/table_ops.h"
#include "core/rom/rom_file.h"
#include "ui/actions/action_context.h"
#include "ui/actions/image_writes.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/graphics/graphics_window.h"
#include "view/editor/editor.h"
#include "view/gamelook/game_look.h"

#include <QCoreApplication>

#include <algorithm>

namespace reshaper {

namespace {

void ShowRefusal(ActionContext &context, const QString &reason)
{
    context.Prompts().ShowMessage(
        context.Parent(),
        QCoreApplication::translate("reshaper::GraphicsCommands", "Can't change the graphics!"),
        reason, MessageKind::Warning);
}

/** The window's start: the image as on disk and the current area's world and colours. */
GraphicsWindowStart StartOf(Editor &editor, const QByteArray &image)
{
    const EditorState &s = editor.State();
    GraphicsWindowStart start;
    start.Image = image;
    start.NesColours = s.Rom.NesColourTable;
    start.Area = s.Index;
    const GameLook *look = editor.Sheets().Game.get();
    // The game's own table decides the world, as the game look draws it.
    start.World = look && look->Usable() ? look->WorldOfArea(start.Area)
                                         : std::clamp(WorldOfArea(s), 0, kGameWorlds - 1);
    start.BackgroundSet = LevelColourSet(s.Document);
    start.SpriteSet = EnemyColourSet(s.Document);
    start.Addresses = s.Rom.Addresses;
    return start;
}

/** The view shows the game look of \a image again, as the file holds it. */
void ShowImage(Editor &editor, const QByteArray &image)
{
    editor.ShowGameLookOf(image);
    editor.Redraw();
    Q_EMIT editor.Changed();
}

/** True when the user agrees to change units other worlds draw with too (or there are none). */
bool ConfirmSharedUnits(ActionContext &context, const GraphicsWindow &window)
{
    const std::vector<int> shared = window.ChangedSharedUnits();
    if (shared.empty())
        return true;
    QStringList lines;
    for (int unit : shared)
        lines << window.UnitUsersText(unit);
    return context.Prompts().AskYesNo(
        context.Parent(),
        QCoreApplication::translate("reshaper::GraphicsCommands", "Shared graphics"),
        QCoreApplication::translate(
            "reshaper::GraphicsCommands",
            "You changed tiles that more than one world draws with:\n\n%1\n\nWrite them?")
            .arg(lines.join(QLatin1Char('\n'))));
}

void EditGraphics(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    const QString romPath = editor.State().Rom.RomPath;
    RomFile rom;
    if (Outcome opened = rom.Open(romPath); !opened) {
        ShowRefusal(context, opened.Message);
        return;
    }
    const QByteArray image = rom.Bytes();
    GraphicsWindow window(StartOf(editor, image), context.Parent());
    // While the window is open the view, the overview and the palette show the edited tiles.
    QObject::connect(&window, &GraphicsWindow::ImageChanged, context.Parent(),
                     [&editor, &window](qint64 from, qint64 to) {
                         editor.ShowGameGraphicsOf(window.Image(), from, to);
                         editor.Redraw();
                         Q_EMIT editor.Changed();
                     });
    ImageRefresh refresh;
    refresh.GameTables = true;
    while (context.Prompts().RunDialog(window) == QDialog::Accepted) {
        if (!ConfirmSharedUnits(context, window))
            continue;
        const std::vector<qint64> offsets = window.ChangedOffsets();
        const std::optional<WriteResult> stored =
            WriteIntoImage(context, [&](const ImageWriteOptions &options) {
                // Only the bytes the window changed: a file changed on disk meanwhile keeps
                // everything else it holds.
                return StoreGameTables(
                    romPath,
                    [&](RomFile &out, RomVariant) {
                        for (qint64 at : offsets)
                            out.Write(at, std::uint8_t(window.Image()[at]));
                    },
                    refresh, options);
            });
        if (!stored) {
            // The user chose not to write (or read the image again): show the file as it is.
            RomFile now;
            ShowImage(editor, now.Open(romPath) ? now.Bytes() : image);
            return;
        }
        if (*stored) {
            if (Outcome reread = editor.ReloadRomTables(); !reread)
                ShowRefusal(context, QCoreApplication::translate(
                                         "reshaper::GraphicsCommands",
                                         "The image was written, but the editor could not read it "
                                         "again: ") +
                                         reread.Message);
            return;
        }
        ShowRefusal(context,
                    stored->Message + QStringLiteral("\n\n") +
                        QCoreApplication::translate("reshaper::GraphicsCommands",
                                                    "The window opens again with your changes."));
    }
    ShowImage(editor, image);  // Cancel: the view shows the graphics as they were
}

}  // namespace

void RegisterGraphicsActions(ActionRegistry &registry)
{
    WindowAction action;
    action.Id = QStringLiteral("graphics");
    action.Caption = QCoreApplication::translate("reshaper::GraphicsCommands",
                                                 "&Graphics (tiles and blocks) ...");
    action.Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
    // Beside the palettes, the other editor of the game's look.
    action.Place = MenuPlace{Menu::Other, 0, 25, {}};
    action.CartridgeOnly = true;
    action.Run = EditGraphics;
    registry.Add(action);
}

}  // namespace reshaper
