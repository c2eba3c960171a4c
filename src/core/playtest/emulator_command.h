#pragma once

#include "core/common/outcome.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace reshaper {

struct UserSettings;

/** A program and the arguments it starts with; the image's path goes last. */
struct EmulatorCommand {
    QString Program;
    QStringList Arguments;
};

/** The emulators tried, in order, when the settings name none; each is a Debian package too. */
QStringList KnownEmulators();

/** Looks a program name up; the empty text when there is none. */
using ProgramFinder = std::function<QString(const QString &name)>;

/**
 * Folders searched after the PATH: Debian installs games' emulators in /usr/games, which is not on
 * every user's PATH (root's, for one).
 */
QStringList EmulatorFolders();

/** Where a program name is looked up: the folders of the PATH, then the games folders. */
struct ProgramSearch {
    QStringList PathFolders;
    QStringList GamesFolders;
};

/** This system's: the folders of the PATH variable as it is now, then EmulatorFolders(). */
ProgramSearch SystemProgramSearch();

/**
 * \a name in the first folder of \a search that holds a runnable file of that name; the empty
 * text when none does. Only the folders given are looked in, never the PATH of the process.
 */
QString FindProgram(const QString &name, const ProgramSearch &search);

/**
 * The emulator to start: the command of \a setting (a program and its own arguments, split at
 * blanks; double quotes keep blanks in a word; no shell ever sees it), else the first known
 * emulator that
 * \a find finds. A program given with a folder must be there and runnable, one without is
 * looked up with \a find; "~/" at its start is \a home. A failure says what to install or set,
 * naming \a settingsPath.
 */
Outcome ChooseEmulator(const QString &setting, const ProgramFinder &find, const QString &home,
                       const QString &settingsPath, EmulatorCommand &command);

/**
 * The emulator of \a settings (UserSettings::Emulator), read from the file at \a settingsPath, a
 * name looked up in \a search.
 */
Outcome ChooseEmulator(const UserSettings &settings, const QString &settingsPath,
                       const ProgramSearch &search, EmulatorCommand &command);

}  // namespace reshaper
