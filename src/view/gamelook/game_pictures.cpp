/*
 * Turns the graphics tables into screen colours and pictures for the game look. It maps palette
 * bytes to colours, finds the 8 x 8 tile data that background and sprite tile numbers select,
 * draws 16 x 16 metatiles into a 256 x 256 sheet and composes enemy pictures from 8 x 16 sprites.
 * ComposeSprites builds a type's generic picture from its entry, lets ComposeBossSprites replace
 * it or the type's own routine change it, then turns it right when asked. DrawSprites paints the
 * result into a transparent image placed at its offset.
 */
#include "view/gamelook/game_pictures.h"

#include "view/gamelook/boss_pictures.h"

#include <algorithm>

namespace reshaper {

namespace {

constexpr QRgb kOpaque = 0xFF000000;

/** Units of the sprite pattern table's middle two slots; the outer two are per player and world. */
constexpr int kSpriteSlotUnit1 = 0x08;
constexpr int kSpriteSlotUnit2 = 0x09;

// Sprite attribute and flag bits.
constexpr int kPaletteBits = 0x03;
constexpr int kWideBit = 0x04;       // with kTwoBlocksBit: the second block stands beside the first
constexpr int kNoTurnBit = 0x08;     // never turns toward the player
constexpr int kSymmetricBit = 0x10;  // the right sprite mirrors the left one
constexpr int kTwoBlocksBit = 0x40;
constexpr int kSecondListFlag = 0x10;
constexpr int kRowsOfThreeFlag = 0x20;

QRgb Screen(const NesColourArray &nes, int colour)
{
    // Only the low six bits index the 64 NES colours; the alpha byte is forced so the colour is
    // opaque in ARGB images.
    return nes[std::size_t(colour & 63)] | kOpaque;
}

const std::uint8_t *List(const GraphicsTables &t, bool second)
{
    return second ? t.TileList2.data() : t.TileList1.data();
}

/** Two sprites side by side from list entries i and i + 1. */
void AddBlock(QList<SpritePiece> &pieces, const std::uint8_t *list, int i, int x, int y,
              int palette, bool symmetric)
{
    pieces.append({list[i], x, y, palette, false, false});
    pieces.append({list[i + 1], x + 8, y, palette, symmetric, false});
}

/** The picture every type gets from its entry: blocks of two sprites, or rows of three. */
QList<SpritePiece> GenericSprites(const GraphicsTables &t, int type)
{
    const SpriteTypeEntry &e = t.SpriteTypes[std::size_t(type)];
    const int k = e.StartIndex;
    const int a = e.Attribute & 0x7F;  // bit 7 is cleared when an enemy appears
    const int palette = a & kPaletteBits;
    QList<SpritePiece> pieces;
    // Rows of three always read the second list, entries k..k+2 and, with the two-blocks bit,
    // k+3..k+5 sixteen pixels lower.
    if (e.Flags & kRowsOfThreeFlag) {
        const std::uint8_t *list = List(t, true);
        const int rows = (a & kTwoBlocksBit) ? 2 : 1;
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < 3; ++i)
                pieces.append({list[k + 3 * row + i], 8 * i, 16 * row, palette, false, false});
        return pieces;
    }
    const std::uint8_t *list = List(t, e.Flags & kSecondListFlag);
    const bool symmetric = a & kSymmetricBit;
    AddBlock(pieces, list, k, 0, 0, palette, symmetric);
    // The second block takes entries k + 2 and k + 3: beside the first (x 16) when wide, otherwise
    // under it (y 16).
    if (a & kTwoBlocksBit) {
        if (a & kWideBit)
            AddBlock(pieces, list, k + 2, 16, 0, palette, symmetric);
        else
            AddBlock(pieces, list, k + 2, 0, 16, palette, symmetric);
    }
    return pieces;
}

void Shift(QList<SpritePiece> &pieces, int dx, int dy)
{
    for (SpritePiece &p : pieces) {
        p.X += dx;
        p.Y += dy;
    }
}

/** The whole picture turned to face right: mirrored about its own width. */
void TurnRight(QList<SpritePiece> &pieces)
{
    // width is the right edge of the rightmost sprite, and X becomes width - 8 - X; e.g. sprites
    // at 0 and 8 give width 16 and swap places.
    int width = 0;
    for (const SpritePiece &p : pieces)
        width = std::max(width, p.X + 8);
    for (SpritePiece &p : pieces) {
        p.X = width - 8 - p.X;
        p.MirrorX = !p.MirrorX;
    }
}

// Types the game draws by routines of their own.
constexpr int kHeart = 0x00;
constexpr int kSpinyCrawler = 0x04;
constexpr int kOstrich = 0x08;
constexpr int kWalkingBomb = 0x09;
constexpr int kBombVulture = 0x0A;
constexpr int kCarpetRider = 0x12;
constexpr int kCactusStack = 0x1A;
constexpr int kEggBoss = 0x1C;
constexpr int kCannonCart = 0x26;
constexpr int kFlyingCarpet = 0x41;

/** Changes of the generic picture made by the types' own routines (read from the game's code). */
void ApplyOwnRoutine(const GraphicsTables &t, int type, const SpritePose &pose,
                     QList<SpritePiece> &pieces)
{
    const std::uint8_t *list2 = List(t, true);
    switch (type) {
    // The heart's generic picture is replaced by tile 0xD8 alone in palette 1, so its 0xFF start
    // index does not stop ComposeSprites.
    case kHeart: pieces = {{0xD8, 0, 0, 1, false, false}}; break;
    case kSpinyCrawler:
        // The leading sprite sits a pixel lower and to the right in the first frame.
        pieces[0].X += 1;
        pieces[0].Y += 1;
        break;
    // The ostrich gains a block from second-list entries 0x3C and 0x3D at (5, -1) in palette 1.
    case kOstrich: AddBlock(pieces, list2, 0x3C, 5, -1, 1, false); break;
    case kBombVulture: {
        QList<SpritePiece> bomb = GenericSprites(t, kWalkingBomb);
        Shift(bomb, 8, 16);
        pieces.append(bomb);
        break;
    }
    case kCarpetRider: {
        QList<SpritePiece> carpet = GenericSprites(t, kFlyingCarpet);
        Shift(carpet, -8, 12);
        pieces.append(carpet);
        break;
    }
    case kCactusStack: {
        // GenericSprites always gives at least two sprites, so pieces[0] exists here and for the
        // spiny crawler.
        const int palette = pieces[0].Palette;
        // Three blocks of entries 0x70 and 0x71 stack below, each a pixel further left: x 1, 0, -1
        // at y 16, 32, 48.
        for (int i = 1; i <= 3; ++i)
            AddBlock(pieces, list2, 0x70, 2 - i, 16 * i, palette, false);
        break;
    }
    case kEggBoss: {
        const int palette = pose.Column == 0xA ? 3 : pose.Column == 0xB ? 1 : 2;
        for (SpritePiece &p : pieces)
            p.Palette = palette;
        break;
    }
    case kCannonCart:
        Shift(pieces, 0, 1);
        for (SpritePiece &p : pieces)
            p.Palette = 1;
        // Every sprite is in palette 1 and the cart sits a pixel lower, with the 0x7C block 11
        // pixels above y 0 and the 0x78 block at y 17.
        AddBlock(pieces, list2, 0x7C, 0, -11, 1, false);
        AddBlock(pieces, list2, 0x78, 0, 17, 1, false);
        break;
    default: break;
    }
}

}  // namespace

BackgroundColours BackgroundColoursOf(const GraphicsTables &t, int world, int set,
                                      const NesColourArray &nes)
{
    BackgroundColours colours{};
    // The world is clamped to 0..6 and the set wrapped to 0..7; each set is 16 bytes, that is four
    // palettes of four.
    const auto &palettes = t.BackgroundPalettes[std::size_t(std::clamp(world, 0, 6))];
    for (int i = 0; i < 16; ++i)
        colours[std::size_t(i)] = Screen(nes, palettes[std::size_t(16 * (set & 7) + i)]);
    return colours;
}

SpriteColours SpriteColoursOf(const GraphicsTables &t, int world, int set,
                              const NesColourArray &nes, int character)
{
    SpriteColours colours{};
    // Palette 0 comes from the character's player palette; palettes 1..3 are the world's 12 bytes
    // for set & 3.
    const auto &player = t.PlayerPalettes[std::size_t(character & 3)];
    for (int i = 0; i < 4; ++i)
        colours[std::size_t(i)] = Screen(nes, player[std::size_t(i)]);
    const auto &palettes = t.SpritePalettes[std::size_t(std::clamp(world, 0, 6))];
    for (int i = 0; i < 12; ++i)
        colours[std::size_t(4 + i)] = Screen(nes, palettes[std::size_t(12 * (set & 3) + i)]);
    return colours;
}

const std::uint8_t *BackgroundTile(const GraphicsTables &t, int world, int tile)
{
    tile &= 255;
    // Numbers from 0x80 select the still-animated units at 64 tiles each, e.g. 0xC5 is tile 5 of
    // kStillAnimatedUnit + 1; lower numbers select the world's background unit and the unit after
    // it.
    if (tile >= 0x80)
        return t.Tile(kStillAnimatedUnit + (tile - 0x80) / 64, tile % 64);
    return t.Tile(t.BackgroundUnit[std::size_t(std::clamp(world, 0, 6))] + tile / 64, tile % 64);
}

void DrawMetatile(const GraphicsTables &t, int world, const BackgroundColours &colours, int id,
                  QImage &sheet)
{
    id &= 255;
    const int table = id >> 6;
    const int entry = id & 63;
    // The table number also picks the palette; e.g. id 0x93 is entry 19 of table 2, placed at (48,
    // 144), with values 1..3 taking colours 9..11.
    const int sub = id >> 6;
    const int left = 16 * (id % 16);
    const int top = 16 * (id / 16);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int tileNumber = t.Quads[std::size_t(table)][std::size_t(4 * entry + quarter)];
        const std::uint8_t *tile = BackgroundTile(t, world, tileNumber);
        const int x0 = left + 8 * (quarter % 2);
        const int y0 = top + 8 * (quarter / 2);
        for (int y = 0; y < 8; ++y) {
            auto *row = reinterpret_cast<QRgb *>(sheet.scanLine(y0 + y)) + x0;
            for (int x = 0; x < 8; ++x) {
                const int value = TilePixel(tile, x, y);
                // Value 0 of any palette shows colours[0], the shared backdrop.
                row[x] = value ? colours[std::size_t(4 * sub + value)] : colours[0];
            }
        }
    }
}

QImage BuildMetatileSheet(const GraphicsTables &t, int world, const BackgroundColours &colours)
{
    QImage sheet(256, 256, QImage::Format_RGB32);
    for (int id = 0; id < 256; ++id)
        DrawMetatile(t, world, colours, id, sheet);
    return sheet;
}

QList<SpritePiece> ComposeSprites(const GraphicsTables &t, int type, const SpritePose &pose)
{
    if (type < 0 || type >= kSpriteTypes)
        return {};
    const SpriteTypeEntry &e = t.SpriteTypes[std::size_t(type)];
    if (e.StartIndex == 0xFF && type != kHeart)
        return {};
    QList<SpritePiece> pieces = GenericSprites(t, type);
    // A composed boss picture replaces the generic one, and then the type's own routine is not
    // applied.
    if (!ComposeBossSprites(t, type, pieces))
        ApplyOwnRoutine(t, type, pose, pieces);
    const int a = e.Attribute & 0x7F;
    if (pose.FacingRight && !(a & (kNoTurnBit | kSymmetricBit)))
        TurnRight(pieces);
    return pieces;
}

const std::uint8_t *SpriteTile(const GraphicsTables &t, int world, int tile, int character)
{
    tile &= 255;
    // Odd numbers take background tiles from the even number below; e.g. 0x85 shows background
    // tiles 0x84 and 0x85.
    if (tile & 1)
        return BackgroundTile(t, world, tile & 0xFE);
    const int slot = tile >> 6;
    // The top two bits pick the slot: slot 0 is the character's player unit, slots 1 and 2 are
    // fixed units, and slot 3 is the world's enemy unit; e.g. 0x86 is tile 6 of unit 9.
    const int unit = slot == 0   ? t.PlayerUnit[std::size_t(2 * (character & 3))]
                     : slot == 1 ? kSpriteSlotUnit1
                     : slot == 2 ? kSpriteSlotUnit2
                                 : t.EnemyUnit[std::size_t(std::clamp(world, 0, 6))];
    return t.Tile(unit, (tile & 0x3E));
}

SpritePicture DrawSprites(const GraphicsTables &t, int world, const QList<SpritePiece> &pieces,
                          const SpriteColours &colours)
{
    if (pieces.isEmpty())
        return {};
    // The box grows from the first sprite to cover every 8 x 16 sprite; Offset keeps its top-left
    // corner, so negative positions still land inside the image.
    int left = pieces[0].X;
    int top = pieces[0].Y;
    int right = left + 8;
    int bottom = top + 16;
    for (const SpritePiece &p : pieces) {
        left = std::min(left, p.X);
        top = std::min(top, p.Y);
        right = std::max(right, p.X + 8);
        bottom = std::max(bottom, p.Y + 16);
    }
    SpritePicture picture;
    picture.Offset = QPoint(left, top);
    picture.Image = QImage(right - left, bottom - top, QImage::Format_ARGB32);
    picture.Image.fill(Qt::transparent);
    for (const SpritePiece &p : pieces) {
        const std::uint8_t *tiles = SpriteTile(t, world, p.Tile);
        for (int y = 0; y < 16; ++y) {
            // Vertical mirroring flips all 16 rows, so the bottom tile is drawn on top.
            const int sy = p.MirrorY ? 15 - y : y;
            const std::uint8_t *tile = tiles + 16 * (sy / 8);
            auto *row = reinterpret_cast<QRgb *>(picture.Image.scanLine(p.Y - top + y));
            for (int x = 0; x < 8; ++x) {
                const int value = TilePixel(tile, p.MirrorX ? 7 - x : x, sy % 8);
                // Value 0 leaves the pixel transparent; other values take entry 4 * palette +
                // value of the 16 sprite colours.
                if (value)
                    row[p.X - left + x] = colours[std::size_t(4 * (p.Palette & 3) + value)];
            }
        }
    }
    return picture;
}

}  // namespace reshaper
