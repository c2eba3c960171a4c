#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"
#include "testimage/game_graphics.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

/** One area of a test image: raw streams, or a document to encode. */
struct TestArea {
    std::array<std::uint8_t, 4> Header{0x80, 0x00, 0x00, 0x00};
    /** Object records, without the header and the end marker. */
    std::vector<std::uint8_t> Level;
    /** 0xFF bytes after the end marker (one by default, so an empty area ends there). */
    int FreeLevel = 1;
    /** Enemy pages and entries including the final byte; empty means one empty page and 0xFF. */
    std::vector<std::uint8_t> Enemy;
    /** 0xFF bytes after the enemy data. */
    int FreeEnemy = 0;
    /** Use the level or enemy data of an earlier area instead of data of its own. */
    int ShareLevelWith = -1;
    int ShareEnemyWith = -1;
};

/** A run of bytes an image writes: [Begin, End), named for messages. */
struct WrittenRange {
    QString Name;
    qint64 Begin = 0;
    qint64 End = 0;
};

/**
 * Builds small image files laid out as the editor reads them: cartridge (iNES), copier and disk
 * images with pointer tables, world starts, palettes and area data. Level data fills the
 * cartridge's level region from 0x101C9 on and enemy data the region from 0x12708 on (offsets
 * shifted for copier images; disk images use their fixed offsets).
 */
class TestImage {
public:
    explicit TestImage(RomVariant variant = RomVariant::NesCartridge);

    RomVariant Variant;
    /** World start bytes (world slot i begins at area 10 * byte). */
    std::array<std::uint8_t, 8> WorldStartBytes{0, 3, 6, 9, 12, 15, 18, 21};
    /** Level palette sets 0..6 of each world slot (set 7 overlaps the enemy palettes). */
    LevelPaletteArray LevelPalettes{};
    /** Enemy palette sets 0..2 of each world slot (set 3 overlaps the next world). */
    EnemyPaletteArray EnemyPalettes{};
    std::array<TestArea, kAreaCount> Areas;
    /**
     * Graphics and drawing tables of the game's own (tiles, quads, ground and object tables,
     * sprite tables), written after the palettes and before the patches.
     */
    std::vector<ImageBlock> Blocks;
    /** Bytes written last, over everything else: (offset, value). */
    std::vector<std::pair<qint64, std::uint8_t>> Patches;
    /**
     * Fills the bytes of the data region that no area's data takes with 0xFF, as real images
     * keep their free room (cartridge and copier images; otherwise they hold 0).
     */
    bool FreeRoomFilled = false;
    /** Image size; 0 picks the usual size of the variant. */
    qint64 Size = 0;

    /** Sets area \a a from a document in EditingForm (objects and enemies are encoded). */
    Outcome SetArea(int a, const AreaDocument &doc, int freeLevel, int freeEnemy);

    /** The image bytes; level and enemy offsets of every area are in the returned table. */
    QByteArray Build(AreaAddressTable *addresses = nullptr) const;
    Outcome Write(const QString &path, AreaAddressTable *addresses = nullptr) const;

    /**
     * Every run of bytes Build writes, by what it holds: header, world starts, palettes, area
     * pointers, the data regions, each patch and each block.
     */
    std::vector<WrittenRange> WrittenRanges() const;

    /**
     * Reads a description (see samples/sample.json). The graphics sources it names under
     * "graphics" are read from \a folder; without a folder the image carries none.
     */
    static Outcome FromJson(const QJsonObject &json, TestImage &image,
                            const QString &folder = QString());
    /** Reads a description file, its graphics sources named relative to it. */
    static Outcome FromFile(const QString &path, TestImage &image);
};

}  // namespace reshaper
