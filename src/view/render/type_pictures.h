#pragma once

#include "core/area/open_area.h"
#include "core/editing/add_delete.h"
#include "core/editing/name_tables.h"
#include "core/editing/view_state.h"
#include "view/render/colouring.h"
#include "view/render/level_view.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace reshaper {

/**
 * Where a type's picture is drawn: one object or enemy alone in a scratch copy of the area (its
 * header, no objects, no enemies), with room to its left and above for the objects that reach
 * there.
 */
inline constexpr QPoint kTypePictureCell{4, 7};

/**
 * The picture of one type in the window's look for \a area (its world, colours and
 * object set), drawn by the renderer from the scratch area: a regular object as the cells it
 * changes, a special object as its marker cell, an enemy at rest (in the game look from its
 * sprites, transparent around them). \a sheets must be coloured for \a area (RecolourSheets).
 */
QImage DrawTypePicture(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                       const ViewTables &tables, const PaletteChoice &choice);

/** One entry of the palette: what it places, its code as shown, its name and its picture. */
struct TypeEntry {
    PaletteChoice Choice;
    /** "1A" for a type code; "Type 3" for a special object's kind. */
    QString Code;
    QString Name;
    QImage Picture;
};

/** The objects the palette offers: 00..2F, every sized type at its smallest size, kinds 0..6. */
QList<PaletteChoice> PaletteObjectChoices();
/** The enemies the palette offers: every type with a name of its own. */
QList<PaletteChoice> PaletteEnemyChoices(const NameTables &names);
/** The code text of \a choice, as the palette shows it. */
QString ChoiceCode(const PaletteChoice &choice);
/** The name of \a choice under object set \a objectSet. */
QString ChoiceName(const NameTables &names, int objectSet, const PaletteChoice &choice);

/**
 * The palette's pictures, kept for the look, world, colours, object set and sheets they were made
 * for: Update makes them again only when one of those changed.
 */
class TypePictures {
public:
    /** Brings the pictures up to date for \a area in \a view; true when they were made again. */
    bool Update(const OpenArea &area, const ViewState &view, const SheetSet &sheets,
                const ViewTables &tables, const NameTables &names);
    const QList<TypeEntry> &Objects() const { return m_objects; }
    const QList<TypeEntry> &Enemies() const { return m_enemies; }

private:
    struct Key {
        HeaderBitArray Header{};
        int Vertical = 0;
        int Area = 0;
        bool Game = false;
        const void *Look = nullptr;
        quint64 Generation = 0;
        RomVariant Variant = RomVariant::NesCartridge;
        LevelPaletteArray LevelPalettes{};
        NesColourArray Colours{};
        WorldStartTable WorldStarts{};
        bool operator==(const Key &) const = default;
    };

    std::optional<Key> m_key;
    QList<TypeEntry> m_objects;
    QList<TypeEntry> m_enemies;
};

}  // namespace reshaper
