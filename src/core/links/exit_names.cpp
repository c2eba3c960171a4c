/*
 * Turns link values into text: exit kinds, warning kinds and slot sources become keys that scripts
 * match, an exit kind also becomes a readable name, and a destination becomes a label with its
 * world, level, area and page. The key of an exit kind is built from its readable name, so the two
 * always agree.
 */
#include "core/links/exit_names.h"

#include "core/area/area_tables.h"
#include "core/common/hex.h"

namespace reshaper {

QString ExitKindKey(ExitKind kind)
{
    // Spaces become underscores, so "locked door" gives "locked_door"; a kind with an empty name
    // gives an empty key.
    return ExitKindName(kind).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString ExitKindName(ExitKind kind)
{
    switch (kind) {
    case ExitKind::Door: return QStringLiteral("door");
    case ExitKind::LockedDoor: return QStringLiteral("locked door");
    case ExitKind::DarkDoor: return QStringLiteral("dark door");
    case ExitKind::Doorway: return QStringLiteral("doorway");
    case ExitKind::LightEntrance: return QStringLiteral("light entrance");
    case ExitKind::Staircase: return QStringLiteral("staircase");
    case ExitKind::LightColumn: return QStringLiteral("light column");
    case ExitKind::RockEntrance: return QStringLiteral("rock entrance");
    case ExitKind::Jar: return QStringLiteral("jar");
    case ExitKind::JarRoom: return QStringLiteral("jar room");
    case ExitKind::WarpJar: return QStringLiteral("warp jar");
    case ExitKind::Vine: return QStringLiteral("vine");
    case ExitKind::Rocket: return QStringLiteral("rocket");
    case ExitKind::MaskGate: return QStringLiteral("mask gate");
    case ExitKind::EntranceGate: return QStringLiteral("entrance gate");
    case ExitKind::MaskGateBoss: return QStringLiteral("mask gate boss");
    }
    // Reached only for a value that none of the cases names, such as an integer cast to ExitKind;
    // the result is then empty.
    return {};
}

QString ExitWarningKey(ExitWarningKind kind)
{
    switch (kind) {
    case ExitWarningKind::StaleSlot: return QStringLiteral("stale_slot");
    case ExitWarningKind::NoPartnerDoor: return QStringLiteral("no_partner_door");
    case ExitWarningKind::PageBeyondLength: return QStringLiteral("page_beyond_length");
    case ExitWarningKind::UnusedDestination: return QStringLiteral("unused_destination");
    case ExitWarningKind::SharedDestination: return QStringLiteral("shared_destination");
    }
    return {};
}

QString SlotSourceKey(SlotSource source)
{
    // Any source other than DoorPointer is reported as F5.
    return source == SlotSource::DoorPointer ? QStringLiteral("door") : QStringLiteral("F5");
}

QString DestinationLabel(const WorldStartTable &starts, int area, int page)
{
    const int world = WorldOfArea(starts, area);
    // The level is counted in tens of areas from starts[world + 1]: with that entry at 30, area 47
    // gives (47 - 30) / 10 + 1 = 2. The world is shown counting from 1.
    const int level = (area - starts[std::size_t(world) + 1]) / 10 + 1;
    return QStringLiteral("→ %1-%2 area %3, page %4")
        .arg(world + 1)
        .arg(level)
        .arg(HexByte(area))
        .arg(page);
}

}  // namespace reshaper
