#include "core/playtest/playtest_copy.h"

#include "core/area/area_codec.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

namespace reshaper {

Outcome StartPointers(RomVariant variant, qint64 levelOffset, qint64 enemyOffset,
                      StartPointerWrites &writes)
{
    const RomLayout &layout = LayoutOf(variant);
    if (layout.BuiltInAddresses)
        return Outcome::Failure(
            QStringLiteral("A disk image keeps its areas' addresses in the game's program, not "
                           "in tables the editor can point elsewhere: play-testing needs a "
                           "cartridge or copier image."));
    for (const qint64 offset : {levelOffset, enemyOffset})
        if (offset - layout.PointerBase < 0 || offset - layout.PointerBase > 0xFFFF)
            return Outcome::Failure(
                QStringLiteral("The area's data at %1 lies out of reach of the game's pointers.")
                    .arg(HexOffset(offset)));
    const qint64 level = levelOffset - layout.PointerBase;
    const qint64 enemy = enemyOffset - layout.PointerBase;
    // Area 0 is entry 0 of every table (level 0, area 0 of the enemy tables).
    writes = {{{layout.LevelPointerLow, std::uint8_t(level & 0xFF)},
               {layout.LevelPointerHigh, std::uint8_t(level >> 8)},
               {layout.EnemyPointerLow, std::uint8_t(enemy & 0xFF)},
               {layout.EnemyPointerHigh, std::uint8_t(enemy >> 8)}}};
    return Outcome::Success();
}

Outcome MakePlaytestCopy(const QByteArray &image, RomVariant variant, const AreaDocument &doc,
                         QByteArray &copy)
{
    StartPointerWrites pointers;
    if (Outcome ok = StartPointers(variant, doc.LevelDataOffset, doc.EnemyDataOffset, pointers);
        !ok)
        return ok;
    RomFile rom = RomFile::FromBytes(image);
    for (const auto &[offset, value] : pointers)
        if (!rom.Contains(offset))
            return Outcome::Failure(
                QStringLiteral("The image is too small to hold the area pointers."));
    if (Outcome encoded = EncodeArea(doc, variant, rom); !encoded)
        return encoded;
    for (const auto &[offset, value] : pointers)
        rom.Write(offset, value);
    copy = rom.Bytes();
    return Outcome::Success();
}

}  // namespace reshaper
