#include "core/datatools/make_room.h"

#include "core/area/area_codec.h"
#include "core/common/hex.h"
#include "core/datatools/data_move.h"
#include "core/rom/rom_file.h"

#include <QStringList>

namespace reshaper {

std::vector<RoomNeed> RoomNeeds(const AreaDocument &doc)
{
    AreaDocument stream = doc;
    SortIntoStreamOrder(stream, true);
    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    if (!EncodeStreams(stream, level, enemies, lastOccupiedPage))
        return {};
    std::vector<RoomNeed> needs;
    // The level data: header, records and end marker, up to the end of its room.
    const int levelSize = 4 + int(level.size()) - 1;
    const qint64 marker = doc.LevelDataOffset + levelSize;
    if (marker > doc.LevelRoomEnd)
        needs.push_back({DataKind::Level, levelSize, int(marker - doc.LevelRoomEnd)});
    // The enemy data keeps its pages and ends with the final byte, as the encoder writes it.
    if (doc.EnemyCount() > 0 || doc.LastEnemyPage >= 0) {
        const int lastPage = std::max(doc.LastEnemyPage, lastOccupiedPage);
        const int enemySize = lastPage + 2 * doc.EnemyCount() + 2;
        const qint64 regionLast = doc.EnemyDataOffset + enemySize - 1;
        if (regionLast > doc.EnemyRoomEnd)
            needs.push_back({DataKind::Enemy, enemySize, int(regionLast - doc.EnemyRoomEnd)});
    }
    return needs;
}

namespace {

/**
 * \a doc with only the data of \a kind as it will be written; the other kind as the image holds
 * it at \a there, so that a place is judged by this kind's room alone.
 */
AreaDocument OneKindGrown(const AreaDocument &doc, const AreaDocument &there, DataKind kind)
{
    AreaDocument trial = there;
    if (kind == DataKind::Level) {
        trial.HeaderBits = doc.HeaderBits;
        trial.IsVertical = doc.IsVertical;
        trial.Objects = doc.Objects;
    } else {
        trial.Enemies = doc.Enemies;
        trial.LastEnemyPage = doc.LastEnemyPage;
        if (trial.IsVertical != doc.IsVertical)
            trial.Enemies = there.Enemies;  // a turned area is judged as the image holds it
    }
    return trial;
}

}  // namespace

Outcome PlanMakeRoom(const RomFile &rom, const AreaAddressTable &table, RomVariant variant,
                     int area, const AreaDocument &doc, std::vector<RoomPlan> &plans)
{
    plans.clear();
    if (variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    RomFile image = RomFile::FromBytes(rom.Bytes());
    AreaAddressTable addresses = table;
    for (const RoomNeed &need : RoomNeeds(doc)) {
        const DataMover mover(image, addresses, variant, need.Kind, area);
        // A place passes when the grown data saves there and reads back as shown.
        const auto saves = [&](qint64 target, const MoveResult &move) {
            RomFile after = RomFile::FromBytes(image.Bytes());
            for (const auto &[at, value] : move.Writes)
                after.Write(at, value);
            AreaAddressTable moved = addresses;
            SetTableEntry(moved, need.Kind, area, target);
            const AreaDocument there = DecodeArea(after, moved, area, variant);
            AreaDocument trial = OneKindGrown(doc, there, need.Kind);
            CopyPlacement(trial, there);
            return EncodeArea(trial, variant, after).Ok;
        };
        const std::optional<qint64> place =
            mover.FindFreePlace(MoveOption::CopyAndFree, need.Size, saves);
        if (!place) {
            plans.clear();
            return Outcome::Failure(NoFreePlaceText(need.Kind, need.Size));
        }
        plans.push_back({need, area, mover.From(), *place, mover.SharedWith()});
        // The next kind is planned in the image as this move and the save leave it, so that it
        // does not take the bytes the grown data is about to fill.
        const MoveResult move = mover.Check(*place, MoveOption::CopyAndFree);
        for (const auto &[at, value] : move.Writes)
            image.Write(at, value);
        SetTableEntry(addresses, need.Kind, area, *place);
        const AreaDocument there = DecodeArea(image, addresses, area, variant);
        AreaDocument grown = OneKindGrown(doc, there, need.Kind);
        CopyPlacement(grown, there);
        EncodeArea(grown, variant, image);
    }
    return Outcome::Success();
}

QString RoomNeedText(const std::vector<RoomNeed> &needs)
{
    QStringList lines;
    for (const RoomNeed &need : needs)
        lines << QStringLiteral("The %1 data needs %2 more %3 than its room holds.")
                     .arg(KindWord(need.Kind))
                     .arg(need.Beyond)
                     .arg(need.Beyond == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
    return lines.join(QLatin1Char('\n'));
}

QString MakeRoomQuestion(const std::vector<RoomPlan> &plans)
{
    QStringList parts;
    for (const RoomPlan &plan : plans) {
        QString part = QStringLiteral("The %1 data of %2 (%3 bytes) moves from %4 to free space "
                                      "at %5.")
                           .arg(KindWord(plan.Need.Kind), AreaLabel(plan.Area))
                           .arg(plan.Need.Size)
                           .arg(HexOffset(plan.From), HexOffset(plan.Target));
        if (!plan.SharedWith.empty())
            part += QStringLiteral(" %1 %2 this data today and keep the old copy, without your "
                                   "changes.")
                        .arg(AreaListLabel(plan.SharedWith), plan.SharedWith.size() == 1
                                                                 ? QStringLiteral("reads")
                                                                 : QStringLiteral("read"));
        parts << part;
    }
    parts << QStringLiteral("A restore point is made first. Move the data?");
    return parts.join(QStringLiteral("\n\n"));
}

void TakeNewPlace(AreaDocument &doc, const AreaDocument &there)
{
    // The free counts are the room left behind the data: they grow with the room.
    doc.FreeLevelBytes += int((there.LevelRoomEnd - there.LevelDataOffset) -
                              (doc.LevelRoomEnd - doc.LevelDataOffset));
    doc.FreeEnemyBytes += int((there.EnemyRoomEnd - there.EnemyDataOffset) -
                              (doc.EnemyRoomEnd - doc.EnemyDataOffset));
    CopyPlacement(doc, there);
}

}  // namespace reshaper
