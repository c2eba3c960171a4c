#include "cli/commands.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A name that is no UTF-8 text would be read as another name: told, not taken for missing.
    for (int i = 1; i < argc; ++i)
        if (const QString reason = reshaper::cli::UnreadableWord(argv[i]); !reason.isEmpty()) {
            err << "reshaper-cli: " << reason << "\n";
            return 2;
        }
    return reshaper::cli::Run(app.arguments().mid(1), out, err);
}
