/*
 * Reads the palettes, CHR unit numbers, metatile quads, player palettes, sprite type entries, tile
 * lists and CHR region of a whole cartridge image into one GraphicsTables. ReadGraphicsTables
 * checks the image size first. It then runs the palette, unit and quad steps, each of which may
 * stop with a reason through Fail, and copies the remaining tables unchecked. A bank pointer
 * becomes a file offset when the bank's CPU base is subtracted and its file start is added.
 */
#include "core/gamemap/game_graphics.h"

namespace reshaper {

namespace {

// Where the tables lie in a cartridge image (file offsets, the 16-byte header counted).
constexpr qint64 kObjectBankFile = 0xC010;  // CPU $8000 of the object bank
// A fixed-bank pointer maps to kFixedBankFile + pointer - $C000: $C123 lies at 0x1C133.
constexpr qint64 kFixedBankFile = 0x1C010;  // CPU $C000 of the fixed bank
// Each pointer table keeps the low bytes of its seven world pointers in one run and the high bytes
// in another; Word joins entry w from both.
constexpr qint64 kBackgroundPaletteLow = 0xC010;
constexpr qint64 kBackgroundPaletteHigh = 0xC01E;
constexpr qint64 kSpritePaletteLow = 0xC017;
constexpr qint64 kSpritePaletteHigh = 0xC025;
constexpr qint64 kBackgroundUnits = 0x1FE17;
constexpr qint64 kEnemyUnits = 0x1FE10;
constexpr qint64 kQuadPointerLow = 0x1F7F9;
constexpr qint64 kQuadPointerHigh = 0x1F7FD;
constexpr qint64 kPlayerPalettes = 0x14439;
constexpr qint64 kPlayerUnits = 0x1FE1E;
constexpr qint64 kSpriteStartIndex = 0x5A7E;
constexpr qint64 kSpriteAttribute = 0x1F4FB;
constexpr qint64 kSpriteFlags = 0x1F542;
constexpr qint64 kTileList1 = 0x59C4;
constexpr qint64 kTileList2 = 0x6040;
constexpr qint64 kChrFile = 0x20010;
// 128 units of 0x400 bytes: 0x20000.
constexpr qint64 kChrBytes = qint64(kChrUnits) * kChrUnitBytes;

/** Palette sets the game shows: the header's sets 0..6 (background) and 0..2 (sprites). */
constexpr int kShownBackgroundSets = 7;
constexpr int kShownSpriteSets = 3;

class Reader {
public:
    explicit Reader(const QByteArray &image) : m_image(image) {}
    // No range check here: the size check in ReadGraphicsTables keeps every fixed offset used in
    // this file inside the image.
    std::uint8_t At(qint64 offset) const { return std::uint8_t(m_image[offset]); }
    // A low byte of 0x2C and a high byte of 0x80 give 0x802C.
    int Word(qint64 low, qint64 high, int i) const { return At(low + i) | (At(high + i) << 8); }
    template <std::size_t N>
    void Copy(qint64 offset, std::array<std::uint8_t, N> &to) const
    {
        for (std::size_t i = 0; i < N; ++i)
            to[i] = offset + qint64(i) < m_image.size() ? At(offset + qint64(i)) : 0;
    }

private:
    const QByteArray &m_image;
};

// Always false, so a step can return it directly; a null reason is skipped.
bool Fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

bool ShownColoursValid(const std::uint8_t *set, int subPalettes, bool withBackdrop)
{
    // Only a background set has its first byte, the backdrop, checked; byte 0 of each further
    // sub-palette is never checked.
    if (withBackdrop && set[0] > 0x3F)
        return false;
    for (int s = 0; s < subPalettes; ++s)
        for (int c = 1; c < 4; ++c)
            if (set[4 * s + c] > 0x3F)
                return false;
    return true;
}

/** Reads the palettes of every world through its pointers; false with the reason on a bad one. */
bool ReadPalettes(const Reader &r, GraphicsTables &t, QString *reason)
{
    for (int w = 0; w < kGameWorlds; ++w) {
        const int background = r.Word(kBackgroundPaletteLow, kBackgroundPaletteHigh, w);
        const int sprite = r.Word(kSpritePaletteLow, kSpritePaletteHigh, w);
        // The whole block of sets, from the pointer on, must lie in $8000..$BFFF: a pointer of
        // $BF90 ends at $C010 and fails.
        if (background < 0x8000 || background + 16 * kBackgroundSets > 0xC000)
            return Fail(reason,
                        QStringLiteral("the background palettes of world %1 lie outside their bank")
                            .arg(w + 1));
        if (sprite < 0x8000 || sprite + 12 * kSpriteSets > 0xC000)
            return Fail(reason,
                        QStringLiteral("the sprite palettes of world %1 lie outside their bank")
                            .arg(w + 1));
        // Object-bank pointer $8000 maps to file offset 0xC010.
        r.Copy(kObjectBankFile + background - 0x8000, t.BackgroundPalettes[std::size_t(w)]);
        r.Copy(kObjectBankFile + sprite - 0x8000, t.SpritePalettes[std::size_t(w)]);
        for (int s = 0; s < kShownBackgroundSets; ++s)
            if (!ShownColoursValid(&t.BackgroundPalettes[std::size_t(w)][std::size_t(16 * s)], 4,
                                   true))
                return Fail(reason, QStringLiteral("background palette %1 of world %2 holds "
                                                   "colours the console doesn't have")
                                        .arg(s)
                                        .arg(w + 1));
        for (int s = 0; s < kShownSpriteSets; ++s)
            if (!ShownColoursValid(&t.SpritePalettes[std::size_t(w)][std::size_t(12 * s)], 3,
                                   false))
                return Fail(reason, QStringLiteral("sprite palette %1 of world %2 holds colours "
                                                   "the console doesn't have")
                                        .arg(s)
                                        .arg(w + 1));
    }
    return true;
}

bool ReadUnits(const Reader &r, GraphicsTables &t, QString *reason)
{
    r.Copy(kBackgroundUnits, t.BackgroundUnit);
    r.Copy(kEnemyUnits, t.EnemyUnit);
    r.Copy(kPlayerUnits, t.PlayerUnit);
    for (int w = 0; w < kGameWorlds; ++w) {
        // Background tiles $00-$7F take two units.
        if (t.BackgroundUnit[std::size_t(w)] + 1 >= kChrUnits)
            return Fail(reason, QStringLiteral("the background tiles of world %1 lie outside the "
                                               "graphics")
                                    .arg(w + 1));
        if (t.EnemyUnit[std::size_t(w)] >= kChrUnits)
            return Fail(
                reason,
                QStringLiteral("the enemy tiles of world %1 lie outside the graphics").arg(w + 1));
    }
    for (std::uint8_t unit : t.PlayerUnit)
        if (unit >= kChrUnits)
            return Fail(reason, QStringLiteral("the player's tiles lie outside the graphics"));
    return true;
}

bool ReadQuads(const Reader &r, GraphicsTables &t, QString *reason)
{
    for (int q = 0; q < 4; ++q) {
        const int pointer = r.Word(kQuadPointerLow, kQuadPointerHigh, q);
        // Only the lower bound is checked; a 256-byte copy from any pointer up to $FFFF ends below
        // 0x20110, inside the image the size check allows.
        if (pointer < 0xC000)
            return Fail(reason, QStringLiteral("metatile table %1 lies outside its bank").arg(q));
        r.Copy(kFixedBankFile + pointer - 0xC000, t.Quads[std::size_t(q)]);
    }
    return true;
}

}  // namespace

std::optional<GraphicsTables> ReadGraphicsTables(const QByteArray &image, QString *reason)
{
    // That is 0x40010 bytes.
    if (image.size() < kChrFile + kChrBytes) {
        Fail(reason, QStringLiteral("the image has no room for the game's graphics"));
        return std::nullopt;
    }
    const Reader r(image);
    GraphicsTables t;
    // The steps run in this order and stop at the first failure, whose reason stays in reason; no
    // later table is read.
    if (!ReadPalettes(r, t, reason) || !ReadUnits(r, t, reason) || !ReadQuads(r, t, reason))
        return std::nullopt;
    // Four players, four bytes each, laid end to end.
    for (std::size_t p = 0; p < 4; ++p)
        r.Copy(kPlayerPalettes + 4 * qint64(p), t.PlayerPalettes[p]);
    for (int type = 0; type < kSpriteTypes; ++type) {
        SpriteTypeEntry &e = t.SpriteTypes[std::size_t(type)];
        e.StartIndex = r.At(kSpriteStartIndex + type);
        e.Attribute = r.At(kSpriteAttribute + type);
        e.Flags = r.At(kSpriteFlags + type);
    }
    r.Copy(kTileList1, t.TileList1);
    r.Copy(kTileList2, t.TileList2);
    // The CHR region, 0x20000 bytes from 0x20010, which the size check guarantees whole.
    t.Chr = image.mid(kChrFile, kChrBytes);
    return t;
}

}  // namespace reshaper
