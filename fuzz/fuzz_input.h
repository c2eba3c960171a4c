#pragma once

// The compact input of the codec fuzzer: one area's pointers and bytes placed into a cartridge
// image of the game, so that every run reaches the pointer tables, the decoder and the encoder.
//
//   [0]      area 0..209 (modulo)
//   [1..2]   level data offset: the data region's start plus this value (little-endian) modulo
//            the region's length
//   [3..4]   enemy data offset, the same way
//   [5]      bits 0..1: the next area's enemy pointer: after this area's data, the same, before
//            it, or at [6..7]; bits 2..5: free bytes (0xFF) after each block; bit 6: both data
//            offsets count back (by the value modulo 64) from the last byte of the data region,
//            or with bit 7 too from the last byte a pointer reaches
//   [6..7]   the offset for bits 0..1 = 3
//   [8]      L, then L bytes of level data (header and records) at the level data offset
//   [.]      E, then E bytes of enemy data at the enemy data offset
//   rest     bytes that make a document for the encoder (see the fuzzer)

#include "core/rom/rom_layout.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace reshaper::fuzzing {

inline constexpr qint64 kRegionLength = kDataRegionEnd - kDataRegionStart + 1;

struct Placed {
    int Area = 0;
    /** Where the document bytes begin in the input. */
    std::size_t Rest = 0;
    /** The bytes the placing changed, with their old values, to put back after the run. */
    std::vector<std::pair<qint64, char>> Changed;
};

/** Puts back what Place changed in \a image. */
inline void Restore(QByteArray &image, const Placed &placed)
{
    for (auto it = placed.Changed.rbegin(); it != placed.Changed.rend(); ++it)
        image[it->first] = it->second;
}

/** Writes a byte, remembering the old one. */
inline void Poke(QByteArray &image, Placed &placed, qint64 at, char value)
{
    if (at < 0 || at >= image.size())
        return;
    placed.Changed.emplace_back(at, image[at]);
    image[at] = value;
}

inline void SetLevelPointer(QByteArray &image, Placed &placed, int area, qint64 offset)
{
    const qint64 value = offset - LayoutOf(RomVariant::NesCartridge).PointerBase;
    Poke(image, placed, 0x10025 + area, char(value & 0xFF));
    Poke(image, placed, 0x100F7 + area, char((value >> 8) & 0xFF));
}

inline void SetEnemyPointer(QByteArray &image, Placed &placed, int area, qint64 offset)
{
    const qint64 value = offset - LayoutOf(RomVariant::NesCartridge).PointerBase;
    const int level = area / 10;
    const int k = area % 10;
    Poke(image, placed, 0x12564 + 20 * level + k, char((value >> 8) & 0xFF));
    Poke(image, placed, 0x1256E + 20 * level + k, char(value & 0xFF));
}

/** Places the area that \a data describes into \a image (Restore puts it back). */
inline Placed Place(QByteArray &image, const std::uint8_t *data, std::size_t size)
{
    Placed placed;
    std::size_t i = 0;
    const auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    const auto offset = [&]() {
        const int low = next();
        const int high = next();
        return kDataRegionStart + (low | high << 8) % kRegionLength;
    };
    placed.Area = next() % kAreaCount;
    qint64 level = offset();
    qint64 enemy = offset();
    const int flags = next();
    if (flags & 0x40) {
        // Near the end: the data and its room run up to the region's last byte, or past it.
        const qint64 reach = LayoutOf(RomVariant::NesCartridge).PointerBase + 0xFFFF;
        const qint64 last =
            std::min<qint64>(flags & 0x80 ? reach : kDataRegionEnd, image.size() - 1);
        level = last - (level - kDataRegionStart) % 64;
        enemy = last - (enemy - kDataRegionStart) % 64;
    }
    const qint64 extra = offset();
    const int freeBytes = (flags >> 2) & 15;

    const auto put = [&](qint64 at, int length) {
        for (int n = 0; n < length; ++n, ++at)
            Poke(image, placed, at, char(next()));
        for (int n = 0; n < freeBytes; ++n, ++at)
            Poke(image, placed, at, char(0xFF));
        return at;
    };
    put(level, next());
    const qint64 enemyEnd = put(enemy, next());
    SetLevelPointer(image, placed, placed.Area, level);
    SetEnemyPointer(image, placed, placed.Area, enemy);
    if (placed.Area + 1 < kAreaCount) {
        const qint64 choices[4] = {enemyEnd, enemy, enemy - 1 - freeBytes, extra};
        SetEnemyPointer(image, placed, placed.Area + 1, choices[flags & 3]);
    }
    placed.Rest = i;
    return placed;
}

}  // namespace reshaper::fuzzing
