#pragma once

#include "core/gamemap/map_memory.h"

#include <cstdint>

namespace reshaper {

/** A cell as the object pass addresses it: a page and an 8-bit offset from that page's base. */
struct MapCell {
    int Page = 0;
    int Offset = 0;
};

/** The state the object pass carries from object to object, besides the cursor. */
struct ObjectContext {
    const MapTables &Tables;
    int World;  ///< 0..6
    MapHeader Header;
    int Area;
    /** The persistent counter: every object of type 30 and above sets it to its size first. */
    std::uint8_t Counter;
    /** True once an object of this area has set the counter (else it is left over). */
    bool CounterSetHere = false;
    QString &Warning;
};

/**
 * What an object draws with: the map memory, the object's page (fixed while it draws) and the
 * game's two helpers. "Right" steps one column; past column 15 it goes to column 0 of the same
 * row of the object's page + 1, always that page, so a run past column 15 there comes back to
 * its column 0. "Down" steps one row; past row 14 it goes to row 0 of the object's page + 1, the
 * same way. Offsets without a helper are plain 8-bit offsets from the object's page.
 */
class ObjectPainter {
public:
    ObjectPainter(MapMemory &memory, int page) : m_memory(memory), m_page(page & 0xFF) {}

    int Page() const { return m_page; }
    /** Plain offset from the object's page, wrapping at 256. */
    MapCell At(int offset) const { return {m_page, offset & 0xFF}; }
    MapCell Right(MapCell c) const
    {
        if ((c.Offset & 0x0F) == 0x0F)
            return {m_page + 1, c.Offset & 0xF0};
        return {c.Page, c.Offset + 1};
    }
    MapCell Down(MapCell c) const
    {
        if (c.Offset + 16 >= 0xF0)
            return {m_page + 1, c.Offset & 0x0F};
        return {c.Page, c.Offset + 16};
    }

    std::uint8_t Read(MapCell c) const { return m_memory.Read(c.Page, c.Offset); }
    bool IsSky(MapCell c) const { return m_memory.IsSky(c.Page, c.Offset); }
    void Write(MapCell c, std::uint8_t tile) { m_memory.Write(c.Page, c.Offset, tile); }
    MapMemory &Memory() { return m_memory; }

    /** \a count cells of \a tile from \a start with the right helper. */
    void Run(MapCell start, int count, std::uint8_t tile)
    {
        MapCell c = start;
        for (int k = 0; k < count; ++k, c = Right(c))
            Write(c, tile);
    }

    /**
     * A row "left, middle x (n - 1), right" with the right helper: n + 1 cells, and 257 for n = 0
     * (the middle count is 8-bit). \a write(cell, part) is called with part 0 (left), 1 (middle)
     * or 2 (right). Returns the right end's cell.
     */
    template <typename WriteCell>
    MapCell Row(MapCell start, int n, WriteCell write)
    {
        MapCell c = start;
        write(c, 0);
        for (int k = (n - 1) & 0xFF; k > 0; --k) {
            c = Right(c);
            write(c, 1);
        }
        c = Right(c);
        write(c, 2);
        return c;
    }
    MapCell Row(MapCell start, int n, std::uint8_t left, std::uint8_t middle, std::uint8_t right)
    {
        const std::uint8_t tiles[3] = {left, middle, right};
        return Row(start, n, [&](MapCell c, int part) { Write(c, tiles[part]); });
    }

private:
    MapMemory &m_memory;
    int m_page;
};

/** Row of a plain offset (15 for offsets $F0-$FF). */
constexpr int RowOf(int offset)
{
    return (offset >> 4) & 0x0F;
}

/**
 * Draws an object of type 00..2F at \a offset of the painter's page. Returns true when a door
 * pointer (two bytes this pass skips) follows it in the level data.
 */
bool DrawSmallObject(ObjectContext &context, ObjectPainter &painter, int type, int offset);
/** Draws an object of type 30..FF (kind in the high nibble, size in the low one). */
void DrawSizedObject(ObjectContext &context, ObjectPainter &painter, int type, int offset);
/** The chain of 1B and world 7's BX: \a links cells (256 for 0) at plain offsets 15 apart. */
void DrawChain(ObjectPainter &painter, int offset, int links);
/** Draws the star sky of object 0E from page \a page on. */
void DrawStarSky(MapMemory &memory, int page);

}  // namespace reshaper
