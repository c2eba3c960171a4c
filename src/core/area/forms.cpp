/*
 * Moves object positions between the stream layout and the editing layout, and checks or clamps
 * objects and enemies against the positions the streams can hold. For horizontal areas
 * ToStreamForm undoes ToEditingForm, and both change entries 1..ObjectCount only. The checks and
 * clamps act on EditingForm values.
 */
#include "core/area/forms.h"

#include <algorithm>

namespace reshaper {

void ToEditingForm(AreaDocument &doc)
{
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        AreaObject &o = doc.Objects[i];
        if (doc.IsVertical) {
            o.X = o.X & 15;
        } else {
            // The page, Y / 15, moves into X: stream X 3, Y 32 becomes X 35, Y 2.
            o.X = (o.Y / 15) * 16 + o.X;
            o.Y = o.Y % 15;
        }
    }
}

void ToStreamForm(AreaDocument &doc)
{
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        AreaObject &o = doc.Objects[i];
        // The reverse step: X 35, Y 2 gives Y 32, and then X is cut back to column 3.
        if (!doc.IsVertical)
            o.Y = (o.X / 16) * 15 + o.Y;
        o.X = o.X & 15;
    }
}

bool FitsTheStreams(const AreaObject &o, bool vertical)
{
    // In vertical areas special objects are exempt from the column limit; they are bounded only
    // below.
    if (vertical)
        return o.X >= 0 && (o.IsSpecial || o.X <= kLastColumnOfPage) && o.Y >= 0;
    return o.X >= 0 && o.Y >= 0 && o.Y <= kLastObjectRowOfPage;
}

bool FitsTheStreams(const AreaEnemy &e, bool vertical)
{
    if (vertical)
        return e.X >= 0 && e.X <= kLastColumnOfPage && e.Y >= 0;
    return e.X >= 0 && e.Y >= 0 && e.Y <= kLastEnemyRowOfPage;
}

void ClampToGrid(AreaObject &o, bool vertical)
{
    if (o.IsSpecial) {
        // The column of a special object is its kind: it moves along the area by whole pages.
        const int kind = o.SpecialKind();
        if (!vertical)
            o.X = std::clamp(o.X - kind, 0, kLastPositionAlongArea - kLastColumnOfPage) / 16 * 16 +
                  kind;
    } else {
        o.X = std::clamp(o.X, 0, vertical ? kLastColumnOfPage : kLastPositionAlongArea);
    }
    o.Y = std::clamp(o.Y, 0, vertical ? kLastPositionAlongArea : kLastObjectRowOfPage);
}

void ClampToGrid(AreaEnemy &e, bool vertical)
{
    // Along the area, enemies are only kept from going below zero.
    e.X = vertical ? std::clamp(e.X, 0, kLastColumnOfPage) : std::max(0, e.X);
    e.Y = vertical ? std::max(0, e.Y) : std::clamp(e.Y, 0, kLastEnemyRowOfPage);
}

}  // namespace reshaper
