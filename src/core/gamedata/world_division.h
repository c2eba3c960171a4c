#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace reshaper {

class RomFile;

/**
 * The division of the levels among the worlds: entry 0 is -1 and entry 9 is 22 (fixed bounds),
 * entries 1..8 the first level of world slots 1..8; world w (1..7) holds the levels from entry w
 * up to, not including, entry w + 1, and entry 8 is the level after the last one of world 7.
 */
using WorldDivision = std::array<int, 10>;

inline constexpr int kDivisionLevels = 21;  ///< level numbers 0..20, one square each
/** Rows of the dialog: "Start :" (0), "World 1".."World 7" (1..7), "End :" (8). */
inline constexpr int kDivisionRows = 9;
inline constexpr int kStartRow = 0;
inline constexpr int kEndRow = 8;

/** The division the in-memory world starts give (slot i / 10). */
WorldDivision DivisionFromWorldStarts(const WorldStartTable &starts);
/** The division written as world start bytes (entries 1..8), as the image keeps them. */
WorldDivision DivisionFromBytes(const std::array<std::uint8_t, 8> &bytes);

/** Offset of the eight world start bytes in an image of kind \a variant. */
qint64 WorldStartOffset(RomVariant variant);
/** Reads the eight world start bytes. */
Outcome ReadWorldStartBytes(const RomFile &rom, RomVariant variant,
                            std::array<std::uint8_t, 8> &bytes);
/** Collects the writes of entries 1..8 as the eight world start bytes. */
void WriteWorldDivision(RomFile &rom, RomVariant variant, const WorldDivision &division);

/**
 * What is wrong with a division the buttons could never make: every world holds one to four
 * levels, the first level is 0 or above and the end 21 or below. Empty when it is valid.
 */
QString DivisionProblem(const WorldDivision &division);
/** The valid division nearest to \a division (itself when valid). */
WorldDivision NearestValidDivision(const WorldDivision &division);

/** The "<" and ">" buttons of a row. */
enum class DivisionButton { Left, Right };
/**
 * Presses a button of row \a row: when its condition holds, one entry moves by one and the
 * result is true; otherwise nothing changes.
 */
bool PressDivisionButton(WorldDivision &division, int row, DivisionButton button);

/** How a square of the dialog is painted. */
enum class SquareColour { Off, World, Bound };
/** The colour of the square of level \a level (0..20) in row \a row. */
SquareColour DivisionSquare(const WorldDivision &division, int row, int level);

}  // namespace reshaper
