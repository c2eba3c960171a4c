// The command that lists where every exit leads: exits.
#include "cli/command_line.h"
#include "cli/exit_links.h"

#include "core/area/area_tables.h"
#include "core/rom/rom_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reshaper::cli {

namespace {

// A negative value stands for "none" and becomes JSON null: -1 gives null, and 0 stays 0.
QJsonValue NumberOrNull(int value)
{
    return value >= 0 ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonObject SlotJson(const SlotWrite &slot)
{
    // "bytes" holds the slot's two raw bytes, Level then AreaPage, the same pair the text report
    // prints in hex.
    return {{QStringLiteral("page"), slot.Page},
            {QStringLiteral("to_area"), slot.ToArea()},
            {QStringLiteral("to_page"), slot.ToPage()},
            {QStringLiteral("source"), SlotSourceKey(slot.Source)},
            {QStringLiteral("offset"), slot.BytesOffset},
            {QStringLiteral("record_offset"), slot.RecordOffset},
            {QStringLiteral("object"), slot.Record},
            {QStringLiteral("bytes"), QJsonArray{slot.Level, slot.AreaPage}}};
}

// The index goes under "enemy" or "object" depending on IsEnemy. "warnings" is always present,
// even if empty, while "reason" is added only when there is one.
QJsonObject ExitJson(const AreaExit &exit)
{
    QJsonArray warnings;
    for (const ExitWarning &w : exit.Warnings)
        warnings.append(QJsonObject{{QStringLiteral("kind"), ExitWarningKey(w.Kind)},
                                    {QStringLiteral("text"), w.Text}});
    QJsonObject json{
        {QStringLiteral("kind"), ExitKindKey(exit.Kind)},
        {QStringLiteral("type"), exit.Type},
        {exit.IsEnemy ? QStringLiteral("enemy") : QStringLiteral("object"), exit.Index},
        {QStringLiteral("page"), exit.Page},
        {QStringLiteral("column"), exit.Column},
        {QStringLiteral("row"), exit.Row},
        {QStringLiteral("slot_page"), NumberOrNull(exit.SlotPage)},
        {QStringLiteral("to_area"), NumberOrNull(exit.ToArea)},
        {QStringLiteral("to_page"), NumberOrNull(exit.ToPage)},
        {QStringLiteral("arrival"),
         exit.Arrival ? QJsonValue(QJsonObject{{QStringLiteral("column"), exit.Arrival->Column},
                                               {QStringLiteral("row"), exit.Arrival->Row}})
                      : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("warnings"), warnings}};
    if (!exit.Reason.isEmpty())
        json.insert(QStringLiteral("reason"), exit.Reason);
    return json;
}

// "entries" lists the exits elsewhere that lead into this area, each with whether its own source
// area is reached; "world" is shown counting from 1.
QJsonObject AreaJson(const ImageLinks &links, int a)
{
    const AreaLinks &area = links.Areas[std::size_t(a)];
    QJsonArray slots;
    for (const SlotWrite &slot : area.Slots)
        slots.append(SlotJson(slot));
    QJsonArray exits;
    for (const AreaExit &exit : area.Exits)
        exits.append(ExitJson(exit));
    QJsonArray entries;
    for (const ExitRef &ref : links.Entries[std::size_t(a)])
        entries.append(
            QJsonObject{{QStringLiteral("area"), ref.Area},
                        {QStringLiteral("exit"), ref.Exit},
                        {QStringLiteral("kind"), ExitKindKey(links.ExitAt(ref).Kind)},
                        {QStringLiteral("reachable"), links.Reached[std::size_t(ref.Area)]}});
    QJsonArray sharing;
    for (int other : links.SharesData[std::size_t(a)])
        sharing.append(other);
    return {{QStringLiteral("area"), a},
            {QStringLiteral("world"), area.World + 1},
            {QStringLiteral("pages"), area.Pages},
            {QStringLiteral("reachable"), links.Reached[std::size_t(a)]},
            {QStringLiteral("slots"), slots},
            {QStringLiteral("exits"), exits},
            {QStringLiteral("entries"), entries},
            {QStringLiteral("shares_data_with"), sharing},
            {QStringLiteral("notes"), QJsonArray::fromStringList(area.Notes)}};
}

// {3, 17} gives "3, 17"; an empty list gives an empty string.
QString AreaNumbers(const QList<int> &areas)
{
    QStringList numbers;
    for (int a : areas)
        numbers << QString::number(a);
    return numbers.join(QStringLiteral(", "));
}

void PrintArea(QTextStream &out, const ImageLinks &links, int a)
{
    const AreaLinks &area = links.Areas[std::size_t(a)];
    const QList<int> &sharing = links.SharesData[std::size_t(a)];
    // One page is written "1 page", any other count "N pages"; an area the level starts don't
    // reach is called free to reuse.
    out << "Area " << a << " (" << AreaName(a) << "): world " << area.World + 1 << ", "
        << area.Pages << (area.Pages == 1 ? " page, " : " pages, ")
        << (links.Reached[std::size_t(a)] ? "reached" : "unused, free to reuse");
    // The sharing clause appears only when other areas use this area's data.
    if (!sharing.isEmpty())
        out << "; its data is also area " << AreaNumbers(sharing) << "'s";
    out << "\n";
    for (const QString &note : area.Notes)
        out << "  note: " << note << "\n";
    if (!area.Slots.empty())
        out << "  Page pointers (the last record of a page wins):\n";
    for (const SlotWrite &slot : area.Slots)
        out << "    page " << slot.Page << ": to area " << slot.ToArea() << ", page "
            << slot.ToPage() << "  ("
            << (slot.Source == SlotSource::DoorPointer ? "door pointer" : "F5 record") << " at "
            << HexOffset(slot.BytesOffset) << ": " << HexByte(slot.Level) << " "
            << HexByte(slot.AreaPage) << ")\n";
    if (!area.Exits.empty())
        out << "  Exits:\n";
    for (const AreaExit &exit : area.Exits) {
        out << "    " << ExitKindName(exit.Kind) << " " << HexByte(exit.Type)
            << (exit.IsEnemy ? " (enemy " : " (object ") << exit.Index << ") on page " << exit.Page
            << ", column " << exit.Column << ", row " << exit.Row << ": ";
        // With a destination, a missing page (negative) and a missing arrival point are left out
        // of the line.
        if (exit.HasDestination()) {
            out << "to area " << exit.ToArea;
            if (exit.ToPage >= 0)
                out << ", page " << exit.ToPage;
            if (exit.Arrival)
                out << "; arrives at column " << exit.Arrival->Column << ", row "
                    << exit.Arrival->Row;
            if (!exit.Reason.isEmpty())
                out << "; " << exit.Reason;
        } else {
            // Without a destination, the reason is the whole explanation and is printed even when
            // empty.
            out << "leads nowhere known: " << exit.Reason;
        }
        out << "\n";
        for (const ExitWarning &w : exit.Warnings)
            out << "      warning: " << w.Text << "\n";
    }
    const auto &entries = links.Entries[std::size_t(a)];
    if (!entries.empty()) {
        QStringList from;
        // Each source names its area, the exit's kind and page, and adds "; unused" when that
        // source area is not reached itself.
        for (const ExitRef &ref : entries)
            from << QStringLiteral("area %1 (%2, page %3%4)")
                        .arg(ref.Area)
                        .arg(ExitKindName(links.ExitAt(ref).Kind))
                        .arg(links.ExitAt(ref).Page)
                        .arg(links.Reached[std::size_t(ref.Area)] ? QString()
                                                                  : QStringLiteral("; unused"));
        out << "  Entered from: " << from.join(QStringLiteral(", ")) << "\n";
    }
}

}  // namespace

// The steps run in order, and the first failure is returned as it is; links is assigned only after
// every step has succeeded.
Outcome LoadImageLinks(const QString &path, OpenArea &state, RomFile &rom, ImageLinks &links)
{
    if (Outcome ok = OpenImage(path, state.Rom, rom); !ok)
        return ok;
    // The tables that decide the links lie where a cartridge keeps them.
    if (state.Rom.Variant != RomVariant::NesCartridge)
        return Outcome::Failure(CartridgeOnlyReason());
    if (Outcome ok = FillAreaTables(state.Rom, rom); !ok)
        return ok;
    QString reason;
    // ReadLinkTables fills reason when it fails, and that reason goes into the message.
    const std::optional<LinkTables> tables = ReadLinkTables(rom.Bytes(), &reason);
    if (!tables)
        return Outcome::Failure(QStringLiteral("Can't follow the exits: %1.").arg(reason));
    links = FindImageLinks(*tables, rom.Bytes(), state.Rom.Addresses, state.Rom.Variant);
    return Outcome::Success();
}

namespace {

int Exits(const Arguments &a, QTextStream &out, QTextStream &err)
{
    // Only the exact lowercase word "all" selects every area; anything else must parse as an area
    // number.
    const bool all = a.Positional[1] == QLatin1String("all");
    int area = 0;
    if (!all) {
        if (Outcome ok = ParseArea(a.Positional[1], area); !ok)
            return UsageError(err, ok.Message);
    }
    OpenArea state;
    RomFile rom;
    ImageLinks links;
    if (Outcome ok = LoadImageLinks(a.Positional[0], state, rom, links); !ok)
        return Fail(err, ok.Message);
    // One area gives first == last, so the loops below run once.
    const int first = all ? 0 : area;
    const int last = all ? kLastAreaIndex : area;
    if (a.Has("json")) {
        QJsonArray areas;
        for (int n = first; n <= last; ++n)
            areas.append(AreaJson(links, n));
        QJsonObject json{{QStringLiteral("areas"), areas}};
        // The reached count belongs to the whole image, so it is given only for all.
        if (all)
            json.insert(QStringLiteral("reached"), links.ReachedCount());
        out << QJsonDocument(json).toJson(QJsonDocument::Indented);
        return kExitDone;
    }
    for (int n = first; n <= last; ++n)
        PrintArea(out, links, n);
    if (all) {
        int slots = 0;
        int warnings = 0;
        // The totals count slots and warnings only in reached areas; exits in unused areas add
        // nothing. One warning prints "1 warning", two print "2 warnings".
        for (int n = 0; n < kAreaCount; ++n) {
            if (!links.Reached[std::size_t(n)])
                continue;
            slots += int(links.Areas[std::size_t(n)].Slots.size());
            for (const AreaExit &exit : links.Areas[std::size_t(n)].Exits)
                warnings += int(exit.Warnings.size());
        }
        out << "Reached from the level starts: " << links.ReachedCount() << " of " << kAreaCount
            << " areas, with " << slots << " page pointers and " << warnings
            << (warnings == 1 ? " warning" : " warnings") << " on their exits.\n";
    }
    return kExitDone;
}

}  // namespace

std::vector<CommandSpec> ExitCommands()
{
    // AREA and "all" share the second word, so exactly two positional words are expected.
    return {
        {.Name = QStringLiteral("exits"),
         .Summary = QStringLiteral("Lists each area's page pointers and exits: where each leads, "
                                   "where the player arrives, and what is wrong."),
         .Forms = {QStringLiteral("ROM AREA|all [--json]")},
         .Parameters = {RomArgument(), AreaArgument(),
                        Argument("all", "every area, and how many the level starts reach")},
         .Options = {JsonOption()},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM AREA or ROM all"),
         .Run = Exits},
    };
}

}  // namespace reshaper::cli
