#pragma once

#include "core/editor_state.h"
#include "core/outcome.h"

#include <cstdint>
#include <vector>

namespace reshaper {

class RomFile;

/** End bound of the enemy data of \a area (the next area's data, or the next greater offset). */
qint64 EnemyDataEndOf(const AreaAddressTable &table, int area, RomVariant variant);

/**
 * Decodes \a area of \a rom with the offsets of \a table into a document whose objects are in
 * StreamForm. Never reads outside the file and never holds more than 1000 objects or enemies:
 * a stream that runs past the end of the file or the capacity stops there.
 */
AreaDocument DecodeArea(const RomFile &rom, const AreaAddressTable &table, int area,
                        RomVariant variant);

/**
 * Reads the current area (`AreaIndex`) from the ROM at `RomPath`: fills the area tables, decodes
 * the area into the document and resets the view position and selection. The view and panel
 * steps that end a load in the editor are run by the caller.
 */
Outcome LoadArea(EditorState &state);

/** Same, from an image already opened. */
Outcome LoadArea(EditorState &state, const RomFile &rom);

/**
 * Brings the objects into StreamForm and sorts objects and enemies into the order the streams
 * need: objects by row within their layer, enemies by page coordinate, equal keys keeping their
 * order. With \a moveSpecialsToPageEnd, special objects other than kind 5 first move to the last
 * row of their page.
 */
void SortIntoStreamOrder(AreaDocument &doc, bool moveSpecialsToPageEnd);

/**
 * The level-data records with their end marker, and the enemy pages with their entries (without
 * the final byte), of a document in stream order. Fails for positions the streams cannot hold.
 */
Outcome EncodeStreams(const AreaDocument &doc, std::vector<std::uint8_t> &level,
                      std::vector<std::uint8_t> &enemies, int &lastOccupiedPage);

/**
 * Writes the document into \a rom (collected, not committed): objects in stream order, end
 * marker and free bytes, header, enemy pages. Sorts and converts the document on the way (it is
 * left in StreamForm, sorted). Refuses, writing nothing, when the data would not fit its room or
 * would read back as something else; the message names the object or enemy and what to do.
 */
Outcome EncodeArea(AreaDocument &doc, RomVariant variant, RomFile &rom, bool refreshOnly);

/**
 * Saves the current area in place and reloads it, keeping the view position and the selection;
 * with `RefreshOnly` set it only sorts and re-normalises the document. The objects are in
 * EditingForm afterwards.
 */
Outcome SaveArea(EditorState &state);

/** Sorts and re-normalises the document without writing (`SaveArea` under `RefreshOnly`). */
void RefreshArea(EditorState &state);

/** Puts enemies of row 15 on the next page (horizontal areas) as the encoder would read them back. */
void NormaliseEnemyCoordinates(AreaDocument &doc);

}  // namespace reshaper
