// libFuzzer target for the settings file: any contents are read without trouble and in range,
// the values the program sets read back, and every line that is not one of the program's comes
// out byte for byte.

#include "core/rom/rom_tables.h"
#include "core/settings/settings_file.h"
#include "core/settings/user_settings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

using namespace reshaper;

namespace {

/**
 * The longest input that is read: the reader treats every line alike, so a longer one reaches no
 * other code, while each of its lines is a block of memory in three copies (the input's, the
 * written text's, and the ones compared here), which took the run past a gigabyte.
 */
constexpr std::size_t kLongestInput = 64 * 1024;

}  // namespace

// The sanitizer keeps freed blocks aside to catch late uses, 256 MB by default: with the
// target's many small line blocks that alone filled the run's 256 MB. A smaller quarantine
// still catches a use right after a free.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data),
                          qsizetype(std::min(size, kLongestInput)));
    SettingsFile settings(QStringLiteral("/nonexistent/VEXAed.ini"));
    settings.LoadText(text);
    const UserSettings read = ReadUserSettings(settings);
    if (read.StartArea < 0 || read.StartArea > kLastAreaIndex || read.GroundView < 0 ||
        read.GroundView > 2 || read.PageView < 0 || read.PageView > 1 || read.ObjectMarks < 0 ||
        read.ObjectMarks > 1 || read.RestorePointSpace <= 0 || read.RecentFiles.size() > 8)
        std::abort();

    // Every value the program writes, changed, and every mark set, so that each key is written.
    UserSettings changed = read;
    changed.RomPath = QStringLiteral("/roms/game \u00e9.nes");
    changed.StartArea = 42;
    changed.GroundView = (read.GroundView + 1) % 3;
    changed.PointersFollowDoors = !read.PointersFollowDoors;
    changed.GameLook = !read.GameLook;
    changed.ExitLabels = !read.ExitLabels;
    changed.SaveMarks.fill(true);
    // Paths of its own: a hand-written entry may be one that no write keeps as it reads
    // ("\"a\"" reads as a).
    changed.RecentFiles = {QStringLiteral("/roms/new.nes"), QStringLiteral("/roms/old \u00e9.nes")};
    WriteUserSettings(changed, settings);
    const QByteArray written = settings.Text();

    // What was written reads back as it was set; a key that the input holds twice reads its
    // first copy, which is the one that was set. The lines only read stay as they were.
    SettingsFile again(QStringLiteral("/nonexistent/VEXAed.ini"));
    again.LoadText(written);
    if (ReadUserSettings(again) != changed)
        std::abort();

    // The lines of the input that hold none of the program's keys come out whole, in their order.
    const QStringList keys = {QStringLiteral("Filename"),
                              QStringLiteral("StartArea"),
                              QStringLiteral("GroundView"),
                              QStringLiteral("PageView"),
                              QStringLiteral("ObjectMarks"),
                              QStringLiteral("PointersFollowDoors"),
                              QStringLiteral("ShowPointersAsObjects"),
                              QStringLiteral("ShowLevelNumbersInLevelAreaFormat"),
                              QStringLiteral("EditorArtwork"),
                              QStringLiteral("ExitLabels"),
                              QStringLiteral("IniSaveSettings[0-7]"),
                              QStringLiteral("File[1-8]")};
    const QRegularExpression ours(QStringLiteral("^\\s*(%1)\\s*=").arg(keys.join(QLatin1Char('|'))),
                                  QRegularExpression::CaseInsensitiveOption);
    const QList<QByteArray> before = text.split('\n');
    const QList<QByteArray> after = written.split('\n');
    qsizetype j = 0;
    for (const QByteArray &line : before) {
        if (ours.match(QString::fromLatin1(line)).hasMatch())
            continue;
        while (j < after.size() && after[j] != line)
            ++j;
        if (j == after.size())
            std::abort();  // a line that is not the program's was changed or lost
        ++j;
    }
    return 0;
}
