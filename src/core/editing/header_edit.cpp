/*
 * Supplies what the "Edit header" dialog and the header-bit panel need. It reads and writes the
 * named header fields, gives the list rows, the page caption and the colour previews, and says
 * which bits are shown as loose cells. HeaderDialogValuesOf fills the dialog from a header, and
 * HeaderFromDialog turns the dialog's values back into a header. ApplyHeaderEdit then stores that
 * header and refreshes the area.
 */
#include "core/editing/header_edit.h"

#include "core/editing/area_io.h"

#include <algorithm>

namespace reshaper {

namespace {

/** Names of the music field's values, in value order. */
const std::array<const char *, 4> kMusicNames = {"Normal", "Underground", "Boss", "Wart"};

// Masking with 63 keeps any value inside the 64-entry colour table; for example, 0x47 becomes 7.
std::uint32_t ScreenColour(const OpenArea &area, int nesColour)
{
    return area.Rom.NesColourTable[std::size_t(nesColour & 63)];
}

}  // namespace

HeaderDialogValues HeaderDialogValuesOf(const HeaderBitArray &bits)
{
    // The dialog keeps a full copy of the bits, so the cells under "Other :" can be edited apart
    // from the lists and the scroll bar.
    HeaderDialogValues v;
    v.Scrolling = HeaderField(bits, HeaderFields::Scrolling);
    v.LevelColours = HeaderField(bits, HeaderFields::LevelColours);
    v.EnemyColours = HeaderField(bits, HeaderFields::EnemyColours);
    v.Music = HeaderField(bits, HeaderFields::Music);
    v.LevelLength = HeaderField(bits, HeaderFields::LevelLength);
    v.Bits = bits;
    return v;
}

HeaderBitArray HeaderFromDialog(const HeaderDialogValues &values)
{
    // The header starts from zero, and only the bits that have a cell are copied from the dialog.
    // Every bit of a list field or the scroll bar comes from its value below.
    HeaderBitArray bits{};
    for (int bit = 0; bit < 32; ++bit)
        if (HeaderBitHasCell(bit))
            bits[std::size_t(bit)] = values.Bits[std::size_t(bit)] ? 1 : 0;
    // A list with no chosen row holds -1, and this lambda turns it into 0.
    const auto row = [](int value) { return std::max(0, value); };
    SetHeaderField(bits, HeaderFields::Scrolling, row(values.Scrolling));
    SetHeaderField(bits, HeaderFields::LevelColours, row(values.LevelColours));
    SetHeaderField(bits, HeaderFields::EnemyColours, row(values.EnemyColours));
    SetHeaderField(bits, HeaderFields::Music, row(values.Music));
    // The scroll bar gives 0..15, but the value is clamped anyway, so the page-count field never
    // gets a value outside that range.
    SetHeaderField(bits, HeaderFields::LevelLength, std::clamp(values.LevelLength, 0, 15));
    return bits;
}

bool HeaderBitHasCell(int bit)
{
    // Ground, ObjectType and GroundType are not in this list, so their bits stay editable as
    // cells.
    for (HeaderFieldSpec field :
         {HeaderFields::Scrolling, HeaderFields::LevelColours, HeaderFields::EnemyColours,
          HeaderFields::LevelLength, HeaderFields::Music})
        if (InHeaderField(field, bit))
            return false;
    // A bit outside 0..31 belongs to no field and still returns false here.
    return bit >= 0 && bit < 32;
}

QString PageCountCaption(int levelLength)
{
    // For example, a field value of 0 gives "1 page" and 3 gives "4 pages".
    return QString::number(levelLength + 1) +
           (levelLength > 0 ? QStringLiteral(" pages") : QStringLiteral(" page"));
}

QStringList ScrollingRows()
{
    return {QStringLiteral("Vertical"), QStringLiteral("Horizontal")};
}

QStringList PaletteRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("Palette %1").arg(i);
    return rows;
}

QStringList MusicRows()
{
    QStringList rows;
    for (const char *name : kMusicNames)
        rows << QString::fromLatin1(name);
    return rows;
}

std::array<std::uint32_t, 16> LevelColourPreview(const OpenArea &area, const ViewState &view,
                                                 int set)
{
    std::array<std::uint32_t, 16> colours{};
    // The set is masked to 0..7, so an out-of-range set wraps around instead of indexing past the
    // eight level palettes of the world.
    const auto &palette =
        area.Rom.LevelPalettes[std::size_t(WorldOfArea(area))][std::size_t(set & 7)];
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = ScreenColour(area, palette[i]);
    return colours;
}

std::array<std::uint32_t, 12> EnemyColourPreview(const OpenArea &area, const ViewState &view,
                                                 int set)
{
    std::array<std::uint32_t, 12> colours{};
    // Enemy colour sets are masked to 0..3, matching the four enemy palettes of each world.
    const auto &palette =
        area.Rom.EnemyPalettes[std::size_t(WorldOfArea(area))][std::size_t(set & 3)];
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = ScreenColour(area, palette[i]);
    return colours;
}

void ApplyHeaderEdit(OpenArea &area, ViewState &view, const HeaderBitArray &bits)
{
    area.Document.HeaderBits = bits;
    RefreshArea(area.Document, view);
}

QString HeaderFieldValueText(const HeaderBitArray &bits, int firstBit)
{
    // The case labels are each field's first bit, so the panel can ask for a field's text by the
    // first cell of its group.
    switch (firstBit) {
    case HeaderFields::Scrolling.FirstBit:
        return HeaderField(bits, HeaderFields::Scrolling) ? QStringLiteral("horizontal")
                                                          : QStringLiteral("vertical");
    case HeaderFields::LevelColours.FirstBit:
        return QStringLiteral("palette %1").arg(HeaderField(bits, HeaderFields::LevelColours));
    case HeaderFields::EnemyColours.FirstBit:
        return QStringLiteral("palette %1").arg(HeaderField(bits, HeaderFields::EnemyColours));
    case HeaderFields::Ground.FirstBit:
        return QString::number(HeaderField(bits, HeaderFields::Ground));
    case HeaderFields::LevelLength.FirstBit:
        return PageCountCaption(HeaderField(bits, HeaderFields::LevelLength));
    case HeaderFields::ObjectType.FirstBit:
        return QString::number(HeaderField(bits, HeaderFields::ObjectType));
    case HeaderFields::GroundType.FirstBit:
        return QString::number(HeaderField(bits, HeaderFields::GroundType));
    case HeaderFields::Music.FirstBit:
        return QString::fromLatin1(
            kMusicNames[std::size_t(HeaderField(bits, HeaderFields::Music))]);
    default: return {};
    }
}

}  // namespace reshaper
