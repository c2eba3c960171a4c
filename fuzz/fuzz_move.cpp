// libFuzzer target for moving an area's data: up to three moves, one after the other, on an
// image with the shapes of real images (real_shapes.h). Each move is checked as the dialogs and
// the command line check it; an accepted move may change only the data region and the pointer
// tables, must point the area at its target, and must leave every area reading as it did (the
// moved area too, unless only its pointer changed). Any place the free-space finder proposes
// must then be accepted.
//
//   per move, 4 bytes:
//   [0]     bit 0: enemy data (else level data); bits 1..2: option (pointers only, copy, copy
//           and free; 3 reads as copy); bit 3: move to the place the finder proposes
//   [1]     area (modulo 210)
//   [2..3]  target: 16 bytes before the data region's start plus this value (little-endian),
//           modulo the region's length plus 32

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/datatools/data_blocks.h"
#include "core/datatools/data_move.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "differences.h"
#include "real_shapes.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

using namespace reshaper;

namespace {

/**
 * The real shapes with a small free room: a few free bytes after one area's level data and
 * another's enemy data, and 40 behind the last data of each kind; the rest of the region is
 * neither data nor free. The finder checks every free place in turn, so a small room keeps its
 * runs short.
 */
const QByteArray &BaseImage()
{
    static const QByteArray image = [] {
        TestImage test = fuzzing::RealShapesImage();
        test.Areas[60].FreeLevel = 12;
        test.Areas[61].FreeEnemy = 10;
        AreaAddressTable table;
        QByteArray bytes = test.Build(&table);
        const DataLayout layout =
            AnalyseData(RomFile::FromBytes(bytes), table, RomVariant::NesCartridge);
        qint64 levelEnd = kDataRegionStart;
        qint64 enemyEnd = kEnemyPointerZoneEnd + 1;
        for (int a = 0; a < kAreaCount; ++a) {
            levelEnd = std::max(levelEnd, layout.LevelBlocks[std::size_t(a)].Last);
            enemyEnd = std::max(enemyEnd, layout.EnemyBlocks[std::size_t(a)].Last);
        }
        for (qint64 at = kDataRegionStart; at <= kDataRegionEnd; ++at) {
            const bool keep = at <= levelEnd + 40 || InPointerZone(at) ||
                              (at > kEnemyPointerZoneEnd && at <= enemyEnd + 40);
            if (!keep)
                bytes[at] = 0;
        }
        return bytes;
    }();
    return image;
}

/** The bytes of both pointer tables: the only bytes outside the data region a move writes. */
const std::set<qint64> &PointerBytes()
{
    static const std::set<qint64> bytes = [] {
        std::set<qint64> all;
        for (DataKind kind : {DataKind::Level, DataKind::Enemy})
            for (int a = 0; a < kAreaCount; ++a) {
                const PointerPlace place = PointerPlaceOf(kind, a);
                all.insert(place.Low);
                all.insert(place.High);
            }
        return all;
    }();
    return bytes;
}

struct Decoded {
    RomTables Tables;
    std::vector<AreaDocument> Areas;
};

Decoded DecodeAll(const QByteArray &bytes)
{
    const RomFile rom = RomFile::FromBytes(bytes);
    Decoded decoded;
    if (!FillAreaTables(decoded.Tables, rom))
        std::abort();  // the image keeps its size, so its tables stay readable
    for (int a = 0; a < kAreaCount; ++a)
        decoded.Areas.push_back(
            DecodeArea(rom, decoded.Tables.Addresses, a, RomVariant::NesCartridge));
    return decoded;
}

/** Applies an accepted move to \a image and checks what it did. */
void CheckAcceptedMove(QByteArray &image, const Decoded &before, const MoveResult &result,
                       DataKind kind, int area, MoveOption option)
{
    const QByteArray old = image;
    for (const auto &[at, value] : result.Writes) {
        if (at < 0 || at >= image.size())
            std::abort();
        image[at] = char(value);
    }
    fuzzing::ForEachDifference(old, image, [](qint64 at) {
        if (!InDataRoom(at) && !PointerBytes().contains(at))
            std::abort();
    });
    const Decoded after = DecodeAll(image);
    if (TableEntry(after.Tables.Addresses, kind, area) != result.Target)
        std::abort();
    for (int a = 0; a < kAreaCount; ++a) {
        if (a == area && option == MoveOption::PointersOnly)
            continue;
        if (!ReadsAsBefore(before.Areas[std::size_t(a)], after.Areas[std::size_t(a)]))
            std::abort();
    }
    // The other pointers stay where they were.
    for (DataKind k : {DataKind::Level, DataKind::Enemy})
        for (int a = 0; a < kAreaCount; ++a)
            if ((k != kind || a != area) && TableEntry(after.Tables.Addresses, k, a) !=
                                                TableEntry(before.Tables.Addresses, k, a))
                std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray image = BaseImage();
    constexpr qint64 kTargets = kDataRegionEnd - kDataRegionStart + 1 + 32;
    for (std::size_t i = 0; i + 3 < size && i < 12; i += 4) {
        const DataKind kind = data[i] & 1 ? DataKind::Enemy : DataKind::Level;
        const MoveOption option = MoveOption(std::min(2, (data[i] >> 1) & 3));
        const bool toFoundPlace = data[i] & 8;
        const int area = data[i + 1] % kAreaCount;
        qint64 target = kDataRegionStart - 16 + (data[i + 2] | data[i + 3] << 8) % kTargets;

        const RomFile rom = RomFile::FromBytes(image);
        const Decoded before = DecodeAll(image);
        const DataMover mover(rom, before.Tables.Addresses, RomVariant::NesCartridge, kind, area);
        if (toFoundPlace) {
            const std::optional<qint64> place = mover.FindFreePlace(option);
            if (!place)
                continue;
            if (!mover.Check(*place, option).Verdict)
                std::abort();  // the finder proposed a place the move refuses
            target = *place;
        }
        const MoveResult result = mover.Check(target, option);
        if (!result.Verdict) {
            if (!result.Writes.empty())
                std::abort();  // a refused move writes nothing
            continue;
        }
        if (result.Target != target)
            std::abort();
        CheckAcceptedMove(image, before, result, kind, area, option);
    }
    return 0;
}
