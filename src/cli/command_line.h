#pragma once

#include "cli/cli_support.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace reshaper::cli {

/** A positional argument of a command, as its help lists it. */
struct ArgumentHelp {
    QString Name;
    QString Description;
};

/**
 * One command of the tool: its words, its options, its help and what runs it. Each command file
 * ends with its rows, written with designated initialisers ({.Name = ..., .Run = ...}); the
 * tool's help and each command's help are made from them.
 */
struct CommandSpec {
    QString Name;
    /** One line for the list of commands and the command's own help. */
    QString Summary;
    /** The command's forms after "reshaper-cli NAME ", one usage line each. */
    QStringList Forms;
    /** Its positional arguments as the help lists them. */
    std::vector<ArgumentHelp> Parameters;
    /** Its options; --help is every command's own and is not listed here. */
    QList<QCommandLineOption> Options = {};
    /** How many positional arguments it takes (MaxPositional -1: no limit). */
    int MinPositional = 0;
    int MaxPositional = 0;
    /** What a wrong number of arguments is told: "expected ROM AREA". */
    QString Expected;
    /** The handler: its exit status (kExitDone, kExitRefused, kExitUsage). */
    int (*Run)(const Arguments &, QTextStream &, QTextStream &) = nullptr;
};

/** The usage lines and one line per argument and option (options sorted as listed). */
QString CommandHelp(const CommandSpec &command);

/** An option that takes no value: --json. */
QCommandLineOption Flag(const char *name, const char *description);
/** An option with a value: --scale=N, named \a valueName in the help. */
QCommandLineOption Valued(const char *name, const char *valueName, const char *description);
/** A positional argument as the help lists it. */
ArgumentHelp Argument(const char *name, const char *description);

/** The arguments and options that many commands share, worded alike everywhere. */
ArgumentHelp RomArgument();
ArgumentHelp AreaArgument();
QCommandLineOption JsonOption();
QCommandLineOption NoBackupOption();

/**
 * The rows of each command file, in the order the tool's help lists them: a command added to a
 * file is one row at the file's end; a new file adds its function here and in Commands().
 */
std::vector<CommandSpec> AreaCommands();
std::vector<CommandSpec> RenderCommands();
std::vector<CommandSpec> MapCommands();
std::vector<CommandSpec> ExitCommands();
std::vector<CommandSpec> LevelMapCommands();
std::vector<CommandSpec> DataCommands();
std::vector<CommandSpec> PropsCommands();
std::vector<CommandSpec> GraphicsCommands();
std::vector<CommandSpec> ShareCommands();

/** What the parser made of a command's words. */
enum class ParseVerdict {
    Run,        ///< the arguments are filled in: run the command
    HelpShown,  ///< --help was given and the help printed
    Usage,      ///< the words were not understood; the reason is printed
};

/**
 * Reads \a words (the words after the command's name) against \a command's options and number
 * of arguments. Help goes to \a out, what is wrong to \a err.
 */
ParseVerdict ParseCommand(const CommandSpec &command, const QStringList &words, Arguments &parsed,
                          QTextStream &out, QTextStream &err);

}  // namespace reshaper::cli
