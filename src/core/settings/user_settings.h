#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace reshaper {

class SettingsFile;

/** The room all restore points of the folder may take together unless the settings say. */
inline constexpr qint64 kRestorePointSpaceDefault = 256LL * 1024 * 1024;

/**
 * What the program keeps in its settings file, typed. ReadUserSettings and WriteUserSettings are
 * the only code that knows the file's sections and keys (named beside each field): a value that
 * is missing, or that is no value of its kind, reads as the field's default or is brought into
 * its range, and a write changes no line but the program's own.
 */
struct UserSettings {
    /** [Load] Filename: the image opened last, as an absolute path; empty when none is kept. */
    QString RomPath;
    /** [Options] StartArea: the area shown first, 0 to 209 (a fraction rounds half to even). */
    int StartArea = 0;
    /** [Options] GroundView: 0 none, 1 above objects, 2 behind objects. */
    int GroundView = 1;
    /** [Options] PageView: the page separators, 0 or 1. */
    int PageView = 0;
    /** [Options] ObjectMarks, 0 or 1. */
    int ObjectMarks = 0;
    /** [Options] PointersFollowDoors; the file writes -1 for on, 0 for off. */
    bool PointersFollowDoors = true;
    /** [Options] ShowPointersAsObjects. */
    bool ShowPointersAsObjects = false;
    /** [Options] ShowLevelNumbersInLevelAreaFormat. */
    bool ShowLevelNumbersInLevelAreaFormat = false;
    /** [Options] EditorArtwork, the opposite: the area drawn as the game draws it. */
    bool GameLook = true;
    /** [Options] ExitLabels: each exit carries a label of where it leads (kept always, as the look). */
    bool ExitLabels = true;
    /**
     * [INI] IniSaveSettings0 to 7, the "&INI file" marks (SaveSettingCaptions): each governs
     * whether RomPath, StartArea, GroundView, PageView, ObjectMarks, PointersFollowDoors,
     * ShowPointersAsObjects and ShowLevelNumbersInLevelAreaFormat, in that order, are written.
     */
    std::array<bool, 8> SaveMarks{true, true, true, true, true, true, true, true};
    /** [Recent files] File1 to File8: the images opened last, newest first, each once. */
    QStringList RecentFiles;
    /**
     * [Options] Emulator: the command that play-tests start (a program and its arguments); empty
     * when the emulator is looked for. The user's own line: never written.
     */
    QString Emulator;
    /**
     * [Options] RestorePointsMB: the room of all restore points, in bytes (the file holds whole
     * megabytes above 0). The user's own line: never written.
     */
    qint64 RestorePointSpace = kRestorePointSpaceDefault;

    bool operator==(const UserSettings &) const = default;
};

/** The settings \a file holds (read once, as SettingsFile reads). */
UserSettings ReadUserSettings(const SettingsFile &file);

/**
 * Sets in \a file what the program keeps: the recent files, each setting whose mark is set, the
 * look, and the marks; SettingsFile::Save writes them. Emulator and RestorePointSpace are only
 * read; every line the program does not set is kept byte for byte.
 */
void WriteUserSettings(const UserSettings &settings, SettingsFile &file);

/** The emulator's line as a message names it: "[Options] Emulator=". */
QString EmulatorSettingName();

}  // namespace reshaper
