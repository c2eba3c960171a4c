#include "ui/gamedata/game_data_commands.h"

#include "core/gamedata/byte_fields.h"
#include "core/gamedata/character_table.h"
#include "core/gamedata/game_properties.h"
#include "core/gamedata/palette_table.h"
#include "core/gamedata/start_settings_bytes.h"
#include "core/gamedata/world_division.h"
#include "core/ops/table_ops.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "ui/actions/action_context.h"
#include "ui/actions/image_writes.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "ui/gamedata/byte_field_dialog.h"
#include "ui/gamedata/byte_setting_dialog.h"
#include "ui/gamedata/character_dialog.h"
#include "ui/gamedata/palette_editor_dialog.h"
#include "ui/gamedata/world_division_dialog.h"
#include "view/artwork/artwork.h"
#include "view/editor/editor.h"

#include <QCoreApplication>

#include <functional>

namespace reshaper {

namespace {

/** "Can't change color palettes!": the caption of a message names the refused action. */
QString RefusedCaption(const char *action)
{
    return QCoreApplication::translate("GameDataCommands", "Can't %1!")
        .arg(QCoreApplication::translate("GameData", action));
}

void ShowRefusal(ActionContext &context, const char *action, const QString &reason)
{
    context.Prompts().ShowMessage(context.Parent(), RefusedCaption(action), reason,
                                  MessageKind::Warning);
}

/** Opens the current image for reading; a failure is shown. */
bool OpenRom(ActionContext &context, const char *action, RomFile &rom)
{
    if (Outcome opened = rom.Open(context.GetEditor().State().Rom.RomPath); !opened) {
        ShowRefusal(context, action, opened.Message);
        return false;
    }
    return true;
}

/** Shows a failure to read the dialog's bytes; true when they were read. */
bool Read(ActionContext &context, const char *action, const Outcome &read)
{
    if (!read)
        ShowRefusal(context, action, read.Message);
    return read.Ok;
}

/**
 * Runs \a dialog until it is cancelled or its OK is stored: \a collect puts the dialog's bytes
 * into the image, which is committed at once; \a after runs once they are in the file. When the
 * image can't be written, the reason is shown and the dialog opens again with the user's
 * changes; nothing has changed in the file or in the editor. True when the dialog's bytes were
 * stored.
 */
bool RunUntilStored(ActionContext &context, QDialog &dialog, const char *action,
                    const std::function<void(RomFile &)> &collect,
                    const std::function<Outcome()> &after = {})
{
    const QString romPath = context.GetEditor().State().Rom.RomPath;
    ImageRefresh refresh;
    refresh.GameTables = true;
    while (context.Prompts().RunDialog(dialog) == QDialog::Accepted) {
        const std::optional<WriteResult> stored =
            WriteIntoImage(context, [&](const ImageWriteOptions &options) {
                return StoreGameTables(
                    romPath, [&collect](RomFile &rom, RomVariant) { collect(rom); }, refresh,
                    options);
            });
        if (!stored)
            return false;  // the user chose not to write
        if (*stored) {
            if (after)
                if (Outcome followed = after(); !followed)
                    ShowRefusal(context, action,
                                QCoreApplication::translate("GameDataCommands",
                                                            "The image was written, but the "
                                                            "editor could not read it again: ") +
                                    followed.Message);
            return true;
        }
        ShowRefusal(context, action,
                    stored->Message +
                        QCoreApplication::translate(
                            "GameDataCommands", "\n\nThe dialog opens again with your changes."));
    }
    return false;
}

/**
 * Lets the level view show \a bytes: the editor's palettes become those that the image would
 * give with them, and the view is redrawn. Nothing is written.
 */
void ShowPalettes(Editor &editor, const QByteArray &image, const PaletteBytes &bytes)
{
    RomFile shown = RomFile::FromBytes(image);
    WritePaletteTable(shown, bytes);
    RomTables tables = editor.State().Rom;
    if (!ReadPalettes(tables, shown))
        return;
    editor.State().Rom.LevelPalettes = tables.LevelPalettes;
    editor.State().Rom.EnemyPalettes = tables.EnemyPalettes;
    // The game look reads its palettes from the image through the game's own pointers.
    editor.ShowGameLookOf(shown.Bytes());
    editor.Redraw();
    Q_EMIT editor.Changed();
}

void EditPalettes(ActionContext &context)
{
    constexpr const char *kAction = QT_TRANSLATE_NOOP("GameData", "change color palettes");
    RomFile rom;
    PaletteBytes bytes;
    if (!OpenRom(context, kAction, rom) || !Read(context, kAction, ReadPaletteBytes(rom, bytes)))
        return;
    Editor &editor = context.GetEditor();
    const EditorState &s = editor.State();
    PaletteEditorDialog dialog(bytes, s.Rom.NesColourTable, WorldOfArea(s),
                               LevelColourSet(s.Document), EnemyColourSet(s.Document),
                               context.Parent());
    // While the dialog is open the view shows the colours being edited; Cancel puts back those
    // the view showed before.
    const LevelPaletteArray levelBefore = s.Rom.LevelPalettes;
    const EnemyPaletteArray enemyBefore = s.Rom.EnemyPalettes;
    const QByteArray image = rom.Bytes();
    QObject::connect(&dialog, &PaletteEditorDialog::BytesChanged, context.Parent(),
                     [&editor, &dialog, &image] { ShowPalettes(editor, image, dialog.Bytes()); });
    const bool stored = RunUntilStored(
        context, dialog, kAction, [&](RomFile &out) { WritePaletteTable(out, dialog.Bytes()); },
        [&editor] {
            // The area is refreshed, then the sheets take the stored colours and the view is redrawn.
            editor.Refresh();
            return editor.ReloadRomTables();
        });
    if (!stored) {
        editor.State().Rom.LevelPalettes = levelBefore;
        editor.State().Rom.EnemyPalettes = enemyBefore;
        editor.ShowGameLookOf(image);
        editor.Redraw();
        Q_EMIT editor.Changed();
    }
}

void EditCharacters(ActionContext &context)
{
    constexpr const char *kAction = QT_TRANSLATE_NOOP("GameData", "change character properties");
    RomFile rom;
    CharacterSlots slots{};
    const RomVariant variant = context.GetEditor().State().Rom.Variant;
    if (!OpenRom(context, kAction, rom) ||
        !Read(context, kAction, ReadCharacterTable(rom, variant, slots)))
        return;
    CharacterDialog dialog(slots, BuiltInPreviewSheet(), {}, context.Parent());
    RunUntilStored(context, dialog, kAction,
                   [&](RomFile &out) { WriteCharacterTable(out, variant, dialog.Slots()); });
}

void EditByteFields(ActionContext &context, const ByteFieldForm &form)
{
    RomFile rom;
    std::vector<std::uint8_t> values;
    if (!OpenRom(context, form.Action, rom) ||
        !Read(context, form.Action, ReadByteFields(rom, form, values)))
        return;
    ByteFieldDialog dialog(form, values, context.GetEditor().Names(), context.Parent());
    RunUntilStored(context, dialog, form.Action,
                   [&](RomFile &out) { WriteByteFields(out, form, dialog.Values()); });
}

void EditSetting(ActionContext &context, const SingleByteSetting &setting,
                 ByteSettingDialog::NoteText note)
{
    RomFile rom;
    std::uint8_t value = 0;
    if (!OpenRom(context, setting.Action, rom) ||
        !Read(context, setting.Action, ReadSettingByte(rom, setting, value)))
        return;
    ByteSettingDialog dialog(setting, value, std::move(note), context.Parent());
    RunUntilStored(context, dialog, setting.Action,
                   [&](RomFile &out) { out.Write(setting.Offset, dialog.Value()); });
}

void EditWorldDivision(ActionContext &context)
{
    constexpr const char *kAction =
        QT_TRANSLATE_NOOP("GameData", "change number of levels in worlds");
    Editor &editor = context.GetEditor();
    // The dialog starts from the world starts in memory, which the image's bytes gave.
    WorldDivisionDialog dialog(DivisionFromWorldStarts(editor.State().Rom.WorldStarts),
                               context.Parent());
    const RomVariant variant = editor.State().Rom.Variant;
    RunUntilStored(
        context, dialog, kAction,
        [&](RomFile &out) { WriteWorldDivision(out, variant, dialog.Division()); },
        // The world starts in memory follow the bytes just written.
        [&editor] { return editor.ReloadRomTables(); });
}

}  // namespace

void RegisterGameDataActions(ActionRegistry &registry)
{
    const auto place = [](int order, const QString &submenu = {}) {
        return MenuPlace{Menu::Other, 0, order, submenu};
    };
    const QString enemies = QCoreApplication::translate("GameDataCommands", "Enemy properties");
    // The character table and the world starts have offsets in every kind of image; the other
    // tables are known only in cartridge images.
    // clang-format off
    const std::initializer_list<WindowAction> actions = {
        {.Id = QStringLiteral("levels-per-world"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change number of levels in &worlds ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_W), .Place = place(10),
         .Run = EditWorldDivision},
        {.Id = QStringLiteral("colour-palettes"),
         .Caption = QCoreApplication::translate("GameDataCommands", "&Change color palettes ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), .Place = place(20),
         .CartridgeOnly = true, .Run = EditPalettes},
        {.Id = QStringLiteral("character-properties"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change character &properties ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_P), .Place = place(30),
         .Run = EditCharacters},
        {.Id = QStringLiteral("enemy-weapons"),
         .Caption = QCoreApplication::translate("GameDataCommands", "Change enemy &weapons ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_E), .Place = place(40, enemies),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditByteFields(c, EnemyWeaponsForm()); }},
        {.Id = QStringLiteral("boss-health"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change boss &health, or enemy speed ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_I), .Place = place(41, enemies),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditByteFields(c, BossHealthForm()); }},
        {.Id = QStringLiteral("various-enemy-properties"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change &various enemy properties ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Y), .Place = place(42, enemies),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditByteFields(c, VariousEnemyForm()); }},
        {.Id = QStringLiteral("power-ups"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change power-&up properties ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_U), .Place = place(50),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditByteFields(c, PowerUpForm()); }},
        {.Id = QStringLiteral("lives"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Number of &lives at start ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), .Place = place(60),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditSetting(c, LivesSetting(), ExtraLifeLine); }},
        {.Id = QStringLiteral("title-card-time"),
         .Caption = QCoreApplication::translate("GameDataCommands",
                                                "Change &title card display time ..."),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_T), .Place = place(70),
         .CartridgeOnly = true,
         .Run = [](ActionContext &c) { EditSetting(c, TitleCardSetting(), TitleCardTimeText); }},
    };
    // clang-format on
    for (const WindowAction &action : actions)
        registry.Add(action);
}

}  // namespace reshaper
