/*
 * Builds a GameMap from level bytes. The header gives the orientation and page count, then the
 * ground pass and the object pass fill one MapMemory, which is copied into the map. The
 * AreaDocument forms first encode the document as a save would and build from those bytes. The
 * start's area and counter feed the object pass, and the counter it returns is kept in
 * CounterAfter.
 */
#include "core/gamemap/game_map.h"

#include "core/area/area_codec.h"
#include "core/gamemap/ground_pass.h"
#include "core/gamemap/map_memory.h"
#include "core/gamemap/object_pass.h"

#include <algorithm>
#include <vector>

namespace reshaper {

namespace {
constexpr std::size_t kHeaderBytes = 4;
}  // namespace

bool GameMap::GroundAtCell(int x, int y) const
{
    // Horizontal areas lay their pages side by side and vertical ones stack them: in a horizontal
    // area, x = kGameMapColumns + 3 is page 1, column 3.
    const int page = Vertical ? y / kGameMapRows : x / kGameMapColumns;
    const int row = Vertical ? y % kGameMapRows : y;
    const int column = Vertical ? x : x % kGameMapColumns;
    if (x < 0 || y < 0 || page >= kGameMapPages || row >= kGameMapRows || column >= kGameMapColumns)
        return false;
    return FromGround[std::size_t(page * kGameMapPageCells + row * kGameMapColumns + column)];
}

GameMap BuildGameMap(const MapTables &tables, int world, const std::uint8_t *data, std::size_t size)
{
    return BuildGameMap(tables, world, data, size, GameMapStart{});
}

GameMap BuildGameMap(const MapTables &tables, int world, const std::uint8_t *data, std::size_t size,
                     const GameMapStart &start)
{
    // Null data counts as no bytes.
    const LevelBytes bytes{data, data ? size : 0};
    const MapHeader header = ReadMapHeader(bytes);
    world = std::clamp(world, 0, 6);
    GameMap map;
    map.Vertical = header.Vertical;
    map.Pages = header.Pages;
    MapMemory memory;
    // Neither pass runs on a cut-off header; the map gets the empty memory and the warning.
    if (bytes.Size < kHeaderBytes) {
        map.Warning = QStringLiteral("the level data ends inside its header");
        memory.CopyTo(map);
        return map;
    }
    RunGroundPass(tables, world, bytes, memory, map.Warning);
    map.CounterAfter =
        RunObjectPass(tables, world, start.Area, bytes, start.Counter, memory, map.Warning);
    memory.CopyTo(map);
    return map;
}

Outcome BuildGameMap(const MapTables &tables, int world, const AreaDocument &doc, GameMap &map)
{
    return BuildGameMap(tables, world, doc, map, GameMapStart{});
}

Outcome BuildGameMap(const MapTables &tables, int world, const AreaDocument &doc, GameMap &map,
                     const GameMapStart &start)
{
    // The level bytes a save would write: a sorted private copy of what they are made from,
    // encoded. The enemies have no part in the map, so the copy leaves them out.
    AreaDocument copy;
    copy.HeaderBits = doc.HeaderBits;
    copy.IsVertical = doc.IsVertical;
    copy.Objects = doc.Objects;
    SortIntoStreamOrder(copy, true);
    // The encoder appends to what it is given: the header goes first.
    const std::array<std::uint8_t, 4> header = PackHeader(copy.HeaderBits);
    std::vector<std::uint8_t> level(header.begin(), header.end());
    // Room for the header, three bytes per object and one byte more.
    level.reserve(kHeaderBytes + 3 * copy.Objects.size() + 1);
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    // When encoding fails, map is left as it was; the enemy bytes and the last occupied page are
    // not used.
    if (Outcome ok = EncodeStreams(copy, level, enemies, lastOccupiedPage); !ok)
        return ok;
    map = BuildGameMap(tables, world, level.data(), level.size(), start);
    return Outcome::Success();
}

}  // namespace reshaper
