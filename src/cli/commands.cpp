#include "cli/commands.h"

#include "cli/cli_support.h"

#include <functional>
#include <map>

namespace reshaper::cli {

namespace {

struct Command {
    QString usage;
    std::function<int(const QStringList &, QTextStream &, QTextStream &)> run;
};

const std::map<QString, Command> &Commands()
{
    static const std::map<QString, Command> kCommands = {
        {QStringLiteral("info"), {QStringLiteral("info ROM [--json]"), Info}},
        {QStringLiteral("area"), {QStringLiteral("area ROM AREA [--json]"), Area}},
        {QStringLiteral("put"), {QStringLiteral("put ROM AREA FILE.json"), Put}},
        {QStringLiteral("resave"), {QStringLiteral("resave ROM AREA"), Resave}},
        {QStringLiteral("check"), {QStringLiteral("check ROM"), Check}},
        {QStringLiteral("render"),
         {QStringLiteral(
              "render ROM AREA OUT.png | render ROM FIRST-LAST OUTDIR [--scroll-x=N] "
              "[--scroll-y=N] [--ground=0|1|2] [--pages]\n"
              "        [--marks] [--guides] [--pointers-as-objects] [--object=N] [--enemy=N]\n"
              "        [--no-selection] [--full] [--scale=N]"),
          Render}},
        {QStringLiteral("sheets"), {QStringLiteral("sheets OUTDIR [--rom=ROM]"), Sheets}},
        {QStringLiteral("dump"), {QStringLiteral("dump ROM OUT.vxl"), Dump}},
        {QStringLiteral("insert"), {QStringLiteral("insert ROM IN.vxl"), Insert}},
        {QStringLiteral("move-level"),
         {QStringLiteral("move-level ROM AREA OFFSET|auto [--pointers-only|--copy|--move]"),
          MoveLevel}},
        {QStringLiteral("move-enemies"),
         {QStringLiteral("move-enemies ROM AREA OFFSET|auto [--pointers-only|--copy|--move]"),
          MoveEnemies}},
        {QStringLiteral("free"),
         {QStringLiteral("free ROM [--json] [--map OUT.png] [--area=N]"), Free}},
        {QStringLiteral("props"),
         {QStringLiteral("props ROM [--json] | props ROM --set KEY=VALUE ..."), Props}},
        {QStringLiteral("playtest"),
         {QStringLiteral("playtest ROM AREA OUT.nes [--page=N]"), Playtest}},
        {QStringLiteral("patch"),
         {QStringLiteral("patch make ORIGINAL MODIFIED OUT.ips|OUT.bps\n"
                         "  reshaper-cli patch apply SOURCE PATCH OUT"),
          Patch}},
        {QStringLiteral("backups"), {QStringLiteral("backups ROM [--json]"), Backups}},
        {QStringLiteral("restore"), {QStringLiteral("restore ROM BACKUP"), Restore}},
    };
    return kCommands;
}

void Usage(QTextStream &err)
{
    err << "usage: reshaper-cli COMMAND ...\n";
    for (const auto &[name, command] : Commands())
        err << "  reshaper-cli " << command.usage << "\n";
}

}  // namespace

int Run(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        Usage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    const auto found = Commands().find(args[0]);
    if (found == Commands().end()) {
        err << "reshaper-cli: unknown command \"" << args[0] << "\"\n";
        Usage(err);
        return 2;
    }
    return found->second.run(args.mid(1), out, err);
}

}  // namespace reshaper::cli
