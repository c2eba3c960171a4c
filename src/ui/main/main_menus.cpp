#include "ui/main/main_menus.h"

#include "core/settings/start_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QUndoGroup>

namespace reshaper {

namespace {

QAction *Entry(QMenu *menu, const char *caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction *CheckEntry(QMenu *menu, const char *caption)
{
    QAction *action = Entry(menu, caption);
    action->setCheckable(true);
    return action;
}

}  // namespace

QList<QAction *> MainMenus::RomTableEntries() const
{
    return {MoveLevelData,  MoveEnemyData, TitleCardTime,  ColourPalettes,
            TotalFreeSpace, DumpLevelData, InsertLevelData};
}

MainMenus BuildMainMenus(QMenuBar *bar, QObject *owner, QUndoGroup &history)
{
    MainMenus m;
    QMenu *levels = bar->addMenu(QStringLiteral("&Levels"));
    m.SelectArea = Entry(levels, "Select &area", QKeySequence(Qt::CTRL | Qt::Key_A));
    m.LevelInfo = Entry(levels, "&Level info", QKeySequence(Qt::CTRL | Qt::Key_L));
    m.EditHeader = Entry(levels, "Edit &header", QKeySequence(Qt::CTRL | Qt::Key_H));
    levels->addSeparator();
    m.Reload = Entry(levels, "Rel&oad", QKeySequence(Qt::CTRL | Qt::Key_O));
    m.Refresh = Entry(levels, "&Refresh", QKeySequence(Qt::CTRL | Qt::Key_R));
    m.Save = Entry(levels, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    levels->addSeparator();
    m.PlaytestInEmulator = Entry(levels, "&Play-test in emulator", QKeySequence(Qt::Key_F9));
    levels->addSeparator();
    m.DumpLevelData = Entry(levels, "&Dump level data ...", QKeySequence(Qt::CTRL | Qt::Key_M));
    m.InsertLevelData = Entry(levels, "&Insert level data ...", QKeySequence(Qt::CTRL | Qt::Key_B));
    levels->addSeparator();
    m.ExportPatch = Entry(levels, "&Export patch ...");
    m.ApplyPatch = Entry(levels, "Appl&y patch ...");
    m.RestoreBackup = Entry(levels, "Restore a &backup ...");
    levels->addSeparator();
    m.Quit = Entry(levels, "&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Each step is named in its entry: "Undo Move object 12". Ctrl+Y is the enemy properties
    // dialog's, so redo is Ctrl+Shift+Z.
    QMenu *editMenu = bar->addMenu(QStringLiteral("&Edit"));
    m.Undo = history.createUndoAction(owner, QStringLiteral("Undo"));
    m.Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m.Redo = history.createRedoAction(owner, QStringLiteral("Redo"));
    m.Redo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu->addAction(m.Undo);
    editMenu->addAction(m.Redo);

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    QMenu *ground = options->addMenu(QStringLiteral("&Ground view"));
    m.NoGround = Entry(ground, "&No ground");
    m.GroundBehindObjects = Entry(ground, "Ground &behind objects");
    m.GroundAboveObjects = Entry(ground, "Ground &above objects");
    // The game draws its ground first and the objects over it; its look has no other order.
    m.NoGround->setStatusTip(QStringLiteral("Hide the ground cells"));
    m.GroundBehindObjects->setStatusTip(
        QStringLiteral("Editor artwork: the ground behind the objects. Game look: the game's "
                       "order, ground first and objects over it"));
    m.GroundAboveObjects->setStatusTip(
        QStringLiteral("Editor artwork: the ground over the objects. Game look: the game's "
                       "order, ground first and objects over it"));
    QMenu *pages = options->addMenu(QStringLiteral("&Page separator view"));
    m.PageSeparatorsOn = Entry(pages, "&On");
    m.PageSeparatorsOff = Entry(pages, "O&ff");
    QMenu *marks = options->addMenu(QStringLiteral("&Object marks "));
    m.ObjectMarksOn = Entry(marks, "&On");
    m.ObjectMarksOff = Entry(marks, "O&ff");
    options->addSeparator();
    m.PointersFollowDoors = CheckEntry(options, "Pointers &follow doors, entrances, etc.");
    m.ShowPointersAsObjects = CheckEntry(options, "Show door pointers as &normal objects");
    m.ShowLevelNumbers = CheckEntry(options, "Show &level number in Level-Area format");
    m.EditorArtwork = CheckEntry(options, "&Editor artwork");
    m.EditorArtwork->setStatusTip(
        QStringLiteral("Draw areas with the editor's own artwork instead of the game's graphics"));
    options->addSeparator();
    QMenu *ini = options->addMenu(QStringLiteral("&INI file"));
    for (std::size_t i = 0; i < m.SaveSettings.size(); ++i)
        m.SaveSettings[i] = CheckEntry(ini, SaveSettingCaptions()[i]);
    options->addSeparator();
    QMenu *zoom = options->addMenu(QStringLiteral("&Zoom"));
    auto *zoomGroup = new QActionGroup(owner);
    const std::array<const char *, 3> zoomCaptions = {"&1x", "&2x", "&3x"};
    for (std::size_t i = 0; i < m.Zoom.size(); ++i) {
        m.Zoom[i] = CheckEntry(zoom, zoomCaptions[i]);
        zoomGroup->addAction(m.Zoom[i]);
    }
    m.Zoom[0]->setChecked(true);

    QMenu *objects = bar->addMenu(QStringLiteral("O&bjects"));
    m.DeleteObject = Entry(objects, "&Delete object/enemy", QKeySequence(Qt::CTRL | Qt::Key_D));
    m.DeleteAll =
        Entry(objects, "&Delete all objects and enemies", QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    objects->addSeparator();
    m.AddObject = Entry(objects, "Add &object ...", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    m.AddEnemy = Entry(objects, "Add &enemy", QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    objects->addSeparator();
    m.MoveLevelData = Entry(objects, "Move &level data ...", QKeySequence(Qt::Key_F5));
    m.MoveEnemyData = Entry(objects, "Move &enemy data ...", QKeySequence(Qt::Key_F6));
    objects->addSeparator();
    m.FreeSpaceForLevel =
        Entry(objects, "See &free space available for level", QKeySequence(Qt::Key_F7));
    m.TotalFreeSpace = Entry(objects, "See &total free space available", QKeySequence(Qt::Key_F8));

    QMenu *other = bar->addMenu(QStringLiteral("O&ther"));
    m.LevelsPerWorld =
        Entry(other, "Change number of levels in &worlds ...", QKeySequence(Qt::CTRL | Qt::Key_W));
    m.ColourPalettes =
        Entry(other, "&Change color palettes ...", QKeySequence(Qt::CTRL | Qt::Key_C));
    m.CharacterProperties =
        Entry(other, "Change character &properties ...", QKeySequence(Qt::CTRL | Qt::Key_P));
    QMenu *enemies = other->addMenu(QStringLiteral("Enemy properties"));
    m.EnemyWeapons =
        Entry(enemies, "Change enemy &weapons ...", QKeySequence(Qt::CTRL | Qt::Key_E));
    m.BossHealth = Entry(enemies, "Change boss &health, or enemy speed ...",
                         QKeySequence(Qt::CTRL | Qt::Key_I));
    m.VariousEnemyProperties =
        Entry(enemies, "Change &various enemy properties ...", QKeySequence(Qt::CTRL | Qt::Key_Y));
    m.PowerUps =
        Entry(other, "Change power-&up properties ...", QKeySequence(Qt::CTRL | Qt::Key_U));
    m.Lives = Entry(other, "Number of &lives at start ...", QKeySequence(Qt::CTRL | Qt::Key_V));
    m.TitleCardTime =
        Entry(other, "Change &title card display time ...", QKeySequence(Qt::CTRL | Qt::Key_T));

    QMenu *about = bar->addMenu(QStringLiteral("&About"));
    m.About = Entry(about, "&About ...", QKeySequence(Qt::Key_F1));
    m.SplashScreen = Entry(about, "&Splash screen");

    m.Pending = {m.SelectArea,
                 m.LevelInfo,
                 m.EditHeader,
                 m.PlaytestInEmulator,
                 m.DumpLevelData,
                 m.InsertLevelData,
                 m.ExportPatch,
                 m.ApplyPatch,
                 m.RestoreBackup,
                 m.DeleteObject,
                 m.DeleteAll,
                 m.AddObject,
                 m.AddEnemy,
                 m.MoveLevelData,
                 m.MoveEnemyData,
                 m.FreeSpaceForLevel,
                 m.TotalFreeSpace,
                 m.LevelsPerWorld,
                 m.ColourPalettes,
                 m.CharacterProperties,
                 m.EnemyWeapons,
                 m.BossHealth,
                 m.VariousEnemyProperties,
                 m.PowerUps,
                 m.Lives,
                 m.TitleCardTime};
    for (QAction *action : m.Pending)
        action->setEnabled(false);
    return m;
}

}  // namespace reshaper
