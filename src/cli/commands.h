#pragma once

#include <QStringList>
#include <QTextStream>

namespace reshaper::cli {

/**
 * Runs one command of the command-line tool: \a args are the words after the program name.
 * Output goes to \a out, messages to \a err; the result is the exit status. Nothing is written
 * to any file when a command fails.
 */
int Run(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace reshaper::cli
