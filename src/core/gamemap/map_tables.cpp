/*
 * Reads the map tables out of a cartridge image at fixed file offsets and maps an area to its
 * world. ReadMapTables first checks the image's signature, its trainer flag and its length. It
 * then copies each table byte for byte through ReadBytes and ReadRows, and finally runs
 * TableProblem, so an image without the tables is refused instead of being drawn from.
 * GameWorldOfArea then picks an area's world from the world-first-level table that was read.
 */
#include "core/gamemap/game_map.h"

#include <algorithm>

namespace reshaper {

namespace {

// Where a cartridge image keeps the map tables (file offsets, the 16-byte header counted).
constexpr qint64 kWorldFirstLevelOffset = 0x1E022;
// Each ground-bits table holds 4 bytes a setting, so setting s starts at this offset + 4 * s.
constexpr qint64 kHorizontalGroundBitsOffset = 0xD210;
constexpr qint64 kVerticalGroundBitsOffset = 0xD28C;
// A world's vertical tiles lie 0x20 after its horizontal ones (0xC474 - 0xC454), and worlds follow
// every 0x40 bytes: world w's horizontal table starts at 0xC454 + 0x40 * w. This is why a
// horizontal table read past its end runs into the same world's vertical one.
constexpr qint64 kHorizontalGroundTilesOffset = 0xC454;
constexpr qint64 kVerticalGroundTilesOffset = 0xC474;
constexpr qint64 kGroundTilesWorldStride = 0x40;
constexpr qint64 kWorldObjectTilesOffset = 0xC91F;
constexpr qint64 kWorldObjectTilesStride = 0x24;
constexpr qint64 kSingleObjectsOffset = 0xCD40;
// The world-first-level table lies furthest into the image of all the tables read, so its end
// bounds the length check in ReadMapTables.
constexpr qint64 kTablesEnd = kWorldFirstLevelOffset + 8;  // the last table read

constexpr int kLastLevel = 20;
constexpr int kWorlds = 7;
constexpr std::size_t kGroundSettings = 31;  // the 32nd of each table is read past its end
constexpr char kTrainerFlag = 0x04;  // header byte 6: 512 bytes before the program move every table

// Reads at unchecked indexes; the only length check is the one in ReadMapTables against
// kTablesEnd.
template <std::size_t N>
void ReadBytes(const QByteArray &image, qint64 offset, std::array<std::uint8_t, N> &out)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = std::uint8_t(image[offset + qint64(i)]);
}

// Row k starts at offset + k * stride; a stride above M skips the bytes between rows, e.g. ground
// tiles read 32 bytes every 0x40.
template <std::size_t N, std::size_t M>
void ReadRows(const QByteArray &image, qint64 offset, qint64 stride,
              std::array<std::array<std::uint8_t, M>, N> &out)
{
    for (std::size_t k = 0; k < N; ++k)
        ReadBytes(image, offset + qint64(k) * stride, out[k]);
}

/** Why the tables can't be drawn from, or empty. */
QString TableProblem(const MapTables &t)
{
    // Only the first seven entries are checked against level 20 here; the sort check below covers
    // all eight.
    for (int i = 0; i < kWorlds; ++i)
        if (t.WorldFirstLevel[std::size_t(i)] > kLastLevel)
            return QStringLiteral("world %1 starts beyond the last level").arg(i + 1);
    if (!std::is_sorted(t.WorldFirstLevel.begin(), t.WorldFirstLevel.end()))
        return QStringLiteral("the world starts are not in ascending order");
    // An image made without these tables holds one value throughout them (its palettes may
    // reach into the ground tiles, so those tell nothing).
    const auto uniform = [](const auto &rows, std::size_t count) {
        // Every byte of the first count rows is compared with the very first byte; the rows after
        // count are left out.
        const std::uint8_t first = rows[0][0];
        return std::all_of(rows.begin(), rows.begin() + std::ptrdiff_t(count),
                           [first](const auto &row) {
                               return std::all_of(row.begin(), row.end(),
                                                  [first](std::uint8_t b) { return b == first; });
                           });
    };
    // Refused only when both bits tables are uniform; one uniform table alone passes.
    if (uniform(t.HorizontalGroundBits, kGroundSettings) &&
        uniform(t.VerticalGroundBits, kGroundSettings))
        return QStringLiteral("the image holds no ground settings where a cartridge keeps them");
    if (uniform(t.WorldObjectTiles, kWorlds))
        return QStringLiteral("the image holds no world object tiles where a cartridge keeps them");
    return {};
}

}  // namespace

std::optional<MapTables> ReadMapTables(const QByteArray &image, QString *reason)
{
    // Every refusal sets *reason when one is given and yields no tables; a success clears it.
    const auto refuse = [reason](const QString &why) -> std::optional<MapTables> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (!image.startsWith("NES\x1A"))
        return refuse(QStringLiteral("not a cartridge image"));
    // Byte 6 is tested only when the image is long enough to hold it. With the trainer bit set,
    // every table would lie 512 bytes later, so such images are refused instead of being read at
    // the wrong offsets.
    if (image.size() > 6 && (image[6] & kTrainerFlag) != 0)
        return refuse(QStringLiteral("a cartridge image with a trainer, which moves the map "
                                     "tables"));
    // Once past this check, every read below lies inside the image.
    if (image.size() < kTablesEnd)
        return refuse(QStringLiteral("the image ends at %L1 bytes, before the map tables end")
                          .arg(image.size()));

    MapTables t;
    ReadBytes(image, kWorldFirstLevelOffset, t.WorldFirstLevel);
    // 32 settings a table: setting $1F reads the 4 bytes after the 31 of the table.
    ReadRows(image, kHorizontalGroundBitsOffset, 4, t.HorizontalGroundBits);
    ReadRows(image, kVerticalGroundBitsOffset, 4, t.VerticalGroundBits);
    ReadRows(image, kHorizontalGroundTilesOffset, kGroundTilesWorldStride, t.HorizontalGroundTiles);
    ReadRows(image, kVerticalGroundTilesOffset, kGroundTilesWorldStride, t.VerticalGroundTiles);
    // These 32 bytes start at 0xC454 + 7 * 0x40, right after the last world's vertical tiles
    // (0xC474 + 6 * 0x40 + 32).
    ReadBytes(image, kHorizontalGroundTilesOffset + kWorlds * kGroundTilesWorldStride,
              t.GroundTilesPastLastWorld);
    ReadRows(image, kWorldObjectTilesOffset, kWorldObjectTilesStride, t.WorldObjectTiles);
    ReadBytes(image, kSingleObjectsOffset, t.SingleObjects);
    // Runs only once all the tables are read, since it checks them together.
    if (const QString problem = TableProblem(t); !problem.isEmpty())
        return refuse(problem);
    if (reason)
        reason->clear();
    return t;
}

// Picks the highest world i in 1..6 whose first level is at or below the area's level, else world
// 0. Example: first levels 0, 4, 8, ... and area 57 give level 5, so world 1. Entries 0 and 7 are
// never read.
int GameWorldOfArea(const MapTables &tables, int area)
{
    const int level = area / 10;
    int world = 0;
    for (int i = 1; i < kWorlds; ++i)
        if (level >= tables.WorldFirstLevel[std::size_t(i)])
            world = i;
    return world;
}

}  // namespace reshaper
