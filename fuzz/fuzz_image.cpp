// libFuzzer target for recognising images: the header, the size and the pointer tables of an
// image of the game changed by the input. An image that is accepted has every area pointer in
// the data region, and every one of its 210 areas decodes within its bounds.
//
//   [0]     the kind the name gives: 0 cartridge, 1 copier, 2 disk
//   [1..2]  the size: the usual size plus this value (signed, little-endian)
//   rest    pairs (offset into the header and pointer tables, byte) written over the image

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/ops/image_check.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "testimage/test_image.h"

#include <cstdlib>
#include <utility>
#include <vector>

using namespace reshaper;

namespace {

QByteArray &BaseImage(RomVariant variant)
{
    static QByteArray images[3] = {TestImage(RomVariant::NesCartridge).Build(),
                                   TestImage(RomVariant::SnesCopier).Build(),
                                   TestImage(RomVariant::DiskImage).Build()};
    return images[int(variant)];
}

/** The header, then the level and enemy pointer tables, as one range of patchable offsets. */
qint64 PatchOffset(RomVariant variant, int value)
{
    const RomLayout &layout = LayoutOf(variant);
    const int tables = 2 * kAreaCount + 21 * 20;
    value %= 16 + tables;
    if (value < 16)
        return value;
    value -= 16;
    if (value < kAreaCount)
        return layout.LevelPointerLow + value;
    value -= kAreaCount;
    if (value < kAreaCount)
        return layout.LevelPointerHigh + value;
    value -= kAreaCount;
    return layout.EnemyPointerHigh + value;
}

void Check(const QByteArray &image, RomVariant variant)
{
    if (!RecogniseImage(image, variant))
        return;
    const RomFile rom = RomFile::FromBytes(image);
    RomTables tables;
    tables.Variant = variant;
    if (!FillAreaTables(tables, rom))
        std::abort();  // recognised, yet the tables cannot be read
    if (variant == RomVariant::NesCartridge) {
        for (int a = 0; a < kAreaCount; ++a)
            for (qint64 offset : {tables.Addresses.Level[a], tables.Addresses.Enemy[a]})
                if (offset < kDataRegionStart || offset > kDataRegionEnd ||
                    (offset >= kEnemyPointerZoneStart && offset <= kEnemyPointerZoneEnd))
                    std::abort();
    }
    for (int a = 0; a < kAreaCount; ++a) {
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, a, variant);
        if (doc.ObjectCount() > kMaxEntries || doc.EnemyCount() > kMaxEntries)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const RomVariant variant = RomVariant(data[0] % 3);
    QByteArray &base = BaseImage(variant);
    const int sizeChange = std::int16_t(data[1] | data[2] << 8);
    // The same size: the patches go into the image itself and are taken back afterwards.
    QByteArray resized;
    if (sizeChange != 0) {
        resized = base;
        resized.resize(std::max<qint64>(0, base.size() + sizeChange), '\0');
    }
    QByteArray &image = sizeChange != 0 ? resized : base;
    std::vector<std::pair<qint64, char>> changed;
    for (std::size_t i = 3; i + 2 < size; i += 3) {
        const qint64 at = PatchOffset(variant, data[i] | data[i + 1] << 8);
        if (at < image.size()) {
            changed.emplace_back(at, image[at]);
            image[at] = char(data[i + 2]);
        }
    }
    Check(image, variant);
    for (auto it = changed.rbegin(); it != changed.rend(); ++it)
        image[it->first] = it->second;
    return 0;
}
