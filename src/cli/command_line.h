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

/** One command of the tool: its words, its options, its help and what runs it. */
struct CommandSpec {
    QString Name;
    /** One line for the list of commands and the command's own help. */
    QString Summary;
    /** The command's forms after "reshaper-cli NAME ", one usage line each. */
    QStringList Forms;
    /** Its positional arguments as the help lists them. */
    std::vector<ArgumentHelp> Parameters;
    /** Its options; --help is every command's own and is not listed here. */
    QList<QCommandLineOption> Options;
    /** How many positional arguments it takes (MaxPositional -1: no limit). */
    int MinPositional = 0;
    int MaxPositional = 0;
    /** What a wrong number of arguments is told: "expected ROM AREA". */
    QString Expected;
    int (*Run)(const Arguments &, QTextStream &, QTextStream &) = nullptr;
};

/** The usage lines and one line per argument and option (options sorted as listed). */
QString CommandHelp(const CommandSpec &command);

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
