/*
 * Answers the "used in" questions. BuildAreaMaps builds every area's map once from the image, and
 * FindBlockUses scans those maps for the cells that hold a block. UsersOfChrUnit compares a CHR
 * unit with the per-world graphics tables and the fixed shared units. ChrUnitUsers::WorldCount
 * turns that result into the number of worlds that a change to the unit reaches.
 */
#include "core/graphics/graphics_uses.h"

#include <algorithm>
#include <set>

namespace reshaper {

namespace {

/** The two units in the middle of the sprite pattern table, the same in every world. */
constexpr int kSharedSpriteUnit1 = 0x08;
constexpr int kSharedSpriteUnit2 = 0x09;

}  // namespace

AreaMaps BuildAreaMaps(const QByteArray &image, const AreaAddressTable &addresses,
                       const MapTables &tables)
{
    AreaMaps maps;
    maps.Maps.resize(kAreaCount);
    for (int area = 0; area < kAreaCount; ++area) {
        const qint64 at = addresses.Level[std::size_t(area)];
        // An area whose address falls outside the image stays an empty optional, and FindBlockUses
        // skips it.
        if (at < 0 || at >= image.size())
            continue;
        const auto *data = reinterpret_cast<const std::uint8_t *>(image.constData()) + at;
        // A fresh start counts from 0, as the command line's map does.
        maps.Maps[std::size_t(area)] =
            BuildGameMap(tables, GameWorldOfArea(tables, area), data,
                         std::size_t(image.size() - at), GameMapStart{area, 0});
    }
    return maps;
}

std::vector<BlockUse> FindBlockUses(const AreaMaps &maps, int block)
{
    std::vector<BlockUse> uses;
    for (std::size_t area = 0; area < maps.Maps.size(); ++area) {
        if (!maps.Maps[area])
            continue;
        const GameMap &map = *maps.Maps[area];
        // Pages past the map memory show sky; the game never draws them from these cells.
        const int pages = std::min(map.Pages, kGameMapPages);
        // A vertical map stacks its pages as rows, one page wide; a horizontal map lays them side
        // by side, one page high.
        const int width = map.Vertical ? kGameMapColumns : kGameMapColumns * pages;
        const int height = map.Vertical ? kGameMapRows * pages : kGameMapRows;
        BlockUse use{int(area), {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (map.AtCell(x, y) == block)
                    use.Cells.emplace_back(x, y);
        if (!use.Cells.empty())
            uses.push_back(std::move(use));
    }
    return uses;
}

int ChrUnitUsers::WorldCount() const
{
    // Any of these shared uses reaches every world, whatever the per-world lists hold.
    if (Animated || SharedSprites || Player)
        return kGameWorlds;
    // The set counts a world once even when it is in both lists: background {0, 1} and enemy {1}
    // count as 2.
    std::set<int> worlds(BackgroundWorlds.begin(), BackgroundWorlds.end());
    worlds.insert(EnemyWorlds.begin(), EnemyWorlds.end());
    return int(worlds.size());
}

ChrUnitUsers UsersOfChrUnit(const GraphicsTables &tables, int unit)
{
    ChrUnitUsers users;
    for (int w = 0; w < kGameWorlds; ++w) {
        const int first = tables.BackgroundUnit[std::size_t(w)];
        // Each world draws its background from two consecutive units starting at
        // BackgroundUnit[w].
        if (unit == first || unit == first + 1)
            users.BackgroundWorlds.push_back(w);
        if (unit == tables.EnemyUnit[std::size_t(w)])
            users.EnemyWorlds.push_back(w);
    }
    // Player becomes true if any entry of the table matches the unit.
    for (std::uint8_t player : tables.PlayerUnit)
        users.Player = users.Player || player == unit;
    users.Animated = unit == kStillAnimatedUnit || unit == kStillAnimatedUnit + 1;
    users.SharedSprites = unit == kSharedSpriteUnit1 || unit == kSharedSpriteUnit2;
    return users;
}

}  // namespace reshaper
