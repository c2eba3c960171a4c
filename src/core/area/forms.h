#pragma once

#include "core/area/document.h"

namespace reshaper {

/*
 * Objects are decoded and encoded in StreamForm (X = column in the page, Y = running row
 * counter, 15 rows a page) and drawn and edited in EditingForm:
 *   horizontal area: X = page * 16 + column, Y = row 0..14;
 *   vertical area:   X = column 0..15,       Y = page * 15 + row.
 * Both conversions cover objects 1..ObjectCount, special objects included; entry 0 stays zero.
 */

/** StreamForm to EditingForm. Objects already in EditingForm stay as they are. */
void ToEditingForm(AreaDocument &doc);

/** EditingForm to StreamForm, as the encoder needs them. */
void ToStreamForm(AreaDocument &doc);

/*
 * The positions the streams can hold, in EditingForm. Objects: rows 0..14 of a page (horizontal
 * areas) or columns 0..15 (vertical areas); enemies: rows 0..15 (columns 0..15 in vertical
 * areas). Along the area the streams hold any page; the mouse and the keys stop objects at
 * column (row) 255, and the enemy page rule decides for enemies.
 */
inline constexpr int kLastObjectRowOfPage = 14;
inline constexpr int kLastEnemyRowOfPage = 15;
inline constexpr int kLastColumnOfPage = 15;
inline constexpr int kLastPositionAlongArea = 255;

/** True when the object reads back where it is shown once written. */
bool FitsTheStreams(const AreaObject &object, bool vertical);
/** True when the enemy reads back where it is shown once written. */
bool FitsTheStreams(const AreaEnemy &enemy, bool vertical);
/**
 * Brings a position into the grid the streams can hold and the mouse may reach (special objects
 * keep their kind).
 */
void ClampToGrid(AreaObject &object, bool vertical);
void ClampToGrid(AreaEnemy &enemy, bool vertical);

}  // namespace reshaper
