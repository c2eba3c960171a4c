#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextStream>

namespace reshaper::cli {

/**
 * Runs one command of the command-line tool: \a args are the words after the program name.
 * Output goes to \a out, messages to \a err; the result is the exit status. Nothing is written
 * to any file when a command fails.
 */
int Run(const QStringList &args, QTextStream &out, QTextStream &err);

/**
 * Why the word \a raw, as the system handed it over, can't be used: a file name that is not
 * UTF-8 text (as a Latin-1 "é") would be read as another name, and the file would seem missing.
 * Empty for a word that is UTF-8 text.
 */
QString UnreadableWord(const QByteArray &raw);

}  // namespace reshaper::cli
