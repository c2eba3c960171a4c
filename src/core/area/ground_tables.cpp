/*
 * Builds the ground pattern and tile tables from constant data. Each pattern is a string of cell
 * marks: one per row of a column in horizontal areas, or one per column of a row in vertical
 * areas. FillPatterns turns each mark into a cell kind 0..3. The tile tables are written with
 * ground type by world slot, and FillTiles transposes them into the world, type, kind order of
 * GroundTileArray. Only kinds 1..3 are ever filled, so kind 0 stays zero in both tile arrays.
 */
#include "core/area/ground_tables.h"

#include <string_view>

namespace reshaper {

namespace {

/** Columns of a horizontal area by setting, rows top to bottom: "-" none, "x" 1, "X" 2, "." 3. */
// clang-format off
constexpr std::string_view kHorizontalPatterns[kGroundSettings] = {
    "-------------xX",  //  0
    "-----------xXXX",  //  1
    "-------xXXXXXXX",  //  2
    "-------xX...XXX",  //  3
    "-------xX....XX",  //  4
    "-------.....XXX",  //  5
    "-------xXX.....",  //  6
    "-------........",  //  7
    "---------------",  //  8
    "XXXXXXXXXXXXX..",  //  9
    ".xX.xX.xX.xX.xX",  // 10
    "------.xX.xX.xX",  // 11
    "----------xX.xX",  // 12
    "-------------xX",  // 13
    ".x----.xX.xX.xX",  // 14
    ".xX-------xX.xX",  // 15
    ".xX----------xX",  // 16
    ".xX.xX----xX.xX",  // 17
    ".xX.xX.xX.---xX",  // 18
    ".xX.xX.xX----xX",  // 19
    ".xX.xX.------xX",  // 20
    ".x----.xX----xX",  // 21
    "------------.xX",  // 22
    ".xX------------",  // 23
    ".xX.xX.xX.xX.xX",  // 24
    ".xX.xX-----X.xX",  // 25
    ".x---------X.xX",  // 26
    ".xX.xX-------xX",  // 27
    ".x-----------xX",  // 28
    "-------------xX",  // 29
    "-------------xX",  // 30
    "---------------",  // 31
};

/** Rows of a vertical area by setting, columns left to right: "-" none, "B" 1, "X" 2, "." 3. */
constexpr std::string_view kVerticalPatterns[kGroundSettings] = {
    "XXXXXXXXXXXXXXXX",  //  0
    "X--------------X",  //  1
    "XXXX--------XXXX",  //  2
    "..XX--------XX..",  //  3
    "...X--------X...",  //  4
    "..XXX------XXX..",  //  5
    ".XX----------XX.",  //  6
    ".X------------X.",  //  7
    "..XXXBBBBBBXXX..",  //  8
    "XBBB--------BBBX",  //  9
    "XXBBBBBBBBBBBBXX",  // 10
    "XXBBBBXXXXBBBBXX",  // 11
    "BBBBBBBBBBBBBBBB",  // 12
    "XBBBBBBBBBBBBBBX",  // 13
    "XBBBBBXXXXBBBBBX",  // 14
    "XXXBBBBBBBBBBXXX",  // 15
    "X--BBBBBBBBBB--X",  // 16
    "XXXXXXBBBBBBBBXX",  // 17
    "XXBBBBBBBBXXXXXX",  // 18
    "----------------",  // 19
    "X--------------X",  // 20
    "XX------------XX",  // 21
    "XXXX--------XXXX",  // 22
    "XXXXXX----XXXXXX",  // 23
    "X---------XXXXXX",  // 24
    "X-----XXXXXXXXXX",  // 25
    "XXXXXXXXXX-----X",  // 26
    "XXXXXX---------X",  // 27
    "XX----XXXX----XX",  // 28
    "XX--------------",  // 29
    "--------------XX",  // 30
    "----------------",  // 31
};

/** Ground tiles of one cell kind: [ground type 0..7][world slot 0..6]. */
using GroundTileColumnTable = std::int16_t[kGroundTypes][kGroundWorlds];

// Rows are ground types 0..7 and columns are world slots 0..6, the reverse of the index order
// GroundTileArray uses. FillTiles stores this table as kind 1 of HorizontalGroundTiles.
constexpr GroundTileColumnTable kHorizontalKind1 = {  // "x"
    {43, 59, 43, 43, 43, 59, 77},
    {59, 78, 59, 45, 59, 78, 77},
    {19, 79, 19, 19, 19, 79, 60},
    {77, 19, 77, 77, 77, 19, 60},
    {61, 76, 61, 61, 61, 76, 60},
    {19, 61, 19, 78, 19, 61, 60},
    {60, 60, 60, 20, 60, 60, 60},
    {60, 60, 60, 60, 60, 60, 60},
};

// Same layout as kHorizontalKind1; it is stored as kind 2 of HorizontalGroundTiles.
constexpr GroundTileColumnTable kHorizontalKind2 = {  // "X"
    {59, 59, 59, 59, 59, 59, 77},
    {59, 78, 59, 59, 59, 78, 76},
    {19, 79, 19, 19, 19, 79, 60},
    {77, 19, 77, 77, 77, 19, 60},
    {70, 76, 70, 70, 70, 76, 60},
    {19, 70, 19, 78, 19, 70, 60},
    {60, 60, 60, 20, 60, 60, 60},
    {60, 60, 60, 60, 60, 60, 60},
};

// Same layout; it is stored as kind 3 of HorizontalGroundTiles.
constexpr GroundTileColumnTable kHorizontalKind3 = {  // "."
    {60, 59, 60, 60, 60, 59, 77},
    {59, 78, 59, 60, 59, 78, 78},
    {19, 79, 19, 19, 19, 79, 60},
    {77, 19, 77, 77, 77, 19, 60},
    {71, 76, 71, 71, 71, 76, 60},
    {59, 71, 59, 46, 59, 71, 60},
    {60, 60, 60, 20, 60, 60, 60},
    {60, 60, 60, 60, 60, 60, 60},
};

// Same layout as the horizontal tables; it is stored as kind 1 of VerticalGroundTiles, for cells
// marked B in the vertical patterns.
constexpr GroundTileColumnTable kVerticalKind1 = {  // "B"
    {22, 22, 22, 72, 22, 22, 77},
    {23, 74, 23, 77, 23, 74, 23},
    {75, 60, 75, 61, 40, 60, 60},
    {75, 74, 75, 19, 75, 74, 60},
    {75, 60, 75, 70, 75, 60, 60},
    {75, 60, 75, 71, 75, 60, 75},
    {74, 60, 74, 60, 74, 60, 60},
    {60, 60, 60, 60, 60, 60, 60},
};

// Stored as kind 2 of VerticalGroundTiles.
constexpr GroundTileColumnTable kVerticalKind2 = {  // "X"
    {73, 73, 73, 59, 73, 73, 77},
    {19, 19, 19, 77, 19, 19, 19},
    {75, 61, 75, 61, 15, 61, 60},
    {45, 73, 45, 19, 45, 73, 77},
    {51, 73, 51, 70, 51, 73, 51},
    {19, 60, 19, 71, 19, 60, 19},
    {73, 60, 73, 60, 73, 60, 60},
    {73, 60, 73, 60, 73, 60, 60},
};

// Stored as kind 3 of VerticalGroundTiles.
constexpr GroundTileColumnTable kVerticalKind3 = {  // "."
    {72, 72, 72, 22, 72, 72, 77},
    {75, 60, 75, 77, 75, 60, 60},
    {75, 60, 75, 61, 40, 60, 60},
    {75, 72, 75, 19, 75, 72, 60},
    {75, 72, 75, 70, 75, 72, 60},
    {75, 60, 75, 71, 75, 60, 75},
    {72, 60, 72, 60, 72, 60, 60},
    {72, 60, 72, 60, 72, 60, 60},
};
// clang-format on

int CellKind(char c, char kind1)
{
    // kind1 is the mark for kind 1: 'x' in horizontal patterns and 'B' in vertical ones. 'X' and
    // '.' mean kinds 2 and 3 in both. Any other character, '-' included, gives 0.
    if (c == kind1)
        return 1;
    if (c == 'X')
        return 2;
    if (c == '.')
        return 3;
    return 0;
}

// N is the pattern length, 15 for horizontal and 16 for vertical. Each string must hold at least N
// characters, because the loop indexes it without a length check. Horizontal setting 0,
// "-------------xX", gives kind 1 at row 13, kind 2 at row 14 and 0 above them.
template <std::size_t N>
void FillPatterns(std::array<std::array<std::uint8_t, N>, kGroundSettings> &patterns,
                  const std::string_view (&texts)[kGroundSettings], char kind1)
{
    for (int setting = 0; setting < kGroundSettings; ++setting)
        for (std::size_t cell = 0; cell < N; ++cell)
            patterns[setting][cell] = std::uint8_t(CellKind(texts[setting][cell], kind1));
}

// The index order is swapped, so byType[type][world] lands in tiles[world][type][kind]. Each call
// fills one kind slot for every world and type.
void FillTiles(GroundTileArray &tiles, int kind, const GroundTileColumnTable &byType)
{
    for (int world = 0; world < kGroundWorlds; ++world)
        for (int type = 0; type < kGroundTypes; ++type)
            tiles[world][type][kind] = byType[type][world];
}

}  // namespace

// Horizontal patterns read 'x' as kind 1 and vertical patterns read 'B'. Each of the six tile
// calls fills a different kind slot of its array, so their order does not matter.
GroundTables BuildGroundTables()
{
    GroundTables t;
    FillPatterns(t.HorizontalGroundPatterns, kHorizontalPatterns, 'x');
    FillPatterns(t.VerticalGroundPatterns, kVerticalPatterns, 'B');
    FillTiles(t.HorizontalGroundTiles, 1, kHorizontalKind1);
    FillTiles(t.HorizontalGroundTiles, 2, kHorizontalKind2);
    FillTiles(t.HorizontalGroundTiles, 3, kHorizontalKind3);
    FillTiles(t.VerticalGroundTiles, 1, kVerticalKind1);
    FillTiles(t.VerticalGroundTiles, 2, kVerticalKind2);
    FillTiles(t.VerticalGroundTiles, 3, kVerticalKind3);
    return t;
}

}  // namespace reshaper
