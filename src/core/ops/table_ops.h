#pragma once

#include "core/ops/image_write.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace reshaper {

/** Collects the writes of a game-wide table into an image of \a variant. */
using TableWrites = std::function<void(RomFile &rom, RomVariant variant)>;

/**
 * Stores what a game-wide dialog's OK writes (palettes, characters, enemy fields, power-ups,
 * lives, title card, world division) through WriteImage. \a refresh says which tables the
 * caller reads again; the result carries it. A dialog that changed nothing leaves the file as
 * it is (WriteStatus::Unchanged).
 */
WriteResult StoreGameTables(const QString &romPath, const TableWrites &collect,
                            const ImageRefresh &refresh, const ImageWriteOptions &options);

/** One property that --set changed. */
struct PropertyChange {
    QString Key;
    QString Before;
    QString After;
};

/**
 * Sets game-wide properties from "KEY=VALUE" texts through WriteImage. Every value is checked
 * before anything is written: one bad text, or a key given twice, refuses all ("...; nothing was
 * written."). \a changes receives the properties whose values changed, in the order of the
 * menus; none when every value was as given.
 */
WriteResult SetGameProperties(const QString &romPath, const QStringList &assignments,
                              const ImageWriteOptions &options,
                              std::vector<PropertyChange> *changes = nullptr);

}  // namespace reshaper
