#pragma once

#include "core/area/document.h"
#include "core/links/link_tables.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace reshaper {

/**
 * The game keeps one 2-byte pointer per page while it builds an area, in ten slots. A write to a
 * page beyond them lands in other memory of the game.
 */
inline constexpr int kPageSlots = 10;

/** What wrote a page slot: the two bytes after a door (worlds 1-5) or an F5 record. */
enum class SlotSource { DoorPointer, F5Record };

/** One write of a page slot: the bytes every exit on that page reads. */
struct SlotWrite {
    int Page = 0;
    std::uint8_t Level = 0;     ///< byte 1: the destination's level
    std::uint8_t AreaPage = 0;  ///< byte 2: the destination's area * 16 + its page
    SlotSource Source = SlotSource::F5Record;
    qint64 RecordOffset = 0;  ///< file offset of the door or F5 record
    qint64 BytesOffset = 0;   ///< file offset of the two bytes
    int Record = 0;           ///< the writer's object number as decoded (1 = first)

    int ToArea() const { return Level * 10 + (AreaPage >> 4); }
    int ToPage() const { return AreaPage & 15; }
    bool operator==(const SlotWrite &) const = default;
};

/** What kind of thing takes the player elsewhere. */
enum class ExitKind {
    Door,           ///< 0A
    LockedDoor,     ///< 09
    DarkDoor,       ///< 0B
    Doorway,        ///< 1C, 1D
    LightEntrance,  ///< 13, 14
    Staircase,      ///< 13 in world 6
    LightColumn,    ///< 15 outside world 5
    RockEntrance,   ///< 1E
    Jar,            ///< 06: down into the area its page points at
    JarRoom,        ///< 07: always the level's area 4, as a jar room
    WarpJar,        ///< 08: in subspace only, to the first level of another world
    Vine,           ///< 0C, 0D, 12: climbed off the screen
    Rocket,         ///< enemy 38
    MaskGate,       ///< enemy 43
    EntranceGate,   ///< enemy 42: the gate at a level's start, not opened in normal play
    MaskGateBoss,   ///< enemy 2D: swallows the player; reads the slot of page 9
};

/** How the game puts the player into the destination. */
enum class Placement {
    DoorSearch,  ///< column 15 - c of the page, standing in the first door tile from row 14 up
    JarDrop,     ///< the middle of the page's top, falling
    Climb,       ///< column 15 - c, at the other edge of the screen
    Rocket,      ///< the middle of the page, a few rows down
    JarRoom,     ///< the jar room's middle; leaving it returns to the jar
    LevelStart,  ///< a level begins: the game's start rules place the player
};

enum class ExitWarningKind {
    StaleSlot,          ///< the exit's page has no pointer of its own
    NoPartnerDoor,      ///< no door tile in the mirrored column of the destination page
    PageBeyondLength,   ///< the destination page lies past the destination's last page
    UnusedDestination,  ///< the destination is reached by nothing from the level starts
    SharedDestination,  ///< the destination's data is also another used area's
};

struct ExitWarning {
    ExitWarningKind Kind = ExitWarningKind::StaleSlot;
    QString Text;
    bool operator==(const ExitWarning &) const = default;
};

/** A cell of an area: its page, and the column and row in that page. */
struct ExitCell {
    int Column = 0;
    int Row = 0;
    bool operator==(const ExitCell &) const = default;
};

/** One exit of an area and where it leads. */
struct AreaExit {
    ExitKind Kind = ExitKind::Door;
    int Type = 0;          ///< object type, or the enemy type for rockets, gates and the boss
    bool IsEnemy = false;  ///< an enemy of the area rather than an object of its level data
    /** The object's number as the decoder numbers them (1 = first), or the enemy's number. */
    int Index = 0;
    int Page = 0;
    int Column = 0;
    int Row = 0;
    /** The page slot the exit reads, or -1 when it reads none (07 and 08 jars, some gates). */
    int SlotPage = -1;
    /** The destination area, or -1 when none is known (Reason says why). */
    int ToArea = -1;
    int ToPage = -1;
    Placement Arrives = Placement::DoorSearch;
    /** Where the player appears, when the rules give a cell (see Reason when they don't). */
    std::optional<ExitCell> Arrival;
    /** Why the exit has no destination or no arrival cell; empty when it has both. */
    QString Reason;
    std::vector<ExitWarning> Warnings;

    bool HasDestination() const { return ToArea >= 0; }
    bool HasWarning(ExitWarningKind kind) const;
    bool operator==(const AreaExit &) const = default;
};

/** An area's page slots and exits, as the game reads them from its data. */
struct AreaLinks {
    int Area = 0;
    int World = 0;  ///< 0..6 by the image's world starts
    bool Vertical = false;
    int Pages = 1;  ///< the area's length + 1
    /** Every write of a page slot, in data order. */
    std::vector<SlotWrite> Writes;
    /** The last write of each page (the one the game keeps), by page. */
    std::vector<SlotWrite> Slots;
    /** The exits: objects in data order, then enemies in data order. */
    std::vector<AreaExit> Exits;
    /** Data the game reads otherwise than shown: a slot past the ten, a byte it cannot handle. */
    QStringList Notes;

    /** The slot the game keeps for \a page, or nullptr when no record writes it. */
    const SlotWrite *SlotOf(int page) const;
    bool operator==(const AreaLinks &) const = default;
};

/**
 * Reads an area's page slots and exits: \a data holds its level data as the image holds it
 * (header, records, end marker; \a size bounds the reading) from file offset \a offset, and
 * \a enemies is the area as decoded (only its enemies and orientation are read). Destinations
 * come from the slots and the jar and gate rules; arrival cells that need the destination's map
 * and the warnings that need the whole image are left to FindImageLinks.
 */
AreaLinks ReadAreaLinks(const LinkTables &tables, int area, const std::uint8_t *data,
                        std::size_t size, qint64 offset, const AreaDocument &enemies);

}  // namespace reshaper
