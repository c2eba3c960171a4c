#include "core/area/property_tables.h"

#include "core/common/code_lists.h"

#include <string_view>

namespace reshaper {

namespace {

/** Size value "n": the type code's low four bits plus 1. */
constexpr int kN = 1000;
/** Size value "n, but 16 when the low four bits are 0". */
constexpr int kNOr16 = 1001;

struct SizeRow {
    CodeList Codes;
    int Width;
    int Height;
};

/** Object sizes (width x height in tiles), the same for every object set; later rows win. */
// clang-format off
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

/** Object types that use the next object in the stream as their pointer. */
constexpr CodeList kPointerTakers = "9, 10, 11, 19, 20, 21, 28, 29";
// clang-format on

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

ObjectBoxSize ObjectBox(const PropertyTables &tables, const AreaDocument &doc, int index,
                        bool showPointersAsObjects)
{
    if (index < 0 || index > doc.ObjectCount() ||
        IsDoorPointer(tables, doc, index, showPointersAsObjects))
        return {};
    const int code = TypeCode(doc.Objects[std::size_t(index)]);
    return {tables.Width(code, ObjectSet(doc)), tables.Height(code, ObjectSet(doc))};
}

}  // namespace reshaper
