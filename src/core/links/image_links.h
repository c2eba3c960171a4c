#pragma once

#include "core/links/area_links.h"
#include "core/rom/rom_tables.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <vector>

namespace reshaper {

/** An exit of an area, named by the area and its place in that area's exits. */
struct ExitRef {
    int Area = 0;
    int Exit = 0;
    bool operator==(const ExitRef &) const = default;
};

/** Every area's slots and exits, which areas the game reaches, and what leads into each. */
struct ImageLinks {
    /** By area number 0..209. */
    std::vector<AreaLinks> Areas;
    /** Reached from a level start by following page pointers and 07 jars. */
    std::array<bool, kAreaCount> Reached{};
    /** The exits of all areas that lead into each area, by area number. */
    std::vector<std::vector<ExitRef>> Entries;
    /** The other areas that read the same level data, by area number. */
    std::vector<QList<int>> SharesData;

    const AreaExit &ExitAt(const ExitRef &ref) const
    {
        return Areas[std::size_t(ref.Area)].Exits[std::size_t(ref.Exit)];
    }
    int ReachedCount() const;
};

/**
 * Reads the links of every area of a cartridge image: its slots and exits (ReadAreaLinks), the
 * areas reached from the level starts (area 0 of every level of the seven worlds), the arrival
 * cells by the door search in each destination's map (built in the world the player comes from,
 * as the game keeps its world), the exits into each area and the warnings: an exit on a page
 * without its own pointer, a door without a partner door in the mirrored column, a destination
 * page past the destination's length, and a destination that is unused or shares its data with
 * another used area.
 */
ImageLinks FindImageLinks(const LinkTables &tables, const QByteArray &image,
                          const AreaAddressTable &addresses, RomVariant variant);

/** An area being edited: its document, read in place of the image's data for that area. */
struct EditedArea {
    int Area = -1;
    const AreaDocument *Document = nullptr;
};

/**
 * As above, with the level data and enemies of \a edited.Area taken from its document as a save
 * would write them (so the window shows where unsaved exits lead). A document that can't be
 * encoded is read from the image, with a note on the area.
 */
ImageLinks FindImageLinks(const LinkTables &tables, const QByteArray &image,
                          const AreaAddressTable &addresses, RomVariant variant,
                          const EditedArea &edited);

}  // namespace reshaper
