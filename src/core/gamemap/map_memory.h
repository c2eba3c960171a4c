#pragma once

#include "core/gamemap/game_map.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace reshaper {

/** Bytes after page 9 that its offsets $F0-$FF reach: other data of the game, never shown. */
inline constexpr int kMapTailBytes = 16;
/** The page index the game uses for its separate 256-byte scratch buffer. */
inline constexpr int kScratchPage = 10;
inline constexpr int kScratchBytes = 256;
/**
 * What a read of memory outside the map, the tail and the scratch page sees. Any byte but sky
 * will do: it ends every "while sky" run there, as writes there are dropped.
 */
inline constexpr std::uint8_t kOffMapByte = 0x00;

/**
 * The area's level bytes as the passes walk them. A record cut short by the end of the bytes
 * reads as the end marker, as does everything after it.
 */
struct LevelBytes {
    const std::uint8_t *Data = nullptr;
    std::size_t Size = 0;
    std::uint8_t At(std::size_t i) const { return i < Size ? Data[i] : 0xFF; }
    /** The first byte of the record at \a i, or the end marker when the record is cut short. */
    std::uint8_t RecordAt(std::size_t i) const
    {
        const std::uint8_t b = At(i);
        return i + std::size_t(RecordLength(b)) <= Size ? b : 0xFF;
    }
    /** Bytes of a record by its first byte, as both passes step over it. */
    static int RecordLength(std::uint8_t first)
    {
        if (first < 0xF0 || first == 0xF0 || first == 0xF1 || first == 0xF6)
            return 2;
        return first == 0xF5 ? 3 : 1;
    }
};

/** The header fields the passes read (header bytes 0..3). */
struct MapHeader {
    bool Vertical = false;
    int Pages = 1;
    int GroundSetting = 0;  ///< byte 1 bits 4..0; $1F skips the ground pass
    int Variant = 0;        ///< byte 2 bits 1..0: column of the world object tiles for 3X-9X
    int AltVariant = 0;     ///< byte 2 bits 3..2: column for AX
    int GroundType = 0;     ///< byte 3 bits 5..3
};
MapHeader ReadMapHeader(const LevelBytes &bytes);

/**
 * The game's map memory as its writes see it. A write names a page and an 8-bit offset from that
 * page's base: pages 0-9 lie back to back 240 bytes apart, so offsets $F0-$FF of a page reach row
 * 0 of the next one, and those of page 9 reach 16 bytes that are not map. Page 10 is a separate
 * 256-byte scratch page. Pages 11 and above (the page is 8-bit) are other memory of the game:
 * writes there are dropped and noted.
 */
class MapMemory {
public:
    MapMemory();

    std::uint8_t Read(int page, int offset) const
    {
        const int i = Index(page, offset);
        return i < 0 ? kOffMapByte : m_bytes[std::size_t(i)];
    }
    bool IsSky(int page, int offset) const { return Read(page, offset) == kSkyMetatile; }
    void Write(int page, int offset, std::uint8_t tile) { Put(page, offset, tile, false); }
    void WriteGround(int page, int offset, std::uint8_t tile) { Put(page, offset, tile, true); }

    /** True once a write went to pages 11 and above. */
    bool WroteOffMap() const { return m_wroteOffMap; }
    void ClearOffMapNote() { m_wroteOffMap = false; }

    /** The 16 bytes after page 9 and the scratch page: written and read, never shown. */
    std::uint8_t Tail(int i) const { return m_bytes[std::size_t(kGameMapCells + i)]; }
    std::uint8_t Scratch(int offset) const { return m_bytes[std::size_t(kScratchBase + offset)]; }

    /** Copies the ten pages into \a map (cells and ground marks). */
    void CopyTo(GameMap &map) const;

private:
    /** Writes \a tile; a cell of the map remembers whether the ground pass wrote it last. */
    void Put(int page, int offset, std::uint8_t tile, bool ground)
    {
        const int i = Index(page, offset);
        if (i < 0) {
            m_wroteOffMap = true;
            return;
        }
        m_bytes[std::size_t(i)] = tile;
        if (i < kGameMapCells)
            m_ground[std::size_t(i)] = ground;
    }
    static constexpr int kScratchBase = kGameMapCells + kMapTailBytes;

    static int Index(int page, int offset)
    {
        page &= 0xFF;
        offset &= 0xFF;
        if (page < kScratchPage)
            return page * kGameMapPageCells + offset;
        if (page == kScratchPage)
            return kScratchBase + offset;
        return -1;
    }

    std::array<std::uint8_t, kGameMapCells + kMapTailBytes + kScratchBytes> m_bytes;
    std::array<bool, kGameMapCells> m_ground{};
    bool m_wroteOffMap = false;
};

/**
 * Steps the object cursor (a page and a row offset) by \a y rows as the game does in both
 * passes: a sum past $FF goes on one row further on the next page (row 15 doesn't exist), a sum
 * of exactly $F0 is row 0 of the next page.
 */
inline void StepRows(int &page, int &rows, int y)
{
    int acc = y * 16 + rows;
    if (acc > 0xFF) {
        acc = (acc + 0x10) & 0xFF;
        page = (page + 1) & 0xFF;
    } else if (acc == 0xF0) {
        acc = 0;
        page = (page + 1) & 0xFF;
    }
    rows = acc;
}

/** Keeps the first reason the game would not build the map as shown. */
inline void NoteProblem(QString &warning, const QString &text)
{
    if (warning.isEmpty())
        warning = text;
}

}  // namespace reshaper
