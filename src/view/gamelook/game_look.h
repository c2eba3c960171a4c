#pragma once

#include "core/gamemap/game_graphics.h"
#include "core/gamemap/game_map.h"
#include "core/rom/rom_tables.h"
#include "view/gamelook/game_pictures.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace reshaper {

/** The metatiles of one world in one background palette set, and its backdrop colour. */
struct MetatilePictures {
    QImage Sheet;  ///< BuildMetatileSheet's layout
    QRgb Backdrop = 0;
    /** One pixel row of a metatile, on a cache line of its own. */
    struct alignas(64) BlockRow {
        std::array<QRgb, 16> Pixels;
    };
    /**
     * The same pixels one metatile after another (16 rows each), so that a view drawn from them
     * reads each row of a cell from one cache line.
     */
    std::vector<BlockRow> Blocks;
    /** Metatile \a id's 256 pixels, row by row. */
    const QRgb *Block(int id) const { return Blocks[std::size_t(16 * (id & 255))].Pixels.data(); }
};

/** The enemies of one world in one sprite palette set, at rest and facing left. */
struct EnemyPictures {
    std::array<SpritePicture, kSpriteTypes> Types;
    /** The pictures whose colours depend on the column the enemy stands in, by column. */
    std::array<SpritePicture, 16> EggBoss;
    /**
     * The tiles each type's picture shows, by the index (unit * 64 + tile) of the top tile of
     * each 8 x 16 sprite: what a changed tile is checked against without composing the pictures.
     */
    std::array<std::vector<int>, kSpriteTypes> SpriteTiles;
};

/**
 * What the game look draws from: the image's graphics and map tables, or why it can't be drawn
 * that way, and the pictures made from them so far. Pictures are made on first use and kept per
 * (world, palette set) for the colour table they were made with, so that an edit that leaves the
 * colours alone draws without making any picture again.
 */
class GameLook {
public:
    /**
     * Reads the tables of \a image (a whole file) of kind \a variant. Never fails: an image that
     * can't be drawn in the game look gives an object with a reason.
     */
    static std::shared_ptr<GameLook> Load(const QByteArray &image, RomVariant variant);
    /** A game look from tables already read (tests and tools). */
    GameLook(GraphicsTables graphics, MapTables map);
    /** A game look that can't draw, for \a reason. */
    explicit GameLook(QString reason) : m_reason(std::move(reason)) {}

    bool Usable() const { return m_graphics && m_map; }
    /** Why the image is drawn with the editor's artwork; empty when it can be drawn. */
    const QString &Reason() const { return m_reason; }
    const GraphicsTables &Graphics() const { return *m_graphics; }
    const MapTables &Map() const { return *m_map; }
    /** World 0..6 of \a area under the image's own table. */
    int WorldOfArea(int area) const { return GameWorldOfArea(*m_map, area); }

    const MetatilePictures &Metatiles(int world, int set, const NesColourArray &nes);
    const EnemyPictures &Enemies(int world, int set, const NesColourArray &nes);

    /**
     * Takes the CHR and block-table bytes of \a image (the whole file the look was read from,
     * edited) between \a from and \a to, and redraws only the pictures that show a changed
     * tile or block: a graphics editor's change shows at once without reading the image again.
     * Returns true when anything the look draws changed.
     */
    bool TakeImageBytes(const QByteArray &image, qint64 from, qint64 to);

private:
    /** Tiles of the CHR region by unit * 64 + tile. */
    using ChangedTiles = std::bitset<std::size_t(kChrUnits) * 64>;
    /** Redraws the enemy pictures whose sprites show a tile marked in \a changedTiles. */
    void RedrawEnemiesShowing(const ChangedTiles &changedTiles);

    /** Forgets every picture when the colour table is another one. */
    void UseColours(const NesColourArray &nes);

    std::optional<GraphicsTables> m_graphics;
    std::optional<MapTables> m_map;
    QString m_reason;
    NesColourArray m_nes{};
    std::map<int, MetatilePictures> m_metatiles;
    std::map<int, std::unique_ptr<EnemyPictures>> m_enemies;
};

}  // namespace reshaper
