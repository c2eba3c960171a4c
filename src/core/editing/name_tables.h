#pragma once

#include <QString>

#include <array>

namespace reshaper {

/** Descriptions of objects, special objects and enemies; built once, read-only afterwards. */
struct NameTables {
    /** [ObjectSet 0..15][type code 0..256] */
    std::array<std::array<QString, 257>, 16> ObjectNameTable;
    /** [special kind 0..15] */
    std::array<QString, 16> SpecialObjectNameTable;
    /** [enemy type 0..255] */
    std::array<QString, 256> EnemyNameTable;

    /** Description of a type code under an object set; codes above 256 read as 256. */
    const QString &ObjectName(int objectSet, int typeCode) const;
};

NameTables BuildNameTables();

}  // namespace reshaper
