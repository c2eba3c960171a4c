/*
 * Looks up an object's name, keeping the set's low four bits and capping codes at 256.
 */
#include "editing/name_tables.h"

namespace reshaper {

const QString &NameTables::ObjectName(int objectSet, int typeCode) const
{
    return ObjectNameTable[objectSet & 15][typeCode > 256 ? 256 : typeCode];
}

NameTables BuildNameTables() { return {}; }

}  // namespace reshaper
