/*
 * Counts the free bytes of the data region outside the enemy pointer zone, grouped into runs, and
 * turns that count into the report's text line, the yellow width of its bar and the lengths of its
 * scale ticks. CountFreeSpace is the only function here that reads the image; the others work from
 * its result or from plain numbers.
 */
#include "core/datatools/free_space.h"

#include "core/datatools/data_region.h"
#include "core/rom/rom_file.h"

#include <cmath>

namespace reshaper {

namespace {

struct TickRule {
    int Every;   ///< pixels
    int Length;  ///< pixels
};

// The ticks of the bar's scale, the first rule that divides x wins; any other tick is 1 long.
// clang-format off
constexpr std::array<TickRule, 4> kTickRules = {{
    {150, 8},
    { 75, 5},
    { 30, 3},
    { 15, 2},
}};
// clang-format on

}  // namespace

FreeSpaceCount CountFreeSpace(const RomFile &rom)
{
    FreeSpaceCount count;
    bool inRun = false;
    for (qint64 i = kDataRegionStart; i <= kDataRegionEnd; ++i) {
        if (InPointerZone(i)) {
            // A run never spans the pointer zone: the first free offset after it starts a new run.
            inRun = false;
            continue;
        }
        ++count.Total;
        // The byte after the region's last offset is read like any other.
        const bool free = rom.Read(i) == 0xFF && rom.Read(i + 1) == 0xFF;
        if (!free) {
            inRun = false;
            continue;
        }
        ++count.Free;
        if (!inRun)
            count.Runs.push_back({i, 0});
        ++count.Runs.back().Length;
        inRun = true;
    }
    return count;
}

QString FreeSpaceResultLine(const FreeSpaceCount &count)
{
    // A Total of 0 shows 0.0%; 4218 of 15439 gives 27.3.
    const double percent = count.Total > 0 ? 100.0 * double(count.Free) / double(count.Total) : 0;
    return QStringLiteral("%1 / %2 bytes   (%3%)")
        .arg(count.Free)
        .arg(count.Total)
        .arg(QString::number(percent, 'f', 1));
}

QString LevelFreeSpaceText(int freeLevelBytes, int freeEnemyBytes)
{
    const auto bytes = [](int n) {
        // Only exactly 1 takes the singular, so 0 reads "0 bytes".
        return QString::number(n) + (n == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    };
    return QStringLiteral("Objects: ") + bytes(freeLevelBytes) + QLatin1Char('\n') +
           QStringLiteral("Enemy: ") + bytes(freeEnemyBytes);
}

int FreeBarFillWidth(const FreeSpaceCount &count)
{
    if (count.Total <= 0)
        return 0;
    // Half the room free gives 150 of the 300 pixels.
    return int(std::lround(double(kFreeBarScale) * double(count.Free) / double(count.Total)));
}

int FreeBarTickLength(int x)
{
    // The rules are tried from the longest down: x = 150 gives 8, 75 gives 5, 45 gives 2 (it
    // divides by 15 but not by 30), 3 gives 1, and 0 gives 8.
    for (const TickRule &rule : kTickRules)
        if (x % rule.Every == 0)
            return rule.Length;
    return 1;
}

}  // namespace reshaper
