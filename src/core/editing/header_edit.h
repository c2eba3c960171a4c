#pragma once

#include "core/area/open_area.h"
#include "core/editing/view_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace reshaper {

/**
 * What the "Edit header" dialog shows and edits: a row of each list, the level-length scroll
 * bar, and its own copy of the 32 bits for the cells. A list without a chosen row holds -1.
 */
struct HeaderDialogValues {
    int Scrolling = 0;     ///< 0 "Vertical", 1 "Horizontal"
    int LevelColours = 0;  ///< 0..7
    int EnemyColours = 0;  ///< 0..3
    int Music = 0;         ///< 0..3
    int LevelLength = 0;   ///< the scroll bar: 0..15 for 1..16 pages
    HeaderBitArray Bits{};
    bool operator==(const HeaderDialogValues &) const = default;
};

/** The dialog's values for an area with header \a bits. */
HeaderDialogValues HeaderDialogValuesOf(const HeaderBitArray &bits);

/**
 * The header the dialog's OK writes: the bits that have a cell from the dialog's copy, the
 * fields of the lists and the scroll bar from their values (a list without a row counts as 0).
 */
HeaderBitArray HeaderFromDialog(const HeaderDialogValues &values);

/** True when bit \a bit is edited through a cell ("Other :"), not a list or the scroll bar. */
bool HeaderBitHasCell(int bit);

/** The scroll bar's caption: "1 page", "2 pages" .. "16 pages". */
QString PageCountCaption(int levelLength);

/** One group of cells under "Other :": its bits and its label. */
struct HeaderCellGroup {
    int FirstBit;
    int BitCount;
    const char *Label;
};

/** The cell groups of the dialog, in bit order; the dialog translates their labels. */
inline constexpr std::array<HeaderCellGroup, 8> kHeaderCellGroups = {{
    {1, 1, QT_TRANSLATE_NOOP("reshaper::HeaderDialog", "(off: wall for whole level) (?\?)")},
    {5, 1, "???"},
    {8, 3, "???"},
    {11, 5, QT_TRANSLATE_NOOP("reshaper::HeaderDialog", "Ground (bottom and top)")},
    {20, 4, QT_TRANSLATE_NOOP("reshaper::HeaderDialog", "Object type")},
    {24, 2, "???"},
    {26, 3, QT_TRANSLATE_NOOP("reshaper::HeaderDialog", "Type of ground")},
    {29, 1, "???"},
}};

/** The rows of the lists. */
QStringList ScrollingRows();
QStringList PaletteRows(int count);
QStringList MusicRows();

/** Screen colours (0xAARRGGBB) of level colour set \a set of the area's world: 4 rows of 4. */
std::array<std::uint32_t, 16> LevelColourPreview(const OpenArea &area, const ViewState &view,
                                                 int set);
/** Screen colours of enemy colour set \a set of the area's world: 3 rows of 4. */
std::array<std::uint32_t, 12> EnemyColourPreview(const OpenArea &area, const ViewState &view,
                                                 int set);

/**
 * The dialog's OK as an edit: writes \a bits into the header and refreshes the area, so that a
 * new scrolling direction takes effect at once with objects keeping their pages and rows.
 */
void ApplyHeaderEdit(OpenArea &area, ViewState &view, const HeaderBitArray &bits);

/**
 * The value of the header field whose cells start at \a firstBit, as the header-bit panel shows
 * it beside them ("horizontal", "3 pages", "palette 5", "Underground"); empty for the unnamed bits.
 */
QString HeaderFieldValueText(const HeaderBitArray &bits, int firstBit);

}  // namespace reshaper
