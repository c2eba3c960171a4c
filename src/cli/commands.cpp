#include "cli/commands.h"

#include "cli/command_line.h"
#include "cli/exit_links.h"

#include "reshaper_version.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace reshaper::cli {

namespace {

QCommandLineOption Flag(const char *name, const char *description)
{
    return QCommandLineOption(QLatin1String(name), QLatin1String(description));
}

QCommandLineOption Valued(const char *name, const char *valueName, const char *description)
{
    return QCommandLineOption(QLatin1String(name), QLatin1String(description),
                              QLatin1String(valueName));
}

ArgumentHelp Argument(const char *name, const char *description)
{
    return {QLatin1String(name), QLatin1String(description)};
}

const ArgumentHelp kRom = Argument(
    "ROM", "the image: .nes (cartridge), .smc, .sfc or .fig (copier), .fds (disk); by its name");
const ArgumentHelp kArea = Argument(
    "AREA", "area number 0 to 209: decimal (10) or hexadecimal as the editor shows it (0x0A, 0Ah)");
const QCommandLineOption kJson = Flag("json", "prints the same as JSON, for scripts");
const QCommandLineOption kNoBackup =
    Flag("no-backup", "makes no restore point first (for scripts that keep their own)");

std::vector<CommandSpec> MoveCommands()
{
    std::vector<CommandSpec> commands;
    for (const char *kind : {"level", "enemy"}) {
        const QString word = QLatin1String(kind);
        commands.push_back(
            {word == QLatin1String("level") ? QStringLiteral("move-level")
                                            : QStringLiteral("move-enemies"),
             QStringLiteral("Moves an area's %1 data, as the dialog does.").arg(word),
             {QStringLiteral("ROM AREA OFFSET|auto [--pointers-only|--copy|--move] [--no-backup]")},
             {kRom, kArea,
              Argument("OFFSET|auto", "where to: hexadecimal as the dialog reads it (1A2B3), or "
                                      "auto for the lowest free place")},
             {Flag("pointers-only", "only points the area at OFFSET"),
              Flag("copy", "copies the data there and keeps the old bytes"),
              Flag("move", "copies the data there and frees the old bytes (the default)"),
              kNoBackup},
             3,
             3,
             QStringLiteral("expected ROM AREA OFFSET"),
             word == QLatin1String("level") ? MoveLevel : MoveEnemies});
    }
    return commands;
}

/** Every command, in the order the tool's help lists them. */
const std::vector<CommandSpec> &Commands()
{
    static const std::vector<CommandSpec> kCommands = [] {
        std::vector<CommandSpec> c;
        c.push_back(
            {QStringLiteral("info"),
             QStringLiteral(
                 "Lists the variant, the world starts, and each area's data offsets and counts."),
             {QStringLiteral("ROM [--json]")},
             {kRom},
             {kJson},
             1,
             1,
             QStringLiteral("expected ROM"),
             Info});
        c.push_back(
            {QStringLiteral("area"),
             QStringLiteral(
                 "Prints an area as decoded: header, offsets, free bytes, objects and enemies."),
             {QStringLiteral("ROM AREA [--json]")},
             {kRom, kArea},
             {kJson},
             2,
             2,
             QStringLiteral("expected ROM AREA"),
             Area});
        c.push_back(
            {QStringLiteral("put"),
             QStringLiteral(
                 "Writes an area from a file that area --json printed, checked as Save checks."),
             {QStringLiteral("ROM AREA FILE.json [--no-backup]")},
             {kRom, kArea,
              Argument("FILE.json", "header, objects and enemies; offsets and counts are "
                                    "ignored; - for standard input")},
             {kNoBackup},
             3,
             3,
             QStringLiteral("expected ROM AREA FILE.json"),
             Put});
        c.push_back({QStringLiteral("resave"),
                     QStringLiteral("Loads an area and saves it unchanged, in place, as the "
                                    "editor's Save does."),
                     {QStringLiteral("ROM AREA [--no-backup]")},
                     {kRom, kArea},
                     {kNoBackup},
                     2,
                     2,
                     QStringLiteral("expected ROM AREA"),
                     Resave});
        c.push_back({QStringLiteral("check"),
                     QStringLiteral("Lists what a save of each area would change, from a copy in "
                                    "memory; writes nothing."),
                     {QStringLiteral("ROM")},
                     {kRom},
                     {},
                     1,
                     1,
                     QStringLiteral("expected ROM"),
                     Check});
        c.push_back(
            {QStringLiteral("render"),
             QStringLiteral(
                 "Draws an area as the editor shows it, or one picture per area of a range."),
             {QStringLiteral("ROM AREA OUT.png [options]"),
              QStringLiteral("ROM FIRST-LAST OUTDIR [options]")},
             {kRom, kArea, Argument("FIRST-LAST", "a range of areas, as 3-6 or 0x03-0x06"),
              Argument("OUT.png", "the picture; - for standard output"),
              Argument("OUTDIR", "the folder for a range's pictures, area-003.png and on")},
             {Valued("scroll-x", "N", "scroll position in columns (-1000 to 1000)"),
              Valued("scroll-y", "N", "scroll position in rows (-1000 to 1000)"),
              Valued("ground", "0|1|2",
                     "ground: 0 none, 1 above objects (the default), 2 behind "
                     "objects"),
              Flag("pages", "draws the page view"), Flag("marks", "draws the object marks"),
              Flag("guides", "draws the guide lines"),
              Flag("pointers-as-objects", "draws the area pointers as objects"),
              Valued("object", "N", "selects object N (0 none; 1 is the default)"),
              Valued("enemy", "N", "selects enemy N (0 none; 1 is the default)"),
              Flag("no-selection", "draws no selection"),
              Flag("full", "draws every page of the area into one map"),
              Valued("scale", "N", "enlarges the picture N times (1 to 8)"),
              Valued("look", "game|editor",
                     "game: drawn from the image's own tables and graphics (the default); "
                     "editor: the editor's artwork"),
              Flag("no-enemies", "leaves the enemies out"),
              Flag("no-overlays", "leaves out frames, marks, badges, arrows, page separators, "
                                  "guide lines and the selection")},
             3,
             3,
             QStringLiteral("expected ROM AREA OUT.png, or ROM FIRST-LAST OUTDIR"),
             Render});
        c.push_back({QStringLiteral("tiles"),
                     QStringLiteral(
                         "Prints an area's map as the game builds it: 15 rows of 16 tiles a page."),
                     {QStringLiteral("ROM AREA [--json]")},
                     {kRom, kArea},
                     {kJson},
                     2,
                     2,
                     QStringLiteral("expected ROM AREA"),
                     Tiles});
        c.push_back(
            {QStringLiteral("exits"),
             QStringLiteral("Lists each area's page pointers and exits: where each leads, where "
                            "the player arrives, and what is wrong."),
             {QStringLiteral("ROM AREA|all [--json]")},
             {kRom, kArea, Argument("all", "every area, and how many the level starts reach")},
             {kJson},
             2,
             2,
             QStringLiteral("expected ROM AREA or ROM all"),
             Exits});
        c.push_back(
            {QStringLiteral("map"),
             QStringLiteral("Draws a level's areas and the exits between them, laid out by "
                            "Graphviz."),
             {QStringLiteral("ROM LEVEL|all OUT.png|OUT.svg|OUT.dot [--format=png|svg|dot] "
                             "[--no-pictures]")},
             {kRom, Argument("LEVEL", "level number 0 to 20, or all for every level"),
              Argument("OUT.png|OUT.svg|OUT.dot",
                       "the picture, or the graph as text; - for standard output")},
             {Valued("format", "png|svg|dot", "the output's kind, for a name that gives none "
                                              "(as -)"),
              Flag("no-pictures", "draws the areas as labelled boxes")},
             3,
             3,
             QStringLiteral("expected ROM LEVEL OUT.png"),
             LevelMap});
        c.push_back(
            {QStringLiteral("sheets"),
             QStringLiteral(
                 "Writes the built-in sheets, and the object sheet of each world, as PNG files."),
             {QStringLiteral("OUTDIR [--rom=ROM]")},
             {Argument("OUTDIR", "the folder, made when it is missing")},
             {Valued("rom", "ROM", "colours the sheets with this image's palettes")},
             1,
             1,
             QStringLiteral("expected OUTDIR"),
             Sheets});
        c.push_back({QStringLiteral("dump"),
                     QStringLiteral("Writes the level data block (10010 to 1400F) into a dump "
                                    "file."),
                     {QStringLiteral("ROM OUT.vxl")},
                     {kRom, Argument("OUT.vxl", "the dump file; - for standard output")},
                     {},
                     2,
                     2,
                     QStringLiteral("expected ROM OUT.vxl"),
                     Dump});
        c.push_back({QStringLiteral("insert"),
                     QStringLiteral("Puts a dump file's first 16,384 bytes back into the image."),
                     {QStringLiteral("ROM IN.vxl [--no-backup]")},
                     {kRom, Argument("IN.vxl", "the dump file")},
                     {kNoBackup},
                     2,
                     2,
                     QStringLiteral("expected ROM IN.vxl"),
                     Insert});
        for (CommandSpec &move : MoveCommands())
            c.push_back(std::move(move));
        c.push_back(
            {QStringLiteral("free"),
             QStringLiteral(
                 "Counts the free space: the total, every free run, and each area's free bytes."),
             {QStringLiteral("ROM [--json] [--map=OUT.png] [--area=AREA]")},
             {kRom},
             {kJson,
              Valued(
                  "map", "OUT.png",
                  "writes the map of the data region (also --map OUT.png); - for standard output, "
                  "instead of the report"),
              Valued("area", "AREA", "shows that area's data in white on the map")},
             1,
             1,
             QStringLiteral("expected ROM"),
             Free});
        c.push_back(
            {QStringLiteral("props"),
             QStringLiteral(
                 "Lists the game-wide properties, or changes them (all in one write or none)."),
             {QStringLiteral("ROM [--json]"),
              QStringLiteral("ROM --set KEY=VALUE ... [--no-backup]")},
             {kRom, Argument("KEY=VALUE", "a name that props --json lists, and a value as the "
                                          "dialog shows it")},
             {kJson, Flag("set", "changes the properties given as KEY=VALUE"), kNoBackup},
             1,
             -1,
             QStringLiteral("expected ROM; values are changed with --set KEY=VALUE ..."),
             Props});
        c.push_back(
            {QStringLiteral("chr"),
             QStringLiteral("Exports a 1 KB CHR unit as a 128 x 32 PNG, or imports one back."),
             {QStringLiteral("export ROM UNIT OUT.png [--palette=AREA:SET|grey]"),
              QStringLiteral("import ROM UNIT IN.png [--palette=AREA:SET|grey] [--no-backup]")},
             {kRom,
              Argument("UNIT", "the CHR unit, 0 to 127: decimal (24) or hexadecimal (0x18, 18h), "
                               "the numbers the per-world tables hold"),
              Argument("OUT.png", "64 tiles of 8 x 8 in rows of 16; - for standard output"),
              Argument("IN.png", "such a picture, in the four colours of the palette it was "
                                 "exported with; - for standard input")},
             {Valued("palette", "AREA:SET|grey",
                     "the four colours: grey (the default), or palette SET of area AREA as the "
                     "console numbers them (0-3 background, 4-7 sprites; 4 the player's)"),
              kNoBackup},
             4,
             4,
             QStringLiteral("expected export ROM UNIT OUT.png, or import ROM UNIT IN.png"),
             Chr});
        c.push_back(
            {QStringLiteral("quads"),
             QStringLiteral("Exports the block tables as JSON or a world's blocks as a PNG "
                            "sheet, or imports the JSON back."),
             {QStringLiteral("export ROM [--world=W] OUT.png|OUT.json"),
              QStringLiteral("import ROM IN.json [--no-backup]")},
             {kRom,
              Argument("OUT.png", "the 256 blocks of world W, 16 to a row, in its palette 0"),
              Argument("OUT.json", "the four block tables, four tile numbers a block (top-left, "
                                   "top-right, bottom-left, bottom-right); - for standard output"),
              Argument("IN.json", "such a file; - for standard input")},
             {Valued("world", "W", "the world whose graphics draw the sheet, 1 to 7 (1 is the "
                                   "default)"),
              kNoBackup},
             3,
             3,
             QStringLiteral("expected export ROM OUT.png|OUT.json, or import ROM IN.json"),
             Quads});
        c.push_back(
            {QStringLiteral("playtest"),
             QStringLiteral(
                 "Writes the play-test copy that F9 gives the emulator: a new game in the area."),
             {QStringLiteral("ROM AREA OUT.nes [--page=N]")},
             {kRom, kArea,
              Argument("OUT.nes", "the copy, never the ROM itself; - for standard output")},
             {Valued("page", "N",
                     "enters at page N (0 to 15): the game drops the player in the middle of "
                     "that page, safe or not")},
             3,
             3,
             QStringLiteral("expected ROM AREA OUT.nes"),
             Playtest});
        c.push_back(
            {QStringLiteral("patch"),
             QStringLiteral("Makes an IPS or BPS patch from two images, or applies one."),
             {QStringLiteral("make ORIGINAL MODIFIED OUT.ips|OUT.bps|- [--format=ips|bps]"),
              QStringLiteral("apply SOURCE PATCH OUT")},
             {Argument("make", "writes the patch from ORIGINAL to MODIFIED, in the format the "
                               "name of the patch gives"),
              Argument("apply", "applies PATCH (IPS or BPS) to SOURCE and writes the result into "
                                "OUT"),
              Argument("OUT", "the patch or the patched image; - for standard output")},
             {Valued("format", "ips|bps", "the patch's format, for a name that gives none (as -)")},
             4,
             4,
             QStringLiteral("expected make ORIGINAL MODIFIED OUT.ips|OUT.bps, or apply SOURCE "
                            "PATCH OUT"),
             Patch});
        c.push_back({QStringLiteral("backups"),
                     QStringLiteral("Lists the image's restore points, newest first, numbered."),
                     {QStringLiteral("ROM [--json]"), QStringLiteral("--orphans [--json]")},
                     {kRom},
                     {kJson,
                      Flag("orphans", "lists the restore points of images that no longer exist "
                                      "where they were written (moved or deleted)")},
                     0,
                     1,
                     QStringLiteral("expected ROM, or --orphans"),
                     Backups});
        c.push_back({QStringLiteral("restore"),
                     QStringLiteral("Puts a restore point back; the file it replaces becomes one."),
                     {QStringLiteral("ROM BACKUP")},
                     {kRom, Argument("BACKUP", "its number, file name or path, as backups lists "
                                               "it")},
                     {},
                     2,
                     2,
                     QStringLiteral("expected ROM BACKUP (a number, name or path that \"backups "
                                    "ROM\" lists)"),
                     Restore});
        return c;
    }();
    return kCommands;
}

QString ToolHelp()
{
    QString text;
    QTextStream out(&text);
    out << "usage: reshaper-cli COMMAND ARGUMENTS [options]\n"
           "       reshaper-cli COMMAND --help\n"
           "       reshaper-cli --version\n\nCommands:\n";
    qsizetype width = 0;
    for (const CommandSpec &command : Commands())
        width = std::max(width, command.Name.size());
    for (const CommandSpec &command : Commands())
        out << "  " << command.Name.leftJustified(width + 2) << command.Summary << '\n';
    out << "\nAreas are numbered 0 to 209, in decimal (10) or in hexadecimal as the editor shows "
           "them (0x0A, 0Ah).\n"
           "Exit status: 0 done; 1 refused, with the reason on standard error and nothing "
           "written;\n"
           "2 words not understood.\n";
    out.flush();
    return text;
}

int UsageHint(QTextStream &err, const QString &command)
{
    err << "See \"reshaper-cli " << command << (command.isEmpty() ? "" : " ") << "--help\".\n";
    return kExitUsage;
}

}  // namespace

QString UnreadableWord(const QByteArray &raw)
{
    if (QByteArrayView(raw).isValidUtf8())
        return {};
    // The word as it is, every byte that is no printable ASCII shown as \xNN.
    QString shown;
    for (const char c : raw) {
        const auto byte = std::uint8_t(c);
        shown += byte >= 0x20 && byte < 0x7F
                     ? QString(QLatin1Char(c))
                     : QStringLiteral("\\x") +
                           QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return QStringLiteral("the word \"%1\" is not UTF-8 text, so no file of that name can be "
                          "opened: this program reads names as UTF-8. Rename the file to a UTF-8 "
                          "name (for example with convmv -f latin1 -t utf8); nothing was done.")
        .arg(shown);
}

int Run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << ToolHelp();
        return kExitUsage;
    }
    const QString &first = args[0];
    if (args.size() == 1 && (first == QLatin1String("--help") || first == QLatin1String("-h"))) {
        out << ToolHelp();
        return kExitDone;
    }
    if (args.size() == 1 && first == QLatin1String("--version")) {
        out << "reshaper-cli " << kVersion << "\n";
        return kExitDone;
    }
    const auto &commands = Commands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&first](const CommandSpec &c) { return c.Name == first; });
    if (found == commands.end()) {
        err << "reshaper-cli: "
            << (first.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option \"%1\"")
                                                   : QStringLiteral("unknown command \"%1\""))
                   .arg(first)
            << "\n";
        return UsageHint(err, QString());
    }
    Arguments parsed;
    switch (ParseCommand(*found, args.mid(1), parsed, out, err)) {
    case ParseVerdict::HelpShown: return kExitDone;
    case ParseVerdict::Usage: return UsageHint(err, found->Name);
    case ParseVerdict::Run: break;
    }
    const int status = found->Run(parsed, out, err);
    if (status == kExitUsage)
        UsageHint(err, found->Name);
    return status;
}

}  // namespace reshaper::cli
