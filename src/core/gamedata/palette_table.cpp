/*
 * Keeps a copy of an image's palette bytes and maps a palette kind, world, set and colour to a
 * file offset. ReadPaletteBytes loads every byte from the table's first offset through the last
 * byte any shown set reads, which may lie past the table's end. PaletteBytes answers reads of any
 * loaded byte but paints only inside the table, and WritePaletteTable writes back only those
 * bytes. The remaining functions turn mouse positions in the picker and the set grid into colour
 * and cell indices, and give names and notes for the sets.
 */
#include "core/gamedata/palette_table.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>
#include <iterator>

namespace reshaper {

namespace {

constexpr int kLevelSets = 8;
constexpr int kEnemySets = 4;
constexpr int kCellSize = 16;
/** The last byte any shown set reads: colour 11 of enemy set 3 of world 7. */
constexpr qint64 kShownLast = EnemyPaletteOffset(kPaletteEditorWorlds - 1, kEnemySets - 1, 11);

}  // namespace

int PaletteSetCount(PaletteKind kind)
{
    return kind == PaletteKind::Level ? kLevelSets : kEnemySets;
}

int PaletteColourCount(PaletteKind kind)
{
    return kind == PaletteKind::Level ? 16 : 12;
}

qint64 PaletteColourOffset(PaletteKind kind, int world, int set, int colour)
{
    return kind == PaletteKind::Level ? LevelPaletteOffset(world, set, colour)
                                      : EnemyPaletteOffset(world, set, colour);
}

bool IsInPaletteTable(qint64 offset)
{
    return offset >= kPaletteTableFirst && offset < kPaletteTableEnd;
}

// Offsets outside the loaded range give -1, as does every offset before a read has filled the
// bytes.
int PaletteBytes::Byte(qint64 offset) const
{
    const qint64 at = offset - kPaletteTableFirst;
    return at >= 0 && at < qint64(m_bytes.size()) ? m_bytes[std::size_t(at)] : -1;
}

// The result is clamped into 0..63, so an unloaded colour reads as 0.
int PaletteBytes::Colour(PaletteKind kind, int world, int set, int colour) const
{
    return std::clamp(Byte(PaletteColourOffset(kind, world, set, colour)), 0, 63);
}

// Both checks are needed: loaded bytes past the table's end answer Byte but must not be painted.
bool PaletteBytes::CanPaint(PaletteKind kind, int world, int set, int colour) const
{
    return IsInPaletteTable(PaletteColourOffset(kind, world, set, colour)) &&
           Byte(PaletteColourOffset(kind, world, set, colour)) >= 0;
}

bool PaletteBytes::Paint(PaletteKind kind, int world, int set, int colour, int nesColour)
{
    if (!CanPaint(kind, world, set, colour))
        return false;
    const qint64 offset = PaletteColourOffset(kind, world, set, colour);
    // Out-of-range colours are clamped, e.g. 70 is stored as 63.
    m_bytes[std::size_t(offset - kPaletteTableFirst)] = std::uint8_t(std::clamp(nesColour, 0, 63));
    return true;
}

Outcome ReadPaletteBytes(const RomFile &rom, PaletteBytes &bytes)
{
    // The size check comes before clear, so a short file leaves \a bytes as they were.
    if (!rom.Contains(kShownLast))
        return Outcome::Failure(
            QStringLiteral("The file ends before offset %1, where the colour palettes end.")
                .arg(HexOffset(kShownLast)));
    bytes.m_bytes.clear();
    for (qint64 offset = kPaletteTableFirst; offset <= kShownLast; ++offset)
        bytes.m_bytes.push_back(std::uint8_t(rom.Read(offset)));
    return Outcome::Success();
}

void WritePaletteTable(RomFile &rom, const PaletteBytes &bytes)
{
    // A default PaletteBytes has no loaded bytes and writes nothing.
    for (qint64 offset = kPaletteTableFirst; offset < kPaletteTableEnd; ++offset)
        if (const int byte = bytes.Byte(offset); byte >= 0)
            rom.Write(offset, std::uint8_t(byte));
}

int PaletteWorldOnOpen(int worldSlot)
{
    return std::clamp(worldSlot, 0, kPaletteEditorWorlds - 1);
}

// The picker is sixteen columns by four rows of 16-pixel cells. Points outside are clamped to the
// nearest edge cell, e.g. (40, 20) gives column 2, row 1, colour 18.
int PickerColourAt(int x, int y)
{
    const int column = std::clamp(x, 0, 16 * kCellSize - 1) / kCellSize;
    const int row = std::clamp(y, 0, 4 * kCellSize - 1) / kCellSize;
    return 16 * row + column;
}

// The grid has four cells per row, and unlike the picker, points outside it give -1; e.g. (20, 35)
// gives cell 9.
int PaletteCellAt(int x, int y, int rows)
{
    if (x < 0 || y < 0 || x >= 4 * kCellSize || y >= rows * kCellSize)
        return -1;
    return 4 * (y / kCellSize) + x / kCellSize;
}

QString PaletteSetName(PaletteKind kind, int set)
{
    // Translated by the window ("GameData").
    static constexpr const char *kLevelNames[] = {
        QT_TRANSLATE_NOOP("GameData", "Day"),         QT_TRANSLATE_NOOP("GameData", "Night"),
        QT_TRANSLATE_NOOP("GameData", "Underground"), QT_TRANSLATE_NOOP("GameData", "Jar"),
        QT_TRANSLATE_NOOP("GameData", "Castle"),      QT_TRANSLATE_NOOP("GameData", "Boss"),
        QT_TRANSLATE_NOOP("GameData", "Subspace")};
    static constexpr const char *kEnemyNames[] = {QT_TRANSLATE_NOOP("GameData", "Overworld"),
                                                  QT_TRANSLATE_NOOP("GameData", "Underground"),
                                                  QT_TRANSLATE_NOOP("GameData", "Boss")};
    // Sets past the named ones, level set 7 and enemy set 3 among them, give an empty text.
    if (kind == PaletteKind::Level && set >= 0 && set < int(std::size(kLevelNames)))
        return QString::fromLatin1(kLevelNames[set]);
    if (kind == PaletteKind::Enemy && set >= 0 && set < int(std::size(kEnemyNames)))
        return QString::fromLatin1(kEnemyNames[set]);
    return {};
}

QString SharedSetNote(PaletteKind kind, int world, int set)
{
    if (kind == PaletteKind::Level && set == kLevelSets - 1)
        return QStringLiteral("Palette 7 has no colours of its own: it shows enemy palettes 0 "
                              "and 1 of this world, and a change here changes them.");
    if (kind == PaletteKind::Enemy && set == kEnemySets - 1) {
        // The last shown world gets a note of its own; for the others, world + 2 is the 1-based
        // number of the next world, so index 0 names world 2.
        if (world + 1 >= kPaletteEditorWorlds)
            return QStringLiteral("Palette 3 of world 7 lies behind the palette table: it is "
                                  "shown, but can't be changed.");
        return QStringLiteral("Palette 3 has no colours of its own: it shows level palette 0 of "
                              "world %1, and a change here changes it.")
            .arg(world + 2);
    }
    return {};
}

}  // namespace reshaper
