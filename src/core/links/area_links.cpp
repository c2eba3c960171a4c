/*
 * Steps through an area's level-data records as the game's object pass does, keeping the page and
 * row cursor, and collects every write of a page-slot pointer (the two bytes after some door types
 * in worlds 1-5, or an F5 record) and every object that acts as an exit. ReadAreaLinks then keeps
 * the last write of each page as the slot the game keeps, appends exits from the decoded enemies,
 * builds the area's own map to see which vines reach a screen edge, and resolves each exit through
 * its slot or through the fixed jar, warp and gate rules. FromSlot reads links.Slots, so the slots
 * must be kept before ResolveExits runs.
 */
#include "core/links/area_links.h"

#include "core/common/hex.h"
#include "core/gamemap/map_memory.h"

#include <algorithm>
#include <array>

namespace reshaper {

namespace {

// Worlds count from 0, so the fifth world is 4 and the seventh, the last, is 6.
constexpr int kWorld5 = 4;
constexpr int kWorld6 = 5;
constexpr int kLastWorld = 6;
constexpr int kStarSkyType = 0x0E;
constexpr int kFirstSizedType = 0x30;
/** The slot the mask-gate boss reads: the game moves the player to this page first. */
constexpr int kBossSlotPage = 9;
/** The level's area a 07 jar always leads to, built as a jar room. */
constexpr int kJarRoomArea = 4;

// Where the game puts the player for the placements that don't search the destination: the
// middle column (x $78), and the row of the player's top (y $00 for jars, $60 for rockets).
constexpr int kMiddleColumn = 7;
// Column 7 spans x $70-$7F, so x $78 lies in its middle; row 0 matches y $00.
constexpr ExitCell kJarDropCell = {kMiddleColumn, 0};
// Row 6 holds y $60 (96 = 6 * 16).
constexpr ExitCell kRocketCell = {kMiddleColumn, 6};
// Pages hold rows 0 to 14, so this is the bottom row.
constexpr int kLastRow = 14;

/** Object types the game follows with two pointer bytes in worlds 1-5. */
constexpr std::array<int, 7> kPointerTypes = {0x09, 0x0A, 0x0B, 0x13, 0x14, 0x1C, 0x1D};

// Only worlds 0-4 read the two bytes after these types; in the later worlds the same types are
// followed by the next record directly.
bool TakesDoorPointer(int type, int world)
{
    return world <= kWorld5 &&
           std::find(kPointerTypes.begin(), kPointerTypes.end(), type) != kPointerTypes.end();
}

/** The exit an object of \a type is in \a world, if it is one. */
std::optional<ExitKind> ObjectExitKind(int type, int world)
{
    // Types 0x13 and 0x15 depend on the world; any type not listed here is no exit.
    switch (type) {
    case 0x06: return ExitKind::Jar;
    case 0x07: return ExitKind::JarRoom;
    case 0x08: return ExitKind::WarpJar;
    case 0x09: return ExitKind::LockedDoor;
    case 0x0A: return ExitKind::Door;
    case 0x0B: return ExitKind::DarkDoor;
    case 0x0C:
    case 0x0D:
    case 0x12: return ExitKind::Vine;
    case 0x13: return world == kWorld6 ? ExitKind::Staircase : ExitKind::LightEntrance;
    case 0x14: return ExitKind::LightEntrance;
    case 0x15:  // a chain in world 5, a column of light entrance tiles elsewhere
        return world == kWorld5 ? std::nullopt : std::optional(ExitKind::LightColumn);
    case 0x1C:
    case 0x1D: return ExitKind::Doorway;
    case 0x1E: return ExitKind::RockEntrance;
    default: return std::nullopt;
    }
}

std::optional<ExitKind> EnemyExitKind(int type)
{
    switch (type) {
    case 0x2D: return ExitKind::MaskGateBoss;
    case 0x38: return ExitKind::Rocket;
    case 0x42: return ExitKind::EntranceGate;
    case 0x43: return ExitKind::MaskGate;
    default: return std::nullopt;
    }
}

// Kinds not listed, the doors and gates among them, arrive by searching the destination for a door
// tile.
Placement PlacementOf(ExitKind kind)
{
    switch (kind) {
    case ExitKind::Jar: return Placement::JarDrop;
    case ExitKind::JarRoom: return Placement::JarRoom;
    case ExitKind::WarpJar: return Placement::LevelStart;
    case ExitKind::Vine: return Placement::Climb;
    case ExitKind::Rocket: return Placement::Rocket;
    default: return Placement::DoorSearch;
    }
}

/** Reads the level data's records as the game's object pass steps over them. */
class SlotReader {
public:
    // The level bytes are held by value, the links by reference; offset is the data's file offset,
    // used only in notes and slot offsets.
    SlotReader(AreaLinks &links, const LevelBytes &bytes, qint64 offset)
        : m_links(links), m_bytes(bytes), m_offset(offset)
    {
    }

    void Run()
    {
        // Records start after the four header bytes; ReadAreaLinks returns before this point when
        // fewer than four exist.
        std::size_t i = 4;
        // The loop ends only at an FF byte or at a special byte that Special refuses.
        for (;;) {
            const std::uint8_t b = m_bytes.RecordAt(i);
            if (b == 0xFF)
                return;
            // Every record, special ones included, takes a number, so the numbers match the
            // decoder's (1 = first), as Index and Record use them.
            ++m_record;
            if (b >= 0xF0) {
                if (!Special(b, i))
                    return;
                continue;
            }
            const int type = m_bytes.At(i + 1);
            const std::size_t at = i;
            i += 2;
            // The high nibble steps the cursor before the object is placed and the low nibble is
            // its column; a byte 0x35 steps by 3 and puts the object in column 5.
            StepRows(m_page, m_rows, b >> 4);
            const int column = b & 0x0F;
            const int row = m_rows >> 4;
            if (std::optional<ExitKind> kind = ObjectExitKind(type, m_links.World)) {
                AreaExit exit;
                exit.Kind = *kind;
                exit.Type = type;
                exit.Index = m_record;
                exit.Page = m_page;
                exit.Column = column;
                exit.Row = row;
                exit.Arrives = PlacementOf(*kind);
                m_links.Exits.push_back(exit);
            }
            // The pointer is taken only when both of its bytes lie inside the data; at keeps the
            // door's own offset for the slot record.
            if (type < kFirstSizedType && TakesDoorPointer(type, m_links.World) &&
                i + 2 <= m_bytes.Size) {
                Write(SlotSource::DoorPointer, at, i);
                ++m_record;  // the decoder reads the pointer bytes as an object of their own
                i += 2;
            }
            // The reset comes after the record's exit and pointer are taken, so those keep the
            // page it was on.
            if (type == kStarSkyType)
                m_page = m_rows = 0;  // the star sky leaves the cursor at the area's start
        }
    }

private:
    /** Steps over a special record; false when the game can't go on past it. */
    bool Special(std::uint8_t b, std::size_t &i)
    {
        // F0, F1 and F6 span two bytes; F5 spans three, its pointer in the two after the code; F2
        // and F3 move one or two pages on and return to row 0; F4 returns to the area's start.
        switch (b) {
        case 0xF0:
        case 0xF1:
        case 0xF6: i += 2; return true;
        case 0xF5:
            Write(SlotSource::F5Record, i, i + 1);
            i += 3;
            return true;
        case 0xF2:
        case 0xF3:
            // From page 3, F3 moves to page 5; the mask keeps the page within 0..255.
            m_page = (m_page + (b == 0xF2 ? 1 : 2)) & 0xFF;
            m_rows = 0;
            i += 1;
            return true;
        case 0xF4:
            m_page = m_rows = 0;
            i += 1;
            return true;
        default:
            // Everything read before this byte stays in the links.
            m_links.Notes << QStringLiteral("byte %1 at %2 is no record the game can handle; its "
                                            "slots and exits are read up to there")
                                 .arg(HexByte(b), HexOffset(m_offset + qint64(i)));
            return false;
        }
    }

    // The write belongs to the cursor's page at that moment; a page of 10 or more is still listed
    // in Writes but gets no slot in KeptSlots.
    void Write(SlotSource source, std::size_t recordAt, std::size_t bytesAt)
    {
        SlotWrite w;
        w.Page = m_page;
        w.Level = m_bytes.At(bytesAt);
        w.AreaPage = m_bytes.At(bytesAt + 1);
        w.Source = source;
        w.RecordOffset = m_offset + qint64(recordAt);
        w.BytesOffset = m_offset + qint64(bytesAt);
        w.Record = m_record;
        m_links.Writes.push_back(w);
        if (m_page >= kPageSlots)
            m_links.Notes << QStringLiteral("the pointer at %1 is for page %2, beyond the ten "
                                            "page slots: the game writes it into other memory")
                                 .arg(HexOffset(w.BytesOffset))
                                 .arg(m_page);
    }

    AreaLinks &m_links;
    LevelBytes m_bytes;
    qint64 m_offset;
    int m_page = 0;
    int m_rows = 0;
    int m_record = 0;
};

/** The last write of each of the ten pages, by page. */
std::vector<SlotWrite> KeptSlots(const std::vector<SlotWrite> &writes)
{
    // A later write overwrites an earlier one of the same page, so the last in data order wins;
    // the result runs by page, pages past the ten are dropped.
    std::array<std::optional<SlotWrite>, kPageSlots> kept;
    for (const SlotWrite &w : writes)
        if (w.Page < kPageSlots)
            kept[std::size_t(w.Page)] = w;
    std::vector<SlotWrite> slots;
    for (const auto &slot : kept)
        if (slot)
            slots.push_back(*slot);
    return slots;
}

void AddEnemyExits(const AreaDocument &decoded, AreaLinks &links)
{
    // Enemies are numbered from 1, as the loop reads them.
    for (int n = 1; n <= decoded.EnemyCount(); ++n) {
        const AreaEnemy &e = decoded.Enemies[std::size_t(n)];
        const std::optional<ExitKind> kind = EnemyExitKind(e.Type);
        if (!kind)
            continue;
        AreaExit exit;
        exit.Kind = *kind;
        exit.Type = e.Type;
        exit.IsEnemy = true;
        exit.Index = n;
        // A horizontal area's X = 37 gives page 2, column 5; a vertical area's Y = 37 gives page
        // 2, row 5, with X as the column.
        exit.Page = decoded.IsVertical ? e.Y / 16 : e.X / 16;
        exit.Column = decoded.IsVertical ? e.X : e.X % 16;
        exit.Row = decoded.IsVertical ? e.Y % 16 : e.Y;
        exit.Arrives = PlacementOf(*kind);
        links.Exits.push_back(exit);
    }
}

/** Takes the destination from the slot of \a page, or says why there is none. */
void FromSlot(const AreaLinks &links, AreaExit &exit, int page, bool warnWhenMissing)
{
    // SlotPage stays set even when the slot is missing or names no real level; it becomes -1 only
    // for pages past the ten.
    exit.SlotPage = page;
    if (page >= kPageSlots) {
        exit.SlotPage = -1;
        exit.Reason = QStringLiteral("page %1 lies beyond the ten page slots").arg(page);
        return;
    }
    const SlotWrite *slot = links.SlotOf(page);
    if (!slot) {
        exit.Reason = QStringLiteral("page %1 has no pointer of its own").arg(page);
        if (warnWhenMissing)
            exit.Warnings.push_back(
                {ExitWarningKind::StaleSlot,
                 QStringLiteral("page %1 has no pointer of its own: the exit goes wherever an "
                                "earlier area left the slot")
                     .arg(page)});
        return;
    }
    // A slot with Level 3 and AreaPage 0x25 gives area 32, page 5; an area number of kAreaCount or
    // more is refused.
    if (slot->ToArea() >= kAreaCount) {
        exit.Reason = QStringLiteral("the pointer of page %1 names level %2, which does not exist")
                          .arg(page)
                          .arg(slot->Level);
        return;
    }
    exit.ToArea = slot->ToArea();
    exit.ToPage = slot->ToPage();
}

/** Where a vine leaves the screen: up (+1), down (-1), or nowhere (0). */
int ClimbDirection(const LinkTables &tables, const GameMap &map, const AreaExit &exit)
{
    // Every page of a horizontal area has both edges on screen; in a vertical area only the first
    // page has the top and the last page the bottom.
    const bool top = !map.Vertical || exit.Page == 0;
    const bool bottom = !map.Vertical || exit.Page == map.Pages - 1;
    // The top is tested first, so a vine reaching both edges counts as climbing up.
    if (top && tables.IsClimbTile(map.At(exit.Page, 0, exit.Column)))
        return 1;
    if (bottom && tables.IsClimbTile(map.At(exit.Page, kLastRow, exit.Column)))
        return -1;
    return 0;
}

/** Destinations and the arrival cells that need no map of the destination. */
void ResolveExits(const LinkTables &tables, const GameMap &map, AreaLinks &links)
{
    // Areas are numbered level * 10 + area within the level, so area 42 is in level 4.
    const int level = links.Area / 10;
    const auto &firstLevel = tables.Map.WorldFirstLevel;
    const int world = links.World;
    const int worldStart = firstLevel[std::size_t(world)];
    // The lookup at world + 1 needs the table to hold an entry past the last world.
    const int nextWorldStart = firstLevel[std::size_t(world) + 1];
    for (AreaExit &exit : links.Exits) {
        switch (exit.Kind) {
        case ExitKind::JarRoom:
            // From area 42 a jar room leads to area 44.
            exit.ToArea = level * 10 + kJarRoomArea;
            exit.Arrival = kJarDropCell;
            break;
        case ExitKind::WarpJar: {
            const int toWorld = tables.WarpWorlds[std::size_t(world)];
            exit.ToArea = firstLevel[std::size_t(toWorld)] * 10;
            exit.ToPage = 0;
            exit.Reason = QStringLiteral("only in subspace; the next level starts there");
            break;
        }
        case ExitKind::Vine: {
            const int direction = ClimbDirection(tables, map, exit);
            // The missing-slot warning is asked for only when the vine reaches an edge, and is
            // cleared anyway when it doesn't.
            FromSlot(links, exit, exit.Page, direction != 0);
            if (direction == 0) {
                exit.Reason = QStringLiteral("the vine reaches neither edge of the screen, so the "
                                             "game reads no pointer for it");
                exit.Warnings.clear();
            } else if (exit.HasDestination()) {
                // The column is mirrored, and climbing up arrives in the bottom row: a vine in
                // column 3 leading up arrives at column 12, row 14.
                exit.Arrival = ExitCell{15 - exit.Column, direction > 0 ? kLastRow : 0};
            }
            break;
        }
        case ExitKind::MaskGate:
        case ExitKind::EntranceGate: {
            // The gates of a world's third level (second in the last world) lead within the
            // level; the others end it.
            const bool withinLevel = level - worldStart >= (world == kLastWorld ? 1 : 2);
            const bool warn = exit.Kind == ExitKind::MaskGate;
            if (withinLevel) {
                FromSlot(links, exit, exit.Page, warn);
                break;
            }
            exit.Arrives = Placement::LevelStart;
            // The level after this one starting a new world means this is the world's last level.
            if (level + 1 == nextWorldStart && world == kLastWorld) {
                exit.Reason = QStringLiteral("the last level ends: the game's ending follows");
            } else if (level + 1 == nextWorldStart) {
                exit.ToArea = nextWorldStart * 10;
                exit.ToPage = 0;
                exit.Reason = QStringLiteral("the level ends; the next world starts there");
            } else {
                FromSlot(links, exit, exit.Page, warn);
                if (exit.HasDestination())
                    exit.Reason = QStringLiteral("the level ends; the next level starts there");
            }
            // Only entrance gates get the note, and only when no destination was found.
            if (!warn && !exit.HasDestination())
                exit.Reason += QStringLiteral(" (an entrance gate, not opened in normal play)");
            break;
        }
        // The boss reads the slot of page 9 whatever page the boss stands on.
        case ExitKind::MaskGateBoss: FromSlot(links, exit, kBossSlotPage, true); break;
        default: FromSlot(links, exit, exit.Page, true); break;
        }
        // Jar and rocket arrivals are fixed cells; door searches and level starts keep no Arrival
        // here.
        if (exit.HasDestination() && exit.Arrives == Placement::JarDrop)
            exit.Arrival = kJarDropCell;
        if (exit.HasDestination() && exit.Arrives == Placement::Rocket)
            exit.Arrival = kRocketCell;
    }
}

}  // namespace

bool AreaExit::HasWarning(ExitWarningKind kind) const
{
    return std::any_of(Warnings.begin(), Warnings.end(),
                       [kind](const ExitWarning &w) { return w.Kind == kind; });
}

// A linear search over at most ten slots; the pointer points into Slots and is valid only while
// Slots is unchanged.
const SlotWrite *AreaLinks::SlotOf(int page) const
{
    for (const SlotWrite &slot : Slots)
        if (slot.Page == page)
            return &slot;
    return nullptr;
}

AreaLinks ReadAreaLinks(const LinkTables &tables, int area, const std::uint8_t *data,
                        std::size_t size, qint64 offset, const AreaDocument &enemies)
{
    // Null data is treated as zero bytes, which ends in the header note below.
    const LevelBytes bytes{data, data ? size : 0};
    const MapHeader header = ReadMapHeader(bytes);
    AreaLinks links;
    links.Area = area;
    links.World = GameWorldOfArea(tables.Map, area);
    links.Vertical = header.Vertical;
    links.Pages = header.Pages;
    if (bytes.Size < 4) {
        links.Notes << QStringLiteral("the level data ends inside its header");
        return links;
    }
    SlotReader(links, bytes, offset).Run();
    // The slots must be kept before ResolveExits, which reads them through SlotOf.
    links.Slots = KeptSlots(links.Writes);
    AddEnemyExits(enemies, links);
    // The area's own map tells where its vines reach; the counter left from before is unknown.
    const GameMap map = BuildGameMap(tables.Map, links.World, data, size, GameMapStart{area, 0});
    // Enemy exits are added first, so they are resolved along with the object exits.
    ResolveExits(tables, map, links);
    return links;
}

}  // namespace reshaper
