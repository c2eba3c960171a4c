#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"

#include <cstdint>
#include <vector>

namespace reshaper {

class RomFile;

/** End bound of the enemy data of \a area (the next area's data, or the next greater offset). */
qint64 EnemyDataEndOf(const AreaAddressTable &table, int area, RomVariant variant);

/**
 * Decodes \a area of \a rom with the offsets of \a table into a document in EditingForm. Never
 * reads outside the file and never holds more than 1000 objects or enemies: a stream that runs
 * past the end of the file or the capacity stops there.
 */
AreaDocument DecodeArea(const RomFile &rom, const AreaAddressTable &table, int area,
                        RomVariant variant);

/**
 * Brings the objects of a private copy into StreamForm and sorts objects and enemies into the
 * order the streams need: objects by row within their layer, enemies by page coordinate, equal
 * keys keeping their order. With \a moveSpecialsToPageEnd, special objects other than kind 5
 * first move to the last row of their page.
 */
void SortIntoStreamOrder(AreaDocument &doc, bool moveSpecialsToPageEnd);

/**
 * The level-data records with their end marker, and the enemy pages with their entries (without
 * the final byte), of a document in stream order. Fails for positions the streams cannot hold.
 */
Outcome EncodeStreams(const AreaDocument &doc, std::vector<std::uint8_t> &level,
                      std::vector<std::uint8_t> &enemies, int &lastOccupiedPage);

/**
 * Writes \a doc into \a rom (collected, not committed): objects in stream order, end marker and
 * free bytes, header, enemy pages. Works on a sorted private copy; \a doc is not changed.
 * Refuses, writing nothing, when the data would not fit its room or would read back as
 * something else; the message names the object or enemy and what to do.
 */
Outcome EncodeArea(const AreaDocument &doc, RomVariant variant, RomFile &rom);

/**
 * Sorts the area into stream order as a save would (without moving special objects), takes the
 * scrolling direction from header bit 0 and re-normalises the enemies. Returns true when the
 * direction changed.
 */
bool RefreshDocument(AreaDocument &doc);

/** Puts enemies of row 15 on the next page (horizontal areas) as the encoder would read them back. */
void NormaliseEnemyCoordinates(AreaDocument &doc);

}  // namespace reshaper
