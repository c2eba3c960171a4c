#pragma once

#include "core/rom/rom_layout.h"

#include "core/common/outcome.h"
#include "core/datatools/data_blocks.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace reshaper {

class RomFile;

/** What a move does besides pointing the area at its new place. */
enum class MoveOption {
    PointersOnly = 0,  ///< the area reads whatever lies at the new place
    Copy = 1,          ///< the data is copied there
    CopyAndFree = 2,   ///< copied, and the old bytes that no other area reads become free
};

/**
 * The new offset as the move dialogs read it: the last five characters of \a text, padded on the
 * left with "0"; each hexadecimal digit counts as its value, any other character as 0.
 */
qint64 ParseMoveOffset(const QString &text);

/** What "Find free space" says when no place takes data of \a size (S). */
QString NoFreePlaceText(DataKind kind, int size);

/** A move that was checked: the writes it needs, or the reason it is refused. */
struct MoveResult {
    /** A failure carries the refusal as the dialog shows it. */
    Outcome Verdict;
    qint64 Target = 0;
    /** The bytes to write: pointer, copy, freed bytes. */
    std::vector<std::pair<qint64, std::uint8_t>> Writes;
    /** Other areas that still read bytes of the old block; those bytes stay. */
    std::vector<int> StillReading;
    /** Bytes of the old block that became free. */
    int FreedBytes = 0;
    /** Areas whose decoded document changes (placement, free counts, pages): the moved area first. */
    std::vector<int> ChangedAreas;
    /** The data's offset before the move, and S, as the dialogs show them. */
    qint64 From = 0;
    int Size = 0;
};

/**
 * Moves one area's level or enemy data. It reads the image once and decodes every area, so
 * that checks of many places (the finder) cost one decode of the image per place.
 *
 * The checks come in this order: the offset lies in the data region, outside the enemy pointer
 * zone; when data is copied, it ends before 0x1400F, does not run into the pointer zone, and
 * its place with the byte before and after it is free (0xFF bytes that no area reads). Last,
 * every area is decoded from the bytes as they would be: each must read as before (the moved
 * area too, unless only its pointer changes), or the move is refused.
 */
class DataMover {
public:
    DataMover(const RomFile &rom, const AreaAddressTable &table, RomVariant variant, DataKind kind,
              int area);

    DataKind Kind() const { return m_kind; }
    int Area() const { return m_area; }
    /** The data's current offset. */
    qint64 From() const { return m_block.First; }
    /** S, as the dialogs show it. */
    int Size() const { return m_size; }
    /** Other areas that read bytes of this area's data. */
    const std::vector<int> &SharedWith() const { return m_sharedWith; }
    const DataLayout &Layout() const { return m_layout; }

    /** Checks a move to \a target; the writes are collected in the result, nothing is written. */
    MoveResult Check(qint64 target, MoveOption option) const;

    /** Says whether a place that passed every check of the move suits the caller too. */
    using PlaceFilter = std::function<bool(qint64 target, const MoveResult &move)>;

    /**
     * A place that passes every check for a move that copies the data (with "Change pointers
     * only" the search is made as for a copy), or none. The place takes no other area's room
     * to grow, the free bytes right behind its data, while a free run elsewhere fits; among
     * equals, and when only such runs fit, the lowest place wins.
     *
     * \a size asks for free bytes for data of that size S (at least the data's own) behind the
     * copied data, for data that is about to grow; \a accept turns down places the caller
     * cannot use.
     */
    std::optional<qint64> FindFreePlace(MoveOption option, int size = 0,
                                        const PlaceFilter &accept = {}) const;

private:
    /** The refusal of the first check of the place that fails, or an empty text. */
    QString PlaceRefusal(qint64 target, MoveOption option, int size) const;
    /** The refusal when an area would read differently from the moved bytes, or an empty text. */
    QString ReadBackRefusal(const RomFile &after, const AreaAddressTable &table, qint64 target,
                            MoveOption option, const MoveResult &move,
                            std::vector<int> &changed) const;
    /** Check() against \a scratch, the image's bytes, which it gives back unchanged. */
    MoveResult CheckOn(RomFile &scratch, qint64 target, MoveOption option, int size) const;
    /** True when a write of \a move lands on bytes that decoding area \a area reads. */
    bool MoveTouches(const MoveResult &move, int area, const AreaAddressTable &table) const;
    /** The byte at \a offset, or -1 outside the file. */
    int ByteAt(qint64 offset) const
    {
        return offset >= 0 && offset < m_bytes.size() ? std::uint8_t(m_bytes[offset]) : -1;
    }
    /** Bytes of the block written at the new place: S + 1 for level data, S for enemy data. */
    qint64 CopiedLength() const { return m_block.Length(); }

    QByteArray m_bytes;
    AreaAddressTable m_table;
    RomVariant m_variant;
    DataKind m_kind;
    int m_area;
    DataLayout m_layout;
    int m_size = 0;
    DataBlock m_block;
    std::vector<int> m_sharedWith;
    /** Bytes of the old block that no other block reads: option 2 frees them. */
    std::vector<qint64> m_freeable;
    /** One flag per byte of the file: some area's level or enemy data covers it. */
    std::vector<bool> m_read;
    /** The last bytes of the blocks that other areas read: the free bytes after them are room. */
    std::vector<qint64> m_blockEnds;
};

/**
 * Checks the move of \a area's data of \a kind to \a target and collects its writes in \a rom
 * (committed by the caller). A refused move writes nothing.
 */
MoveResult MoveData(RomFile &rom, const AreaAddressTable &table, RomVariant variant, DataKind kind,
                    int area, qint64 target, MoveOption option);

/**
 * Same, to the lowest place the finder proposes when \a target is none (refused with
 * NoFreePlaceText when there is none). The one path of every move, the window's and the
 * command line's.
 */
MoveResult MoveData(RomFile &rom, const AreaAddressTable &table, RomVariant variant, DataKind kind,
                    int area, std::optional<qint64> target, MoveOption option);

/** The note after a move that kept bytes of the old block for other areas, or an empty text. */
QString StillUsedNote(DataKind kind, qint64 from, const MoveResult &result);

}  // namespace reshaper
