/*
 * Holds the table offsets for each kind of image and derives the kind of image from a file name
 * and the smallest file that holds every table. A disk image sets only its world starts and enemy
 * limit, since its area addresses are built in.
 */
#include "core/rom/rom_layout.h"

#include <algorithm>

namespace reshaper {

// Table offsets by kind of image: world starts, level pointers (low, high), enemy pointers
// (high, low), pointer base, built-in addresses, marker byte, enemy data limit.
static constexpr RomLayout kNesCartridge = {0x1E022, 0x10025, 0x100F7, 0x12564, 0x1256E,
                                            0x8010,  false,   true,    0x40010};
static constexpr RomLayout kSnesCopier = {0x8CBB4, 0x8D2AD, 0x8D37F, 0x8F70F, 0x8F719,
                                          0x80200, false,   false,   0x2001FF};
static constexpr RomLayout kDiskImage = {0x1B1E, 0, 0, 0, 0, 0, true, false, 0x40010};

// Anything not matched as copier or disk, including an out-of-range value, gets the cartridge
// layout.
const RomLayout &LayoutOf(RomVariant variant)
{
    switch (variant) {
    case RomVariant::SnesCopier: return kSnesCopier;
    case RomVariant::DiskImage: return kDiskImage;
    case RomVariant::NesCartridge: break;
    }
    return kNesCartridge;
}

QString CartridgeOnlyReason()
{
    return QStringLiteral(
        "Only for cartridge images: copier and disk images hold other data at these offsets.");
}

RomVariant VariantFromPath(const QString &path)
{
    // Only the last four characters count, case ignored: "A.SFC" is a copier image, and any other
    // ending, ".nes" or none, is a cartridge.
    const QString ending = path.right(4).toLower();
    if (ending == QLatin1String(".smc") || ending == QLatin1String(".sfc") ||
        ending == QLatin1String(".fig"))
        return RomVariant::SnesCopier;
    if (ending == QLatin1String(".fds"))
        return RomVariant::DiskImage;
    return RomVariant::NesCartridge;
}

QString VariantName(RomVariant variant)
{
    switch (variant) {
    case RomVariant::SnesCopier: return QStringLiteral("SnesCopier");
    case RomVariant::DiskImage: return QStringLiteral("DiskImage");
    case RomVariant::NesCartridge: break;
    }
    return QStringLiteral("NesCartridge");
}

qint64 RequiredImageSize(RomVariant variant)
{
    const RomLayout &l = LayoutOf(variant);
    // For a cartridge the world-start table ends last, at 0x1E022 + 8 = 0x1E02A; the enemy pointer
    // tables end earlier, at 0x1256E + 410 = 0x12708.
    qint64 end = std::max(l.WorldStarts + 8, EnemyPaletteOffset(7, 3, 12));
    if (!l.BuiltInAddresses) {
        end = std::max({end, l.LevelPointerLow + kAreaCount, l.LevelPointerHigh + kAreaCount,
                        l.EnemyPointerHigh + 20 * 20 + 10, l.EnemyPointerLow + 20 * 20 + 10});
    }
    return end;
}

}  // namespace reshaper
