/*
 * Converts between the eight world start bytes of an image and a ten-entry division with fixed
 * outer bounds. It also checks and repairs divisions, applies the dialog's arrow buttons and
 * colours the dialog's squares. Reads and writes go to the offset that the image's layout gives.
 * The button conditions keep a valid division valid, and DivisionProblem and NearestValidDivision
 * check the same rules.
 */
#include "core/gamedata/world_division.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>

namespace reshaper {

namespace {

// The fixed entries 0 and 9 let world 1 and world 7 share the neighbour conditions of the other
// worlds: with -1 before level 0 and 22 after end 21, the same rules hold at both ends.
constexpr int kLowBound = -1;
constexpr int kHighBound = 22;
constexpr int kMostLevels = 4;
constexpr int kLastEnd = 21;

}  // namespace

WorldDivision DivisionFromWorldStarts(const WorldStartTable &starts)
{
    WorldDivision e{};
    e[0] = kLowBound;
    for (int i = 1; i <= 8; ++i)
        e[i] = starts[i] / 10;
    e[9] = kHighBound;
    return e;
}

WorldDivision DivisionFromBytes(const std::array<std::uint8_t, 8> &bytes)
{
    WorldStartTable starts{};
    for (int i = 1; i <= 8; ++i)
        starts[i] = bytes[std::size_t(i - 1)] * 10;
    return DivisionFromWorldStarts(starts);
}

qint64 WorldStartOffset(RomVariant variant)
{
    return LayoutOf(variant).WorldStarts;
}

Outcome ReadWorldStartBytes(const RomFile &rom, RomVariant variant,
                            std::array<std::uint8_t, 8> &bytes)
{
    const qint64 first = WorldStartOffset(variant);
    // Only the last of the eight offsets is checked before the reads.
    if (!rom.Contains(first + 7))
        return Outcome::Failure(
            QStringLiteral("The file ends before offset %1, where the world starts end.")
                .arg(HexOffset(first + 7)));
    for (int i = 0; i < 8; ++i)
        bytes[std::size_t(i)] = std::uint8_t(rom.Read(first + i));
    return Outcome::Success();
}

void WriteWorldDivision(RomFile &rom, RomVariant variant, const WorldDivision &division)
{
    const qint64 first = WorldStartOffset(variant);
    // Entries 1..8 go to bytes 0..7; the fixed bounds are not stored.
    for (int i = 1; i <= 8; ++i)
        rom.Write(first + i - 1, std::uint8_t(division[std::size_t(i)]));
}

QString DivisionProblem(const WorldDivision &e)
{
    if (e[1] < 0 || e[1] >= kDivisionLevels)
        return QStringLiteral("world 1 starts at level %1, which does not exist (levels are "
                              "numbered 0 to 20)")
            .arg(e[1]);
    for (int w = 1; w <= 7; ++w) {
        if (e[w + 1] <= e[w])
            return QStringLiteral("world %1 starts at level %2 but world %3 at level %4: the "
                                  "starts are out of order")
                .arg(w)
                .arg(e[w])
                .arg(w + 1)
                .arg(e[w + 1]);
    }
    for (int w = 1; w <= 7; ++w) {
        if (const int levels = e[w + 1] - e[w]; levels > kMostLevels)
            return QStringLiteral("world %1 holds %2 levels; a world holds one to four")
                .arg(w)
                .arg(levels);
    }
    if (e[8] > kLastEnd)
        return QStringLiteral("world 7 ends at level %1, which does not exist (levels are "
                              "numbered 0 to 20)")
            .arg(e[8] - 1);
    return {};
}

WorldDivision NearestValidDivision(const WorldDivision &division)
{
    WorldDivision e = division;
    e[0] = kLowBound;
    e[9] = kHighBound;
    // Forward: the first level in range, then every world one to four levels long.
    e[1] = std::clamp(e[1], 0, kDivisionLevels - 1);
    for (int w = 2; w <= 8; ++w)
        e[w] = std::clamp(e[w], e[w - 1] + 1, e[w - 1] + kMostLevels);
    // Backward, when the end lies beyond the last level: worlds give up levels from the end on.
    if (e[8] > kLastEnd) {
        e[8] = kLastEnd;
        for (int w = 7; w >= 1; --w)
            e[w] = std::min(e[w], e[w + 1] - 1);
    }
    return e;
}

bool PressDivisionButton(WorldDivision &e, int row, DivisionButton button)
{
    const bool left = button == DivisionButton::Left;
    int entry = -1;
    bool allowed = false;
    if (row == kStartRow) {
        entry = 1;
        // Left gives world 1 the level before it, if the world holds fewer than four levels and
        // does not start at level 0; right drops its first level while it keeps at least one.
        allowed = left ? e[2] - e[1] < kMostLevels && e[1] > 0 : e[1] < e[2] - 1 && e[1] < 20;
    } else if (row == kEndRow) {
        entry = 8;
        allowed = left ? e[7] + 1 < e[8] && e[8] > 0 : e[8] < e[7] + kMostLevels && e[8] < kLastEnd;
    } else if (row >= 1 && row <= 7) {
        const int w = row;
        const bool canGrow = e[w + 1] - e[w] < kMostLevels;
        if (left) {
            // World w takes over the last level of the world before it.
            entry = w;
            allowed = e[w - 1] + 1 < e[w] && canGrow && e[w] > 0;
        } else {
            // World w takes over the first level of the world after it.
            entry = w + 1;
            // The world after must keep at least one level; for world 7, entry 9 is 22, so e[8]
            // may reach 21. From e[3] = 5, e[4] = 7, e[5] = 10, pressing Right on row 3 moves e[4]
            // to 8.
            allowed = canGrow && e[w + 1] < e[w + 2] - 1 && e[w + 1] < kLastEnd;
        }
    }
    if (!allowed)
        return false;
    e[std::size_t(entry)] += left ? -1 : 1;
    return true;
}

SquareColour DivisionSquare(const WorldDivision &e, int row, int level)
{
    if (row == kStartRow)
        return level == e[1] ? SquareColour::Bound : SquareColour::Off;
    if (row == kEndRow)
        return level == e[8] - 1 ? SquareColour::Bound : SquareColour::Off;
    if (row >= 1 && row <= 7 && e[row] <= level && level < e[row + 1])
        return SquareColour::World;
    return SquareColour::Off;
}

}  // namespace reshaper
