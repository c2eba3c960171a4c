#include "view/gamelook/game_look.h"

#include <cstring>

namespace reshaper {

namespace {

/** The column rule's three cases: column $A, column $B, any other. */
constexpr std::array<int, 3> kEggBossColumns = {0xA, 0xB, 0x0};
constexpr int kEggBoss = 0x1C;

}  // namespace

std::shared_ptr<GameLook> GameLook::Load(const QByteArray &image, RomVariant variant)
{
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
    if (nes == m_nes)
        return;
    m_nes = nes;
    m_metatiles.clear();
    m_enemies.clear();
}

const MetatilePictures &GameLook::Metatiles(int world, int set, const NesColourArray &nes)
{
    UseColours(nes);
    MetatilePictures &pictures = m_metatiles[8 * world + (set & 7)];
    if (pictures.Sheet.isNull()) {
        const BackgroundColours colours = BackgroundColoursOf(*m_graphics, world, set, nes);
        pictures.Sheet = BuildMetatileSheet(*m_graphics, world, colours);
        pictures.Backdrop = colours[0];
        pictures.Blocks.resize(256 * 16);
        for (int id = 0; id < 256; ++id)
            for (int row = 0; row < 16; ++row)
                std::memcpy(pictures.Blocks[std::size_t(16 * id + row)].Pixels.data(),
                            pictures.Sheet.constScanLine(16 * (id / 16) + row) +
                                16 * (id % 16) * sizeof(QRgb),
                            16 * sizeof(QRgb));
    }
    return pictures;
}

const EnemyPictures &GameLook::Enemies(int world, int set, const NesColourArray &nes)
{
    UseColours(nes);
    std::unique_ptr<EnemyPictures> &pictures = m_enemies[4 * world + (set & 3)];
    if (!pictures) {
        pictures = std::make_unique<EnemyPictures>();
        const SpriteColours colours = SpriteColoursOf(*m_graphics, world, set, nes);
        for (int type = 0; type < kSpriteTypes; ++type)
            pictures->Types[std::size_t(type)] =
                DrawSprites(*m_graphics, world, ComposeSprites(*m_graphics, type, {}), colours);
        std::array<SpritePicture, 3> cases;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SpritePose pose;
            pose.Column = kEggBossColumns[i];
            cases[i] = DrawSprites(*m_graphics, world, ComposeSprites(*m_graphics, kEggBoss, pose),
                                   colours);
        }
        for (int column = 0; column < 16; ++column)
            pictures->EggBoss[std::size_t(column)] = column == 0xA   ? cases[0]
                                                     : column == 0xB ? cases[1]
                                                                     : cases[2];
    }
    return *pictures;
}

}  // namespace reshaper
