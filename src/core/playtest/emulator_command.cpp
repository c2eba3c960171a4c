/*
 * Decides which emulator program to start and with which arguments. The settings overload binds
 * FindProgram to a ProgramSearch and takes the user's home, then passes to the general overload.
 * That overload either tries KnownEmulators in order through the finder, or splits the setting
 * into a program and arguments and resolves the program. The command is set only on success.
 */
#include "core/playtest/emulator_command.h"

#include "core/settings/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace reshaper {

QStringList KnownEmulators()
{
    return {QStringLiteral("fceux"), QStringLiteral("nestopia")};
}

QStringList EmulatorFolders()
{
    return {QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")};
}

ProgramSearch SystemProgramSearch()
{
    // PATH is read at call time and split at the platform's list separator, and empty entries are
    // dropped.
    const QString path = QString::fromLocal8Bit(qgetenv("PATH"));
    return {path.split(QDir::listSeparator(), Qt::SkipEmptyParts), EmulatorFolders()};
}

QString FindProgram(const QString &name, const ProgramSearch &search)
{
    // findExecutable with no folders would search the process's PATH: only given ones count.
    for (const QStringList *folders : {&search.PathFolders, &search.GamesFolders})
        if (!folders->isEmpty())
            if (const QString found = QStandardPaths::findExecutable(name, *folders);
                !found.isEmpty())
                return found;
    return {};
}

namespace {

/** "the PATH, /usr/games or /usr/local/games": where a program name is looked up. */
QString SearchedPlaces()
{
    return QStringLiteral("the PATH, ") + EmulatorFolders().join(QStringLiteral(" or "));
}

}  // namespace

Outcome ChooseEmulator(const QString &setting, const ProgramFinder &find, const QString &home,
                       const QString &settingsPath, EmulatorCommand &command)
{
    const QString where = QStringLiteral("%1 in \"%2\"")
                              .arg(EmulatorSettingName(), QDir::toNativeSeparators(settingsPath));
    // A blank or whitespace-only setting means automatic choice: the first known name the finder
    // resolves is used, with no arguments.
    if (setting.trimmed().isEmpty()) {
        for (const QString &name : KnownEmulators()) {
            if (const QString found = find(name); !found.isEmpty()) {
                command = {found, {}};
                return Outcome::Success();
            }
        }
        // The message reads the first two names, so KnownEmulators must hold at least two.
        const QStringList known = KnownEmulators();
        return Outcome::Failure(
            QStringLiteral("No emulator was found: neither %1 nor %2 is in %4.\n\nInstall "
                           "the Debian package %1 or %2 (\"sudo apt-get install %1\"), or name "
                           "an emulator with %3, for example \"Emulator=%1\".")
                .arg(known[0], known[1], where, SearchedPlaces()));
    }
    // splitCommand splits at blanks and keeps double-quoted text together; an empty first word is
    // refused the same way as no words.
    QStringList words = QProcess::splitCommand(setting);
    if (words.isEmpty() || words.front().isEmpty())
        return Outcome::Failure(
            QStringLiteral("The emulator setting %1 names no program.").arg(where));
    QString program = words.takeFirst();
    // Only the "~/" form is expanded, so "~/bin/fceux" becomes bin/fceux inside home.
    if (program.startsWith(QLatin1String("~/")))
        program = QDir(home).filePath(program.mid(2));
    // A bare name goes through the finder. Anything with a slash is taken as a path, and QFileInfo
    // resolves a relative one against the working directory.
    if (!program.contains(QLatin1Char('/'))) {
        const QString found = find(program);
        if (found.isEmpty())
            return Outcome::Failure(QStringLiteral("The emulator \"%1\" named by %2 is not in %3.")
                                        .arg(program, where, SearchedPlaces()));
        program = found;
    } else {
        const QFileInfo info(program);
        if (!info.exists())
            return Outcome::Failure(QStringLiteral("The emulator \"%1\" named by %2 does not "
                                                   "exist.")
                                        .arg(QDir::toNativeSeparators(program), where));
        if (info.isDir() || !info.isExecutable())
            return Outcome::Failure(QStringLiteral("The emulator \"%1\" named by %2 is not a "
                                                   "program that can be run.")
                                        .arg(QDir::toNativeSeparators(program), where));
    }
    command = {program, words};
    return Outcome::Success();
}

Outcome ChooseEmulator(const UserSettings &settings, const QString &settingsPath,
                       const ProgramSearch &search, EmulatorCommand &command)
{
    return ChooseEmulator(
        settings.Emulator, [&search](const QString &name) { return FindProgram(name, search); },
        QDir::homePath(), settingsPath, command);
}

}  // namespace reshaper
