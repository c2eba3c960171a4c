#include "core/gamemap/map_memory.h"

#include <algorithm>

namespace reshaper {

MapHeader ReadMapHeader(const LevelBytes &bytes)
{
    MapHeader h;
    h.Vertical = (bytes.At(0) & 0x80) == 0;
    h.GroundSetting = bytes.At(1) & 0x1F;
    h.Pages = (bytes.At(2) >> 4) + 1;
    h.Variant = bytes.At(2) & 0x03;
    h.AltVariant = (bytes.At(2) >> 2) & 0x03;
    h.GroundType = (bytes.At(3) >> 3) & 0x07;
    return h;
}

MapMemory::MapMemory()
{
    // The tail and the scratch page hold sky too before a build: the game leaves whatever it had
    // there, and sky is what the map itself starts with.
    m_bytes.fill(kSkyMetatile);
}

void MapMemory::CopyTo(GameMap &map) const
{
    std::copy_n(m_bytes.begin(), kGameMapCells, map.Cells.begin());
    map.FromGround = m_ground;
}

}  // namespace reshaper
