// The command that lists and changes the game-wide properties: props.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/backups/restore_points.h"
#include "core/editing/name_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/ops/table_ops.h"
#include "core/rom/rom_layout.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace reshaper::cli {

namespace {

// Builds one property's JSON leaf. The caption, the hex offset and the value as text are always
// present. "byte" is added only when Byte is zero or more, matching the text listing, which shows
// "byte N at OFFSET" for those entries and "from OFFSET" for the rest. "description" is left out
// when the description is empty.
QJsonObject EntryJson(const PropertyEntry &e)
{
    QJsonObject leaf{{QStringLiteral("caption"), e.Caption},
                     {QStringLiteral("offset"), HexOffset(e.Offset)},
                     {QStringLiteral("value"), e.Value}};
    if (e.Byte >= 0)
        leaf.insert(QStringLiteral("byte"), e.Byte);
    if (!e.Description.isEmpty())
        leaf.insert(QStringLiteral("description"), e.Description);
    return leaf;
}

/** Puts \a leaf into \a root under the path of names \a path ("palettes", "world1", ...). */
void Insert(QJsonObject &root, QStringList path, const QJsonObject &leaf)
{
    // The path comes by value, so each level of the recursion takes its own first name without
    // changing the caller's list. It must hold at least one name. For example,
    // "palettes.world1.sky" becomes root["palettes"]["world1"]["sky"].
    const QString name = path.takeFirst();
    if (path.isEmpty()) {
        root.insert(name, leaf);
        return;
    }
    // QJsonObject is a value type, so the child is fetched as a copy, filled in, and then put
    // back. Without the reinsert the leaf would be lost. Names already under this key are kept, so
    // keys that share a prefix merge into one object.
    QJsonObject child = root.value(name).toObject();
    Insert(child, path, leaf);
    root.insert(name, child);
}

void PrintJson(const GameProperties &p, const std::vector<PropertyEntry> &entries, QTextStream &out)
{
    QJsonObject root{{QStringLiteral("variant"), VariantName(p.Variant)}};
    // Without the cartridge tables these groups are missing from the entries, so the JSON says so
    // under its own key rather than leaving the reader to notice the gap.
    if (!p.HasCartridgeTables)
        root.insert(QStringLiteral("not_listed"),
                    QStringLiteral("palettes, enemies, power_ups, lives, title_card_time: ") +
                        CartridgeOnlyReason());
    // Each entry is placed in the tree by its dotted key; a later entry with the same key replaces
    // the earlier one.
    for (const PropertyEntry &e : entries)
        Insert(root, e.Key.split(QLatin1Char('.')), EntryJson(e));
    out << QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void PrintText(const GameProperties &p, const std::vector<PropertyEntry> &entries, QTextStream &out)
{
    out << "Variant: " << VariantName(p.Variant) << "\n";
    // A heading is printed each time Group changes from the previous entry. Entries of one group
    // therefore need to be consecutive, or the heading repeats. An empty first group prints no
    // heading.
    QString group;
    for (const PropertyEntry &e : entries) {
        if (e.Group != group) {
            group = e.Group;
            out << "\n" << group << "\n";
        }
        const QString where =
            e.Byte >= 0 ? QStringLiteral("byte %1 at %2").arg(HexByte(e.Byte), HexOffset(e.Offset))
                        : QStringLiteral("from %1").arg(HexOffset(e.Offset));
        // A negative field width pads on the right, so keys fill 40 characters and values 4, and
        // the captions line up. The last arg fills both %3 and %4.
        out << QStringLiteral("  %1 = %2  %3  [%4]")
                   .arg(e.Key, -40)
                   .arg(e.Value, -4)
                   .arg(e.Caption, where);
        if (!e.Description.isEmpty())
            out << "  (" << e.Description << ")";
        out << "\n";
    }
    if (!p.HasCartridgeTables)
        out << "\nPalettes, enemies, power-ups, lives and title-card time are not listed. "
            << CartridgeOnlyReason() << "\n";
}

int Props(const Arguments &a, QTextStream &out, QTextStream &err)
{
    const bool setting = a.Has("set");
    // The two forms are told apart here. --set needs the ROM and at least one KEY=VALUE; listing
    // takes exactly the ROM.
    if (setting && a.Has("json"))
        return UsageError(
            err, QStringLiteral("--json lists the properties; it does not go with --set."));
    if (setting && a.Positional.size() < 2)
        return UsageError(err, QStringLiteral("--set needs at least one KEY=VALUE."));
    if (!setting && a.Positional.size() != 1)
        return UsageError(
            err, QStringLiteral("expected ROM; values are changed with --set KEY=VALUE ..."));

    if (setting) {
        // Every value is checked before anything is written; one bad value writes nothing.
        RestorePointKeeper keeper;
        std::vector<PropertyChange> changes;
        // Everything after the ROM is passed as KEY=VALUE texts. The changes are filled with the
        // values that differed.
        const WriteResult set = SetGameProperties(a.Positional[0], a.Positional.mid(1),
                                                  WriteOptions(a, keeper), &changes);
        if (!set)
            return FailWrite(err, set);
        // The note goes to the error stream, so standard output holds only the "KEY: before ->
        // after" lines.
        NoteWrite(err, set);
        for (const PropertyChange &change : changes)
            out << change.Key << ": " << change.Before << " -> " << change.After << "\n";
        // A set that changes nothing still succeeds with exit 0, and says so.
        if (changes.empty())
            out << "Every value was as given; the image is unchanged.\n";
        return 0;
    }

    RomTables tables;
    RomFile rom;
    if (Outcome ok = OpenImage(a.Positional[0], tables, rom); !ok)
        return Fail(err, ok.Message);
    GameProperties properties;
    if (Outcome ok = ReadGameProperties(rom, tables.Variant, properties); !ok)
        return Fail(err, ok.Message);
    const NameTables names = BuildNameTables();
    const std::vector<PropertyEntry> entries = ListGameProperties(properties, names);
    if (a.Has("json"))
        PrintJson(properties, entries, out);
    else
        PrintText(properties, entries, out);
    return 0;
}

}  // namespace

// The positional bounds are loose (one or more) because Props itself checks the count for each of
// its two forms.
std::vector<CommandSpec> PropsCommands()
{
    return {
        {.Name = QStringLiteral("props"),
         .Summary = QStringLiteral(
             "Lists the game-wide properties, or changes them (all in one write or none)."),
         .Forms = {QStringLiteral("ROM [--json]"),
                   QStringLiteral("ROM --set KEY=VALUE ... [--no-backup]")},
         .Parameters = {RomArgument(),
                        Argument("KEY=VALUE", "a name that props --json lists, and a value as the "
                                              "dialog shows it")},
         .Options = {JsonOption(), Flag("set", "changes the properties given as KEY=VALUE"),
                     NoBackupOption()},
         .MinPositional = 1,
         .MaxPositional = -1,
         .Expected = QStringLiteral("expected ROM; values are changed with --set KEY=VALUE ..."),
         .Run = Props},
    };
}

}  // namespace reshaper::cli
