/*
 * Turns the settings file's text lines into a typed UserSettings and back. ReadUserSettings reads
 * each key through SettingsFile::ReadSetting and brings it into range. A missing key takes the
 * field's default, while text that holds no number reads as 0. WriteUserSettings sets lines
 * through SetSetting and SetNumber: the recent files, the RomPath and option values whose save
 * mark is on, the look and exit-label flags, and then all eight marks. Nothing is written to disk
 * until the caller runs SettingsFile::Save.
 */
#include "core/settings/user_settings.h"

#include "core/rom/rom_tables.h"
#include "core/settings/recent_files.h"
#include "core/settings/settings_file.h"

#include <algorithm>
#include <cmath>

namespace reshaper {

namespace {

const QString kLoad = QStringLiteral("Load");
const QString kOptions = QStringLiteral("Options");
const QString kIni = QStringLiteral("INI");
const QString kRecentFiles = QStringLiteral("Recent files");

const QString kFilename = QStringLiteral("Filename");
const QString kStartArea = QStringLiteral("StartArea");
const QString kGroundView = QStringLiteral("GroundView");
const QString kPageView = QStringLiteral("PageView");
const QString kObjectMarks = QStringLiteral("ObjectMarks");
const QString kPointersFollowDoors = QStringLiteral("PointersFollowDoors");
const QString kShowPointersAsObjects = QStringLiteral("ShowPointersAsObjects");
const QString kShowLevelNumbers = QStringLiteral("ShowLevelNumbersInLevelAreaFormat");
const QString kEditorArtwork = QStringLiteral("EditorArtwork");
const QString kExitLabels = QStringLiteral("ExitLabels");
const QString kEmulator = QStringLiteral("Emulator");
const QString kRestorePointsMB = QStringLiteral("RestorePointsMB");

// Mark keys count from 0 (IniSaveSettings0 to 7), while RecentFileKey counts from 1.
QString MarkKey(int i)
{
    return QStringLiteral("IniSaveSettings%1").arg(i);
}

QString RecentFileKey(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}

/** A number read from the start of the text, with a decimal fraction rounded half to even. */
long long RoundedNumber(const QString &text)
{
    // Only a sign, digits and dots are kept: "12.5abc" gives the text "12.5".
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.')) &&
           t[end].unicode() < 128)
        ++end;
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    // When the kept text does not parse, for example ".", "+" or "", the value falls back to
    // LeadingNumber, which returns 0 for these.
    if (!ok)
        return LeadingNumber(t);
    // The value is clamped to plus or minus 1e9 before rounding, so llround always fits. With the
    // default rounding mode nearbyint rounds half to even: "12.5" gives 12 and "13.5" gives 14.
    return std::llround(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

int Clamped(long long value, int low, int high)
{
    return int(std::clamp<long long>(value, low, high));
}

/** The flags are written as the file has always held them: -1 for on, 0 for off. */
long long Flag(bool on)
{
    return on ? -1 : 0;
}

}  // namespace

UserSettings ReadUserSettings(const SettingsFile &file)
{
    const auto option = [&](const QString &key) { return file.ReadSetting(kOptions, key); };
    // The fallback applies only to an empty value; text without a number reads as 0, so
    // "GroundView=abc" gives 0, not 1.
    const auto number = [&](const QString &key, long long fallback) {
        const QString value = option(key);
        return value.isEmpty() ? fallback : LeadingNumber(value);
    };
    UserSettings s;
    s.RomPath = file.ReadSetting(kLoad, kFilename);
    s.StartArea = Clamped(RoundedNumber(option(kStartArea)), 0, kLastAreaIndex);
    s.GroundView = Clamped(number(kGroundView, 1), 0, 2);
    s.PageView = Clamped(number(kPageView, 0), 0, 1);
    s.ObjectMarks = Clamped(number(kObjectMarks, 0), 0, 1);
    s.PointersFollowDoors = number(kPointersFollowDoors, -1) != 0;
    s.ShowPointersAsObjects = number(kShowPointersAsObjects, 0) != 0;
    s.ShowLevelNumbersInLevelAreaFormat = number(kShowLevelNumbers, 0) != 0;
    // EditorArtwork is stored inverted: 0 or missing means GameLook is on.
    s.GameLook = number(kEditorArtwork, 0) == 0;
    s.ExitLabels = number(kExitLabels, -1) != 0;
    for (int i = 0; i < int(s.SaveMarks.size()); ++i) {
        const QString value = file.ReadSetting(kIni, MarkKey(i));
        // A missing mark reads as set, so a new file saves everything.
        s.SaveMarks[std::size_t(i)] = value.isEmpty() || LeadingNumber(value) != 0;
    }
    // Blank entries and repeats are skipped, and the remaining paths move up. If File2 is empty,
    // File3 becomes the second entry.
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path = file.ReadSetting(kRecentFiles, RecentFileKey(i)).trimmed();
        if (!path.isEmpty() && !s.RecentFiles.contains(path))
            s.RecentFiles << path;
    }
    s.Emulator = option(kEmulator);
    bool ok = false;
    // The whole trimmed text must be an integer, so "256MB" or "1.5" keeps the default. At most
    // 2^30 MB is accepted, which is 2^50 bytes.
    const qint64 megabytes = option(kRestorePointsMB).trimmed().toLongLong(&ok);
    // Up to a petabyte: beyond it the number is no size anybody meant.
    if (ok && megabytes > 0 && megabytes <= (1LL << 30))
        s.RestorePointSpace = megabytes * 1024 * 1024;
    return s;
}

void WriteUserSettings(const UserSettings &s, SettingsFile &file)
{
    // In the order the program has always written them, so that a new file's sections and lines
    // come in the same order.
    for (int i = 0; i < kRecentFileCount; ++i) {
        // Past the end of the list, value gives an empty path, which clears a file entry that held
        // one before.
        const QString path = s.RecentFiles.value(i);
        // A key that holds nothing and had nothing is left out of the file.
        if (!path.isEmpty() || !file.ReadSetting(kRecentFiles, RecentFileKey(i)).isEmpty())
            file.SetSetting(kRecentFiles, RecentFileKey(i), path);
    }
    const auto &marks = s.SaveMarks;
    // Mark 0 governs the filename; when it is off the stored line keeps its old path.
    if (marks[0])
        file.SetSetting(kLoad, kFilename, s.RomPath);
    const std::array<std::pair<const QString *, long long>, 7> governed = {{
        {&kStartArea, s.StartArea},
        {&kGroundView, s.GroundView},
        {&kPageView, s.PageView},
        {&kObjectMarks, s.ObjectMarks},
        {&kPointersFollowDoors, Flag(s.PointersFollowDoors)},
        {&kShowPointersAsObjects, Flag(s.ShowPointersAsObjects)},
        {&kShowLevelNumbers, Flag(s.ShowLevelNumbersInLevelAreaFormat)},
    }};
    // Entry i of governed belongs to mark i + 1, because mark 0 was the filename.
    for (std::size_t i = 0; i < governed.size(); ++i)
        if (marks[i + 1])
            file.SetNumber(kOptions, *governed[i].first, governed[i].second);
    // The look is no setting of the "INI file" marks: it is always kept.
    file.SetNumber(kOptions, kEditorArtwork, Flag(!s.GameLook));
    // ExitLabels, like the look, is written whatever the marks say.
    file.SetNumber(kOptions, kExitLabels, Flag(s.ExitLabels));
    // All eight marks are always written, so turning a mark off is remembered too.
    for (int i = 0; i < int(marks.size()); ++i)
        file.SetNumber(kIni, MarkKey(i), Flag(marks[std::size_t(i)]));
}

QString EmulatorSettingName()
{
    return QStringLiteral("[%1] %2=").arg(kOptions, kEmulator);
}

}  // namespace reshaper
