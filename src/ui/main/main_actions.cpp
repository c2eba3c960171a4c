// The window's own menu entries: the image as a whole, the view options, the About menu.

#include "core/settings/start_settings.h"
#include "ui/editing/level_view_widget.h"
#include "ui/main/main_window.h"
#include "ui/main/splash.h"

#include <QCoreApplication>

#include <array>

namespace reshaper {

// Adds the window's own entries to m_registry. BuildMainMenus later places each one by its menu,
// section and order, and RunAction or HandleKey runs its Run callback. Refresh and Save leave
// NeedsImage at the struct's default. The entries that set it to false can run before any image is
// open.
void MainWindow::RegisterOwnActions()
{
    const auto add = [this](WindowAction action) { m_registry.Add(std::move(action)); };
    // An empty submenu puts the entry directly into the menu. Within a menu, a change of section
    // puts a separator before the entry.
    const auto place = [](Menu menu, int section, int order, const QString &submenu = {}) {
        return MenuPlace{menu, section, order, submenu};
    };
    // The image as a whole; these work without one too (a reload opens the first).
    // clang-format off
    add({.Id = QStringLiteral("reload"), .Caption = tr("Rel&oad"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_O), .Place = place(Menu::Levels, 1, 10),
         .NeedsImage = false, .Run = [this](ActionContext &) { Reload(); }});
    add({.Id = QStringLiteral("refresh"), .Caption = tr("&Refresh"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_R), .Place = place(Menu::Levels, 1, 20),
         .Run = [this](ActionContext &) { RefreshCurrentArea(); }});
    add({.Id = QStringLiteral("save"), .Caption = tr("&Save"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_S), .Place = place(Menu::Levels, 1, 30),
         .Run = [this](ActionContext &) { SaveCurrentArea(); }});
    // Quit is in section 5 of the Levels menu, unlike the section 1 entries above, so a separator
    // comes before it.
    add({.Id = QStringLiteral("quit"), .Caption = tr("&Quit"),
         .Shortcut = QKeySequence(Qt::CTRL | Qt::Key_Q), .Place = place(Menu::Levels, 5, 10),
         .NeedsImage = false, .Run = [this](ActionContext &) { close(); }});
    add({.Id = QStringLiteral("about"), .Caption = tr("&About ..."),
         .Shortcut = QKeySequence(Qt::Key_F1), .Place = place(Menu::About, 0, 10),
         .NeedsImage = false, .Run = [this](ActionContext &) { ShowAboutBox(); }});
    add({.Id = QStringLiteral("splash-screen"), .Caption = tr("&Splash screen"),
         .Place = place(Menu::About, 0, 20), .NeedsImage = false,
         .Run = [this](ActionContext &) { m_splash->ShowNow(); }});
    // clang-format on

    // The view options: each redraws at once. The check entries take the opposite of what the
    // option was; the window then puts their marks in step.
    struct OptionEntry {
        // Plain function pointers let the table be a fixed array of constant rows. Change edits a
        // copy of the options. A null Checked makes the entry a plain, non-checkable command.
        const char *Id;
        const char *Caption;
        MenuPlace Place;
        void (*Change)(ViewOptions &);
        bool (*Checked)(const ViewOptions &);
        // A null tip becomes an empty status tip when the action is built.
        const char *StatusTip = nullptr;
        // These are the keys HandleKey looks up for the entry. The hidden entries below are
        // reached only through them.
        std::vector<KeyBinding> Keys = {};
    };
    const QString ground = tr("&Ground view");
    const QString pages = tr("&Page separator view");
    const QString marks = tr("&Object marks ");
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        return KeyBinding{QKeyCombination(modifiers, k)};
    };
    // BuildMainMenus skips Hidden rows, so these entries have no menu item. For example,
    // next-ground-view steps GroundView through (n + 1) % 3, so from 2 (behind) it goes to 0
    // (none).
    const MenuPlace hidden{.Hidden = true};
    // clang-format off
    // The game draws its ground first and the objects over it; its look has no other order.
    // The keys that flip an option of a submenu (P, M, keypad 0) are entries of their own.
    const std::array<OptionEntry, 15> options = {{
        {"no-ground", QT_TR_NOOP("&No ground"), place(Menu::Options, 0, 10, ground),
         [](ViewOptions &o) { o.GroundView = 0; },
         [](const ViewOptions &o) { return o.GroundView == 0; },
         QT_TR_NOOP("Hide the ground cells")},
        {"ground-behind-objects", QT_TR_NOOP("Ground &behind objects"),
         place(Menu::Options, 0, 11, ground),
         [](ViewOptions &o) { o.GroundView = 2; },
         [](const ViewOptions &o) { return o.GroundView == 2; },
         QT_TR_NOOP("Editor artwork: the ground behind the objects. Game look: the game's order, "
                    "ground first and objects over it")},
        {"ground-above-objects", QT_TR_NOOP("Ground &above objects"),
         place(Menu::Options, 0, 12, ground),
         [](ViewOptions &o) { o.GroundView = 1; },
         [](const ViewOptions &o) { return o.GroundView == 1; },
         QT_TR_NOOP("Editor artwork: the ground over the objects. Game look: the game's order, "
                    "ground first and objects over it")},
        {"next-ground-view", QT_TR_NOOP("Ground: none, above objects, behind objects"), hidden,
         [](ViewOptions &o) { o.GroundView = (o.GroundView + 1) % 3; }, nullptr, nullptr,
         {key(Qt::Key_0, Qt::KeypadModifier), key(Qt::Key_Insert, Qt::KeypadModifier)}},
        {"page-separators-on", QT_TR_NOOP("&On"), place(Menu::Options, 0, 20, pages),
         [](ViewOptions &o) { o.PageView = 1; },
         [](const ViewOptions &o) { return o.PageView != 0; }},
        {"page-separators-off", QT_TR_NOOP("O&ff"), place(Menu::Options, 0, 21, pages),
         [](ViewOptions &o) { o.PageView = 0; },
         [](const ViewOptions &o) { return o.PageView == 0; }},
        {"page-separators", QT_TR_NOOP("Page separators on / off"), hidden,
         [](ViewOptions &o) { o.PageView = o.PageView ? 0 : 1; }, nullptr, nullptr,
         {key(Qt::Key_P)}},
        {"object-marks-on", QT_TR_NOOP("&On"), place(Menu::Options, 0, 30, marks),
         [](ViewOptions &o) { o.ObjectMarks = 1; },
         [](const ViewOptions &o) { return o.ObjectMarks != 0; }},
        {"object-marks-off", QT_TR_NOOP("O&ff"), place(Menu::Options, 0, 31, marks),
         [](ViewOptions &o) { o.ObjectMarks = 0; },
         [](const ViewOptions &o) { return o.ObjectMarks == 0; }},
        {"object-marks", QT_TR_NOOP("Object marks on / off"), hidden,
         [](ViewOptions &o) { o.ObjectMarks = o.ObjectMarks ? 0 : 1; }, nullptr, nullptr,
         {key(Qt::Key_M)}},
        {"guide-lines", QT_TR_NOOP("Guide lines of vertical areas on / off"), hidden,
         [](ViewOptions &o) { o.GuideLines = o.GuideLines ? 0 : 1; }, nullptr, nullptr,
         {key(Qt::Key_S)}},
        {"pointers-follow-doors", QT_TR_NOOP("Pointers &follow doors, entrances, etc."),
         place(Menu::Options, 1, 10),
         [](ViewOptions &o) { o.PointersFollowDoors = !o.PointersFollowDoors; },
         [](const ViewOptions &o) { return o.PointersFollowDoors; }, nullptr, {key(Qt::Key_F)}},
        {"show-pointers-as-objects", QT_TR_NOOP("Show door pointers as &normal objects"),
         place(Menu::Options, 1, 20),
         [](ViewOptions &o) { o.ShowPointersAsObjects = !o.ShowPointersAsObjects; },
         [](const ViewOptions &o) { return o.ShowPointersAsObjects; }, nullptr, {key(Qt::Key_O)}},
        {"show-level-numbers", QT_TR_NOOP("Show &level number in Level-Area format"),
         place(Menu::Options, 1, 30),
         [](ViewOptions &o) {
             // This toggle has neither a key nor a status tip, so it is reached only through its
             // menu item.
             o.ShowLevelNumbersInLevelAreaFormat = !o.ShowLevelNumbersInLevelAreaFormat;
         },
         [](const ViewOptions &o) { return o.ShowLevelNumbersInLevelAreaFormat; }},
        {"editor-artwork", QT_TR_NOOP("&Editor artwork"), place(Menu::Options, 1, 40),
         [](ViewOptions &o) { o.GameLook = !o.GameLook; },
         [](const ViewOptions &o) { return !o.GameLook; },
         QT_TR_NOOP("Draw areas with the editor's own artwork instead of the game's graphics")},
    }};
    // clang-format on
    for (const OptionEntry &entry : options) {
        // Captions and tips were only marked for translation in the table; they are translated
        // here, in the window's context. Run hands the row's Change to ChangeOptions, which
        // applies it to a copy of the options and then calls SetOptions.
        WindowAction action{
            .Id = QLatin1String(entry.Id),
            .Caption = tr(entry.Caption),
            .Place = entry.Place,
            .StatusTip = entry.StatusTip ? tr(entry.StatusTip) : QString(),
            .Run = [this, change = entry.Change](ActionContext &) { ChangeOptions(change); },
            .Keys = entry.Keys};
        // Only rows with a Checked function become checkable actions. The mark is read from the
        // editor's current options each time, so SyncCheckMarks after a run shows what Change made
        // of it.
        if (entry.Checked)
            action.Checked = [this, checked = entry.Checked](ActionContext &) {
                return checked(m_editor.State().View.Options);
            };
        add(std::move(action));
    }

    // Which settings the settings file keeps when the window closes.
    const QString ini = tr("&INI file");
    // Index i picks both the caption and the mark in SaveSettingMarks, so that list needs an entry
    // for each caption. The ids run save-setting-0, save-setting-1 and so on, and the menu order
    // follows the caption order.
    for (std::size_t i = 0; i < SaveSettingCaptions().size(); ++i) {
        // These captions are translated in the "SaveSettings" context rather than the window's.
        add({.Id = QStringLiteral("save-setting-%1").arg(i),
             .Caption = QCoreApplication::translate("SaveSettings", SaveSettingCaptions()[i]),
             .Place = place(Menu::Options, 2, int(i), ini),
             .NeedsImage = false,
             .Run = [this, i](ActionContext &) { FlipSaveSettingMark(i); },
             .Checked =
                 [this, i](ActionContext &) { return m_editor.State().View.SaveSettingMarks[i]; }});
    }

    // This makes three entries, zoom-1 to zoom-3, captioned "&1x" to "&3x", in section 3 of the
    // Options menu.
    const QString zoom = tr("&Zoom");
    // The mark compares the view's own zoom, so a zoom set another way, such as the view's
    // ZoomRequested going through SetZoom, also moves it.
    for (int factor = 1; factor <= 3; ++factor)
        add({.Id = QStringLiteral("zoom-%1").arg(factor),
             .Caption = tr("&%1x").arg(factor),
             .Place = place(Menu::Options, 3, factor, zoom),
             .NeedsImage = false,
             .Run = [this, factor](ActionContext &) { SetZoom(factor); },
             .Checked = [this, factor](ActionContext &) { return m_view->Zoom() == factor; }});
}

// The mark only flips here; the menu check follows when RunAction calls SyncCheckMarks after the
// command.
void MainWindow::FlipSaveSettingMark(std::size_t i)
{
    // Taking a reference makes the flip land in the editor's state, not in a copy.
    bool &mark = m_editor.State().View.SaveSettingMarks[i];
    mark = !mark;
}

}  // namespace reshaper
