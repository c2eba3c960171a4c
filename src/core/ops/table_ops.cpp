/*
 * Runs game-wide table writes through WriteImage, so every change happens under the image's lock
 * on the bytes it read once. StoreGameTables hands the caller's collector the image and its kind,
 * then reports the caller's refresh flags. SetGameProperties reads the properties from the image,
 * checks every KEY=VALUE text against them, writes them only when all pass, and lists the
 * properties whose shown value changed.
 */
#include "core/ops/table_ops.h"

#include "core/editing/name_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/rom/rom_file.h"

#include <QSet>

namespace reshaper {

WriteResult StoreGameTables(const QString &romPath, const TableWrites &collect,
                            const ImageRefresh &refresh, const ImageWriteOptions &options)
{
    // The collector can't refuse, so this step always succeeds; a collector that changed no byte
    // leaves the write Unchanged.
    return WriteImage(romPath, options, [&](ImageWriteContext &context) {
        collect(context.Rom, context.Variant);
        context.Refresh = refresh;
        return Outcome::Success();
    });
}

WriteResult SetGameProperties(const QString &romPath, const QStringList &assignments,
                              const ImageWriteOptions &options,
                              std::vector<PropertyChange> *changes)
{
    // Cleared before the write, so a refused or failed write reports no changes.
    if (changes)
        changes->clear();
    return WriteImage(romPath, options, [&](ImageWriteContext &context) {
        GameProperties properties;
        if (Outcome read = ReadGameProperties(context.Rom, context.Variant, properties); !read)
            return read;
        const NameTables names = BuildNameTables();
        const std::vector<PropertyEntry> before = ListGameProperties(properties, names);
        // Every value is checked before anything is written; one bad value writes nothing.
        QSet<QString> keys;
        for (const QString &pair : assignments) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            // A missing '=' gives -1 and a leading '=' gives 0, so both are refused: "LIVES=5"
            // passes with key "LIVES", while "=5" does not.
            if (equals <= 0)
                return Outcome::Failure(
                    QStringLiteral("\"%1\" is not KEY=VALUE; nothing was written.").arg(pair));
            // The key is trimmed, so " LIVES" and "LIVES" count as the same key and the second is
            // refused.
            const QString key = pair.left(equals).trimmed();
            if (keys.contains(key))
                return Outcome::Failure(
                    QStringLiteral("%1 is set twice; nothing was written.").arg(key));
            keys.insert(key);
            // The value is everything after the first '=', untrimmed: "A=B=C" sets A to "B=C".
            if (Outcome set = SetGameProperty(properties, key, pair.mid(equals + 1)); !set)
                return Outcome::Failure(set.Message + QStringLiteral(" Nothing was written."));
        }
        WriteGameProperties(context.Rom, properties);
        const std::vector<PropertyEntry> after = ListGameProperties(properties, names);
        // Entries are paired by position, as both lists come from the same listing; only pairs
        // whose text differs are reported, with the key, the old value and the new one.
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i].Value != after[i].Value && changes)
                changes->push_back({before[i].Key, before[i].Value, after[i].Value});
        context.Refresh.AreaTables = true;
        context.Refresh.Palettes = true;
        context.Refresh.GameTables = true;
        return Outcome::Success();
    });
}

}  // namespace reshaper
