/*
 * Draws the game's small objects 00..2F into map memory through an ObjectPainter. DrawSmallObject
 * switches on the object type and either writes fixed tiles from the tables above or calls a
 * helper. Each helper grows a shape down, up or row by row until it finds a cell that isn't sky.
 * Tile choices depend on the context's world index and header flags, and types 20 and up read
 * their tile from the image's table. The return value is true only for the door and light-entrance
 * types while the world index is at most kWorld5. Object 1B reads the context's Counter and then
 * clears it, so it relies on an object drawn before it.
 */
#include "core/gamemap/object_painter.h"

#include <array>

namespace reshaper {

namespace {

// The tiles the game's code names for objects 00..1F, in the order of their rules.
// clang-format off
constexpr std::array<std::uint8_t, 6> kSingleBlocks = {0x69, 0x6C, 0x9D, 0xD4, 0x72, 0x94};
// Replaces kSingleBlocks[3] for object 03 only when the context's world index equals kLastWorld.
constexpr std::uint8_t kBlock03LastWorld = 0x17;
constexpr std::uint8_t kBlock05AltVariant = 0x95;  // 05 when the header's second variant isn't 0

constexpr std::array<std::uint8_t, 3> kJarTops = {0x6F, 0x73, 0x74};  // 06, 07, 08
constexpr std::uint8_t kJarBody = 0x70;
constexpr std::uint8_t kJarBottom = 0x71;

struct DoorTiles { std::uint8_t Top, Bottom; };
// Indexed by type - 0x09; Top goes in the object's cell and Bottom in the cell the painter's Down
// gives.
constexpr std::array<DoorTiles, 3> kDoors = {{{0x4F, 0x50}, {0x4F, 0x51}, {0x83, 0x83}}};  // 09-0B
constexpr std::array<DoorTiles, 2> kCastleDoors = {{{0xA9, 0x83}, {0xA8, 0x83}}};  // 1C, 1D

constexpr std::uint8_t kVineTop = 0xC1;
constexpr std::uint8_t kVineBody = 0xC2;
constexpr std::uint8_t kVineBottom = 0xC3;

struct ColumnTiles { std::uint8_t Top, Body; };
// Indexed straight by the world index, so it needs an index 0..6; at index kWorld5 the column also
// stops after row 14.
constexpr std::array<ColumnTiles, 7> kPillars = {{  // 0F, by world
    {0x79, 0x7A}, {0x1D, 0x1E}, {0x79, 0x7A}, {0x20, 0x21}, {0x79, 0x7A}, {0x1D, 0x1E}, {0xAA, 0xAB},
}};

constexpr std::uint8_t kCloudLeft = 0x01, kCloudRight = 0x02;  // 10
constexpr std::uint8_t kCloudSingle = 0x03;                   // 11

constexpr std::uint8_t kEntranceEdge = 0x52;  // 13, 14
constexpr std::uint8_t kEntranceRightEnd = 0x53;
constexpr std::uint8_t kEntranceMiddle = 0x54;
constexpr std::uint8_t kEntranceLeftEnd = 0x55;

// Object 15 uses kLadder without the row-14 stop, except at world index kWorld5, where both 15 and
// 16 draw kChain and stop at row 14.
constexpr ColumnTiles kLadder = {0x52, 0x52};  // 15 outside world 5
constexpr ColumnTiles kChain = {0xC0, 0x82};   // 16, and 15 in world 5

// Pyramid row k writes [0], then k copies of [1], then k of [2], then [3]: row 0 is two tiles wide
// and row 2 is six.
constexpr std::array<std::uint8_t, 4> kPyramid = {0x84, 0x85, 0x86, 0x87};  // edge, left, right, edge

constexpr std::uint8_t kWall18 = 0x90;
constexpr std::uint8_t kWall19 = 0xA3;
constexpr std::uint8_t kWallLastWorld = 0x9C;
// Cells per wall row, written by the painter's Run from each row's first cell.
constexpr int kWallWidth = 6;

constexpr std::array<std::uint8_t, 4> kHorn = {0x8C, 0x8D, 0x8E, 0x8F};  // top row, then bottom row
constexpr std::uint8_t kChainLink = 0x58;                                // 1B

// Drawn as 9 rows of 3 cells from the object's cell, each row 16 offsets after the one before.
constexpr std::array<std::array<std::uint8_t, 3>, 9> kRockEntrance = {{  // 1E, row by row
    {0x9F, 0xA0, 0xA0},
    {0xA0, 0xA0, 0xA0},
    {0xA0, 0xA0, 0xA0},
    {0xA5, 0xA6, 0xA0},
    {0xA7, 0xA7, 0xA0},
    {0x83, 0x83, 0xA0},
    {0x83, 0x83, 0xA0},
    {0x83, 0x83, 0xA0},
    {0x83, 0x83, 0xA0},
}};

// Each row is 12 tiles: the left tile, five A-B pairs going right, then the right tile.
constexpr std::uint8_t kTreeLeft = 0x5C;  // 1F: left, (5D, 5F) x 5, right
constexpr std::uint8_t kTreeA = 0x5D;
constexpr std::uint8_t kTreeB = 0x5F;
constexpr std::uint8_t kTreeRight = 0x5E;
// clang-format on

constexpr int kWorld5 = 4;
constexpr int kWorld6 = 5;
constexpr int kLastWorld = 6;
/** Worlds 1-5 keep a door pointer after every door and light entrance. */
bool HasDoorPointers(int world)
{
    // True for world indexes 0..4 and false for 5 and 6.
    return world <= kWorld5;
}

// Writes the top, then the body over each sky cell below it, then the bottom one row above the
// first cell that isn't sky. With two sky cells under the top, the bottom tile overwrites the
// second body cell. In the write at the end, & 0xFF wraps an offset in row 0: offset 5 gives 245
// on the same page.
void Jar(ObjectPainter &p, MapCell top, std::uint8_t topTile)
{
    p.Write(top, topTile);
    MapCell c = p.Down(top);
    while (p.IsSky(c)) {
        p.Write(c, kJarBody);
        c = p.Down(c);
    }
    // One row up from the cell that stopped it, on that cell's page: over the top when the
    // cell under it wasn't sky.
    p.Write({c.Page, (c.Offset - 16) & 0xFF}, kJarBottom);
}

void Door(ObjectPainter &p, MapCell top, DoorTiles tiles)
{
    p.Write(top, tiles.Top);
    p.Write(p.Down(top), tiles.Bottom);
}

/** \a body down from \a c while sky; with \a stopAtRow14, stops after a body cell in row 14. */
void ColumnDown(ObjectPainter &p, MapCell c, std::uint8_t body, bool stopAtRow14)
{
    // The row-14 test comes after the write, so the row-14 cell still gets a body tile before the
    // column stops.
    while (p.IsSky(c)) {
        p.Write(c, body);
        if (stopAtRow14 && RowOf(c.Offset) == 14)
            return;
        c = p.Down(c);
    }
}

void Column(ObjectPainter &p, MapCell top, ColumnTiles tiles, bool stopAtRow14)
{
    p.Write(top, tiles.Top);
    ColumnDown(p, p.Down(top), tiles.Body, stopAtRow14);
}

/** World 6's light entrance: rows of edge, k middles, end while each row starts on sky. */
void Staircase(ObjectPainter &p, int o)
{
    // Row k starts at o + 16 * k, one row down, and writes k + 2 tiles. For example, k = 2 writes
    // edge, middle, middle, end at start..start+3. Only each row's first cell is tested for sky,
    // and 256 rows is the upper bound.
    for (int k = 0; k < 256; ++k) {
        const int start = o + 16 * k;
        if (!p.IsSky(p.At(start)))
            return;
        p.Write(p.At(start), kEntranceEdge);
        for (int j = 1; j <= k; ++j)
            p.Write(p.At(start + j), kEntranceMiddle);
        p.Write(p.At(start + k + 1), kEntranceRightEnd);
    }
}

void Pyramid(ObjectPainter &p, int o)
{
    for (int k = 0; k < 256; ++k) {
        // Each row starts 15 offsets on, one row down and one column left, so the shape widens by
        // two per row: row 1 covers o+15..o+18.
        const int start = o + 15 * k;
        if (!p.IsSky(p.At(start)))
            return;
        p.Write(p.At(start), kPyramid[0]);
        for (int j = 1; j <= k; ++j)
            p.Write(p.At(start + j), kPyramid[1]);
        for (int j = k + 1; j <= 2 * k; ++j)
            p.Write(p.At(start + j), kPyramid[2]);
        p.Write(p.At(start + 2 * k + 1), kPyramid[3]);
    }
}

void Wall(ObjectPainter &p, int o, std::uint8_t tile)
{
    // Stops after row 14, at offset 0x100, or at the first row whose first cell isn't sky.
    for (int start = o; RowOf(start) <= 14 && start < 0x100; start += 16) {
        if (!p.IsSky(p.At(start)))
            return;
        p.Run(p.At(start), kWallWidth, tile);
    }
}

void TreeBackground(ObjectPainter &p, int o)
{
    int start = o;
    while (p.IsSky(p.At(start))) {
        MapCell c = p.At(start);
        p.Write(c, kTreeLeft);
        for (int k = 0; k < 5; ++k) {
            c = p.Right(c);
            p.Write(c, kTreeA);
            c = p.Right(c);
            p.Write(c, kTreeB);
        }
        p.Write(p.Right(c), kTreeRight);
        // The next row start comes from the down helper, but is tested and drawn on the object's
        // own page: after row 14 it is row 0 of this page again.
        start = p.Down(p.At(start)).Offset;
    }
}

}  // namespace

// One link per row, stepping 15 offsets (one row down, one column left); a links count of 0 draws
// 256 links.
void DrawChain(ObjectPainter &p, int o, int links)
{
    const int count = links == 0 ? 256 : links;
    for (int k = 0; k < count; ++k)
        p.Write(p.At(o + 15 * k), kChainLink);
}

bool DrawSmallObject(ObjectContext &context, ObjectPainter &p, int type, int o)
{
    const int world = context.World;
    const MapCell at = p.At(o);
    switch (type) {
    case 0x00:
    case 0x01:
    case 0x02:
    // These four types index kSingleBlocks by type; 03 and 05 pick their tile in the cases below.
    case 0x04: p.Write(at, kSingleBlocks[std::size_t(type)]); return false;
    case 0x03:
        p.Write(at, world == kLastWorld ? kBlock03LastWorld : kSingleBlocks[3]);
        return false;
    case 0x05:
        p.Write(at, context.Header.AltVariant != 0 ? kBlock05AltVariant : kSingleBlocks[5]);
        return false;
    case 0x06:
    case 0x07:
    case 0x08: Jar(p, at, kJarTops[std::size_t(type - 0x06)]); return false;
    case 0x09:
    case 0x0A:
    case 0x0B: Door(p, at, kDoors[std::size_t(type - 0x09)]); return HasDoorPointers(world);
    case 0x0C:
        p.Write(at, kVineTop);
        // The column stops after row 14 only when the header's Vertical flag is clear.
        ColumnDown(p, p.Down(at), kVineBody, !context.Header.Vertical);
        return false;
    // Unlike 0C, no top tile is written: the body starts at the object's own cell.
    case 0x0D: ColumnDown(p, at, kVineBody, !context.Header.Vertical); return false;
    // Ignores the object's offset: the stars cover fixed rows from the painter's page to the last
    // map page.
    case 0x0E: DrawStarSky(p.Memory(), p.Page()); return false;
    case 0x0F: Column(p, at, kPillars[std::size_t(world)], world == kWorld5); return false;
    case 0x10:
        p.Write(at, kCloudLeft);
        p.Write(p.At(o + 1), kCloudRight);
        return false;
    case 0x11: p.Write(at, kCloudSingle); return false;
    case 0x12:
        p.Write(at, kVineBottom);
        // Goes up 16 offsets at a time while the offset stays at 0 or above and the cell is sky,
        // so the vine never leaves offsets of this page.
        for (int up = o - 16; up >= 0 && p.IsSky(p.At(up)); up -= 16)
            p.Write(p.At(up), kVineBody);
        return false;
    case 0x13:
        if (world == kWorld6) {
            Staircase(p, o);
        } else {
            // Two tiles on the object's row and three on the row below, both going right from the
            // object's column.
            p.Write(at, kEntranceEdge);
            p.Write(p.At(o + 1), kEntranceRightEnd);
            p.Write(p.At(o + 16), kEntranceEdge);
            p.Write(p.At(o + 17), kEntranceMiddle);
            p.Write(p.At(o + 18), kEntranceRightEnd);
        }
        return HasDoorPointers(world);
    case 0x14:
        // The mirror of the small 13 entrance: the tiles go left from the object's column, at o-1
        // and o+14..o+16.
        p.Write(at, kEntranceEdge);
        p.Write(p.At(o - 1), kEntranceLeftEnd);
        p.Write(p.At(o + 16), kEntranceEdge);
        p.Write(p.At(o + 15), kEntranceMiddle);
        p.Write(p.At(o + 14), kEntranceLeftEnd);
        return HasDoorPointers(world);
    case 0x15:
    case 0x16:
        if (world == kWorld5)
            Column(p, at, kChain, true);
        else
            Column(p, at, type == 0x15 ? kLadder : kChain, false);
        return false;
    case 0x17: Pyramid(p, o); return false;
    case 0x18:
    case 0x19:
        // At the last world index both 18 and 19 use kWallLastWorld.
        Wall(p, o, world == kLastWorld ? kWallLastWorld : type == 0x18 ? kWall18 : kWall19);
        return false;
    case 0x1A:
        p.Write(at, kHorn[0]);
        p.Write(p.At(o + 1), kHorn[1]);
        p.Write(p.At(o + 16), kHorn[2]);
        p.Write(p.At(o + 17), kHorn[3]);
        return false;
    case 0x1B: {
        // The warning is only noted; the chain is still drawn with whatever Counter holds.
        if (!context.CounterSetHere)
            NoteProblem(context.Warning,
                        QStringLiteral("object 1B takes its length from the object the game "
                                       "built before it; place it after an object of type 30 "
                                       "or above"));
        DrawChain(p, o, context.Counter);
        // Cleared so that a later 1B with no new setter gets 0, which DrawChain draws as 256
        // links.
        context.Counter = 0;
        return false;
    }
    case 0x1C:
    case 0x1D: Door(p, at, kCastleDoors[std::size_t(type - 0x1C)]); return HasDoorPointers(world);
    case 0x1E:
        for (std::size_t r = 0; r < kRockEntrance.size(); ++r)
            for (std::size_t c = 0; c < 3; ++c)
                p.Write(p.At(o + 16 * int(r) + int(c)), kRockEntrance[r][c]);
        return false;
    case 0x1F: TreeBackground(p, o); return false;
    default:  // 20..2F: one tile from the image's table (2F reads the byte after it)
        // Any type from 0x20 up lands here and indexes SingleObjects by type - 0x20.
        p.Write(at, context.Tables.SingleObjects[std::size_t(type - 0x20)]);
        return false;
    }
}

}  // namespace reshaper
