#pragma once

#include "core/area/data_sharing.h"
#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QString>
#include <QStringList>

namespace reshaper {

/** The worlds the "Select area" dialog offers. */
inline constexpr int kSelectableWorlds = 7;

/** "World 1" .. "World 7". */
QStringList WorldRows();

/** Areas first .. end - 1 of a world; empty when end <= first. */
struct AreaRange {
    int First = 0;
    int End = 0;
    int Count() const { return End > First ? End - First : 0; }
    bool Contains(int area) const { return area >= First && area < End; }
};

/**
 * The areas of world \a world (1..7): from its world start up to the next world's start, kept
 * within the 210 areas.
 */
AreaRange AreasOfWorld(const WorldStartTable &starts, int world);

/** The world (1..7) whose areas hold \a area, or 0 when none does. */
int WorldHoldingArea(const WorldStartTable &starts, int area);

/** The areas of \a range, in index order, each with its number: "1E  2-1, beginning". */
QStringList AreaRows(AreaRange range);

/** An area number as the window shows it: two-digit upper-case hexadecimal ("0A", "D1"). */
QString AreaNumberText(int area);

/** The values of the "Level information" box. */
struct LevelInfoTexts {
    QString Name;
    QString AreaNumber;
    QString ObjectData;
    QString EnemyData;
    QString Objects;
    QString Enemies;
    /** The areas that share the level data and the enemy data ("None" when no area does). */
    QString SharedLevelData;
    QString SharedEnemyData;
};

LevelInfoTexts MakeLevelInfo(const OpenArea &area, const DataSharing &sharing);

/** The area as the caption and the status bar name it: "1-1, main part: area 02". */
QString AreaTitle(int area);

/**
 * The status bar's warning for an area that shares its data: "shares its data with areas 07,
 * 08, 09" (or "area 07"), naming level and enemy data apart when different areas share them;
 * empty otherwise.
 */
QString SharingNote(const DataSharing &sharing);

}  // namespace reshaper
