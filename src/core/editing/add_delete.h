#pragma once

#include "core/area/open_area.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace reshaper {

/** The "Add objects" dialog's choice of a normal object; 0..6 choose a special object's kind. */
inline constexpr int kNormalObjectCategory = -1;
/** The special kinds the dialog offers: 0..6. */
inline constexpr int kAddableSpecialKinds = 7;

/** The dialog's options: the normal object, then special kinds 0..6; the dialog translates them. */
inline constexpr std::array<const char *, 1 + kAddableSpecialKinds> kAddObjectCategoryTexts = {
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Normal object (2 bytes)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 0 (2 bytes) (\"ground setting\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 1 (2 bytes) (\"ground setting\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 2 (1 byte) (\"skip one page\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 3 (1 byte) (\"skip two pages\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog",
                      "Type 4 (1 byte) (\"put next objects at start\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 5 (3 bytes) (\"pointer\" object)"),
    QT_TRANSLATE_NOOP("reshaper::AddObjectsDialog", "Type 6 (2 bytes) (\"ground type\" object)"),
};

/** Bytes the level data needs for an object of \a category: 2, or the special record's length. */
int CategoryBytes(int category);

/**
 * A number as the dialog's boxes read it: decimal, from the start of the text (leading blanks,
 * a sign, digits, a decimal point and more digits), rounded to a whole number, half away from
 * zero. Text that does not begin with a number reads as 0; huge values stop at +-1,000,000,000.
 */
int ReadBoxNumber(const QString &text);

/**
 * The type byte a type box gives: the remainder of its number by 256, keeping the number's
 * sign, taken as a positive value: "300" gives 0x2C, "-5" gives 0x05, "abc" gives 0x00.
 */
int TypeFromBox(const QString &text);

/** What the palette places: a regular object type, a special object's kind, or an enemy type. */
struct PaletteChoice {
    enum class Kind { Object, SpecialObject, Enemy };
    Kind Of = Kind::Object;
    /** Object type 0..255, special kind 0..6, or enemy type 0..255. */
    int Code = 0;
    bool IsEnemy() const { return Of == Kind::Enemy; }
    bool operator==(const PaletteChoice &) const = default;
};

/**
 * One addition at a cell: what the palette, the Add dialogs, the right-click menu and a drop on
 * the view all ask for.
 */
struct AddRequest {
    PaletteChoice What;
    /** The cell (column, row of the area, as the view shows it). */
    QPoint Cell;
    /** An object's layer (Z); enemies have none. */
    int Layer = 0;
    bool operator==(const AddRequest &) const = default;
};

/**
 * Adds what \a request asks for, charged against the free bytes, and makes it the selection
 * (EditTarget follows). An object's position is kept within the area's grid (0..255 columns and
 * 0..14 rows across the pages of a horizontal area, 0..15 columns and 0..255 rows of a vertical
 * one) and its layer within 0..1000; a special object takes its kind as its column within the
 * page; an enemy opens the enemy pages it reaches and is charged for them. Refused, changing
 * nothing, when the free bytes are too few or the area holds 1000 objects or enemies.
 */
Outcome AddItem(OpenArea &area, ViewState &view, const AddRequest &request);

/** Where an object of layer \a layer goes: before the first object of that layer, else last. */
int ObjectInsertionIndex(const AreaDocument &doc, int layer);

/**
 * Adds an enemy of type 1 at (ScrollX, ScrollY) as the last enemy and makes it the only selected
 * enemy, with the enemies as the keys' target; charged 2 bytes plus one per page it opens.
 * Refused, changing nothing, when the free enemy bytes are too few or the area holds 1000
 * enemies.
 */
Outcome AddEnemy(OpenArea &area, ViewState &view);

/**
 * Deletes the selected objects (EditTarget 0) or enemies (EditTarget 1) and gives their bytes
 * back (enemy pages stay); the item after the first deleted one becomes the selection. Returns
 * false, changing nothing, when there is nothing to delete.
 */
bool DeleteSelected(OpenArea &area, ViewState &view);

/** The undo step's name of DeleteSelected: "Delete object 2", "Delete 3 enemies". */
QString DeleteStepName(const OpenArea &area, const ViewState &view);

/**
 * Gives every selected normal object (EditTarget 0) or enemy (EditTarget 1) type \a type
 * (0..255); special objects keep theirs. Returns false when nothing changed.
 */
bool ChangeSelectedTypes(OpenArea &area, ViewState &view, int type);
/** The undo step's name of ChangeSelectedTypes. */
QString ChangeTypeStepName(const OpenArea &area, const ViewState &view);

/**
 * Deletes every object and every enemy, giving back all their bytes; nothing stays selected
 * and EditTarget stays. Returns false when the area was empty already.
 */
bool DeleteAll(OpenArea &area, ViewState &view);

/**
 * A type code typed in hexadecimal: one or two hex digits, optionally written "0x1A" or "1Ah",
 * blanks around it allowed. Nothing for anything else, so that a box can tell a typo from 00.
 */
std::optional<int> ReadHexTypeCode(const QString &text);

/** The undo step's name for \a request on \a doc ("Add object 1", "Add enemy 4"). */
QString AddStepName(const AreaDocument &doc, const AddRequest &request);

}  // namespace reshaper
