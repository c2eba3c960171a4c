#pragma once

#include <QString>

#include <array>
#include <vector>

namespace reshaper {

class RomFile;

/** Offsets in a row that count as free, from Offset on. */
struct FreeRun {
    qint64 Offset = 0;
    qint64 Length = 0;
    bool operator==(const FreeRun &) const = default;
};

/** The free room of the data region as the total report counts it. */
struct FreeSpaceCount {
    qint64 Free = 0;
    qint64 Total = 0;
    /** The free offsets in runs; their lengths add up to Free. */
    std::vector<FreeRun> Runs;
};

/**
 * Counts the data region of a cartridge image (0x101C9..0x1400F without the enemy pointer zone):
 * an offset is free when its byte and the byte after it are both 0xFF. Reads the file's bytes,
 * not an area in memory.
 */
FreeSpaceCount CountFreeSpace(const RomFile &rom);

/** "4218 / 15439 bytes   (27.3%)" */
QString FreeSpaceResultLine(const FreeSpaceCount &count);

/** The text of "Free space for this level": "Objects: 12 bytes", line break, "Enemy: 1 byte". */
QString LevelFreeSpaceText(int freeLevelBytes, int freeEnemyBytes);

// The bar of the total report: a picture of 301 x 33 pixels, the share of free room in yellow
// over dark blue on the top 16 rows, a scale of ticks below, one every 3 pixels (1 %).
inline constexpr int kFreeBarWidth = 301;
inline constexpr int kFreeBarHeight = 33;
inline constexpr int kFreeBarFillHeight = 16;
inline constexpr int kFreeBarScale = 300;
inline constexpr int kFreeBarTickStep = 3;

/** Pixels of the bar that are yellow: 300 x Free / Total, rounded. */
int FreeBarFillWidth(const FreeSpaceCount &count);

/** Length of the tick at \a x (a multiple of 3): longer at 5 %, 10 %, 25 % and 50 %. */
int FreeBarTickLength(int x);

}  // namespace reshaper
