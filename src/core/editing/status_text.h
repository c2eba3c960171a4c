#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QString>

#include <array>
#include <cstdint>

namespace reshaper {

struct NameTables;
struct PropertyTables;

/** The seven lines of the status panel and which of its two sections shows. */
struct StatusTexts {
    bool ShowEnemySection = false;
    QString ObjectPosition;
    QString ObjectType;
    QString ObjectDescription;
    QString EnemyNumber;
    QString EnemyPosition;
    QString EnemyType;
    QString EnemyDescription;
    bool operator==(const StatusTexts &) const = default;
};

/** What the status panel reads before its first refresh. */
StatusTexts InitialStatusTexts();

/** The status panel's lines for the current selection, object set and view options. */
StatusTexts MakeStatusTexts(const OpenArea &area, const ViewState &view,
                            const PropertyTables &properties, const NameTables &names);

/** The 32 header bits as " b" pairs, one more space after each byte: 68 characters. */
QString HeaderBitText(const HeaderBitArray &bits);

/** Colours (0xAARRGGBB) of the panels. */
namespace PanelColours {
inline constexpr std::uint32_t ObjectFill = 0xFFFFC0C0;
inline constexpr std::uint32_t ObjectBorder = 0xFFC00000;
inline constexpr std::uint32_t EnemyFill = 0xFFC0C0FF;
inline constexpr std::uint32_t EnemyBorder = 0xFF0000C0;
inline constexpr std::uint32_t ClearBit = 0xFFFFE0C0;
inline constexpr std::uint32_t SetBit = 0xFF804000;
inline constexpr std::uint32_t PressedCell = 0xFFC09060;
}  // namespace PanelColours

/** Colour of header cell \a bit as the panel shows it when no cell is pressed. */
inline std::uint32_t HeaderCellColour(const HeaderBitArray &bits, int bit)
{
    return bits[std::size_t(bit)] ? PanelColours::SetBit : PanelColours::ClearBit;
}

/** One row of the header-bit panel: a field's cells and its caption. */
struct HeaderFieldRow {
    int FirstBit;
    int BitCount;
    const char *Caption;
    /** The caption stands left of the cells, right-aligned (else right of them). */
    bool CaptionLeft;

    constexpr HeaderFieldRow(HeaderFieldSpec field, const char *caption, bool captionLeft = false)
        : FirstBit(field.FirstBit),
          BitCount(field.BitCount),
          Caption(caption),
          CaptionLeft(captionLeft)
    {
    }
};

/** The rows of the header-bit panel, top to bottom; the panel translates their captions. */
inline constexpr std::array<HeaderFieldRow, 13> kHeaderFieldRows = {{
    {HeaderFields::Scrolling,
     QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Horizontal scrolling")},
    {{1, 1}, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Undefined")},
    {HeaderFields::LevelColours, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Level colors")},
    {{5, 1}, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Undefined")},
    {HeaderFields::EnemyColours, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Enemy colors")},
    {{8, 3}, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Undefined")},
    {HeaderFields::Ground, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Ground "), true},
    {HeaderFields::LevelLength, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Level length")},
    {HeaderFields::ObjectType, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Object type")},
    {{24, 2}, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Undefined")},
    {HeaderFields::GroundType, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Type of ground")},
    {{29, 1}, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Undefined")},
    {HeaderFields::Music, QT_TRANSLATE_NOOP("reshaper::HeaderBitPanel", "Music")},
}};

// The rows cover the 32 bits in order, each bit once.
static_assert([] {
    int next = 0;
    for (const HeaderFieldRow &row : kHeaderFieldRows) {
        if (row.FirstBit != next)
            return false;
        next += row.BitCount;
    }
    return next == 32;
}());

}  // namespace reshaper
