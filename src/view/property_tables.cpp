#include "view/property_tables.h"

#include "view/code_lists.h"

#include <string_view>

namespace reshaper {

namespace {

/** Size value "n": the type code's low four bits plus 1. */
constexpr int kN = 1000;
/** Size value "n, but 16 when the low four bits are 0". */
constexpr int kNOr16 = 1001;

struct SizeRow {
    std::string_view Codes;
    int Width;
    int Height;
};

/** Object sizes (width x height in tiles), the same for every object set; later rows win. */
constexpr SizeRow kObjectSizes[] = {
    {"0..256", 1, 1},  // every type code not listed below, special objects (256) included
    {"6, 7, 8", 1, 3},
    {"9, 10, 11", 1, 2},
    {"12, 13, 15", 1, 16},
    {"16", 2, 1},
    {"18", 1, -14},
    {"19", 3, 2},
    {"20", -1, 2},
    {"21, 22", 1, 16},
    {"24, 25", 6, 16},
    {"30", 3, 9},
    {"31", 12, 16},
    {"0x30..0x7F", kN, 1},
    {"0x80..0xAF", 1, kN},
    {"0xB0..0xCF, 0xF0..0xFF", kNOr16, 16},
    {"0xD0..0xEF", kNOr16, 1},
};

/** Enemy sizes; every enemy type not listed is 1 x 1. */
constexpr SizeRow kEnemySizes[] = {
    {"8, 24, 25, 28, 60", 1, 2},
    {"10, 18, 29, 33, 71", 2, 2},
    {"11, 12, 59, 65", 2, 1},
    {"26", 1, 4},
    {"31", 2, 3},
    {"38, 45, 66, 67", 1, 3},
    {"42, 44", 3, 3},
};

/** Level bosses: enemy types that take the size of the type 64 below them. */
constexpr int kFirstBossEnemy = 92;
constexpr int kLastBossEnemy = 127;
constexpr int kBossEnemyOffset = 64;

struct ParamCountRow {
    std::string_view Kinds;
    int Count;
};

/** Parameter bytes of special objects by kind; later rows win. */
constexpr ParamCountRow kSpecialParamCounts[] = {
    {"0..15", 1},
    {"2, 3, 4, 15", 0},
    {"5", 2},
};

/** Object types that use the next object in the stream as their pointer. */
constexpr std::string_view kPointerTakers = "9, 10, 11, 19, 20, 21, 28, 29";

int SizeValue(int value, int typeCode)
{
    const int n = (typeCode & 15) + 1;
    if (value == kN)
        return n;
    if (value == kNOr16)
        return (typeCode & 15) == 0 ? 16 : n;
    return value;
}

}  // namespace

PropertyTables BuildPropertyTables()
{
    PropertyTables t;
    t.EnemyWidth.fill(1);
    t.EnemyHeight.fill(1);

    for (int set = 0; set < 16; ++set) {
        for (const SizeRow &row : kObjectSizes) {
            ForEachCode(row.Codes, [&](int code) {
                t.ObjectWidth[code][set] = std::int16_t(SizeValue(row.Width, code));
                t.ObjectHeight[code][set] = std::int16_t(SizeValue(row.Height, code));
            });
        }
    }

    for (const SizeRow &row : kEnemySizes) {
        ForEachCode(row.Codes, [&](int type) {
            t.EnemyWidth[type] = std::int16_t(row.Width);
            t.EnemyHeight[type] = std::int16_t(row.Height);
        });
    }
    for (int type = kFirstBossEnemy; type <= kLastBossEnemy; ++type) {
        t.EnemyWidth[type] = t.EnemyWidth[type - kBossEnemyOffset];
        t.EnemyHeight[type] = t.EnemyHeight[type - kBossEnemyOffset];
    }

    for (const ParamCountRow &row : kSpecialParamCounts)
        ForEachCode(row.Kinds,
                    [&](int kind) { t.SpecialParamCount[kind] = std::int16_t(row.Count); });

    t.TakesPointer.fill(false);
    ForEachCode(kPointerTakers, [&](int code) { t.TakesPointer[code] = true; });
    return t;
}

bool IsDoorPointer(const PropertyTables &tables, const AreaDocument &doc, int index,
                   bool showPointersAsObjects)
{
    if (showPointersAsObjects || index < 2 || index > doc.ObjectCount())
        return false;
    const auto takesPointer = [&](int i) {
        return tables.TakesPointer[TypeCode(doc.Objects[i]) % 256];
    };
    return takesPointer(index - 1) && !(index > 2 && takesPointer(index - 2));
}

}  // namespace reshaper
