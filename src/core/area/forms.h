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

}  // namespace reshaper
