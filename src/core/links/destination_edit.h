#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"
#include "core/links/link_tables.h"

#include <array>
#include <cstdint>

namespace reshaper {

/** Where an exit is to lead: an area (0..199) and the page the player enters. */
struct Destination {
    int Area = 0;
    int Page = 0;
    bool operator==(const Destination &) const = default;
};

/** The two bytes of a page pointer: the level, and the area in the level * 16 + the page. */
std::array<std::uint8_t, 2> PointerBytes(const Destination &to);

/** Bytes an F5 record takes in the level data. */
inline constexpr int kPointerRecordBytes = 3;

/** How SetExitDestination wrote the pointer. */
enum class PointerWrite { DoorBytes, ChangedRecord, AddedRecord };

/**
 * Points exit \a exitIndex of area \a area (its place among the exits ReadAreaLinks lists for
 * \a doc) at \a to. The bytes written are those of the slot the exit's page reads: the two
 * pointer bytes after the door that writes it last, or that page's last F5 record; when no record
 * writes the slot an F5 record for the page is added after the exit (3 bytes of the level data's
 * room). A door's pointer whose first byte would pass 15 (or drop below 16) gets an F5 record
 * after it instead: the editor reads that byte's high nibble as a row step, the game does not. The document is first put in the order a save writes it, so that the records changed
 * are the ones a save writes. Refused, changing nothing, for an exit that reads no slot, a
 * destination the pointer bytes can't hold, too little room, or bytes that would not read back
 * as the destination.
 */
Outcome SetExitDestination(AreaDocument &doc, const LinkTables &tables, int area, int exitIndex,
                           const Destination &to, PointerWrite *how = nullptr);

}  // namespace reshaper
