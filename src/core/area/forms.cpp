#include "core/area/forms.h"

namespace reshaper {

void ToEditingForm(AreaDocument &doc)
{
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        AreaObject &o = doc.Objects[i];
        if (doc.IsVertical) {
            o.X = o.X & 15;
        } else {
            o.X = (o.Y / 15) * 16 + o.X;
            o.Y = o.Y % 15;
        }
    }
}

void ToStreamForm(AreaDocument &doc)
{
    for (int i = 1; i <= doc.ObjectCount(); ++i) {
        AreaObject &o = doc.Objects[i];
        if (!doc.IsVertical)
            o.Y = (o.X / 16) * 15 + o.Y;
        o.X = o.X & 15;
    }
}

}  // namespace reshaper
