/*
 * Builds the link picture of the whole image. Each area's slots and exits come from ReadAreaLinks
 * over its level bytes, and one edited area's bytes can be re-encoded from its document as a save
 * would write them. AreaData serves those bytes and caches destination maps by area and world.
 * Once all areas are read, areas with the same level address are grouped and reachability spreads
 * breadth-first from each level's first area. Then every exit with a destination is listed as an
 * entry into its target, gets its arrival by the door search where it arrives that way, and is
 * checked for warnings, which read the reachability.
 */
#include "core/links/image_links.h"

#include "core/area/area_codec.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"

#include <algorithm>
#include <deque>
#include <map>

namespace reshaper {

namespace {

/** The door search covers rows 14 up to 2 of the mirrored column. */
constexpr int kSearchFirstRow = 14;
// The search stops at row 2, so a door that is found always gives an arrival row of at least 1.
constexpr int kSearchLastRow = 2;
/** Where the player falls in when the search finds no door: the middle of the page's top. */
constexpr ExitCell kFallCell = {7, 1};
constexpr int kWorldSlotsInTable = 7;

QString AreaList(const QList<int> &areas)
{
    QStringList numbers;
    for (int a : areas)
        numbers << QString::number(a);
    // One area gives "area 12"; more give "areas 3, 5".
    return (areas.size() == 1 ? QStringLiteral("area ") : QStringLiteral("areas ")) +
           numbers.join(QStringLiteral(", "));
}

/**
 * The level data of every area as the image holds it (the edited area's as a save would write
 * it), and the maps built from it on demand.
 */
class AreaData {
public:
    // Only references are held, so the tables, image and address table must outlive this object.
    AreaData(const LinkTables &tables, const QByteArray &image, const AreaAddressTable &addresses)
        : m_tables(tables), m_image(image), m_addresses(addresses)
    {
    }

    /** Reads \a bytes for \a area instead of the image's. */
    void Replace(int area, std::vector<std::uint8_t> bytes)
    {
        // Only one area can be replaced; a second call drops the bytes of the first.
        m_editedArea = area;
        m_edited = std::move(bytes);
    }

    bool Inside(int area) const
    {
        const qint64 at = m_addresses.Level[std::size_t(area)];
        // An address below 0 or past the image's end makes the area unreadable, unless it is the
        // edited area, whose bytes are held here.
        return area == m_editedArea || (at >= 0 && at < m_image.size());
    }
    const std::uint8_t *Data(int area) const
    {
        if (area == m_editedArea)
            return m_edited.data();
        return reinterpret_cast<const std::uint8_t *>(m_image.constData()) +
               m_addresses.Level[std::size_t(area)];
    }
    std::size_t Size(int area) const
    {
        if (area == m_editedArea)
            return m_edited.size();
        // The size runs to the end of the image, so an area's bytes are bounded only by the
        // image's end.
        return std::size_t(m_image.size() - m_addresses.Level[std::size_t(area)]);
    }

    /** Area \a area's map built in world \a world (the player's world when he arrives). */
    const GameMap &Map(int area, int world)
    {
        // The same area is cached once for each world it is built in.
        const auto key = std::make_pair(area, world);
        auto it = m_maps.find(key);
        if (it == m_maps.end()) {
            GameMap map;
            // An area outside the image gets a default-constructed map, which is cached like any
            // other.
            if (Inside(area))
                map = BuildGameMap(m_tables.Map, world, Data(area), Size(area),
                                   GameMapStart{area, 0});
            // std::map nodes don't move, so the returned reference stays valid while other maps
            // are added.
            it = m_maps.emplace(key, map).first;
        }
        return it->second;
    }

private:
    const LinkTables &m_tables;
    const QByteArray &m_image;
    const AreaAddressTable &m_addresses;
    int m_editedArea = -1;
    std::vector<std::uint8_t> m_edited;
    std::map<std::pair<int, int>, GameMap> m_maps;
};

/** The level bytes a save of \a doc would write: header, records and end marker. */
Outcome EncodedLevel(const AreaDocument &doc, std::vector<std::uint8_t> &level)
{
    // Only the header bits, orientation and objects are copied, so sorting into stream order
    // leaves the caller's document untouched.
    AreaDocument copy;
    copy.HeaderBits = doc.HeaderBits;
    copy.IsVertical = doc.IsVertical;
    copy.Objects = doc.Objects;
    SortIntoStreamOrder(copy, true);
    const std::array<std::uint8_t, 4> header = PackHeader(copy.HeaderBits);
    level.assign(header.begin(), header.end());
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    // The enemy bytes and the last occupied page are not passed back; only the level bytes are.
    return EncodeStreams(copy, level, enemies, lastOccupiedPage);
}

void MarkReached(const LinkTables &tables, ImageLinks &links)
{
    std::deque<int> queue;
    const auto reach = [&](int area) {
        // Each area is queued at most once, and targets outside 0..kAreaCount-1 are ignored.
        if (area >= 0 && area < kAreaCount && !links.Reached[std::size_t(area)]) {
            links.Reached[std::size_t(area)] = true;
            queue.push_back(area);
        }
    };
    // Entry 7 of WorldFirstLevel is taken as the count of levels and capped at one level per ten
    // areas. Level n starts at area n * 10, so level 3 starts at area 30.
    const int levels =
        std::min<int>(tables.Map.WorldFirstLevel[kWorldSlotsInTable], kAreaCount / 10);
    for (int level = 0; level < levels; ++level)
        reach(level * 10);
    while (!queue.empty()) {
        const AreaLinks &area = links.Areas[std::size_t(queue.front())];
        queue.pop_front();
        // Every pointer counts, whether or not an exit on its page reads it.
        for (const SlotWrite &slot : area.Slots)
            reach(slot.ToArea());
        for (const AreaExit &exit : area.Exits)
            reach(exit.ToArea);
    }
}

/** Arrival by the door search: standing in the first door tile from row 14 up. */
void SearchDoor(const LinkTables &tables, const GameMap &map, AreaExit &exit)
{
    // The search looks in the mirrored column: an exit in column 3 searches column 12.
    const int column = 15 - exit.Column;
    for (int row = kSearchFirstRow; row >= kSearchLastRow; --row) {
        if (tables.IsDoorTile(map.At(exit.ToPage, row, column))) {
            // The arrival is the row above the door tile found: a door at row 9 gives row 8.
            exit.Arrival = ExitCell{column, row - 1};
            return;
        }
    }
    exit.Arrival = kFallCell;
    exit.Warnings.push_back(
        {ExitWarningKind::NoPartnerDoor,
         QStringLiteral("column %1 of page %2 of area %3 has no door: the player falls in from "
                        "the top of the page")
             .arg(column)
             .arg(exit.ToPage)
             .arg(exit.ToArea)});
}

void CheckDestination(const ImageLinks &links, AreaExit &exit)
{
    const int to = exit.ToArea;
    const AreaLinks &destination = links.Areas[std::size_t(to)];
    // Pages run from 0 to Pages - 1, so a page equal to Pages already lies beyond the area.
    if (exit.ToPage >= destination.Pages)
        exit.Warnings.push_back({ExitWarningKind::PageBeyondLength,
                                 QStringLiteral("page %1 lies beyond the last page of area %2 "
                                                "(page %3)")
                                     .arg(exit.ToPage)
                                     .arg(to)
                                     .arg(destination.Pages - 1)});
    const QList<int> &sharing = links.SharesData[std::size_t(to)];
    // An unreached destination gets only the unused warning, and the shared-data check is skipped.
    if (!links.Reached[std::size_t(to)]) {
        QString text = QStringLiteral("area %1 is reached from no level start").arg(to);
        if (!sharing.isEmpty())
            text += QStringLiteral(" (its data is also %1's)").arg(AreaList(sharing));
        exit.Warnings.push_back({ExitWarningKind::UnusedDestination, text});
        return;
    }
    QList<int> used;
    // Only sharing areas that the game reaches count, so data shared only with unused areas draws
    // no warning.
    for (int other : sharing)
        if (links.Reached[std::size_t(other)])
            used << other;
    if (!used.isEmpty())
        exit.Warnings.push_back(
            {ExitWarningKind::SharedDestination,
             QStringLiteral("area %1 shares its data with %2, which the game also uses: a change "
                            "to one changes both")
                 .arg(to)
                 .arg(AreaList(used))});
}

}  // namespace

int ImageLinks::ReachedCount() const
{
    return int(std::count(Reached.begin(), Reached.end(), true));
}

ImageLinks FindImageLinks(const LinkTables &tables, const QByteArray &image,
                          const AreaAddressTable &addresses, RomVariant variant)
{
    // Without an edit, every area is read from the image.
    return FindImageLinks(tables, image, addresses, variant, EditedArea{});
}

ImageLinks FindImageLinks(const LinkTables &tables, const QByteArray &image,
                          const AreaAddressTable &addresses, RomVariant variant,
                          const EditedArea &edited)
{
    ImageLinks links;
    links.Areas.resize(kAreaCount);
    links.Entries.resize(kAreaCount);
    links.SharesData.resize(kAreaCount);
    AreaData data(tables, image, addresses);
    const RomFile rom = RomFile::FromBytes(image);
    // A null document or an area number out of range means no edit is applied.
    const bool hasEdit = edited.Document && edited.Area >= 0 && edited.Area < kAreaCount;
    QString editNote;
    if (hasEdit) {
        std::vector<std::uint8_t> level;
        // A document that fails to encode leaves the image's bytes in place, and its message is
        // kept for the area's notes.
        if (Outcome ok = EncodedLevel(*edited.Document, level); ok)
            data.Replace(edited.Area, std::move(level));
        else
            editNote = QStringLiteral("its changes can't be saved as they are, so the image's "
                                      "data is read: %1")
                           .arg(ok.Message);
    }
    for (int a = 0; a < kAreaCount; ++a) {
        // An empty editNote means the encode succeeded, so the edited area is read against its own
        // document rather than a decode of the image.
        if (hasEdit && a == edited.Area && editNote.isEmpty()) {
            links.Areas[std::size_t(a)] =
                ReadAreaLinks(tables, a, data.Data(a), data.Size(a),
                              addresses.Level[std::size_t(a)], *edited.Document);
            continue;
        }
        AreaLinks &area = links.Areas[std::size_t(a)];
        // An area whose address lies outside the file keeps only its number, its world and a note;
        // it has no slots or exits.
        if (!data.Inside(a)) {
            area.Area = a;
            area.World = GameWorldOfArea(tables.Map, a);
            area.Notes << QStringLiteral("its level data lies at %1, outside the file")
                              .arg(HexOffset(addresses.Level[std::size_t(a)]));
            continue;
        }
        const AreaDocument decoded = DecodeArea(rom, addresses, a, variant);
        area = ReadAreaLinks(tables, a, data.Data(a), data.Size(a), addresses.Level[std::size_t(a)],
                             decoded);
        // Reached only when encoding failed, so the note explains why the image's data is shown.
        if (hasEdit && a == edited.Area)
            area.Notes << editNote;
    }
    // Every pair is compared, and each area of a pair lists the other: areas 5 and 9 at one
    // address put 9 under 5 and 5 under 9.
    for (int a = 0; a < kAreaCount; ++a)
        for (int b = 0; b < kAreaCount; ++b)
            if (a != b && addresses.Level[std::size_t(a)] == addresses.Level[std::size_t(b)])
                links.SharesData[std::size_t(a)] << b;
    // This must run before the loop below, because CheckDestination reads Reached.
    MarkReached(tables, links);

    for (int a = 0; a < kAreaCount; ++a) {
        AreaLinks &area = links.Areas[std::size_t(a)];
        for (std::size_t i = 0; i < area.Exits.size(); ++i) {
            AreaExit &exit = area.Exits[i];
            if (!exit.HasDestination())
                continue;
            // Entries list exits by source area first, then by exit order within that area.
            links.Entries[std::size_t(exit.ToArea)].push_back({a, int(i)});
            // In-area exits keep the world the player is in: the destination is built with it.
            if (exit.Arrives == Placement::DoorSearch)
                SearchDoor(tables, data.Map(exit.ToArea, area.World), exit);
            // This check runs for every exit with a destination, whether it used the door search
            // or not.
            CheckDestination(links, exit);
        }
    }
    return links;
}

}  // namespace reshaper
