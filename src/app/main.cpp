#include "ui/common/translations.h"
#include "ui/common/user_prompts.h"
#include "ui/main/geometry_report.h"
#include "ui/main/main_window.h"

#include "reshaper_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;

const char kHelp[] = "usage: reshaper [options] [ROM]\n"
                     "\n"
                     "The level editor.\n"
                     "\n"
                     "Arguments:\n"
                     "  ROM            the image the ROM box offers first: .nes, .smc, .sfc, .fig "
                     "or .fds\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help     shows this help\n"
                     "  -v, --version  shows the version\n"
                     "  --print-geometry\n"
                     "                 prints where the level view lies on the screen, a line\n"
                     "                 \"view X Y WIDTH HEIGHT ZOOM\" each time that changes (for\n"
                     "                 scripts that drive the window)\n"
                     "Qt's own options (-platform NAME, -style NAME, -reverse, ...) go to Qt.\n";

/** Qt's own options, which QApplication takes from the words before the editor sees them. */
QList<QCommandLineOption> QtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"})
        options << QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("VALUE"));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        options << QCommandLineOption(QLatin1String(name));
    return options;
}

/**
 * Reads the words of the command line before any window exists, so that --help and --version
 * answer without a display. Returns the exit status when the editor is not to start (-1 when it
 * is), and the ROM path to offer in \a romPath.
 */
int ReadArguments(const QStringList &words, QString &romPath, bool &printGeometry)
{
    QCommandLineParser parser;
    // Qt's options are single words with one dash ("-platform"); ours take either form.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption geometry(QStringLiteral("print-geometry"));
    parser.addOptions({help, version, geometry});
    parser.addOptions(QtOptions());
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(words)) {
        err << "reshaper: " << parser.errorText() << "\n\n" << kHelp;
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        out << kHelp;
        return 0;
    }
    if (parser.isSet(version)) {
        out << "reshaper " << reshaper::kVersion << "\n";
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        err << "reshaper: expected one ROM at most\n\n" << kHelp;
        return kExitUsage;
    }
    romPath = positional.value(0);
    printGeometry = parser.isSet(geometry);
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    QString romPath;
    bool printGeometry = false;
    if (const int status = ReadArguments(words, romPath, printGeometry); status >= 0)
        return status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VEXA Reshaper"));
    QApplication::setApplicationVersion(QLatin1String(reshaper::kVersion));
    // The installed menu entry and icon: the desktop matches the window to them by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexa.reshaper"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vexa.reshaper")));
    // The user's language (LANGUAGE, LC_MESSAGES, LANG), where Qt and we have a translation.
    reshaper::InstallTranslations(QLocale().uiLanguages(), reshaper::QtTranslationsFolder(),
                                  reshaper::OwnTranslationsFolder());

    // An optional ROM path on the command line is what the input box offers first.
    reshaper::DialogPrompts prompts;
    reshaper::MainWindow window(prompts, romPath);
    if (!window.StartUp())
        return 0;
    QTextStream out(stdout);
    if (printGeometry)
        new reshaper::ViewGeometryReport(window, out);  // owned by the window
    window.show();
    return app.exec();
}
