/*
 * Builds the texts of the "Select area" dialog, the level information box, the caption and the
 * status bar's sharing warning. A world's areas come from the world start table: world w runs from
 * entry w up to entry w + 1, so the table is read at indices 1..8, each entry clamped to
 * kAreaCount. Every area number is shown as a hex byte through AreaNumberText.
 */
#include "core/editing/area_info.h"

#include "core/area/area_tables.h"
#include "core/common/hex.h"

#include <algorithm>

namespace reshaper {

namespace {

// The area numbers joined by ", ", in the list's order.
QString AreaList(const QList<int> &areas)
{
    QStringList numbers;
    for (int area : areas)
        numbers << AreaNumberText(area);
    return numbers.join(QStringLiteral(", "));
}

/** "area 07" or "areas 07, 08". */
QString AreasPhrase(const QList<int> &areas)
{
    return (areas.size() == 1 ? QStringLiteral("area ") : QStringLiteral("areas ")) +
           AreaList(areas);
}

}  // namespace

QStringList WorldRows()
{
    QStringList rows;
    for (int w = 1; w <= kSelectableWorlds; ++w)
        rows << QStringLiteral("World %1").arg(w);
    return rows;
}

AreaRange AreasOfWorld(const WorldStartTable &starts, int world)
{
    if (world < 1 || world > kSelectableWorlds)
        return {};
    // Both ends are clamped to 0..kAreaCount; a table whose next start is not above this one gives
    // End <= First, an empty range.
    return {std::clamp(starts[std::size_t(world)], 0, kAreaCount),
            std::clamp(starts[std::size_t(world) + 1], 0, kAreaCount)};
}

int WorldHoldingArea(const WorldStartTable &starts, int area)
{
    // The first world whose range holds the area wins; an area past world 7's end gives 0.
    for (int w = 1; w <= kSelectableWorlds; ++w)
        if (AreasOfWorld(starts, w).Contains(area))
            return w;
    return 0;
}

QStringList AreaRows(AreaRange range)
{
    QStringList rows;
    for (int area = range.First; area < range.End; ++area)
        rows << AreaNumberText(area) + QStringLiteral("  ") + AreaName(area);
    return rows;
}

QString AreaNumberText(int area)
{
    return HexByte(area);
}

LevelInfoTexts MakeLevelInfo(const OpenArea &area, const DataSharing &sharing)
{
    const AreaDocument &doc = area.Document;
    const auto shared = [](const QList<int> &areas) {
        // An empty list reads "None", not an empty box.
        return areas.isEmpty() ? QStringLiteral("None") : AreaList(areas);
    };
    return {AreaName(area.Index),
            AreaNumberText(area.Index),
            HexOffset(doc.LevelDataOffset),
            HexOffset(doc.EnemyDataOffset),
            QString::number(doc.ObjectCount()),
            QString::number(doc.EnemyCount()),
            shared(sharing.Level),
            shared(sharing.Enemy)};
}

QString AreaTitle(int area)
{
    return AreaName(area) + QStringLiteral(": area ") + AreaNumberText(area);
}

QString SharingNote(const DataSharing &sharing)
{
    if (sharing.Level.isEmpty() && sharing.Enemy.isEmpty())
        return {};
    // Equal lists give one phrase for both kinds. Example: level {07, 08} with enemy {07} gives
    // two phrases, joined by "; ".
    if (sharing.Level == sharing.Enemy)
        return QStringLiteral("shares its data with ") + AreasPhrase(sharing.Level);
    QStringList parts;
    if (!sharing.Level.isEmpty())
        parts << QStringLiteral("shares its level data with ") + AreasPhrase(sharing.Level);
    if (!sharing.Enemy.isEmpty())
        parts << QStringLiteral("shares its enemy data with ") + AreasPhrase(sharing.Enemy);
    return parts.join(QStringLiteral("; "));
}

}  // namespace reshaper
