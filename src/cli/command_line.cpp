/*
 * Builds each command's help text and parses its words into Arguments with QCommandLineParser.
 * ParseCommand checks for help first, then the options, then the count of positional arguments,
 * and returns Usage after printing the reason, so the caller runs nothing. Parsed values are keyed
 * by each option's long name, the key the handlers pass to Arguments::Has and Value.
 */
#include "cli/command_line.h"

#include <QCommandLineParser>

#include <algorithm>

namespace reshaper::cli {

namespace {

/** "--scale=N", "-h, --help": an option as its help line and usage error name it. */
QString OptionTitle(const QCommandLineOption &option)
{
    // One-letter names get one dash and longer names two, so h and help give "-h, --help"; an
    // option with a value adds "=" and its value name, as "--scale=N".
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString title = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        title += QLatin1Char('=') + option.valueName();
    return title;
}

QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("shows this help"));
}

/** The long name of \a option, the key of Arguments::Options. */
QString LongName(const QCommandLineOption &option)
{
    // The first name longer than one letter is the key; an option with only one-letter names is
    // keyed by its first name.
    const QStringList names = option.names();
    const auto found =
        std::find_if(names.begin(), names.end(), [](const QString &n) { return n.size() > 1; });
    return found != names.end() ? *found : names.first();
}

/** The word of \a words that brought the unknown option \a name: "--dry-run", "-json". */
QString WordOfOption(const QStringList &words, const QString &name)
{
    // Scanning stops at "--", after which no word is an option. A long word matches on the name
    // before any "=", so "--dry-run=1" matches dry-run. A one-letter name matches any single-dash
    // word whose letters contain it, so "-json" matches j.
    for (const QString &word : words) {
        if (word == QLatin1String("--"))
            break;
        if (word.startsWith(QLatin1String("--"))) {
            if (word.mid(2).section(QLatin1Char('='), 0, 0) == name)
                return word;
        } else if (word.startsWith(QLatin1Char('-')) && word.size() > 1 && name.size() == 1 &&
                   word.mid(1).section(QLatin1Char('='), 0, 0).contains(name)) {
            return word;
        }
    }
    // With no matching word, the name is rebuilt with its dashes.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

}  // namespace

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

ArgumentHelp RomArgument()
{
    return Argument("ROM", "the image: .nes (cartridge), .smc, .sfc or .fig (copier), .fds (disk); "
                           "by its name");
}

ArgumentHelp AreaArgument()
{
    return Argument("AREA", "area number 0 to 209: decimal (10) or hexadecimal as the editor "
                            "shows it (0x0A, 0Ah)");
}

QCommandLineOption JsonOption()
{
    return Flag("json", "prints the same as JSON, for scripts");
}

QCommandLineOption NoBackupOption()
{
    return Flag("no-backup", "makes no restore point first (for scripts that keep their own)");
}

// The width is the longest argument name or option title plus two, so all descriptions, of
// arguments and options alike, start in one column.
QString CommandHelp(const CommandSpec &command)
{
    QString text;
    QTextStream out(&text);
    for (qsizetype i = 0; i < command.Forms.size(); ++i)
        out << (i == 0 ? "usage: " : "       ") << "reshaper-cli " << command.Name << ' '
            << command.Forms[i] << '\n';
    out << '\n' << command.Summary << "\n";

    QList<QCommandLineOption> options = command.Options;
    // --help is appended here because every command takes it, though it never appears in
    // CommandSpec::Options.
    options << HelpOption();
    qsizetype width = 0;
    for (const ArgumentHelp &argument : command.Parameters)
        width = std::max(width, argument.Name.size());
    for (const QCommandLineOption &option : options)
        width = std::max(width, OptionTitle(option).size());
    width += 2;
    if (!command.Parameters.empty()) {
        out << "\nArguments:\n";
        for (const ArgumentHelp &argument : command.Parameters)
            out << "  " << argument.Name.leftJustified(width) << argument.Description << '\n';
    }
    out << "\nOptions:\n";
    for (const QCommandLineOption &option : options)
        out << "  " << OptionTitle(option).leftJustified(width) << option.description() << '\n';
    out.flush();
    return text;
}

ParseVerdict ParseCommand(const CommandSpec &command, const QStringList &words, Arguments &parsed,
                          QTextStream &out, QTextStream &err)
{
    // Help wins over everything else on the line, as a user who asks for it expects.
    const qsizetype end = words.indexOf(QStringLiteral("--"));
    const QStringList optionWords = end < 0 ? words : words.mid(0, end);
    if (optionWords.contains(QLatin1String("--help")) ||
        optionWords.contains(QLatin1String("-h"))) {
        out << CommandHelp(command);
        return ParseVerdict::HelpShown;
    }

    QCommandLineParser parser;
    parser.addOptions(command.Options);
    // A lone "-" stays a positional argument: standard output where a command writes a file.
    if (!parser.parse(QStringList{QStringLiteral("reshaper-cli")} + words)) {
        // An unknown option is named as the user typed it; other errors, such as a missing value,
        // use the parser's own text.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            err << "reshaper-cli: unknown option \"" << WordOfOption(words, unknown.first())
                << "\"; nothing was done.\n";
        else
            err << "reshaper-cli: " << parser.errorText() << " Nothing was done.\n";
        return ParseVerdict::Usage;
    }
    // parsed is reset, so nothing from an earlier parse survives.
    parsed = Arguments{};
    parsed.Positional = parser.positionalArguments();
    for (const QCommandLineOption &option : command.Options)
        if (parser.isSet(option))
            parsed.Options.insert(LongName(option), parser.values(option));

    const qsizetype count = parsed.Positional.size();
    // A negative MaxPositional means no upper limit; too few or too many arguments prints the
    // command's Expected text.
    if (count < command.MinPositional ||
        (command.MaxPositional >= 0 && count > command.MaxPositional)) {
        err << "reshaper-cli: " << command.Expected << '\n';
        return ParseVerdict::Usage;
    }
    return ParseVerdict::Run;
}

}  // namespace reshaper::cli
