#pragma once

#include "core/gamemap/game_graphics.h"
#include "core/gamemap/game_map.h"
#include "core/rom/rom_tables.h"

#include <QByteArray>
#include <QPoint>

#include <optional>
#include <vector>

namespace reshaper {

/** The maps of every area of an image, built once: what "used in" searches. */
struct AreaMaps {
    /** By area index; an area whose data lies outside the file has no map. */
    std::vector<std::optional<GameMap>> Maps;
};

/** Builds the map of every area as the game builds it when the area is entered. */
AreaMaps BuildAreaMaps(const QByteArray &image, const AreaAddressTable &addresses,
                       const MapTables &tables);

/** The cells of one area that show a block, as area cells (x = column, y = row). */
struct BlockUse {
    int Area = 0;
    std::vector<QPoint> Cells;
};

/** Every area that shows block \a block somewhere in its own pages, in area order. */
std::vector<BlockUse> FindBlockUses(const AreaMaps &maps, int block);

/** Who draws with a CHR unit, by the per-world bytes of the image. */
struct ChrUnitUsers {
    /** Worlds 0..6 whose background tiles $00-$7F come from the unit (as its first or second). */
    std::vector<int> BackgroundWorlds;
    /** Worlds 0..6 whose enemies take the unit. */
    std::vector<int> EnemyWorlds;
    /** The unit holds a character's sprites. */
    bool Player = false;
    /** The unit is one of the still frame's background tiles $80-$FF, shown in every world. */
    bool Animated = false;
    /** The unit is one of the two sprite units every world shares. */
    bool SharedSprites = false;
    /** Number of worlds that see a change of the unit. */
    int WorldCount() const;
};

ChrUnitUsers UsersOfChrUnit(const GraphicsTables &tables, int unit);

}  // namespace reshaper
