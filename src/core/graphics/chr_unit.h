#pragma once

#include "core/common/outcome.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace reshaper {

class RomFile;

/** A CHR unit as pictures see it: 64 tiles of 8 x 8 pixels, each pixel a value 0..3. */
inline constexpr int kChrUnitTiles = 64;
inline constexpr int kChrTileBytes = 16;
inline constexpr int kChrUnitCount = 128;
/** The unit as a sheet: 16 tiles a row, 4 rows (128 x 32 pixels), the layout tile editors use. */
inline constexpr int kChrSheetTilesPerRow = 16;
inline constexpr int kChrSheetWidth = 8 * kChrSheetTilesPerRow;
inline constexpr int kChrSheetHeight = 8 * (kChrUnitTiles / kChrSheetTilesPerRow);

/** Pixel (x, y) of tile t at 64 * t + 8 * y + x. */
using ChrUnitPixels = std::array<std::uint8_t, kChrUnitTiles * 64>;

/** File offset of CHR unit \a unit (0..127) in a cartridge image. */
qint64 ChrUnitOffset(int unit);

/**
 * Reads CHR unit \a unit (0..127) of a cartridge image into pixel values: each tile's 16 bytes
 * are two bit planes of 8 rows, bit 7 the leftmost pixel, value = plane 0 + 2 * plane 1. Fails
 * with the reason for a unit number out of range or an image that ends before the unit.
 */
Outcome ReadChrUnit(const QByteArray &image, int unit, ChrUnitPixels &pixels);

/** The 1 KB of a unit as the image stores \a pixels (values above 3 keep their low two bits). */
QByteArray EncodeChrUnit(const ChrUnitPixels &pixels);

/**
 * Writes \a pixels as CHR unit \a unit into \a rom; only the unit's bytes can change. Fails, and
 * writes nothing, for a unit out of range or outside the file.
 */
Outcome WriteChrUnit(RomFile &rom, int unit, const ChrUnitPixels &pixels);

/** Value of the sheet pixel (x, y), 0 <= x < 128, 0 <= y < 32. */
inline int ChrSheetValue(const ChrUnitPixels &pixels, int x, int y)
{
    const int tile = (y / 8) * kChrSheetTilesPerRow + x / 8;
    return pixels[std::size_t(64 * tile + 8 * (y % 8) + x % 8)];
}

inline void SetChrSheetValue(ChrUnitPixels &pixels, int x, int y, int value)
{
    const int tile = (y / 8) * kChrSheetTilesPerRow + x / 8;
    pixels[std::size_t(64 * tile + 8 * (y % 8) + x % 8)] = std::uint8_t(value & 3);
}

}  // namespace reshaper
