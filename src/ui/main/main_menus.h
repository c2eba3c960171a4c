#pragma once

#include <QList>

#include <array>

class QAction;
class QActionGroup;
class QMenuBar;
class QObject;
class QUndoGroup;

namespace reshaper {

/** The entries of the main window's menus. */
struct MainMenus {
    // "&Levels"
    QAction *SelectArea = nullptr;
    QAction *LevelInfo = nullptr;
    QAction *EditHeader = nullptr;
    QAction *Reload = nullptr;
    QAction *Refresh = nullptr;
    QAction *Save = nullptr;
    QAction *PlaytestInEmulator = nullptr;
    QAction *DumpLevelData = nullptr;
    QAction *InsertLevelData = nullptr;
    QAction *ExportPatch = nullptr;
    QAction *ApplyPatch = nullptr;
    QAction *RestoreBackup = nullptr;
    QAction *Quit = nullptr;
    // "&Edit"
    QAction *Undo = nullptr;
    QAction *Redo = nullptr;
    // "&Options"
    QAction *NoGround = nullptr;
    QAction *GroundBehindObjects = nullptr;
    QAction *GroundAboveObjects = nullptr;
    QAction *PageSeparatorsOn = nullptr;
    QAction *PageSeparatorsOff = nullptr;
    QAction *ObjectMarksOn = nullptr;
    QAction *ObjectMarksOff = nullptr;
    QAction *PointersFollowDoors = nullptr;
    QAction *ShowPointersAsObjects = nullptr;
    QAction *ShowLevelNumbers = nullptr;
    QAction *EditorArtwork = nullptr;
    /** The "&INI file" items sv(0..7). */
    std::array<QAction *, 8> SaveSettings{};
    /** "&Zoom": 1x, 2x, 3x. */
    std::array<QAction *, 3> Zoom{};
    // "O&bjects"
    QAction *DeleteObject = nullptr;
    QAction *DeleteAll = nullptr;
    QAction *AddObject = nullptr;
    QAction *AddEnemy = nullptr;
    QAction *MoveLevelData = nullptr;
    QAction *MoveEnemyData = nullptr;
    QAction *FreeSpaceForLevel = nullptr;
    QAction *TotalFreeSpace = nullptr;
    // "O&ther"
    QAction *LevelsPerWorld = nullptr;
    QAction *ColourPalettes = nullptr;
    QAction *CharacterProperties = nullptr;
    QAction *EnemyWeapons = nullptr;
    QAction *BossHealth = nullptr;
    QAction *VariousEnemyProperties = nullptr;
    QAction *PowerUps = nullptr;
    QAction *Lives = nullptr;
    QAction *TitleCardTime = nullptr;
    // "&About"
    QAction *About = nullptr;
    QAction *SplashScreen = nullptr;

    /** Entries that work directly on the game's tables or data region: off for copier and disk images. */
    QList<QAction *> RomTableEntries() const;
    /** Entries whose commands are not part of this window yet: shown, but disabled. */
    QList<QAction *> Pending;
};

/** Builds the menus on \a bar; the actions belong to \a owner, undo and redo follow \a history. */
MainMenus BuildMainMenus(QMenuBar *bar, QObject *owner, QUndoGroup &history);

}  // namespace reshaper
