#include "view/render/tile_tables.h"

#include "core/common/code_lists.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace reshaper {

namespace {

/** Which part of the object set picks among a row's alternatives. */
enum class SetChoice { Any, Mod4, Div4 };

/**
 * Tiles of the object types, the same for every object set unless the row chooses by set.
 * Tiles: rows separated by "/", cells left to right separated by spaces. Rows are listed from
 * the object's own row outward (downwards; upwards for type 18); the last row listed repeats
 * for the remaining rows. A row of one cell fills every column; a row of three cells is the
 * left end, the cells between and the right end; any other row lists every cell.
 * Alternatives chosen by the object set (set mod 4 or set div 4 = 0, 1, 2, 3) are separated
 * by "|".
 */
struct ObjectTileRow {
    CodeList Codes;
    std::string_view Tiles;
    SetChoice BySet = SetChoice::Any;
};

// clang-format off
constexpr ObjectTileRow kObjectTiles[] = {
    {"0", "24"},
    {"1", "21"},
    {"2", "22"},
    {"3", "51"},
    {"4", "29"},
    {"5", "25"},
    {"6, 7, 8", "11 / 13 / 27"},
    {"9", "12 / 28"},
    {"10", "0 / 16"},
    {"11", "60 / 60"},
    {"12", "35 / 51"},
    {"13", "51"},
    {"14, 23, 26, 27, 28, 29", "238"},
    {"15", "36 / 52"},
    {"16", "1 2"},
    {"17", "10"},
    {"18", "67 / 51"},  // 67 at the object's row, 51 in the 15 rows above it
    {"19", "37 38 39 / 53 54 55"},
    {"20", "40 41 42 / 56 57 58"},  // dx = -1, 0, 1: the object's cell is the right-hand one
    {"21", "37"},
    {"22", "35 / 26"},
    {"24", "77"},
    {"25", "61"},
    {"30", "47 19 19 / 19"},
    {"31", "64 65 66 65 66 65 66 65 66 65 66 68"},
    {"32..40, 42", "18"},
    {"41", "3"},
    {"43, 45", "14"},
    {"44", "44"},
    {"46", "79"},
    {"47", "15"},
    {"0x30..0x3F", "45 | 62 | 17 | 17", SetChoice::Mod4},
    {"0x40..0x4F", "17 | 59 | 17 | 17", SetChoice::Mod4},
    {"0x50..0x5F", "18"},
    {"0x60..0x6F", "30"},
    {"0x70..0x7F", "31"},
    {"0x80..0x8F", "19 | 60 | 22 | 45", SetChoice::Mod4},
    {"0x90..0x9F", "47 / 19"},
    {"0xA0..0xAF", "25 | 63 | 69 | 25", SetChoice::Div4},
    {"0xB0..0xBF", "60 / 60 / 46"},
    {"0xC0..0xCF", "32 33 34 / 48 49 50"},
    {"0xD0..0xDF", "4 5 6"},
    {"0xE0..0xEF", "7 8 9"},
    {"0xF0..0xFF", "20 / 23"},
};
// clang-format on

/** Tiles of the enemy types: rows top to bottom separated by "/", cells by ",". */
struct EnemyTileRow {
    int Type;
    std::string_view Tiles;
};

// clang-format off
constexpr EnemyTileRow kEnemyTiles[] = {
    {0, "3"}, {1, "0"}, {2, "1"}, {3, "2"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"},
    {8, "16/32"}, {9, "8"}, {10, "33,34/49,50"}, {11, "26,27"}, {12, "17,18"}, {13, "9"},
    {14, "10"}, {15, "11"}, {16, "12"}, {17, "47"}, {18, "19,20/35,36"}, {19, "13"}, {20, "14"},
    {21, "0"}, {22, "8"}, {23, "15"}, {24, "21/37"}, {25, "21/37"}, {26, "22/38/38/38"},
    {27, "48"}, {28, "23/39"}, {29, "24,25/40,41"}, {30, "51"}, {31, "113,114/129,130/145,146"},
    {32, "53"}, {33, "73,74/89,90"}, {34, "31"}, {35, "52"}, {36, "54"}, {37, "55"},
    {38, "0/99/115"}, {39, "63"}, {40, "100"}, {41, "98"}, {42, "28,29,30/44,45,46/60,61,62"},
    {43, "59"}, {44, "75,76,77/91,92,93/107,108,109"}, {45, "64/80/96"}, {46, "56"}, {47, "56"},
    {48, "56"}, {49, "56"}, {50, "65"}, {51, "66"}, {52, "254"}, {53, "67"}, {54, "68"},
    {55, "78"}, {56, "254"}, {57, "70"}, {58, "69"}, {59, "71,72"}, {60, "81/97"}, {61, "82"},
    {62, "83"}, {63, "84"}, {64, "85"}, {65, "86,87"}, {66, "112/128/144"}, {67, "64/80/96"},
    {68, "88"}, {69, "57"}, {70, "58"}, {71, "26,27/42,43"}, {72, "11"},
};
// clang-format on

/** Level bosses: enemy types that look like the type 64 below them. */

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    while (true) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

/** "11 / 13 / 27" or "33,34/49,50" as rows of tile numbers. */
std::vector<std::vector<int>> ParseGrid(std::string_view tiles, char cellSeparator)
{
    std::vector<std::vector<int>> rows;
    for (std::string_view rowText : Split(tiles, '/')) {
        std::vector<int> row;
        for (std::string_view cell : Split(rowText, cellSeparator)) {
            cell = code_lists_detail::Trimmed(cell);
            if (!cell.empty())
                row.push_back(code_lists_detail::ParseNumber(cell));
        }
        rows.push_back(row);
    }
    return rows;
}

/** Tile of column \a j (0-based, left to right) of a box \a width cells wide. */
int CellOfRow(const std::vector<int> &row, int j, int width)
{
    const int listed = int(row.size());
    if (listed == width)
        return row[j];
    if (listed == 1)
        return row[0];
    Q_ASSERT(listed == 3);
    return j == 0 ? row[0] : (j == width - 1 ? row[2] : row[1]);
}

/**
 * Calls visit(dx, dy, column, columns, row) for every cell of an object box: column counts
 * from the left (0-based), row from the object's own row outward (0-based).
 */
template <typename Visit>
void ForEachObjectCell(int width, int height, Visit &&visit)
{
    const int columns = width < 1 ? 2 - width : width;  // width -1 walks dx = -1, 0, 1
    const int firstDx = width < 1 ? width : 1;
    const int rows = height < 1 ? 2 - height : height;  // height -14 walks dy = 1 .. -14
    for (int k = 0; k < rows; ++k) {
        const int dy = height < 1 ? 1 - k : 1 + k;
        for (int j = 0; j < columns; ++j)
            visit(firstDx + j, dy, j, columns, k);
    }
}

int SetGroup(SetChoice choice, int objectSet)
{
    switch (choice) {
    case SetChoice::Mod4: return objectSet % 4;
    case SetChoice::Div4: return objectSet / 4;
    case SetChoice::Any: break;
    }
    return 0;
}

void FillObjectTiles(TileTables &t, const PropertyTables &properties)
{
    // Every box first as a block of its own, filled with the filler tile, then painted by the
    // rows that name its type code.
    std::vector<std::vector<std::int16_t>> blocks(16 * 256);
    const auto blockOf = [&](int set, int code) -> std::vector<std::int16_t> & {
        return blocks[std::size_t(set) * 256 + std::size_t(code)];
    };
    for (int set = 0; set < 16; ++set) {
        for (int code = 0; code < 256; ++code) {
            const int width = properties.Width(code, set);
            const int height = properties.Height(code, set);
            TileTables::ObjectBox &box = t.ObjectBoxes[std::size_t(set) * 256 + std::size_t(code)];
            box.FirstDx = std::int8_t(width < 1 ? width : 1);
            box.FirstDy = std::int8_t(height < 1 ? height : 1);
            box.Columns = std::uint8_t(width < 1 ? 2 - width : width);
            box.Rows = std::uint8_t(height < 1 ? 2 - height : height);
            blockOf(set, code).assign(std::size_t(box.Columns) * box.Rows, kObjectFillerTile);
        }
    }
    for (const ObjectTileRow &rule : kObjectTiles) {
        std::vector<std::vector<std::vector<int>>> grids;
        for (std::string_view alternative : Split(rule.Tiles, '|'))
            grids.push_back(ParseGrid(alternative, ' '));
        for (int set = 0; set < 16; ++set) {
            const auto &grid = grids[std::size_t(SetGroup(rule.BySet, set))];
            const int lastRow = int(grid.size()) - 1;
            ForEachCode(rule.Codes, [&](int code) {
                const TileTables::ObjectBox &box =
                    t.ObjectBoxes[std::size_t(set) * 256 + std::size_t(code)];
                std::vector<std::int16_t> &block = blockOf(set, code);
                ForEachObjectCell(properties.Width(code, set), properties.Height(code, set),
                                  [&](int dx, int dy, int column, int columns, int row) {
                                      const int tile =
                                          CellOfRow(grid[std::size_t(std::min(row, lastRow))],
                                                    column, columns);
                                      block[std::size_t(dy - box.FirstDy) * box.Columns +
                                            std::size_t(dx - box.FirstDx)] = std::int16_t(tile);
                                  });
            });
        }
    }
    // The blocks go into one array; a set whose box holds the same tiles as an earlier set's
    // shares that set's cells.
    for (int code = 0; code < 256; ++code) {
        for (int set = 0; set < 16; ++set) {
            TileTables::ObjectBox &box = t.ObjectBoxes[std::size_t(set) * 256 + std::size_t(code)];
            const std::vector<std::int16_t> &block = blockOf(set, code);
            int same = -1;
            for (int earlier = 0; earlier < set && same < 0; ++earlier)
                if (blockOf(earlier, code) == block)
                    same = earlier;
            if (same >= 0) {
                box.Offset = t.ObjectBoxes[std::size_t(same) * 256 + std::size_t(code)].Offset;
                continue;
            }
            box.Offset = std::uint32_t(t.ObjectCells.size());
            t.ObjectCells.insert(t.ObjectCells.end(), block.begin(), block.end());
        }
    }
}

void FillEnemyTiles(TileTables &t, const PropertyTables &properties)
{
    t.EnemyTileTable.assign(std::size_t(256) * 17 * 17, 0);
    for (int type = 0; type < 256; ++type)
        for (int r = 1; r <= properties.EnemyHeight[type]; ++r)
            for (int c = 1; c <= properties.EnemyWidth[type]; ++c)
                t.EnemyTileTable[TileTables::EnemyIndex(type, c, r)] = kEnemyFillerTile;

    for (const EnemyTileRow &row : kEnemyTiles) {
        const auto grid = ParseGrid(row.Tiles, ',');
        for (std::size_t r = 0; r < grid.size(); ++r)
            for (std::size_t c = 0; c < grid[r].size(); ++c)
                t.EnemyTileTable[TileTables::EnemyIndex(row.Type, int(c) + 1, int(r) + 1)] =
                    std::int16_t(grid[r][c]);
    }

    for (int type = kFirstBossEnemy; type <= kLastBossEnemy; ++type)
        for (int c = 1; c <= 16; ++c)
            for (int r = 1; r <= 16; ++r)
                t.EnemyTileTable[TileTables::EnemyIndex(type, c, r)] =
                    t.EnemyTile(type - kBossEnemyOffset, c, r);
}

}  // namespace

TileTables BuildTileTables(const PropertyTables &properties)
{
    TileTables t;
    FillObjectTiles(t, properties);
    FillEnemyTiles(t, properties);
    return t;
}

}  // namespace reshaper
