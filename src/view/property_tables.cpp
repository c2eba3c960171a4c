#include "view/property_tables.h"

namespace reshaper {

PropertyTables BuildPropertyTables() { return {}; }

bool IsDoorPointer(const PropertyTables &tables, const AreaDocument &doc, int index,
                   bool showPointersAsObjects)
{
    return false;
}

}  // namespace reshaper
