/*
 * Builds the tool's single command table from each file's row function, prints the tool's help,
 * and runs one invocation. Run handles --help and --version itself and looks the first word up by
 * exact name. It hands the remaining words to ParseCommand, calls the matching command's Run, and
 * turns a usage status into a hint naming the command. Help and dispatch both read the same table,
 * which Commands builds once and keeps for the process. UnreadableWord separately explains why a
 * word that is not UTF-8 can't serve as a file name.
 */
#include "cli/commands.h"

#include "cli/command_line.h"

#include "reshaper_version.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace reshaper::cli {

namespace {

/** Every command, in the order the tool's help lists them: each file's rows in turn. */
const std::vector<CommandSpec> &Commands()
{
    // A function-local static, so each row function is called only once, on first use, and later
    // calls return the same vector.
    static const std::vector<CommandSpec> kCommands = [] {
        std::vector<CommandSpec> all;
        // Every row function has the same signature, so the braced list deduces to a list of
        // function pointers; each returns a fresh vector, whose commands can be moved from.
        for (const auto rows :
             {AreaCommands, RenderCommands, MapCommands, ExitCommands, LevelMapCommands,
              DataCommands, PropsCommands, GraphicsCommands, ShareCommands})
            for (CommandSpec &command : rows())
                all.push_back(std::move(command));
        return all;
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
    // The longest name sets the column. With "dump" and "move-enemies" (12 characters), each name
    // is padded to 14, so every summary starts at the same column after the two-space indent.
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
    // Pushes the stream's buffered text into the QString before it is returned.
    out.flush();
    return text;
}

int UsageHint(QTextStream &err, const QString &command)
{
    // The space goes in only when a command is named: an empty name gives "See \"reshaper-cli
    // --help\".", and "free" gives "See \"reshaper-cli free --help\".".
    err << "See \"reshaper-cli " << command << (command.isEmpty() ? "" : " ") << "--help\".\n";
    // Returns the usage status, so callers can return this call's result directly.
    return kExitUsage;
}

}  // namespace

QString UnreadableWord(const QByteArray &raw)
{
    // Empty means no objection: the word is usable as it stands.
    if (QByteArrayView(raw).isValidUtf8())
        return {};
    // The word as it is, every byte that is no printable ASCII shown as \xNN.
    QString shown;
    for (const char c : raw) {
        const auto byte = std::uint8_t(c);
        // Printable ASCII is kept, and any other byte becomes two uppercase hex digits. The bytes
        // 'c', 'a', 'f', 0xE9 show as caf\xE9, and a newline shows as \x0A.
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
    // With no words at all, the help goes to the error stream with the usage status, because the
    // call did not do what it was asked.
    if (args.isEmpty()) {
        err << ToolHelp();
        return kExitUsage;
    }
    const QString &first = args[0];
    // Only a lone --help or -h counts; "--help extra" falls through to the lookup below and is
    // reported as an unknown option.
    if (args.size() == 1 && (first == QLatin1String("--help") || first == QLatin1String("-h"))) {
        out << ToolHelp();
        return kExitDone;
    }
    if (args.size() == 1 && first == QLatin1String("--version")) {
        out << "reshaper-cli " << kVersion << "\n";
        return kExitDone;
    }
    const auto &commands = Commands();
    // Exact, case-sensitive match; the table's order decides if two names were ever equal.
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&first](const CommandSpec &c) { return c.Name == first; });
    if (found == commands.end()) {
        // A word starting with '-' is called an option, any other an unknown command.
        err << "reshaper-cli: "
            << (first.startsWith(QLatin1Char('-')) ? QStringLiteral("unknown option \"%1\"")
                                                   : QStringLiteral("unknown command \"%1\""))
                   .arg(first)
            << "\n";
        return UsageHint(err, QString());
    }
    Arguments parsed;
    // ParseCommand gets the words after the command name and may print the command's own help
    // itself, which counts as done.
    switch (ParseCommand(*found, args.mid(1), parsed, out, err)) {
    case ParseVerdict::HelpShown: return kExitDone;
    case ParseVerdict::Usage: return UsageHint(err, found->Name);
    case ParseVerdict::Run: break;
    }
    const int status = found->Run(parsed, out, err);
    // A command that finds a usage problem after parsing gets the same per-command hint as a parse
    // failure, but keeps its own status.
    if (status == kExitUsage)
        UsageHint(err, found->Name);
    return status;
}

}  // namespace reshaper::cli
