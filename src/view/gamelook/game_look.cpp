/*
 * Holds the game-look pictures for one cartridge image. It reads the graphics and map tables once,
 * then builds metatile sheets and enemy pictures on first request for each (world, palette set),
 * cached under the NES colour table in use. Metatiles and Enemies call UseColours first, so a new
 * colour table drops every cached picture before any is made. TakeImageBytes writes edited CHR and
 * block-table bytes into the held tables and redraws, in cached pictures only, the metatiles and
 * enemy types that show a changed tile or block.
 */
#include "view/gamelook/game_look.h"

#include "core/graphics/tile_quads.h"

#include <algorithm>
#include <cstring>

namespace reshaper {

namespace {

/** The column rule's three cases: column $A, column $B, any other. */
constexpr std::array<int, 3> kEggBossColumns = {0xA, 0xB, 0x0};
// The egg boss's colours depend on its column, so it is drawn once per case of kEggBossColumns
// besides its plain type picture.
constexpr int kEggBoss = 0x1C;

// Where the graphics lie in a cartridge image (file offsets, the 16-byte header counted).
constexpr qint64 kChrFile = 0x20010;
constexpr qint64 kFixedBankFile = 0x1C010;

/** Copies the rows of metatile \a id from the sheet into the per-block copy. */
void CopyBlockRows(MetatilePictures &pictures, int id)
{
    // Metatile id lies at column id % 16, row id / 16 of the sheet's grid; e.g. id 35 copies sheet
    // rows 32..47 starting at pixel 48, which is byte 192 of each 4-byte-pixel scan line.
    for (int row = 0; row < 16; ++row)
        std::memcpy(pictures.Blocks[std::size_t(16 * id + row)].Pixels.data(),
                    pictures.Sheet.constScanLine(16 * (id / 16) + row) +
                        16 * (id % 16) * sizeof(QRgb),
                    16 * sizeof(QRgb));
}

/** Index of the 8 x 8 tile (unit * 64 + tile) that background tile \a number shows. */
int BackgroundTileIndex(const GraphicsTables &t, int world, int number)
{
    const std::uint8_t *tile = BackgroundTile(t, world, number);
    // A tile takes 16 bytes, so the distance of its data from the start of Chr, divided by 16, is
    // its index.
    return int((tile - reinterpret_cast<const std::uint8_t *>(t.Chr.constData())) / 16);
}

/** The index (unit * 64 + tile) of the top tile of each sprite of \a pieces. */
std::vector<int> SpriteTileIndices(const GraphicsTables &t, int world,
                                   const QList<SpritePiece> &pieces)
{
    const auto *chr = reinterpret_cast<const std::uint8_t *>(t.Chr.constData());
    std::vector<int> indices;
    for (const SpritePiece &p : pieces)
        indices.push_back(int((SpriteTile(t, world, p.Tile) - chr) / 16));
    return indices;
}

}  // namespace

std::shared_ptr<GameLook> GameLook::Load(const QByteArray &image, RomVariant variant)
{
    // Failures never give a null pointer: they give an unusable look carrying the reason. Graphics
    // tables are read before map tables, so the reason names the first that failed.
    if (variant != RomVariant::NesCartridge)
        return std::make_shared<GameLook>(
            QStringLiteral("the game's graphics are read from cartridge images only"));
    QString why;
    std::optional<GraphicsTables> graphics = ReadGraphicsTables(image, &why);
    if (!graphics)
        return std::make_shared<GameLook>(QStringLiteral("graphics tables: %1").arg(why));
    std::optional<MapTables> map = ReadMapTables(image, &why);
    if (!map)
        return std::make_shared<GameLook>(QStringLiteral("map tables: %1").arg(why));
    return std::make_shared<GameLook>(std::move(*graphics), std::move(*map));
}

GameLook::GameLook(GraphicsTables graphics, MapTables map)
    : m_graphics(std::move(graphics)), m_map(std::move(map))
{
}

void GameLook::UseColours(const NesColourArray &nes)
{
    // Any differing entry clears both caches, so a reference that Metatiles or Enemies returned
    // earlier no longer names a kept picture.
    if (nes == m_nes)
        return;
    m_nes = nes;
    m_metatiles.clear();
    m_enemies.clear();
}

const MetatilePictures &GameLook::Metatiles(int world, int set, const NesColourArray &nes)
{
    UseColours(nes);
    // The key is 8 * world + set, with set wrapped to 0..7; operator[] makes an empty entry whose
    // null Sheet marks it as not yet built.
    MetatilePictures &pictures = m_metatiles[8 * world + (set & 7)];
    if (pictures.Sheet.isNull()) {
        const BackgroundColours colours = BackgroundColoursOf(*m_graphics, world, set, nes);
        pictures.Sheet = BuildMetatileSheet(*m_graphics, world, colours);
        pictures.Backdrop = colours[0];
        pictures.Blocks.resize(256 * 16);
        for (int id = 0; id < 256; ++id)
            CopyBlockRows(pictures, id);
    }
    return pictures;
}

const EnemyPictures &GameLook::Enemies(int world, int set, const NesColourArray &nes)
{
    UseColours(nes);
    // Four sprite palette sets per world, so the key is 4 * world + (set & 3).
    std::unique_ptr<EnemyPictures> &pictures = m_enemies[4 * world + (set & 3)];
    if (!pictures) {
        pictures = std::make_unique<EnemyPictures>();
        const SpriteColours colours = SpriteColoursOf(*m_graphics, world, set, nes);
        for (int type = 0; type < kSpriteTypes; ++type) {
            const QList<SpritePiece> pieces = ComposeSprites(*m_graphics, type, {});
            pictures->Types[std::size_t(type)] = DrawSprites(*m_graphics, world, pieces, colours);
            pictures->SpriteTiles[std::size_t(type)] = SpriteTileIndices(*m_graphics, world, pieces);
        }
        std::array<SpritePicture, 3> cases;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SpritePose pose;
            pose.Column = kEggBossColumns[i];
            cases[i] = DrawSprites(*m_graphics, world, ComposeSprites(*m_graphics, kEggBoss, pose),
                                   colours);
        }
        // Columns $A and $B each take their own case; the other fourteen columns share the third
        // case, drawn with column 0.
        for (int column = 0; column < 16; ++column)
            pictures->EggBoss[std::size_t(column)] = column == 0xA   ? cases[0]
                                                     : column == 0xB ? cases[1]
                                                                     : cases[2];
    }
    return *pictures;
}

bool GameLook::TakeImageBytes(const QByteArray &image, qint64 from, qint64 to)
{
    if (!Usable())
        return false;
    GraphicsTables &t = *m_graphics;
    from = std::max<qint64>(from, 0);
    to = std::min<qint64>(to, image.size());
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.constData());

    // The tiles whose bytes changed, by unit * 64 + tile.
    ChangedTiles changedTiles;
    bool anyTile = false;
    // Only the overlap of [from, to) with the CHR region is compared; e.g. a change at file byte
    // 0x20025 is offset 0x15 in Chr and marks tile 1.
    const qint64 chrFrom = std::max(from, kChrFile);
    const qint64 chrTo = std::min(to, kChrFile + t.Chr.size());
    if (chrFrom < chrTo) {
        auto *chr = reinterpret_cast<std::uint8_t *>(t.Chr.data());
        for (qint64 at = chrFrom; at < chrTo; ++at) {
            std::uint8_t &held = chr[at - kChrFile];
            // Equal bytes mark nothing, so writing a region back with the same bytes redraws no
            // picture.
            if (held == bytes[at])
                continue;
            held = bytes[at];
            changedTiles[std::size_t((at - kChrFile) / 16)] = true;
            anyTile = true;
        }
    }

    // The blocks whose tile numbers changed. A short table reads on into the bytes after it, so
    // one byte can be a tile number of two blocks: every table is compared where it reads.
    std::array<bool, 256> changedBlocks{};
    bool anyBlock = false;
    // Block tables are looked for only when the range reaches into the file between kFixedBankFile
    // and kChrFile; their offsets come from the edited image itself.
    if (from < kChrFile && to > kFixedBankFile) {
        if (const std::optional<QuadTables> layout = ReadQuadTables(image)) {
            for (int q = 0; q < 4; ++q) {
                const qint64 offset = (*layout)[std::size_t(q)].Offset;
                auto &quads = t.Quads[std::size_t(q)];
                for (int i = 0; i < 256; ++i) {
                    const qint64 at = offset + i;
                    if (at < from || at >= to || quads[std::size_t(i)] == bytes[at])
                        continue;
                    quads[std::size_t(i)] = bytes[at];
                    // Each table holds 64 blocks of four tile numbers, so byte i of table q
                    // belongs to block 64 * q + i / 4.
                    changedBlocks[std::size_t(64 * q + i / 4)] = true;
                    anyBlock = true;
                }
            }
        }
    }
    // Returning false tells the caller that nothing it draws changed.
    if (!anyTile && !anyBlock)
        return false;

    for (auto &[key, pictures] : m_metatiles) {
        // Only sheets already built are redrawn; the rest are built from the updated tables on
        // first use.
        if (pictures.Sheet.isNull())
            continue;
        const int world = key / 8;
        const BackgroundColours colours = BackgroundColoursOf(t, world, key % 8, m_nes);
        for (int id = 0; id < 256; ++id) {
            bool redraw = changedBlocks[std::size_t(id)];
            // A block is redrawn when its table entry changed or one of its four tiles was marked;
            // the tile lookups are skipped when no CHR byte changed.
            for (int quarter = 0; anyTile && !redraw && quarter < 4; ++quarter) {
                const int number =
                    t.Quads[std::size_t(id >> 6)][std::size_t(4 * (id & 63) + quarter)];
                redraw = changedTiles[std::size_t(BackgroundTileIndex(t, world, number))];
            }
            if (!redraw)
                continue;
            DrawMetatile(t, world, colours, id, pictures.Sheet);
            // The per-block copy is refreshed after the sheet so the two copies agree.
            CopyBlockRows(pictures, id);
        }
    }
    // Block tables hold background tile numbers only, so only changed tiles can alter enemy
    // pictures.
    if (anyTile)
        RedrawEnemiesShowing(changedTiles);
    return true;
}

void GameLook::RedrawEnemiesShowing(const ChangedTiles &changedTiles)
{
    const GraphicsTables &t = *m_graphics;
    for (auto &[key, pictures] : m_enemies) {
        if (!pictures)
            continue;
        const int world = key / 4;
        const SpriteColours colours = SpriteColoursOf(t, world, key % 4, m_nes);
        for (int type = 0; type < kSpriteTypes; ++type) {
            // A picture shows a changed tile when one of its sprites (two tiles) does.
            const std::vector<int> &tiles = pictures->SpriteTiles[std::size_t(type)];
            if (std::none_of(tiles.begin(), tiles.end(), [&changedTiles](int first) {
                    // An 8 x 16 sprite shows its top tile and the next one; the bounds check keeps
                    // the last tile's neighbour inside the bitset.
                    return changedTiles[std::size_t(first)] ||
                           (std::size_t(first) + 1 < changedTiles.size() &&
                            changedTiles[std::size_t(first) + 1]);
                }))
                continue;
            pictures->Types[std::size_t(type)] =
                DrawSprites(t, world, ComposeSprites(t, type, {}), colours);
            if (type != kEggBoss)
                continue;
            // The column cases show the same tiles; only their palettes differ.
            std::array<SpritePicture, 3> cases;
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SpritePose pose;
                pose.Column = kEggBossColumns[i];
                cases[i] = DrawSprites(t, world, ComposeSprites(t, kEggBoss, pose), colours);
            }
            for (int column = 0; column < 16; ++column)
                pictures->EggBoss[std::size_t(column)] = column == 0xA   ? cases[0]
                                                         : column == 0xB ? cases[1]
                                                                         : cases[2];
        }
    }
}

}  // namespace reshaper
