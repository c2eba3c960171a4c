/*
 * Builds the texts the graphics editor shows to the user: a corner name, a sentence naming
 * everything that draws with a graphics unit, and a line saying where a block is used. Each text
 * is put together from translated fragments in the "reshaper::GraphicsNotes" context. World
 * numbers are shown counting from 1, and unit numbers go through HexByte.
 */
#include "ui/graphics/graphics_notes.h"

#include "core/common/hex.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace reshaper {

namespace {

/** Cells listed in a line of "used in"; the rest are counted only. */
constexpr std::size_t kListedCells = 6;

/** "1, 3 and 5": world numbers as the user counts them. */
QString WorldList(const std::vector<int> &worlds)
{
    // Worlds arrive counted from 0 and are shown from 1, so {0, 2, 4} becomes "1, 3 and 5".
    QStringList names;
    for (int w : worlds)
        names << QString::number(w + 1);
    // One world gives just its number, and no world gives an empty string.
    if (names.size() < 2)
        return names.join(QString());
    // The last name is split off so that the translated "and" can join it to the rest.
    const QString last = names.takeLast();
    return QCoreApplication::translate("reshaper::GraphicsNotes", "%1 and %2")
        .arg(names.join(QStringLiteral(", ")), last);
}

}  // namespace

QString CornerName(int corner)
{
    // The names are only marked for extraction here; each call below translates them in the same
    // context.
    static const char *const kNames[4] = {
        QT_TRANSLATE_NOOP("reshaper::GraphicsNotes", "Top left"),
        QT_TRANSLATE_NOOP("reshaper::GraphicsNotes", "Top right"),
        QT_TRANSLATE_NOOP("reshaper::GraphicsNotes", "Bottom left"),
        QT_TRANSLATE_NOOP("reshaper::GraphicsNotes", "Bottom right")};
    // Masking with 3 keeps any int inside the table, so 5 reads as 1, "Top right".
    return QCoreApplication::translate("reshaper::GraphicsNotes", kNames[corner & 3]);
}

QString ChrUnitUsersText(const GraphicsTables &tables, int unit)
{
    // Parts follow a fixed order: background worlds, the animated range, enemy worlds, shared
    // sprites, then the player.
    const ChrUnitUsers users = UsersOfChrUnit(tables, unit);
    QStringList parts;
    // Singular or plural wording is picked from the number of worlds.
    if (!users.BackgroundWorlds.empty())
        parts << (users.BackgroundWorlds.size() > 1
                      ? QCoreApplication::translate("reshaper::GraphicsNotes",
                                                    "the background of worlds %1")
                      : QCoreApplication::translate("reshaper::GraphicsNotes",
                                                    "the background of world %1"))
                     .arg(WorldList(users.BackgroundWorlds));
    if (users.Animated)
        parts << QCoreApplication::translate("reshaper::GraphicsNotes",
                                             "background tiles 80-FF of every world");
    if (!users.EnemyWorlds.empty())
        parts << (users.EnemyWorlds.size() > 1
                      ? QCoreApplication::translate("reshaper::GraphicsNotes",
                                                    "the enemies of worlds %1")
                      : QCoreApplication::translate("reshaper::GraphicsNotes",
                                                    "the enemies of world %1"))
                     .arg(WorldList(users.EnemyWorlds));
    if (users.SharedSprites)
        parts << QCoreApplication::translate("reshaper::GraphicsNotes",
                                             "the sprites of every world");
    if (users.Player)
        parts << QCoreApplication::translate("reshaper::GraphicsNotes", "the player's sprites");
    // A unit with no users at all gets a sentence of its own instead of an empty list.
    if (parts.isEmpty())
        return QCoreApplication::translate("reshaper::GraphicsNotes",
                                           "Unit %1: no world draws with it.")
            .arg(HexByte(unit));
    QString text = QCoreApplication::translate("reshaper::GraphicsNotes", "Unit %1 is drawn in %2.")
                       .arg(HexByte(unit), parts.join(QStringLiteral("; ")));
    // The sharing remark depends on WorldCount alone, not on how many parts were listed.
    if (users.WorldCount() > 1)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("reshaper::GraphicsNotes",
                                            "Shared: a change shows in all %1 worlds.")
                    .arg(users.WorldCount());
    return text;
}

// Area numbers carry the level in the tens and the area in the units, so Area 43 reads "Area 43
// (level 4, area 3)".
QString BlockUseText(const BlockUse &use)
{
    QStringList cells;
    // Only the first six cells are written out, each as "(x, y)"; a seventh cell or more adds
    // "..." instead.
    for (std::size_t i = 0; i < std::min(use.Cells.size(), kListedCells); ++i)
        cells << QStringLiteral("(%1, %2)").arg(use.Cells[i].x()).arg(use.Cells[i].y());
    if (use.Cells.size() > kListedCells)
        cells << QStringLiteral("...");
    // The count always covers every cell, including those cut from the list.
    const QString count = use.Cells.size() == 1
                              ? QCoreApplication::translate("reshaper::GraphicsNotes", "1 cell")
                              : QCoreApplication::translate("reshaper::GraphicsNotes", "%1 cells")
                                    .arg(use.Cells.size());
    // Both at once: a cell list never holds a place marker for the other.
    return QCoreApplication::translate("reshaper::GraphicsNotes",
                                       "Area %1 (level %2, area %3): %4 %5")
        .arg(use.Area)
        .arg(use.Area / 10)
        .arg(use.Area % 10)
        .arg(count, cells.join(QLatin1Char(' ')));
}

}  // namespace reshaper
