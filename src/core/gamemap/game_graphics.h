#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace reshaper {

/** The game's seven worlds; every graphics table is kept per world. */
inline constexpr int kGameWorlds = 7;
/** Enemy and item types 00..46 of the sprite tables. */
inline constexpr int kSpriteTypes = 71;
/** A background palette set: four sub-palettes of four colours. */
inline constexpr int kBackgroundSets = 8;
/** A sprite palette set: sub-palettes 1..3, four colours each (byte 0 of each is unused). */
inline constexpr int kSpriteSets = 4;
/** One CHR unit is 1 KB: 64 tiles of 16 bytes. */
inline constexpr int kChrUnitBytes = 0x400;
inline constexpr int kChrUnits = 128;

/** How an enemy type is drawn at rest: where its tiles start in a list, its attribute and flags. */
struct SpriteTypeEntry {
    std::uint8_t StartIndex = 0xFF;
    std::uint8_t Attribute = 0;
    std::uint8_t Flags = 0;
    bool operator==(const SpriteTypeEntry &) const = default;
};

/**
 * The tables the game draws an area's picture from, read from a cartridge image: palettes through
 * the per-world pointers, the CHR units of each world, the metatile quads, the player's palettes
 * and CHR units, and the enemy sprite tables. Only the bytes the game reads are kept; the pattern
 * data itself is the image's CHR region.
 */
struct GraphicsTables {
    /** [world][16 * set + colour]: the eight sets the header can name (set 7 reads on). */
    std::array<std::array<std::uint8_t, 16 * kBackgroundSets>, kGameWorlds> BackgroundPalettes{};
    /** [world][12 * set + colour]. */
    std::array<std::array<std::uint8_t, 12 * kSpriteSets>, kGameWorlds> SpritePalettes{};
    /** First of the two 1 KB units that hold background tiles $00-$7F. */
    std::array<std::uint8_t, kGameWorlds> BackgroundUnit{};
    /** The unit of sprite slot 4 ($0C00-$0FFF of the sprite pattern table). */
    std::array<std::uint8_t, kGameWorlds> EnemyUnit{};
    /**
     * The four quad tables as the game reads them from their pointers: entry e of table q is
     * four tile numbers (top-left, top-right, bottom-left, bottom-right) at 4 * e. A table shorter
     * than 64 entries reads on into what follows it, as the game does.
     */
    std::array<std::array<std::uint8_t, 256>, 4> Quads{};
    /** Player sub-palette per character. */
    std::array<std::array<std::uint8_t, 4>, 4> PlayerPalettes{};
    /** Player CHR unit: 2 * character, + 1 when small. */
    std::array<std::uint8_t, 8> PlayerUnit{};
    std::array<SpriteTypeEntry, kSpriteTypes> SpriteTypes{};
    /** The two sprite tile lists, with room for a start index of $FF plus five. */
    std::array<std::uint8_t, 262> TileList1{};
    std::array<std::uint8_t, 262> TileList2{};
    /** The CHR region: 128 units of 1 KB. */
    QByteArray Chr;

    /** The 16 bytes of 8 x 8 tile \a tile (0..63) of 1 KB unit \a unit. */
    const std::uint8_t *Tile(int unit, int tile) const
    {
        return reinterpret_cast<const std::uint8_t *>(Chr.constData()) +
               (unit & (kChrUnits - 1)) * kChrUnitBytes + (tile & 63) * 16;
    }
    bool operator==(const GraphicsTables &) const = default;
};

/** The still frame of the animated background bank: tiles $80-$FF. */
inline constexpr int kStillAnimatedUnit = 0x18;

/**
 * Reads the graphics tables of a cartridge image (the whole file, header included). Returns
 * nothing, with the reason in \a reason, when the image is too short or a table fails a sanity
 * check: a palette pointer outside its bank, a colour of a shown palette entry above $3F, a CHR
 * unit outside the CHR region, a quad pointer outside the fixed bank.
 */
std::optional<GraphicsTables> ReadGraphicsTables(const QByteArray &image,
                                                 QString *reason = nullptr);

}  // namespace reshaper
