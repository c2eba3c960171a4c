#include "core/datatools/data_move.h"

#include "core/area/area_codec.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"

#include <algorithm>

namespace reshaper {

namespace {

// A copied block ends before the last byte of the region, and before the two bytes in front of
// the pointer zone: the byte after enemy data stays free.
constexpr qint64 kCopyLimit = kDataRegionEnd - 1;
constexpr qint64 kCopyLimitBeforeZone = kEnemyPointerZoneStart - 2;

QString CapitalKindWord(DataKind kind)
{
    return kind == DataKind::Level ? QStringLiteral("Level") : QStringLiteral("Enemy");
}

}  // namespace

qint64 ParseMoveOffset(const QString &text)
{
    static const QString kDigits = QStringLiteral("0123456789ABCDEF");
    const QString digits = text.right(5).rightJustified(5, QLatin1Char('0'));
    qint64 value = 0;
    for (const QChar c : digits)
        value = value * 16 + std::max(0, int(kDigits.indexOf(c.toUpper())));
    return value;
}

QString NoFreePlaceText(DataKind kind, int size)
{
    return QStringLiteral("No free place takes this %1 data: it needs %2 free bytes in a row, "
                          "where every area still reads as it does now.")
        .arg(KindWord(kind))
        .arg(size + 2);
}

DataMover::DataMover(const RomFile &rom, const AreaAddressTable &table, RomVariant variant,
                     DataKind kind, int area)
    : m_bytes(rom.Bytes()),
      m_table(table),
      m_variant(variant),
      m_kind(kind),
      m_area(area),
      m_layout(AnalyseData(rom, table, variant))
{
    m_size = DataSize(m_layout.Documents[std::size_t(area)], kind);
    m_block = m_layout.Block(kind, area);
    m_sharedWith = m_layout.AreasReading(m_block, area);

    m_read.assign(std::size_t(m_bytes.size()), false);
    const auto mark = [this](const DataBlock &block) {
        for (qint64 at = std::max<qint64>(block.First, 0);
             at <= block.Last && at < qint64(m_read.size()); ++at)
            m_read[std::size_t(at)] = true;
    };
    for (int a = 0; a < kAreaCount; ++a) {
        mark(m_layout.LevelBlocks[std::size_t(a)]);
        mark(m_layout.EnemyBlocks[std::size_t(a)]);
    }

    for (int a = 0; a < kAreaCount; ++a) {
        for (DataKind k : {DataKind::Level, DataKind::Enemy})
            if (!(a == area && k == kind))
                m_blockEnds.push_back(m_layout.Block(k, a).Last);
    }
    std::sort(m_blockEnds.begin(), m_blockEnds.end());

    // Only bytes of the data room that no other block reads are freed: shared data stays for
    // the areas that still read it, and nothing outside the region is ever wiped.
    for (qint64 at = m_block.First; at <= m_block.Last; ++at) {
        if (!InDataRoom(at))
            continue;
        bool readByOther = false;
        for (int a = 0; a < kAreaCount && !readByOther; ++a) {
            const bool levelIsOther = !(a == area && kind == DataKind::Level);
            const bool enemyIsOther = !(a == area && kind == DataKind::Enemy);
            readByOther = (levelIsOther && m_layout.LevelBlocks[std::size_t(a)].Contains(at)) ||
                          (enemyIsOther && m_layout.EnemyBlocks[std::size_t(a)].Contains(at));
        }
        if (!readByOther)
            m_freeable.push_back(at);
    }
}

QString DataMover::PlaceRefusal(qint64 target, MoveOption option, int size) const
{
    if (target > kMoveTargetLast || target < kDataRegionStart)
        return QStringLiteral("Address must be between $101C9 and $1400B.");
    if (InPointerZone(target))
        return QStringLiteral("Addresses from $12510 to $12707 are used for enemy pointer data. "
                              "You can't move %1 data there!")
            .arg(KindWord(m_kind));
    if (option == MoveOption::PointersOnly)
        return {};
    const QString kind = CapitalKindWord(m_kind);
    if (target + size > kCopyLimit)
        return kind + QStringLiteral(" data won't fit there, it exceeds $1400F!");
    if (target < kEnemyPointerZoneStart && target + size > kCopyLimitBeforeZone)
        return kind +
               QStringLiteral(" data won't fit there, it would overwrite enemy pointer data!");
    // The byte before the new place and the place itself must be free: 0xFF bytes, and none of
    // them part of an area's data (an 0xFF byte can be a header or entry byte). Data about to
    // grow needs its room free too.
    const qint64 placed = std::max<qint64>(CopiedLength(), size + (m_kind == DataKind::Level));
    bool free = true;
    for (qint64 at = target - 1; at <= target + size && free; ++at)
        free = ByteAt(at) == 0xFF;
    for (qint64 at = target; at < target + placed && free; ++at)
        free = !m_read[std::size_t(at)];  // inside the file: the byte was 0xFF
    if (!free)
        return kind + QStringLiteral(
                          " data won't fit there, it would overwrite some level or enemy data!");
    if (m_block.First < 0 || m_block.Last >= m_bytes.size())
        return kind + QStringLiteral(" data can't be copied: it runs past the end of the file.");
    return {};
}

bool DataMover::MoveTouches(const MoveResult &move, int area, const AreaAddressTable &table) const
{
    const AreaDocument &doc = m_layout.Documents[std::size_t(area)];
    // The end bound of an area's enemy data follows the pointers of the areas after it.
    if (EnemyDataEndOf(table, area, m_variant) != doc.EnemyDataEnd)
        return true;
    // The decoder reads the data, the free bytes after it and the byte that ends them.
    const qint64 levelLast = std::max(doc.LevelRoomEnd, BlockOf(doc, DataKind::Level).Last) + 2;
    const qint64 enemyLast = std::max(doc.EnemyRoomEnd, doc.EnemyFinalOffset) + 2;
    for (const auto &[at, value] : move.Writes) {
        if ((at >= doc.LevelDataOffset && at <= levelLast) ||
            (at >= doc.EnemyDataOffset && at <= enemyLast))
            return true;
    }
    return false;
}

QString DataMover::ReadBackRefusal(const RomFile &after, const AreaAddressTable &table,
                                   qint64 target, MoveOption option, const MoveResult &move,
                                   std::vector<int> &changed) const
{
    const QString kind = CapitalKindWord(m_kind);
    changed = {m_area};
    // The moved area first: most places that are refused fail there.
    const AreaDocument moved = DecodeArea(after, table, m_area, m_variant);
    if (option != MoveOption::PointersOnly &&
        !ReadsAsBefore(m_layout.Documents[std::size_t(m_area)], moved)) {
        // The decoder ends enemy data at an empty page at or after the next area's data.
        const qint64 end = EnemyDataEndOf(table, m_area, m_variant);
        if (m_kind == DataKind::Enemy && target + m_size - 1 >= end - 1) {
            const QString where = end - 1 <= kDataRegionStart
                                      ? QStringLiteral("anywhere in the region")
                                      : QStringLiteral("from %1 on").arg(HexOffset(end - 1));
            return QStringLiteral("Enemy data won't fit there, it would not read back as it "
                                  "is: %1, a page without enemies ends this area's enemy "
                                  "data, and this data has such a page before its last "
                                  "enemy.")
                .arg(where);
        }
        return kind + QStringLiteral(" data won't fit there, it would not read back as it is.");
    }
    for (int a = 0; a < kAreaCount; ++a) {
        // An area whose bytes and bounds the move leaves alone reads as it did.
        if (a == m_area || !MoveTouches(move, a, table))
            continue;
        const AreaDocument &before = m_layout.Documents[std::size_t(a)];
        const AreaDocument now = DecodeArea(after, table, a, m_variant);
        if (!ReadsAsBefore(before, now))
            return kind + QStringLiteral(" data won't fit there, %1 would no longer read as it "
                                         "does now (the end of its enemy data follows this "
                                         "area's pointer).")
                              .arg(AreaLabel(a));
        if (!(before == now))
            changed.push_back(a);
    }
    return {};
}

MoveResult DataMover::Check(qint64 target, MoveOption option) const
{
    RomFile scratch = RomFile::FromBytes(m_bytes);
    return CheckOn(scratch, target, option, m_size);
}

MoveResult DataMover::CheckOn(RomFile &scratch, qint64 target, MoveOption option, int size) const
{
    MoveResult result;
    result.Target = target;
    if (m_variant != RomVariant::NesCartridge) {
        result.Verdict = Outcome::Failure(CartridgeOnlyReason());
        return result;
    }
    if (const QString refusal = PlaceRefusal(target, option, size); !refusal.isEmpty()) {
        result.Verdict = Outcome::Failure(refusal);
        return result;
    }
    // Pointer, copy and freed bytes: one set of writes, committed together by the caller.
    for (const auto &write : PointerWrites(m_kind, m_area, target))
        result.Writes.push_back(write);
    if (option != MoveOption::PointersOnly) {
        for (qint64 i = 0; i < CopiedLength(); ++i)
            result.Writes.emplace_back(target + i, std::uint8_t(ByteAt(m_block.First + i)));
    }
    if (option == MoveOption::CopyAndFree) {
        for (const qint64 at : m_freeable)
            result.Writes.emplace_back(at, std::uint8_t(0xFF));
        result.FreedBytes = int(m_freeable.size());
        result.StillReading = m_sharedWith;
    }

    // The writes go into the scratch copy and come out again afterwards, in reverse order, so
    // that the finder checks many places without copying the image for each.
    std::vector<std::pair<qint64, int>> undo;
    undo.reserve(result.Writes.size());
    for (const auto &[at, value] : result.Writes) {
        undo.emplace_back(at, scratch.Read(at));
        scratch.Write(at, value);
    }
    AreaAddressTable table = m_table;
    SetTableEntry(table, m_kind, m_area, target);
    const QString refusal =
        ReadBackRefusal(scratch, table, target, option, result, result.ChangedAreas);
    for (auto it = undo.rbegin(); it != undo.rend(); ++it)
        if (it->second >= 0)
            scratch.Write(it->first, std::uint8_t(it->second));
    if (!refusal.isEmpty()) {
        result.Verdict = Outcome::Failure(refusal);
        result.Writes.clear();
    }
    return result;
}

std::optional<qint64> DataMover::FindFreePlace(MoveOption option, int size,
                                               const PlaceFilter &accept) const
{
    if (m_variant != RomVariant::NesCartridge)
        return std::nullopt;
    const MoveOption search = option == MoveOption::PointersOnly ? MoveOption::Copy : option;
    const int wanted = std::max(size, m_size);
    // Places in free runs of their own come first; a run right behind another area's data is
    // that area's room to grow, taken only when nothing else fits.
    RomFile scratch = RomFile::FromBytes(m_bytes);
    const auto passes = [&](qint64 target) {
        const MoveResult move = CheckOn(scratch, target, search, wanted);
        return move.Verdict && (!accept || accept(target, move));
    };
    std::vector<qint64> someonesRoom;
    bool inRun = false;
    bool runIsRoom = false;
    for (qint64 target = kDataRegionStart; target <= kMoveTargetLast; ++target) {
        const bool free =
            !InPointerZone(target) && ByteAt(target) == 0xFF && !m_read[std::size_t(target)];
        if (!free) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            runIsRoom = std::binary_search(m_blockEnds.begin(), m_blockEnds.end(), target - 1);
        }
        // Cheap first: the place checks before any decoding.
        if (!PlaceRefusal(target, search, wanted).isEmpty())
            continue;
        if (runIsRoom)
            someonesRoom.push_back(target);
        else if (passes(target))
            return target;  // the lowest place in a run of its own
    }
    for (const qint64 target : someonesRoom)
        if (passes(target))
            return target;
    return std::nullopt;
}

MoveResult MoveData(RomFile &rom, const AreaAddressTable &table, RomVariant variant, DataKind kind,
                    int area, std::optional<qint64> target, MoveOption option)
{
    MoveResult result;
    if (area < 0 || area > kLastAreaIndex) {
        result.Verdict =
            Outcome::Failure(QStringLiteral("There is no area %1; areas are numbered 0 to %2.")
                                 .arg(area)
                                 .arg(kLastAreaIndex));
        return result;
    }
    const DataMover mover(rom, table, variant, kind, area);
    if (!target)
        target = mover.FindFreePlace(option);
    if (!target) {
        result.Verdict = Outcome::Failure(NoFreePlaceText(kind, mover.Size()));
    } else {
        result = mover.Check(*target, option);
        for (const auto &[at, value] : result.Writes)
            rom.Write(at, value);
    }
    result.From = mover.From();
    result.Size = mover.Size();
    return result;
}

MoveResult MoveData(RomFile &rom, const AreaAddressTable &table, RomVariant variant, DataKind kind,
                    int area, qint64 target, MoveOption option)
{
    return MoveData(rom, table, variant, kind, area, std::optional<qint64>(target), option);
}

QString StillUsedNote(DataKind kind, qint64 from, const MoveResult &result)
{
    if (result.StillReading.empty())
        return {};
    return QStringLiteral("The old %1 data at %2 is still read by %3, so the bytes they read were "
                          "kept. Moving their %1 data too gives them data of their own.")
        .arg(KindWord(kind), HexOffset(from), AreaListLabel(result.StillReading));
}

}  // namespace reshaper
