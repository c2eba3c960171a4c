// Enemies in the game look: the sprites a type is made of at rest, and their pixels from the
// image's sprite and background tiles in the palettes the header picks.
#include "game_look_scene.h"
#include "view/gamelook/enemy_picture_box.h"
#include "view/gamelook/game_pictures.h"
#include "view/render/render_steps.h"

#include <QTest>

#include <algorithm>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Our own tile lists: every entry its own tile byte. */
int L1(int i)
{
    // Stepping by 3 from 0x90 gives each of the 256 indices a different byte, because 3 and 256
    // share no factor, so a piece read from the wrong index fails the comparison; e.g. L1(0x10) =
    // (0x90 + 0x30) & 255 = 0xC0.
    return (0x90 + 3 * i) & 255;
}
int L2(int i)
{
    // The step 5 also shares no factor with 256, so all 256 entries differ; e.g. L2(0x10) = 0x21 +
    // 0x50 = 0x71.
    return (0x21 + 5 * i) & 255;
}

/** Type, start index, attribute, flags. */
using Entry = std::array<int, 4>;
using Entries = QList<Entry>;
using Pieces = QList<SpritePiece>;

// The sixth field of every expected piece is false; no row below sets it.
SpritePiece P(int tile, int x, int y, int palette, bool mirror = false)
{
    return {tile, x, y, palette, mirror, false};
}

// Orders by row, then column, so the comparison ignores the order in which ComposeSprites emits
// its pieces.
Pieces Sorted(Pieces pieces)
{
    std::sort(pieces.begin(), pieces.end(), [](const SpritePiece &a, const SpritePiece &b) {
        return std::pair(a.Y, a.X) < std::pair(b.Y, b.X);
    });
    return pieces;
}

GraphicsImage ImageWithLists()
{
    // Most composition rows read their tiles from these lists, so expected pieces can name entries
    // as L1(index) or L2(index) without knowing the bytes.
    GraphicsImage image;
    // List 1 lies just before the start index table; our entries stay clear of it.
    for (int i = 0; i < 0x80; ++i)
        image.TileList(1, i, {std::uint8_t(L1(i))});
    // List 2 gets all 256 entries because the boss rows read as far as L2(0xC9), beyond list 1's
    // 0x80 entries.
    for (int i = 0; i < 0x100; ++i)
        image.TileList(2, i, {std::uint8_t(L2(i))});
    return image;
}

/** A sprite tile byte and the two 8 x 8 grids it shows (top, bottom). */
struct SpriteTileArt {
    // Bit 0 picks where PokeSpriteTile writes the two grids: odd bytes go to the background table,
    // even bytes to a unit.
    int tile;
    TileGrid8 top;
    TileGrid8 bottom;
};

/** Pokes the art of sprite tile byte \a art.tile where world \a world reads it. */
void PokeSpriteTile(GraphicsImage &image, int world, const SpriteTileArt &art)
{
    // Both grids go to the even base and base + 1: for 0x23 that is background tiles 0x22 and
    // 0x23.
    const int base = art.tile & 0xFE;
    if (art.tile & 1) {
        image.BackgroundTile(world, base, art.top);
        image.BackgroundTile(world, base + 1, art.bottom);
        return;
    }
    // The top two bits split the even bytes into four slots of 64 tile numbers each.
    const int slot = base >> 6;
    // Only slot 3 depends on the world: world 5 reads it from unit 0x45.
    const int unit = slot == 0 ? 0x50 : slot == 1 ? 0x08 : slot == 2 ? 0x09 : 0x40 + world;
    // Within a unit the index keeps bits 1 to 5, so each unit holds 32 pairs; e.g. 0xC4 in world 5
    // lands at indices 0x04 and 0x05 of unit 0x45, and 0x48 at 0x08 and 0x09 of unit 0x08.
    image.Tile(unit, base & 0x3E, art.top);
    image.Tile(unit, (base & 0x3E) + 1, art.bottom);
}

}  // namespace

// QTest::addColumn and QFETCH need these types known to Qt's meta-type system.
Q_DECLARE_METATYPE(SpritePiece)
Q_DECLARE_METATYPE(SpriteTileArt)

class GameSpritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs each _data slot first and then its test slot once for every row it added.
    void composition_data();
    void composition();
    void spritePixels_data();
    void spritePixels();
    void enemiesWithoutPictureGetAMarker_data();
    void enemiesWithoutPictureGetAMarker();
    void selectionFramesThePicture_data();
    void selectionFramesThePicture();
};

void GameSpritesTest::composition_data()
{
    QTest::addColumn<Entries>("entries");  // the type drawn first, then the types it borrows
    QTest::addColumn<bool>("facingRight");
    QTest::addColumn<int>("column");
    QTest::addColumn<Pieces>("expected");

    // Start index of the generic rows; their pieces take consecutive entries from it, so L1(k) =
    // 0xC0 and L1(k + 1) = 0xC3.
    const int k = 0x10;
    // Attribute 0x02: palette 2 from its low two bits, and one block of two 8-wide pieces at x 0
    // and 8.
    QTest::newRow("16x16: one block of two sprites")
        << Entries{{0x01, k, 0x02, 0x00}} << false << 0
        << Pieces{P(L1(k), 0, 0, 2), P(L1(k + 1), 8, 0, 2)};
    // 0x41 adds bit 6, which adds a second block 16 below that takes the next two entries, k + 2
    // and k + 3.
    QTest::newRow("16x32: the second block below")
        << Entries{{0x01, k, 0x41, 0x00}} << false << 0
        << Pieces{P(L1(k), 0, 0, 1), P(L1(k + 1), 8, 0, 1), P(L1(k + 2), 0, 16, 1),
                  P(L1(k + 3), 8, 16, 1)};
    // 0x45 adds bit 2 to 0x41, which moves the second block from below to beside, at x 16 and 24.
    QTest::newRow("32x16: the second block beside")
        << Entries{{0x01, k, 0x45, 0x00}} << false << 0
        << Pieces{P(L1(k), 0, 0, 1), P(L1(k + 1), 8, 0, 1), P(L1(k + 2), 16, 0, 1),
                  P(L1(k + 3), 24, 0, 1)};
    // Flags 0x10 read the same indices from list 2; the palette still comes from the attribute,
    // 0x03 & 3 = 3.
    QTest::newRow("flag bit 4: the second list")
        << Entries{{0x01, k, 0x03, 0x10}} << false << 0
        << Pieces{P(L2(k), 0, 0, 3), P(L2(k + 1), 8, 0, 3)};
    // Bit 4 sets mirror on the right piece only; it still takes the next entry, k + 1, not the
    // left piece's tile.
    QTest::newRow("symmetric: the right sprite mirrors the left")
        << Entries{{0x01, k, 0x11, 0x00}} << false << 0
        << Pieces{P(L1(k), 0, 0, 1), P(L1(k + 1), 8, 0, 1, true)};
    // With flag 0x20 each block row is three pieces wide, so the two rows of 0x41 take six
    // entries, k to k + 5, at x 0, 8 and 16.
    QTest::newRow("flag bit 5: rows of three from the second list")
        << Entries{{0x01, k, 0x41, 0x20}} << false << 0
        << Pieces{P(L2(k), 0, 0, 1),      P(L2(k + 1), 8, 0, 1),  P(L2(k + 2), 16, 0, 1),
                  P(L2(k + 3), 0, 16, 1), P(L2(k + 4), 8, 16, 1), P(L2(k + 5), 16, 16, 1)};
    // Facing right reverses the entries across the 32-pixel width and mirrors every piece: k + 3
    // lands at x 0 and k at x 24.
    QTest::newRow("facing right: the whole picture mirrored, blocks swapped")
        << Entries{{0x02, k, 0x45, 0x00}} << true << 0
        << Pieces{P(L1(k + 3), 0, 0, 1, true), P(L1(k + 2), 8, 0, 1, true),
                  P(L1(k + 1), 16, 0, 1, true), P(L1(k), 24, 0, 1, true)};
    // The same pieces as with the facing left, including which piece carries mirror.
    QTest::newRow("facing right: a symmetric picture never turns")
        << Entries{{0x01, k, 0x11, 0x00}} << true << 0
        << Pieces{P(L1(k), 0, 0, 1), P(L1(k + 1), 8, 0, 1, true)};
    // Attribute 0x09 has bit 3 and palette 1; facing right leaves its pieces unmirrored and in
    // place.
    QTest::newRow("facing right: attribute bit 3 never turns")
        << Entries{{0x01, k, 0x09, 0x00}} << true << 0
        << Pieces{P(L1(k), 0, 0, 1), P(L1(k + 1), 8, 0, 1)};
    // A start index of 0xFF gives an empty list of pieces.
    QTest::newRow("start index $FF: not drawn")
        << Entries{{0x15, 0xFF, 0x00, 0x06}} << false << 0 << Pieces{};
    // Only the left piece moves, from (0, 0) to (1, 1); the right piece stays at (8, 0).
    QTest::newRow("spiny crawler: the leading sprite a pixel right and lower (from the code)")
        << Entries{{0x04, 0x0C, 0x02, 0x03}} << false << 0
        << Pieces{P(L1(0x0C), 1, 1, 2), P(L1(0x0D), 8, 0, 2)};
    // Entries 0x5A to 0x5D in the 16 x 32 layout of bit 6; the palette here is overwritten by
    // withPalette in each row.
    const Pieces eggBoss = {P(L1(0x5A), 0, 0, 0), P(L1(0x5B), 8, 0, 0), P(L1(0x5C), 0, 16, 0),
                            P(L1(0x5D), 8, 16, 0)};
    // Takes the list by value and sets one palette on every piece of the copy, leaving eggBoss as
    // it is.
    const auto withPalette = [](Pieces pieces, int palette) {
        for (SpritePiece &p : pieces)
            p.Palette = palette;
        return pieces;
    };
    // The three egg boss rows share one entry and differ only in pose.Column: 0xA gives palette 3,
    // 0xB gives 1, and column 3 gives 2, the attribute's own 0x42 & 3.
    QTest::newRow("egg boss in column $A: palette 3 (from the code)")
        << Entries{{0x1C, 0x5A, 0x42, 0x0A}} << false << 0xA << withPalette(eggBoss, 3);
    QTest::newRow("egg boss in column $B: palette 1 (from the code)")
        << Entries{{0x1C, 0x5A, 0x42, 0x0A}} << false << 0xB << withPalette(eggBoss, 1);
    QTest::newRow("egg boss elsewhere: palette 2 (from the code)")
        << Entries{{0x1C, 0x5A, 0x42, 0x0A}} << false << 0x3 << withPalette(eggBoss, 2);
    // Only type 0x0A is drawn; type 0x09 is registered so its block, L1(0x14) and L1(0x15), can
    // appear under the 32-wide block of 0x0A at (8, 16) and (16, 16).
    QTest::newRow("bomb vulture carries the walking bomb's picture (from the code)")
        << Entries{{0x0A, 0x18, 0x45, 0x42}, {0x09, 0x14, 0x01, 0x40}} << false << 0
        << Pieces{P(L1(0x18), 0, 0, 1),  P(L1(0x19), 8, 0, 1),  P(L1(0x1A), 16, 0, 1),
                  P(L1(0x1B), 24, 0, 1), P(L1(0x14), 8, 16, 1), P(L1(0x15), 16, 16, 1)};
    // The rider's pieces come from L2(0x3C), four entries before the ostrich's start 0x40, at (5,
    // -1) and (13, -1); flag 0x50 includes 0x10, hence list 2.
    QTest::newRow("ostrich with its rider a pixel above (from the code)")
        << Entries{{0x08, 0x40, 0x41, 0x50}} << false << 0
        << Pieces{P(L2(0x3C), 5, -1, 1), P(L2(0x3D), 13, -1, 1), P(L2(0x40), 0, 0, 1),
                  P(L2(0x41), 8, 0, 1),  P(L2(0x42), 0, 16, 1),  P(L2(0x43), 8, 16, 1)};
    // The head takes 0x6C and 0x6D; each of the three body blocks reuses 0x70 and 0x71, 16 further
    // down each time, shifted by +1, 0 and -1 in x.
    QTest::newRow("cactus stack: head and three wiggling body blocks (from the code)")
        << Entries{{0x1A, 0x6C, 0x0A, 0x90}} << false << 0
        << Pieces{P(L2(0x6C), 0, 0, 2),   P(L2(0x6D), 8, 0, 2),  P(L2(0x70), 1, 16, 2),
                  P(L2(0x71), 9, 16, 2),  P(L2(0x70), 0, 32, 2), P(L2(0x71), 8, 32, 2),
                  P(L2(0x70), -1, 48, 2), P(L2(0x71), 7, 48, 2)};

    // Bosses and machines put together from pictures of the second list. Where the parts stand
    // comes from the game's code and was never compared with frames of the running game: an
    // open point, marked "unchecked" in the rows' names.
    const auto block = [](int index, int columns, int rows, int x, int y, int palette) {
        // Builds a grid of columns x rows pieces from list 2, reading entries row by row from
        // index, 8 apart across and 16 apart down; e.g. block(0x50, 3, 1, -24, 32, 2) gives
        // L2(0x50) to L2(0x52) at x -24, -16 and -8.
        Pieces pieces;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                pieces << P(L2(index + row * columns + column), x + 8 * column, y + 16 * row,
                            palette);
        return pieces;
    };
    // The entry's start index 0x00 is not where these pieces come from: they come from list 2 at
    // 0x58, 0x48 and 0x50.
    QTest::newRow("three-headed boss: heads, body under them, tail row under-left (unchecked)")
        << Entries{{0x1F, 0x00, 0x0A, 0x18}} << false << 0
        << block(0x58, 2, 1, 0, 0, 2) + block(0x48, 2, 2, 0, 16, 2) + block(0x50, 3, 1, -24, 32, 2);
    // The second 16 x 32 half starts four entries on, at 0xC6, and stands 16 to the right.
    QTest::newRow("crab boss: two tall halves side by side (unchecked)")
        << Entries{{0x21, 0x00, 0x41, 0x1B}} << false << 0
        << block(0xC2, 2, 2, 0, 0, 1) + block(0xC6, 2, 2, 16, 0, 1);
    // Type 0x22 follows the general rule: one block from its own start 0xD6, in list 2 because of
    // flag 0x10.
    QTest::newRow("crab boss rock: its own entry")
        << Entries{{0x22, 0xD6, 0x02, 0x10}} << false << 0 << block(0xD6, 2, 1, 0, 0, 2);
    // Here the first half does start at the entry's own index 0x80; the second takes 0x84, 16 to
    // the right.
    QTest::newRow("fire boss: two tall halves side by side (unchecked)")
        << Entries{{0x2A, 0x80, 0x41, 0x9B}} << false << 0
        << block(0x80, 2, 2, 0, 0, 1) + block(0x84, 2, 2, 16, 0, 1);
    // Palette 3 comes from 0x4F & 3; the three rows start at 0x9E, 0xA6 and 0xBA, not at
    // consecutive entries.
    QTest::newRow("final boss: three rows 32 wide in its palette (unchecked)")
        << Entries{{0x2C, 0x00, 0x4F, 0x1B}} << false << 0
        << block(0x9E, 4, 1, 0, 0, 3) + block(0xA6, 4, 1, 0, 16, 3) + block(0xBA, 4, 1, 0, 32, 3);
    // The lower pieces are the literal tile byte 0x55, not list entries, 16 below the two-piece
    // top block.
    QTest::newRow("whale spout: its top over the shortest column of tile $55 (unchecked)")
        << Entries{{0x28, 0x92, 0x09, 0x96}} << false << 0
        << block(0x92, 2, 1, 0, 0, 1) + Pieces{P(0x55, 0, 16, 1), P(0x55, 8, 16, 1)};
    // The three types share one expected picture; addRow puts each type into its row name through
    // %02X.
    for (const int type : {0x2D, 0x42, 0x43})
        QTest::addRow("mask gate %02X: the closed mask over its stand (unchecked)", type)
            << Entries{{type, 0x00, 0x41, 0x0B}} << false << 0
            << block(0x8E, 2, 1, 0, 0, 1) + block(0x9A, 2, 1, 0, 16, 1);
    // The rocket has a drawing routine of its own in the game that is not known here: until it
    // is, the rocket is drawn by the general rule from its own entry. An open point.
    QTest::newRow("rocket: its own entry by the general rule (open point)")
        << Entries{{0x38, 0x00, 0x81, 0x04}} << false << 0
        << Pieces{P(L1(0x00), 0, 0, 1), P(L1(0x01), 8, 0, 1)};
    // Mirroring the fire boss as a whole swaps the columns inside each half and swaps the halves:
    // the half from 0x84 moves to x 0 and 8, the half from 0x80 to x 16 and 24.
    QTest::newRow("a composed boss faces right mirrored as a whole (unchecked)")
        << Entries{{0x2A, 0x80, 0x41, 0x9B}} << true << 0
        << Pieces{P(L2(0x85), 0, 0, 1, true),   P(L2(0x84), 8, 0, 1, true),
                  P(L2(0x87), 0, 16, 1, true),  P(L2(0x86), 8, 16, 1, true),
                  P(L2(0x81), 16, 0, 1, true),  P(L2(0x80), 24, 0, 1, true),
                  P(L2(0x83), 16, 16, 1, true), P(L2(0x82), 24, 16, 1, true)};
}

void GameSpritesTest::composition()
{
    QFETCH(Entries, entries);
    QFETCH(bool, facingRight);
    QFETCH(int, column);
    QFETCH(Pieces, expected);

    // A fresh image per row, so entries registered by one row never reach another.
    GraphicsImage image = ImageWithLists();
    // Every entry is registered, the borrowed types too; only entries[0][0] is composed.
    for (const Entry &e : entries)
        image.SpriteType(e[0], e[1], e[2], e[3]);
    // Only FacingRight and Column are set; the other fields of the pose keep their defaults.
    SpritePose pose;
    pose.FacingRight = facingRight;
    pose.Column = column;
    // Both sides are sorted, so only the set of pieces and their fields count.
    QCOMPARE(Sorted(ComposeSprites(image.Tables(), entries[0][0], pose)), Sorted(expected));
}

void GameSpritesTest::spritePixels_data()
{
    // The world selects the background tiles, the slot-3 unit and the colour row; the attribute's
    // low two bits select the palette.
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("spriteSet");
    QTest::addColumn<SpriteTileArt>("left");
    QTest::addColumn<SpriteTileArt>("right");

    // 0x23 and 0x25 are odd, so they are written as background tiles 0x22/0x23 and 0x24/0x25 of
    // world 1.
    QTest::newRow("odd tiles come from the background table")
        << 1 << 0x01 << 0 << SpriteTileArt{0x23, kCorner, kStripes}
        << SpriteTileArt{0x25, kBands, kChecks};
    // 0x91 and 0xA3 are odd as well: background tiles 0x90/0x91 and 0xA2/0xA3 of world 3.
    QTest::newRow("odd tiles from $80 come from the animated bank's still frame")
        << 3 << 0x02 << 1 << SpriteTileArt{0x91, kChecks, kCorner}
        << SpriteTileArt{0xA3, kStripes, kBands};
    // Even bytes in slot 3: with world 5 both go to unit 0x45, at indices 0x04/0x05 and 0x06/0x07.
    QTest::newRow("even tiles from $C0 come from the world's enemy unit")
        << 5 << 0x03 << 2 << SpriteTileArt{0xC4, kBands, kCorner}
        << SpriteTileArt{0xC6, kChecks, kStripes};
    // 0x48 lies in slot 1 (unit 0x08) and 0x9A in slot 2 (unit 0x09); attribute 0 gives palette 0
    // and its fixed colours.
    QTest::newRow("even tiles of the middle slots, and the player's palette 0")
        << 2 << 0x00 << 0 << SpriteTileArt{0x48, kCorner, kChecks}
        << SpriteTileArt{0x9A, kStripes, kCorner};
    // Both bytes lie in slot 0, unit 0x50; 0x3E reaches the unit's last pair, indices 0x3E and
    // 0x3F.
    QTest::newRow("the player's own unit for tiles below $40")
        << 0 << 0x01 << 1 << SpriteTileArt{0x06, kChecks, kBands}
        << SpriteTileArt{0x3E, kCorner, kCorner};
}

void GameSpritesTest::spritePixels()
{
    QFETCH(int, world);
    QFETCH(int, attribute);
    QFETCH(int, spriteSet);
    QFETCH(SpriteTileArt, left);
    QFETCH(SpriteTileArt, right);

    // A bare image, so only the poked tiles and the lines below give the enemy any art.
    GraphicsImage image;
    PokeSpriteTile(image, world, left);
    PokeSpriteTile(image, world, right);
    // Entries 0x20 and 0x21 of list 1 hold the left and the right tile byte, which type 0x01 reads
    // from start index 0x20.
    image.TileList(1, 0x20, {std::uint8_t(left.tile), std::uint8_t(right.tile)});
    image.SpriteType(0x01, 0x20, attribute, 0x00);
    image.BackgroundTile(world, 2, kStripes);  // a sky that shows where the sprite is clear
    image.Quad(0x40, {2, 2, 2, 2});

    GameScene scene(image);
    scene.Area(false, world, 0, spriteSet);
    // Overlays off, so the enemy is the only difference between the two renders.
    scene.state.View.Options.ShowOverlays = false;
    // Cell (4, 6) is the 16 x 16 block at pixel (64, 96): 4 x 16 and 6 x 16.
    scene.state.Document.Enemies.push_back(Enemy(0x01, 4, 6));
    const GameMap map = SkyMap(false);
    const QImage withEnemy = scene.Render(map);
    // The second render has no enemies and gives the pixels behind the sprite.
    scene.state.View.Options.ShowEnemies = false;
    const QImage bare = scene.Render(map);

    const int palette = attribute & 3;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const SpriteTileArt &art = x < 8 ? left : right;
            const int value = GridValue(y < 8 ? art.top : art.bottom, x % 8, y % 8);
            // Palette 0 uses the fixed colours 0x30 + value; other palettes take 4 colours each
            // from a 12-colour block for each sprite set, e.g. world 5, palette 3, set 2 gives
            // Colour(12, 24 + 8 + value).
            const int colour =
                palette == 0
                    ? 0x30 + value
                    : GraphicsImage::Colour(world + 7, 12 * spriteSet + 4 * (palette - 1) + value);
            // Value 0 is clear, so there the expected pixel is the one the render without enemies
            // shows.
            const QRgb expected = value ? GameScreenColour(colour) : bare.pixel(64 + x, 96 + y);
            if (withEnemy.pixel(64 + x, 96 + y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of the enemy").arg(x).arg(y)));
        }
}

void GameSpritesTest::enemiesWithoutPictureGetAMarker_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("a generator the game never draws") << 0x15;
    QTest::newRow("a type beyond the tables") << 0x50;
}

void GameSpritesTest::enemiesWithoutPictureGetAMarker()
{
    QFETCH(int, type);
    GraphicsImage image;
    // Type 0x15 gets start index 0xFF, which composes to nothing; type 0x50 is never registered at
    // all.
    image.SpriteType(0x15, 0xFF, 0, 0x06);
    GameScene scene(image);
    scene.Area(false, 0);
    scene.state.View.Options.ShowOverlays = false;
    scene.state.Document.Enemies.push_back(Enemy(type, 4, 6));
    const GameMap map = SkyMap(false);
    const QImage withEnemy = scene.Render(map);
    scene.state.View.Options.ShowEnemies = false;
    const QImage bare = scene.Render(map);
    // Counts the cell's changed pixels: at least one shows that a marker is drawn, and fewer than
    // 128 of the 256 means the cell is not simply filled.
    int changed = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            changed += withEnemy.pixel(64 + x, 96 + y) != bare.pixel(64 + x, 96 + y);
    QVERIFY(changed > 0);
    QVERIFY(changed < 128);
}

void GameSpritesTest::selectionFramesThePicture_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QRect>("box");  // in the view's pixels, the enemy standing in cell (4, 6)

    // With no scroll the box is the enemy's cell, 16 x (4, 6) = (64, 96).
    QTest::newRow("16 x 16: its cell")
        << Entries{{0x01, 0x10, 0x01, 0x00}} << 0 << QRect(64, 96, 16, 16);
    QTest::newRow("32 x 16: two cells wide")
        << Entries{{0x01, 0x10, 0x45, 0x00}} << 0 << QRect(64, 96, 32, 16);
    // The rider's pieces at x 5 and 13, 8 wide, reach x 21; rider at -1 and two 16-high body rows
    // make 33 from y 95.
    QTest::newRow("ostrich: the rider reaches a pixel above and beyond the body")
        << Entries{{0x08, 0x40, 0x41, 0x50}} << 0 << QRect(64, 95, 21, 33);
    // The tail row at x -24 puts the left edge at 64 - 24 = 40; from -24 to 16 the width is 40,
    // and three 16-high rows give 48.
    QTest::newRow("three-headed boss: the tail row reaches left of its cell")
        << Entries{{0x1F, 0x00, 0x0A, 0x18}} << 0 << QRect(40, 96, 40, 48);
    // Scrolling by 2 columns moves the box 32 pixels left, from x 64 to 32.
    QTest::newRow("scrolled: the box moves with the view")
        << Entries{{0x01, 0x10, 0x45, 0x00}} << 2 << QRect(32, 96, 32, 16);
    // A type that composes to nothing is framed by its cell.
    QTest::newRow("not drawn by the game: its cell")
        << Entries{{0x15, 0xFF, 0x00, 0x06}} << 0 << QRect(64, 96, 16, 16);
}

void GameSpritesTest::selectionFramesThePicture()
{
    QFETCH(Entries, entries);
    QFETCH(int, scroll);
    QFETCH(QRect, box);

    // The same image setup as composition, so the boxes follow the pieces checked there.
    GraphicsImage image = ImageWithLists();
    for (const Entry &e : entries)
        image.SpriteType(e[0], e[1], e[2], e[3]);
    GameScene scene(image);
    scene.Area(false, 0);
    scene.state.Document.Enemies.push_back(Enemy(entries[0][0], 4, 6));
    scene.state.View.SelectedEnemy = scene.state.Document.EnemyCount();
    scene.state.View.ScrollX = scroll;
    const QImage picture = scene.Render(SkyMap(false));
    QCOMPARE(EnemyPictureBox(scene.state, scene.state.View, scene.sheets,
                             scene.state.View.SelectedEnemy),
             box);
    // The area box is the view box moved back by the scroll, 16 pixels for each column: scroll 2
    // gives QRect(64, 96, 32, 16).
    QCOMPARE(EnemyPictureAreaBox(scene.state, scene.state.View, scene.sheets,
                                 scene.state.View.SelectedEnemy),
             box.translated(16 * scroll, 0));
    // The frame runs along the box's edges: every pixel of them is a pixel of the frame.
    const auto inFrame = [&](int x, int y) {
        // Alpha forced opaque on both sides, so only the colour is compared.
        const QRgb p = picture.pixel(x, y) | 0xFF000000;
        return p == (kLineColours.SelectedEnemyFrame | 0xFF000000) ||
               p == (kSelectionFrameShade | 0xFF000000);
    };
    // QRect's right() and bottom() are the last pixels inside, e.g. 79 for QRect(64, 96, 16, 16),
    // so these loops cover each edge end to end.
    for (int x = box.left(); x <= box.right(); ++x) {
        QVERIFY2(inFrame(x, box.top()), qPrintable(QStringLiteral("top, x %1").arg(x)));
        QVERIFY2(inFrame(x, box.bottom()), qPrintable(QStringLiteral("bottom, x %1").arg(x)));
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QVERIFY2(inFrame(box.left(), y), qPrintable(QStringLiteral("left, y %1").arg(y)));
        QVERIFY2(inFrame(box.right(), y), qPrintable(QStringLiteral("right, y %1").arg(y)));
    }
    // With the editor's artwork there is no picture box: the frame follows the editor's sizes.
    scene.state.View.Options.GameLook = false;
    // A null QRect stands for no picture box.
    QCOMPARE(EnemyPictureBox(scene.state, scene.state.View, scene.sheets,
                             scene.state.View.SelectedEnemy),
             QRect());
}

QTEST_MAIN(GameSpritesTest)
#include "test_game_sprites.moc"
