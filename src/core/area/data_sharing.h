#pragma once

#include "core/rom/rom_tables.h"

#include <QList>

namespace reshaper {

class RomFile;

/**
 * Areas whose data overlaps an area's own: editing the area edits them too. Real images point
 * the unused areas of a level at a neighbour's data, and one enemy pointer into the middle of
 * another area's enemy data.
 */
struct DataSharing {
    /** Areas whose level data (header to end marker) overlaps this area's. */
    QList<int> Level;
    /** Areas whose enemy data (first page byte to final byte) overlaps this area's. */
    QList<int> Enemy;
    bool operator==(const DataSharing &) const = default;
};

/** The areas that share data with \a area, from the data as it lies in \a rom. */
DataSharing FindDataSharing(const RomFile &rom, const AreaAddressTable &table, int area,
                            RomVariant variant);

}  // namespace reshaper
