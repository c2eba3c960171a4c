#pragma once

// Runs a command of the command-line tool in the test's own process.

#include "cli/commands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace reshaper::testing {

struct RunResult {
    int status;
    QString out;
    QString err;
};

inline RunResult RunCli(const QStringList &args)
{
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = cli::Run(args, outStream, errStream);
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

}  // namespace reshaper::testing
