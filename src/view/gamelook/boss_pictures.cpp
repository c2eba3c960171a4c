#include "view/gamelook/boss_pictures.h"

#include <algorithm>
#include <array>

namespace reshaper {

namespace {

/**
 * One part of a composed picture: \a Columns x \a Rows sprites whose tile bytes follow one
 * another in the second list from \a Index, row by row, with the top-left sprite at (X, Y).
 * With \a Index < 0 every sprite of the part is the tile byte -Index itself.
 */
struct ListPart {
    int Index;
    int Columns;
    int Rows;
    int X;
    int Y;
};

struct ComposedType {
    int Type;
    int PartCount;
    std::array<ListPart, 3> Parts;
};

/** A part made of one tile byte, not of list entries. */
constexpr int SameTile(int tile)
{
    return -tile;
}

// The list entries each routine draws are constants of the game's code; where the parts stand
// relative to each other was read from the routines, not from frames of the running game.
// clang-format off
constexpr std::array<ComposedType, 9> kComposedTypes = {{
    // three-headed boss: the heads, the body under them, the tail row under-left of the body
    {0x1F, 3, {{{0x58, 2, 1, 0, 0}, {0x48, 2, 2, 0, 16}, {0x50, 3, 1, -24, 32}}}},
    // crab boss: two 16 x 32 halves side by side
    {0x21, 2, {{{0xC2, 2, 2, 0, 0}, {0xC6, 2, 2, 16, 0}}}},
    // whale spout: the spout's top over its column, shown at its shortest
    {0x28, 2, {{{0x92, 2, 1, 0, 0}, {SameTile(0x55), 2, 1, 0, 16}}}},
    // fire boss: two 16 x 32 halves side by side
    {0x2A, 2, {{{0x80, 2, 2, 0, 0}, {0x84, 2, 2, 16, 0}}}},
    // final boss: three rows 32 wide
    {0x2C, 3, {{{0x9E, 4, 1, 0, 0}, {0xA6, 4, 1, 0, 16}, {0xBA, 4, 1, 0, 32}}}},
    // mask-gate boss and both mask gates: the closed mask over its stand
    {0x2D, 2, {{{0x8E, 2, 1, 0, 0}, {0x9A, 2, 1, 0, 16}}}},
    {0x42, 2, {{{0x8E, 2, 1, 0, 0}, {0x9A, 2, 1, 0, 16}}}},
    {0x43, 2, {{{0x8E, 2, 1, 0, 0}, {0x9A, 2, 1, 0, 16}}}},
    // the crab boss's rock is its own entry's picture; listed so that it stays so
    {0x22, 0, {}},
}};
// clang-format on

}  // namespace

bool ComposeBossSprites(const GraphicsTables &t, int type, QList<SpritePiece> &pieces)
{
    const auto found = std::find_if(kComposedTypes.begin(), kComposedTypes.end(),
                                    [type](const ComposedType &c) { return c.Type == type; });
    if (found == kComposedTypes.end() || found->PartCount == 0)
        return false;
    const int palette = t.SpriteTypes[std::size_t(type)].Attribute & 0x03;
    QList<SpritePiece> composed;
    for (int p = 0; p < found->PartCount; ++p) {
        const ListPart &part = found->Parts[std::size_t(p)];
        for (int row = 0; row < part.Rows; ++row)
            for (int column = 0; column < part.Columns; ++column) {
                const int tile =
                    part.Index < 0
                        ? -part.Index
                        : t.TileList2[std::size_t(part.Index + row * part.Columns + column)];
                composed.append(
                    {tile, part.X + 8 * column, part.Y + 16 * row, palette, false, false});
            }
    }
    pieces = std::move(composed);
    return true;
}

}  // namespace reshaper
