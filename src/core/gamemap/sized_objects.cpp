/*
 * Draws objects 30..FF: the high nibble picks the kind and the low nibble n its size.
 * DrawSizedObject first sets the counter to n. Runs and columns take their tile from the image's
 * world object table by header variant. Whales, platforms, logs, clouds, frozen rocks, waterfalls,
 * chains and mushrooms draw fixed tiles through the painter's helpers, some reading the cells
 * under them. Several kinds then replace the counter (FF after runs and columns, 0 after whales,
 * chains, logs and clouds, the mushroom's own result), and ObjectContext carries it to the next
 * object.
 */
#include "core/gamemap/object_painter.h"

#include <array>

namespace reshaper {

namespace {

// The tiles the game's code names for objects 30..FF, in the order of their rules; the runs of
// 3X-AX take theirs from the image's world object table.
// clang-format off
constexpr std::uint8_t kOverWall = 0x90;     // 6X over this tile ...
constexpr std::uint8_t kWallOpening = 0x66;  // ... writes this instead
constexpr std::uint8_t kColumn9Top = 0x9F;   // first cell of 9X
constexpr std::uint8_t kSpecialColumn9 = 0x22;  // every cell of 9X in one area
// Compared with ObjectContext::Area (level * 10 + area); an unknown area of -1 never matches.
constexpr int kSpecialColumn9Area = 14 * 10 + 5;

struct RowTiles { std::uint8_t Left, Middle, Right; };
constexpr RowTiles kWhaleTop = {0x60, 0x61, 0x62};
constexpr std::uint8_t kWhaleBody = 0x59;
constexpr std::uint8_t kWhaleBodyEnd = 0x63;  // two cells right of each body row
constexpr std::uint8_t kWhaleBottom = 0x0C;
constexpr std::uint8_t kWhaleBottomEnd = 0x11;
constexpr int kWhaleLastBodyRow = 11;

constexpr RowTiles kMushroomTop = {0xCB, 0xCD, 0xCF};
constexpr RowTiles kMushroomStem = {0x09, 0x0B, 0x0D};

constexpr RowTiles kPlatformTop = {0xCA, 0xCC, 0xCE};
constexpr RowTiles kPlatformBody = {0xC7, 0xC8, 0xC9};
// The cells a platform may write over: its own tiles, sky and waterfall.
constexpr std::array<std::uint8_t, 9> kPlatformOverwrites = {0xCA, 0xCC, 0xCE, 0xC7, 0xC8, 0xC9,
                                                             0x40, 0x04, 0x05};
// A top corner over another platform's body (left, middle, right body tile) merges with it.
constexpr std::array<std::uint8_t, 3> kPlatformLeftCorner = {0xD2, 0xD0, 0xD0};
// Indexed by the body tile under the corner minus 0xC7: e.g. a left corner over 0xC8 writes
// kPlatformLeftCorner[1] = 0xD0.
constexpr std::array<std::uint8_t, 3> kPlatformRightCorner = {0xD1, 0xD1, 0xD3};

constexpr RowTiles kLog = {0x75, 0x76, 0x77};
constexpr RowTiles kCloud = {0x13, 0x14, 0x15};
constexpr std::uint8_t kWorld5LeftCap = 0x76;   // a log or cloud end over anything but sky
constexpr std::uint8_t kWorld5RightCap = 0x78;

constexpr std::uint8_t kFrozenRock = 0x1F;
constexpr std::uint8_t kFrozenRockBase = 0x0C;
constexpr int kFrozenRockLastRow = 11;
constexpr std::uint8_t kWaterfallTop = 0x04;
constexpr std::uint8_t kWaterfallBody = 0x05;
// clang-format on

constexpr int kWorld4 = 3;
constexpr int kWorld5 = 4;
constexpr int kLastWorld = 6;
constexpr std::uint8_t kCounterAfterRuns = 0xFF;

// World object tiles are 4 columns a row, row r and column c at 4 * r + c. Example: kind 5 (row 2)
// with Variant 3 reads byte 11 of the world's 36.
std::uint8_t ObjectTile(const ObjectContext &context, int row, int column)
{
    return context.Tables
        .WorldObjectTiles[std::size_t(context.World)][std::size_t(4 * row + column)];
}

// Each body row and the bottom row ends with an extra tile two cells right of its right end.
// Offsets wrap at 256: a top at 0xC0 puts body rows at 0xD0, 0xE0, 0xF0 (reaching the next page),
// 0x00, ... up to 0xB0, then the bottom at 0xC0.
void Whale(ObjectPainter &p, int o, int n)
{
    p.Row(p.At(o), n, kWhaleTop.Left, kWhaleTop.Middle, kWhaleTop.Right);
    // Body rows follow at +16 on the object's page until row 11 is drawn; from a top below row 10
    // they wrap through the rest of the page first.
    int start = o;
    do {
        start = (start + 16) & 0xFF;
        const MapCell end = p.Row(p.At(start), n, kWhaleBody, kWhaleBody, kWhaleBody);
        p.Write(p.Right(p.Right(end)), kWhaleBodyEnd);
    } while (RowOf(start) != kWhaleLastBodyRow);
    start = (start + 16) & 0xFF;
    const MapCell end = p.Row(p.At(start), n, kWhaleBottom, kWhaleBottom, kWhaleBottom);
    p.Write(p.Right(p.Right(end)), kWhaleBottomEnd);
}

/** Returns the counter the mushroom leaves. */
std::uint8_t Mushroom(ObjectPainter &p, int o, int n)
{
    // Stem rows go down while each row's first cell is sky. Returns n when a non-sky cell stops
    // the stem, and 0 when the stem runs to row 15.
    p.Row(p.At(o), n, kMushroomTop.Left, kMushroomTop.Middle, kMushroomTop.Right);
    for (int start = o + 16;; start += 16) {
        if (RowOf(start) > 14 || start > 0xFF)
            return 0;
        if (!p.IsSky(p.At(start)))
            return std::uint8_t(n);
        p.Row(p.At(start), n, kMushroomStem.Left, kMushroomStem.Middle, kMushroomStem.Right);
    }
}

void GreenPlatform(ObjectPainter &p, int o, int n)
{
    // Each end over a platform body tile becomes a merging corner. Otherwise a cell is replaced
    // only when it holds a platform tile, sky or waterfall, so other tiles show through.
    p.Row(p.At(o), n, [&](MapCell c, int part) {
        const std::uint8_t under = p.Read(c);
        if (part != 1 && under >= kPlatformBody.Left && under <= kPlatformBody.Right) {
            const auto i = std::size_t(under - kPlatformBody.Left);
            p.Write(c, part == 0 ? kPlatformLeftCorner[i] : kPlatformRightCorner[i]);
            return;
        }
        for (std::uint8_t t : kPlatformOverwrites)
            if (under == t) {
                p.Write(c, part == 0   ? kPlatformTop.Left
                           : part == 1 ? kPlatformTop.Middle
                                       : kPlatformTop.Right);
                return;
            }
    });
    const std::uint8_t body[3] = {kPlatformBody.Left, kPlatformBody.Middle, kPlatformBody.Right};
    // Body rows start no lower than row 14 of the object's page, and each cell is again written
    // only over kPlatformOverwrites.
    for (int start = o + 16; RowOf(start) <= 14 && start <= 0xFF; start += 16)
        p.Row(p.At(start), n, [&](MapCell c, int part) {
            const std::uint8_t under = p.Read(c);
            for (std::uint8_t t : kPlatformOverwrites)
                if (under == t) {
                    p.Write(c, body[part]);
                    return;
                }
        });
}

void LogOrCloud(ObjectPainter &p, int o, int n, RowTiles tiles, bool world5)
{
    // In world index 4, an end over anything but sky becomes a cap tile. The middle cells, and
    // both ends in other worlds, get the plain tiles.
    p.Row(p.At(o), n, [&](MapCell c, int part) {
        if (world5 && part == 0 && !p.IsSky(c))
            p.Write(c, kWorld5LeftCap);
        else if (world5 && part == 2 && !p.IsSky(c))
            p.Write(c, kWorld5RightCap);
        else
            p.Write(c, part == 0 ? tiles.Left : part == 1 ? tiles.Middle : tiles.Right);
    });
}

// Example: o = 0x03 gives rock rows 0..11 and the base on row 12 (0xC3). A top on rows 11..14 gets
// its base on the very next row. A top on row 15 wraps to row 0 and runs down to row 12.
void FrozenRocks(ObjectPainter &p, int o, int width)
{
    int start = o;
    p.Run(p.At(start), width, kFrozenRock);
    for (;;) {
        start = (start + 16) & 0xFF;
        if (RowOf(start) > kFrozenRockLastRow) {
            p.Run(p.At(start), width, kFrozenRockBase);
            return;
        }
        p.Run(p.At(start), width, kFrozenRock);
    }
}

// The top row, then body rows starting no lower than row 14 of the object's page, each width cells
// wide.
void Waterfall(ObjectPainter &p, int o, int width)
{
    p.Run(p.At(o), width, kWaterfallTop);
    for (int start = o + 16; RowOf(start) <= 14 && start <= 0xFF; start += 16)
        p.Run(p.At(start), width, kWaterfallBody);
}

}  // namespace

void DrawSizedObject(ObjectContext &context, ObjectPainter &p, int type, int o)
{
    const int kind = type >> 4;
    const int n = type & 0x0F;
    const int world = context.World;
    // Every sized object sets the counter to its size first; the kinds below may replace it.
    context.Counter = std::uint8_t(n);
    context.CounterSetHere = true;
    switch (kind) {
    case 0x3:
    case 0x4:
    case 0x5:
    case 0x6:
    case 0x7: {
        // Kinds 3..7 read rows 0..4 of the world's object tiles at the Variant column and write n
        // + 1 cells rightward, e.g. type 0x42 writes 3 cells.
        const std::uint8_t tile = ObjectTile(context, kind - 3, context.Header.Variant);
        MapCell c = p.At(o);
        for (int k = 0; k <= n; ++k, c = p.Right(c))
            p.Write(c, kind == 0x6 && p.Read(c) == kOverWall ? kWallOpening : tile);
        context.Counter = kCounterAfterRuns;
        return;
    }
    case 0x8:
    case 0xA: {
        // Kind 8 reads row 5 at Variant and kind A reads row 7 at AltVariant; both go down n + 1
        // cells with the Down helper.
        const std::uint8_t tile = kind == 0x8 ? ObjectTile(context, 5, context.Header.Variant)
                                              : ObjectTile(context, 7, context.Header.AltVariant);
        MapCell c = p.At(o);
        for (int k = 0; k <= n; ++k, c = p.Down(c))
            p.Write(c, tile);
        context.Counter = kCounterAfterRuns;
        return;
    }
    // The first cell is kColumn9Top and n cells below it take row 6's tile, n + 1 in all; in
    // kSpecialColumn9Area every cell is kSpecialColumn9.
    case 0x9: {
        const bool special = context.Area == kSpecialColumn9Area;
        MapCell c = p.At(o);
        p.Write(c, special ? kSpecialColumn9 : kColumn9Top);
        const std::uint8_t tile =
            special ? kSpecialColumn9 : ObjectTile(context, 6, context.Header.Variant);
        for (int k = 0; k < n; ++k) {
            c = p.Down(c);
            p.Write(c, tile);
        }
        context.Counter = kCounterAfterRuns;
        return;
    }
    // A chain of n links (256 for n = 0) in the last world, otherwise a whale n + 1 cells wide;
    // the counter ends at 0 either way.
    case 0xB:
        if (world == kLastWorld)  // the drawbridge chain, as object 1B with its own length
            DrawChain(p, o, n);
        else
            Whale(p, o, n);
        context.Counter = 0;
        return;
    // The counter keeps n for a green platform and takes the mushroom's result in the last world.
    case 0xC:
        if (world == kLastWorld) {
            context.Counter = Mushroom(p, o, n);
        } else {
            GreenPlatform(p, o, n);
        }
        return;
    case 0xD:
    case 0xE:
        LogOrCloud(p, o, n, kind == 0xD ? kLog : kCloud, world == kWorld5);
        context.Counter = 0;
        return;
    // Frozen rocks in world index 3 and a waterfall elsewhere, both n + 1 columns wide; the
    // counter keeps n.
    default:  // 0xF
        if (world == kWorld4)
            FrozenRocks(p, o, n + 1);
        else
            Waterfall(p, o, n + 1);
        return;
    }
}

}  // namespace reshaper
