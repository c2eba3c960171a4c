#include "ui/gamedata/game_data_commands.h"

#include "core/gamedata/byte_fields.h"
#include "core/gamedata/character_table.h"
#include "core/gamedata/game_properties.h"
#include "core/gamedata/palette_table.h"
#include "core/gamedata/start_settings_bytes.h"
#include "core/gamedata/world_division.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "ui/common/user_prompts.h"
#include "ui/editing/level_view_widget.h"
#include "ui/gamedata/byte_field_dialog.h"
#include "ui/gamedata/byte_setting_dialog.h"
#include "ui/gamedata/character_dialog.h"
#include "ui/gamedata/palette_editor_dialog.h"
#include "ui/gamedata/world_division_dialog.h"
#include "ui/main/main_window.h"
#include "view/artwork/artwork.h"

#include <QAction>

#include <functional>

namespace reshaper {

namespace {

/** "Can't change color palettes!": the caption of a message names the refused action. */
QString RefusedCaption(const char *action)
{
    return QStringLiteral("Can't %1!").arg(QString::fromLatin1(action));
}

void ShowRefusal(MainWindow &window, const char *action, const QString &reason)
{
    window.Prompts().ShowMessage(&window, RefusedCaption(action), reason, MessageKind::Warning);
}

/** Opens the current image for reading; a failure is shown. */
bool OpenRom(MainWindow &window, const char *action, RomFile &rom)
{
    if (!window.GetEditor().IsStarted())
        return false;
    if (Outcome opened = rom.Open(window.GetEditor().State().Rom.RomPath); !opened) {
        ShowRefusal(window, action, opened.Message);
        return false;
    }
    return true;
}

/** Shows a failure to read the dialog's bytes; true when they were read. */
bool Read(MainWindow &window, const char *action, const Outcome &read)
{
    if (!read)
        ShowRefusal(window, action, read.Message);
    return read.Ok;
}

/**
 * Runs \a dialog until it is cancelled or its OK is stored: \a collect puts the dialog's bytes
 * into the image, which is committed at once; \a after runs once they are in the file. When the
 * image can't be written, the reason is shown and the dialog opens again with the user's
 * changes; nothing has changed in the file or in the editor. True when the dialog's bytes were
 * stored.
 */
bool RunUntilStored(MainWindow &window, QDialog &dialog, const char *action,
                    const std::function<void(RomFile &)> &collect,
                    const std::function<Outcome()> &after = {})
{
    while (window.Prompts().RunDialog(dialog) == QDialog::Accepted) {
        RomFile rom;
        Outcome stored = rom.Open(window.GetEditor().State().Rom.RomPath);
        if (stored) {
            collect(rom);
            stored = window.GetEditor().RestorePoints().Commit(rom);
        }
        if (stored) {
            if (after)
                if (Outcome followed = after(); !followed)
                    ShowRefusal(window, action,
                                QStringLiteral("The image was written, but the editor could not "
                                               "read it again: ") +
                                    followed.Message);
            return true;
        }
        ShowRefusal(window, action,
                    stored.Message +
                        QStringLiteral("\n\nThe dialog opens again with your changes."));
    }
    return false;
}

/**
 * Lets the level view show \a bytes: the editor's palettes become those that the image would
 * give with them, and the view is redrawn. Nothing is written.
 */
void ShowPalettes(MainWindow &window, const QByteArray &image, const PaletteBytes &bytes)
{
    Editor &editor = window.GetEditor();
    RomFile shown = RomFile::FromBytes(image);
    WritePaletteTable(shown, bytes);
    RomTables tables = editor.State().Rom;
    if (!ReadPalettes(tables, shown))
        return;
    editor.State().Rom.LevelPalettes = tables.LevelPalettes;
    editor.State().Rom.EnemyPalettes = tables.EnemyPalettes;
    editor.Redraw();
    window.ViewWidget()->update();
}

void EditPalettes(MainWindow &window)
{
    constexpr const char *kAction = "change color palettes";
    RomFile rom;
    PaletteBytes bytes;
    if (!OpenRom(window, kAction, rom) || !Read(window, kAction, ReadPaletteBytes(rom, bytes)))
        return;
    Editor &editor = window.GetEditor();
    const EditorState &s = editor.State();
    PaletteEditorDialog dialog(bytes, s.Rom.NesColourTable, WorldOfArea(s),
                               LevelColourSet(s.Document), EnemyColourSet(s.Document), &window);
    // While the dialog is open the view shows the colours being edited; Cancel puts back those
    // the view showed before.
    const LevelPaletteArray levelBefore = s.Rom.LevelPalettes;
    const EnemyPaletteArray enemyBefore = s.Rom.EnemyPalettes;
    const QByteArray image = rom.Bytes();
    QObject::connect(&dialog, &PaletteEditorDialog::BytesChanged, &window,
                     [&window, &dialog, &image] { ShowPalettes(window, image, dialog.Bytes()); });
    const bool stored = RunUntilStored(
        window, dialog, kAction, [&](RomFile &out) { WritePaletteTable(out, dialog.Bytes()); },
        [&editor] {
            // The area is refreshed, then the sheets take the stored colours and the view is redrawn.
            editor.Refresh();
            return editor.ReloadRomTables();
        });
    if (!stored) {
        editor.State().Rom.LevelPalettes = levelBefore;
        editor.State().Rom.EnemyPalettes = enemyBefore;
        editor.Redraw();
        window.ViewWidget()->update();
    }
}

void EditCharacters(MainWindow &window)
{
    constexpr const char *kAction = "change character properties";
    RomFile rom;
    CharacterSlots slots{};
    const RomVariant variant = window.GetEditor().State().Rom.Variant;
    if (!OpenRom(window, kAction, rom) ||
        !Read(window, kAction, ReadCharacterTable(rom, variant, slots)))
        return;
    CharacterDialog dialog(slots, BuiltInPreviewSheet(), {}, &window);
    RunUntilStored(window, dialog, kAction,
                   [&](RomFile &out) { WriteCharacterTable(out, variant, dialog.Slots()); });
}

void EditByteFields(MainWindow &window, const ByteFieldForm &form)
{
    RomFile rom;
    std::vector<std::uint8_t> values;
    if (!OpenRom(window, form.Action, rom) ||
        !Read(window, form.Action, ReadByteFields(rom, form, values)))
        return;
    ByteFieldDialog dialog(form, values, window.GetEditor().Names(), &window);
    RunUntilStored(window, dialog, form.Action,
                   [&](RomFile &out) { WriteByteFields(out, form, dialog.Values()); });
}

void EditSetting(MainWindow &window, const SingleByteSetting &setting,
                 ByteSettingDialog::NoteText note)
{
    RomFile rom;
    std::uint8_t value = 0;
    if (!OpenRom(window, setting.Action, rom) ||
        !Read(window, setting.Action, ReadSettingByte(rom, setting, value)))
        return;
    ByteSettingDialog dialog(setting, value, std::move(note), &window);
    RunUntilStored(window, dialog, setting.Action,
                   [&](RomFile &out) { out.Write(setting.Offset, dialog.Value()); });
}

void EditWorldDivision(MainWindow &window)
{
    constexpr const char *kAction = "change number of levels in worlds";
    Editor &editor = window.GetEditor();
    if (!editor.IsStarted())
        return;
    // The dialog starts from the world starts in memory, which the image's bytes gave.
    WorldDivisionDialog dialog(DivisionFromWorldStarts(editor.State().Rom.WorldStarts), &window);
    const RomVariant variant = editor.State().Rom.Variant;
    RunUntilStored(
        window, dialog, kAction,
        [&](RomFile &out) { WriteWorldDivision(out, variant, dialog.Division()); },
        // The world starts in memory follow the bytes just written.
        [&editor] { return editor.ReloadRomTables(); });
}

void Connect(MainWindow &window, QAction *action, std::function<void(MainWindow &)> command)
{
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, command = std::move(command)] { command(window); });
}

}  // namespace

void ConnectGameDataCommands(MainWindow &window)
{
    const MainMenus &m = window.Menus();
    // The character table and the world starts have offsets in every kind of image; the other
    // tables are known only in cartridge images.
    window.ClaimEntry(m.LevelsPerWorld);
    window.ClaimEntry(m.CharacterProperties);
    for (QAction *action : {m.ColourPalettes, m.EnemyWeapons, m.BossHealth,
                            m.VariousEnemyProperties, m.PowerUps, m.Lives, m.TitleCardTime})
        window.ClaimEntry(action, true, CartridgeOnlyReason());

    Connect(window, m.LevelsPerWorld, EditWorldDivision);
    Connect(window, m.ColourPalettes, EditPalettes);
    Connect(window, m.CharacterProperties, EditCharacters);
    Connect(window, m.EnemyWeapons, [](MainWindow &w) { EditByteFields(w, EnemyWeaponsForm()); });
    Connect(window, m.BossHealth, [](MainWindow &w) { EditByteFields(w, BossHealthForm()); });
    Connect(window, m.VariousEnemyProperties,
            [](MainWindow &w) { EditByteFields(w, VariousEnemyForm()); });
    Connect(window, m.PowerUps, [](MainWindow &w) { EditByteFields(w, PowerUpForm()); });
    Connect(window, m.Lives, [](MainWindow &w) { EditSetting(w, LivesSetting(), ExtraLifeLine); });
    Connect(window, m.TitleCardTime,
            [](MainWindow &w) { EditSetting(w, TitleCardSetting(), TitleCardTimeText); });
}

}  // namespace reshaper
