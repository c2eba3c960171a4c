/*
 * Reads the door tiles, climbable tiles and warp-jar worlds from fixed offsets of a cartridge
 * image, on top of the map tables that ReadMapTables gives, and answers membership queries on the
 * first two. ReadLinkTables refuses an image whose map tables fail, that ends before the warp
 * table, or whose tables look unfilled or out of range.
 */
#include "core/links/link_tables.h"

#include <algorithm>

namespace reshaper {

namespace {

// Where a cartridge image keeps the link tables (file offsets, the 16-byte header counted).
constexpr qint64 kDoorTilesOffset = 0x125A;
constexpr qint64 kClimbTilesOffset = 0xB3B;
constexpr qint64 kWarpWorldsOffset = 0x1F66A;
constexpr int kWorlds = 7;

template <std::size_t N>
void ReadBytes(const QByteArray &image, qint64 offset, std::array<std::uint8_t, N> &out)
{
    // There is no bounds check here: the caller's size check against the end of the warp table,
    // the highest offset, covers all three reads.
    for (std::size_t i = 0; i < N; ++i)
        out[i] = std::uint8_t(image[offset + qint64(i)]);
}

template <std::size_t N>
bool Uniform(const std::array<std::uint8_t, N> &bytes)
{
    // True when every byte equals the first, as when all five door tiles are the same value.
    return std::all_of(bytes.begin(), bytes.end(), [&](std::uint8_t b) { return b == bytes[0]; });
}

}  // namespace

bool LinkTables::IsDoorTile(std::uint8_t tile) const
{
    // A linear scan over a few entries; a tile that appears twice in the table does no harm.
    return std::find(DoorTiles.begin(), DoorTiles.end(), tile) != DoorTiles.end();
}

bool LinkTables::IsClimbTile(std::uint8_t tile) const
{
    return std::find(ClimbTiles.begin(), ClimbTiles.end(), tile) != ClimbTiles.end();
}

std::optional<LinkTables> ReadLinkTables(const QByteArray &image, QString *reason)
{
    const auto refuse = [reason](const QString &why) -> std::optional<LinkTables> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    QString mapReason;
    const std::optional<MapTables> map = ReadMapTables(image, &mapReason);
    if (!map)
        return refuse(mapReason);
    // The warp table lies at the highest offset, so checking its end (offset plus seven bytes)
    // covers the door and climb tables as well.
    if (image.size() < kWarpWorldsOffset + kWorlds)
        return refuse(
            QStringLiteral("the image ends at %L1 bytes, before the warp table").arg(image.size()));
    LinkTables t;
    t.Map = *map;
    ReadBytes(image, kDoorTilesOffset, t.DoorTiles);
    ReadBytes(image, kClimbTilesOffset, t.ClimbTiles);
    ReadBytes(image, kWarpWorldsOffset, t.WarpWorlds);
    // An image made without these tables holds one value throughout each of them.
    if (Uniform(t.DoorTiles))
        return refuse(QStringLiteral("the image holds no door tiles where a cartridge keeps them"));
    if (Uniform(t.ClimbTiles))
        return refuse(
            QStringLiteral("the image holds no climbable tiles where a cartridge keeps them"));
    // Each warp entry must name a world from 0 to 6; an entry of 7 would be reported as leading to
    // world 8.
    for (int w = 0; w < kWorlds; ++w)
        if (t.WarpWorlds[std::size_t(w)] >= kWorlds)
            return refuse(QStringLiteral("the warp jars of world %1 lead to world %2, which does "
                                         "not exist")
                              .arg(w + 1)
                              .arg(t.WarpWorlds[std::size_t(w)] + 1));
    // The reason is cleared on success, so a caller that reuses the string sees no earlier
    // refusal.
    if (reason)
        reason->clear();
    return t;
}

}  // namespace reshaper
