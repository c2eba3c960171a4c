#pragma once

#include "core/gamemap/game_map.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace reshaper {

/**
 * The tables of a cartridge image that decide where its exits lead and where the player lands,
 * read from the image (never built in): the map tables the areas are built from, the tiles the
 * door search looks for, the tiles the player can climb and the world each warp jar leads to.
 */
struct LinkTables {
    MapTables Map;
    /** Tiles a door search stops at: the player lands standing in the first one found. */
    std::array<std::uint8_t, 5> DoorTiles{};
    /** Tiles the player climbs: a vine leads somewhere only where it reaches a screen edge. */
    std::array<std::uint8_t, 10> ClimbTiles{};
    /** World index 0..6 a warp jar of each world leads to. */
    std::array<std::uint8_t, 7> WarpWorlds{};
    bool operator==(const LinkTables &) const = default;

    bool IsDoorTile(std::uint8_t tile) const;
    bool IsClimbTile(std::uint8_t tile) const;
};

/**
 * Reads the link tables of a cartridge image (the whole file, header included). Returns nothing,
 * with the reason in \a reason, when the image is no cartridge, too short, or its tables fail a
 * sanity check.
 */
std::optional<LinkTables> ReadLinkTables(const QByteArray &image, QString *reason = nullptr);

}  // namespace reshaper
