#include "core/links/destination_edit.h"

#include "core/area/area_codec.h"
#include "core/area/forms.h"
#include "core/links/area_links.h"
#include "core/links/exit_names.h"
#include "core/rom/rom_tables.h"

#include <vector>

namespace reshaper {

namespace {

/** The last level the game's levels reach: level 20 belongs to no world. */
constexpr int kLastGameLevel = 19;
constexpr int kPointerKind = 5;
constexpr int kLastPage = 15;

/** The level data a save of \a doc (in stream order and form) writes: header, records, marker. */
Outcome EncodeLevel(const AreaDocument &doc, std::vector<std::uint8_t> &level)
{
    const std::array<std::uint8_t, 4> header = PackHeader(doc.HeaderBits);
    level.assign(header.begin(), header.end());
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    return EncodeStreams(doc, level, enemies, lastOccupiedPage);
}

Outcome ReadLinks(const AreaDocument &streamDoc, const AreaDocument &enemies,
                  const LinkTables &tables, int area, AreaLinks &links)
{
    std::vector<std::uint8_t> level;
    if (Outcome ok = EncodeLevel(streamDoc, level); !ok)
        return ok;
    links =
        ReadAreaLinks(tables, area, level.data(), level.size(), streamDoc.LevelDataOffset, enemies);
    return Outcome::Success();
}

/** The last record (stream form) that the game reads while its cursor is on \a page. */
int LastRecordOfPage(const AreaDocument &streamDoc, int page)
{
    int found = 0;
    for (int i = 1; i <= streamDoc.ObjectCount(); ++i)
        if (!streamDoc.Objects[std::size_t(i)].IsSpecial &&
            streamDoc.Objects[std::size_t(i)].Y / 15 == page)
            found = i;
    return found;
}

}  // namespace

std::array<std::uint8_t, 2> PointerBytes(const Destination &to)
{
    return {std::uint8_t(to.Area / 10), std::uint8_t((to.Area % 10) * 16 + to.Page)};
}

Outcome SetExitDestination(AreaDocument &doc, const LinkTables &tables, int area, int exitIndex,
                           const Destination &to, PointerWrite *how)
{
    if (to.Area < 0 || to.Area / 10 > kLastGameLevel)
        return Outcome::Failure(
            QStringLiteral("Area %1 belongs to no level of the game's worlds: a pointer can't "
                           "lead there.")
                .arg(to.Area));
    if (to.Page < 0 || to.Page > kLastPage)
        return Outcome::Failure(
            QStringLiteral("A pointer holds pages 0 to 15, not page %1.").arg(to.Page));
    // The records as a save writes them: their numbers are those ReadAreaLinks gives.
    AreaDocument work = doc;
    SortIntoStreamOrder(work, true);
    AreaLinks links;
    if (Outcome ok = ReadLinks(work, doc, tables, area, links); !ok)
        return ok;
    if (exitIndex < 0 || exitIndex >= int(links.Exits.size()))
        return Outcome::Failure(QStringLiteral("The area has no such exit."));
    const AreaExit &exit = links.Exits[std::size_t(exitIndex)];
    if (exit.SlotPage < 0)
        return Outcome::Failure(QStringLiteral("A %1 reads no page pointer: %2")
                                    .arg(ExitKindName(exit.Kind), exit.Reason));
    if (exit.SlotPage >= kPageSlots)
        return Outcome::Failure(
            QStringLiteral("The exit is on page %1: the game keeps pointers for pages 0 to 9 only.")
                .arg(exit.SlotPage));
    const std::array<std::uint8_t, 2> bytes = PointerBytes(to);
    PointerWrite written = PointerWrite::AddedRecord;
    // Where a new F5 record goes: 0 while none is needed.
    int after = 0;
    if (const SlotWrite *slot = links.SlotOf(exit.SlotPage)) {
        if (slot->Source == SlotSource::DoorPointer && (slot->Level >> 4) == (bytes[0] >> 4)) {
            // The decoder reads the pointer bytes as the object after the door, its first byte's
            // high nibble as a row step, which the game does not take: that nibble stays.
            const AreaObject &door = work.Objects[std::size_t(slot->Record)];
            AreaObject &pointer = work.Objects[std::size_t(slot->Record + 1)];
            pointer.X = bytes[0] & 15;
            pointer.Y = door.Y + (bytes[0] >> 4);
            pointer.Type = bytes[1];
            written = PointerWrite::DoorBytes;
        } else if (slot->Source == SlotSource::DoorPointer) {
            // A level from 16 on (or back below it) would move the records after the door in
            // the editor's reading: an F5 record right after the door writes the slot last.
            after = slot->Record + 1;
        } else {
            AreaObject &record = work.Objects[std::size_t(slot->Record)];
            record.Param1 = bytes[0];
            record.Param2 = bytes[1];
            written = PointerWrite::ChangedRecord;
        }
    } else {
        // The record writes the slot of the page the game's cursor is on: it goes right after
        // the exit itself, or after the last object of the page for an enemy's exit.
        after = exit.IsEnemy || exit.SlotPage != exit.Page ? LastRecordOfPage(work, exit.SlotPage)
                                                           : exit.Index;
        if (after < 1)
            return Outcome::Failure(
                QStringLiteral("Page %1 holds no object for a pointer record to follow: add an "
                               "object on that page first.")
                    .arg(exit.SlotPage));
    }
    if (after > 0) {
        if (work.FreeLevelBytes < kPointerRecordBytes)
            return Outcome::Failure(
                QStringLiteral("A pointer for page %1 needs %2 bytes of level data; the area has "
                               "%3 free.")
                    .arg(exit.SlotPage)
                    .arg(kPointerRecordBytes)
                    .arg(work.FreeLevelBytes));
        AreaObject record;
        record.IsSpecial = true;
        record.Type = kSpecialTypeCode;
        record.X = kPointerKind;
        record.Y = work.Objects[std::size_t(after)].Y;
        record.Layer = work.Objects[std::size_t(after)].Layer;
        record.Param1 = bytes[0];
        record.Param2 = bytes[1];
        work.Objects.insert(work.Objects.begin() + after + 1, record);
        work.FreeLevelBytes -= kPointerRecordBytes;
    }
    // The game must read the page's pointer as asked, and the editor the records as they were.
    AreaLinks now;
    if (Outcome ok = ReadLinks(work, doc, tables, area, now); !ok)
        return ok;
    const SlotWrite *slot = now.SlotOf(exit.SlotPage);
    if (!slot || slot->Level != bytes[0] || slot->AreaPage != bytes[1] ||
        now.Exits.size() != links.Exits.size())
        return Outcome::Failure(
            QStringLiteral("The pointer to area %1, page %2 would not read back as written here.")
                .arg(to.Area)
                .arg(to.Page));
    ToEditingForm(work);
    doc = std::move(work);
    if (how)
        *how = written;
    return Outcome::Success();
}

}  // namespace reshaper
