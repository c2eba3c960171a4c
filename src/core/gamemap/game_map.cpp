#include "core/gamemap/game_map.h"

namespace reshaper {

// A first outline: every cell is sky until the ground and object passes are built.

std::optional<MapTables> ReadMapTables(const QByteArray &image, QString *reason)
{
    if (reason)
        *reason = QStringLiteral("the map tables are not read yet");
    return std::nullopt;
}

int GameWorldOfArea(const MapTables &tables, int area)
{
    const int level = area / 10;
    int world = 0;
    for (int i = 1; i < 7; ++i)
        if (level >= tables.WorldFirstLevel[std::size_t(i)])
            world = i;
    return world;
}

bool GameMap::GroundAtCell(int x, int y) const
{
    const int page = Vertical ? y / kGameMapRows : x / kGameMapColumns;
    const int row = Vertical ? y % kGameMapRows : y;
    const int column = Vertical ? x : x % kGameMapColumns;
    if (page < 0 || page >= kGameMapPages || row < 0 || row >= kGameMapRows || column < 0 ||
        column >= kGameMapColumns)
        return false;
    return FromGround[std::size_t(page * kGameMapPageCells + row * kGameMapColumns + column)];
}

GameMap BuildGameMap(const MapTables &, int, const std::uint8_t *data, std::size_t size)
{
    GameMap map;
    map.Cells.fill(kSkyMetatile);
    if (size >= 3) {
        map.Vertical = (data[0] & 0x80) == 0;
        map.Pages = (data[2] >> 4) + 1;
    }
    return map;
}

Outcome BuildGameMap(const MapTables &tables, int world, const AreaDocument &doc, GameMap &map)
{
    map = GameMap{};
    map.Cells.fill(kSkyMetatile);
    map.Vertical = doc.IsVertical != 0;
    map.Pages = LevelLength(doc) + 1;
    return Outcome::Success();
}

}  // namespace reshaper
