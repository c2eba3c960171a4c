#pragma once

#include "core/common/outcome.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace reshaper {

class RomFile;

/** The level palettes (eight sets of 16 colours) or the enemy palettes (four sets of 12). */
enum class PaletteKind { Level, Enemy };

/** Worlds the palette editor shows: 1..7 (slots 0..6). */
inline constexpr int kPaletteEditorWorlds = 7;
/** The palette table: seven world blocks of 148 bytes. */
inline constexpr qint64 kPaletteTableFirst = 0xC02C;
inline constexpr qint64 kPaletteTableEnd = 0xC438;  ///< the first byte behind the table

/** Sets the header can choose: 8 level sets, 4 enemy sets. */
int PaletteSetCount(PaletteKind kind);
/** Colours of one set: 16 (four rows) or 12 (three rows). */
int PaletteColourCount(PaletteKind kind);
/**
 * Offset of colour \a colour of set \a set of world slot \a world. The sets the header can
 * choose beyond those of the table read the bytes that follow: level set 7 is enemy sets 0 and 1
 * of its world, enemy set 3 the first twelve colours of the next world's level set 0.
 */
qint64 PaletteColourOffset(PaletteKind kind, int world, int set, int colour);
/** True for offsets in the table, the bytes that OK stores. */
bool IsInPaletteTable(qint64 offset);

/**
 * The bytes the palette editor shows and changes: the palette table and the twelve bytes behind
 * it that enemy set 3 of world 7 reads. Every set is a view of these bytes, so sets that share
 * bytes always agree.
 */
class PaletteBytes {
public:
    /** The NES colour shown for a cell (bytes above 63 show as 63). */
    int Colour(PaletteKind kind, int world, int set, int colour) const;
    /** True when the cell lies in the table, so that a new colour can be stored. */
    bool CanPaint(PaletteKind kind, int world, int set, int colour) const;
    /** Gives a cell NES colour \a nesColour (0..63); false, changing nothing, behind the table. */
    bool Paint(PaletteKind kind, int world, int set, int colour, int nesColour);

    /** The byte at \a offset (kPaletteTableFirst on); -1 outside the bytes held. */
    int Byte(qint64 offset) const;

    bool operator==(const PaletteBytes &) const = default;

private:
    friend Outcome ReadPaletteBytes(const RomFile &rom, PaletteBytes &bytes);
    std::vector<std::uint8_t> m_bytes;
};

/** Reads the table and the bytes behind it that the editor shows. */
Outcome ReadPaletteBytes(const RomFile &rom, PaletteBytes &bytes);
/** Collects the writes of the whole table, kPaletteTableFirst..kPaletteTableEnd - 1. */
void WritePaletteTable(RomFile &rom, const PaletteBytes &bytes);

/** The world the editor opens on for the current area's world slot (slot 7 shows world 7). */
int PaletteWorldOnOpen(int worldSlot);
/** The NES colour under a pixel of the picker (256 x 64); outside it, the nearest colour. */
int PickerColourAt(int x, int y);
/** The cell (4 * row + column) under a pixel of a grid of \a rows rows; -1 outside. */
int PaletteCellAt(int x, int y, int rows);
/**
 * The name of a set as the game uses it: level sets 0..6 Day, Night, Underground, Jar, Castle,
 * Boss, Subspace; enemy sets 0..2 Overworld, Underground, Boss. Empty for the sets that have no
 * bytes of their own (level set 7, enemy set 3).
 */
QString PaletteSetName(PaletteKind kind, int set);

/** What the editor says about a set that has no bytes of its own; empty for the others. */
QString SharedSetNote(PaletteKind kind, int world, int set);

}  // namespace reshaper
