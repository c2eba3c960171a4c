/*
 * Builds the image a play-test runs from. The edited area is encoded into an in-memory copy of the
 * ROM. Then either the new-game code is patched to start in the area's own world, level, area and
 * page, or area 0's level and enemy pointers are aimed at the area. Results are handed back only
 * on success, and the caller's bytes stay as they were.
 */
#include "core/playtest/playtest_copy.h"

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>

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
    // Pointers are 16-bit offsets from PointerBase, so each offset must lie within 0..0xFFFF above
    // it; for a cartridge, level data at 0x101C9 gives 0x81B9, stored as low 0xB9 and high 0x81.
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

int PageInView(const AreaDocument &doc, const ViewState &view)
{
    // A page is one screen: 16 columns across, 15 rows down.
    const int page = doc.IsVertical ? (view.ScrollY + kScreenRows / 2) / kScreenRows
                                    : (view.ScrollX + kScreenColumns / 2) / kScreenColumns;
    // Adding half a screen before dividing picks the page under the screen's middle; the clamp
    // keeps it within the 16 entry pages the game's four bits hold.
    return std::clamp(page, 0, kEntryPages - 1);
}

QString PlaytestStart::Summary() const
{
    QString text;
    // World is shown 1-based and used twice, as in "world 3, level 3-2", while Level stays the
    // game's own 0-based number.
    if (OwnWorld)
        text = QStringLiteral("starts in world %1, level %1-%2 (level %3 of the game), area %4 of "
                              "the level, at page %5")
                   .arg(Start.World + 1)
                   .arg(Start.LevelInWorld)
                   .arg(Start.Level)
                   .arg(Start.AreaInLevel)
                   .arg(Start.Page);
    else
        text = QStringLiteral("plays in world 1's look: %1").arg(Fallback);
    if (!PageNote.isEmpty())
        text += QStringLiteral(" (%1)").arg(PageNote);
    return text;
}

Outcome MakePlaytestCopy(const QByteArray &image, RomVariant variant, const AreaDocument &doc,
                         int area, int page, QByteArray &copy, PlaytestStart &start)
{
    PlaytestStart made;
    made.Area = area;
    // Only cartridge images are shape-checked, since the new-game offsets are known only for that
    // shape.
    if (variant == RomVariant::NesCartridge)
        if (Outcome shaped = CheckCartridgeShape(image); !shaped)
            return shaped;
    StartPointerWrites pointers;
    if (Outcome ok = StartPointers(variant, doc.LevelDataOffset, doc.EnemyDataOffset, pointers);
        !ok)
        return ok;
    RomFile rom = RomFile::FromBytes(image);
    // Checked before encoding: a pointer write outside the image would otherwise only be recorded
    // by RomFile and dropped.
    for (const auto &[offset, value] : pointers)
        if (!rom.Contains(offset))
            return Outcome::Failure(
                QStringLiteral("The image is too small to hold the area pointers."));
    // Encoding comes before the obstacle check, so the free-space test reads the bytes this copy
    // will hold.
    if (Outcome encoded = EncodeArea(doc, variant, rom); !encoded)
        return encoded;

    if (variant != RomVariant::NesCartridge)
        made.Fallback = QStringLiteral("only cartridge images can start a new game in the area's "
                                       "own world");
    else if (area < 0 || area >= kAreaCount)
        made.Fallback = QStringLiteral("there is no area %1").arg(area);
    else
        made.Fallback = NewGameObstacle(rom.Bytes(), area);
    made.OwnWorld = made.Fallback.isEmpty();

    int entryPage = page;
    // The fallback always enters at page 0, because only the patched area-and-page routine sets an
    // entry page.
    if (!made.OwnWorld) {
        if (page != 0)
            made.PageNote =
                QStringLiteral("page %1 can't be chosen: it starts at page 0").arg(page);
        entryPage = 0;
    } else if (const int last = AreaLastPage(rom.Bytes(), area);
               page < 0 || page >= kEntryPages || page > last) {
        // Reached for a page outside 0..15 or past the header's last page; when the header can't
        // be read, last is -1 and every page lands here.
        made.PageNote = QStringLiteral("page %1 is beyond the area's last page, %2: it starts at "
                                       "page 0")
                            .arg(page)
                            .arg(last);
        entryPage = 0;
    }

    // An own-world start leaves area 0's pointers untouched; only the fallback repoints them.
    if (made.OwnWorld) {
        made.Start = NewGameStartOf(rom.Bytes(), area, entryPage);
        WriteNewGameStart(rom, made.Start);
    } else {
        for (const auto &[offset, value] : pointers)
            rom.Write(offset, value);
    }
    // Outputs are assigned only here, so any failure above leaves copy and start as the caller had
    // them.
    copy = rom.Bytes();
    start = made;
    return Outcome::Success();
}

}  // namespace reshaper
