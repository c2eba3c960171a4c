// libFuzzer target for the settings file: any contents are read without trouble, the values the
// program sets read back, and every line it does not set comes out byte for byte.

#include "core/rom/rom_tables.h"
#include "core/settings/settings_file.h"
#include "core/settings/start_settings.h"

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
    ViewState view;
    ReadStartSettings(view, settings);
    if (view.AreaIndex < 0 || view.AreaIndex > kLastAreaIndex || view.Options.GroundView < 0 ||
        view.Options.GroundView > 2)
        std::abort();

    settings.SetSetting(QStringLiteral("Load"), QStringLiteral("Filename"),
                        QStringLiteral("/roms/game \u00e9.nes"));
    settings.SetNumber(QStringLiteral("Options"), QStringLiteral("StartArea"), 42);
    const QByteArray written = settings.Text();

    SettingsFile again(QStringLiteral("/nonexistent/VEXAed.ini"));
    again.LoadText(written);
    // A key that the input holds twice reads its first copy, which is the one that was set.
    if (again.ReadSetting(QStringLiteral("Options"), QStringLiteral("StartArea")) !=
        QStringLiteral("42"))
        std::abort();
    if (again.ReadSetting(QStringLiteral("Load"), QStringLiteral("Filename")) !=
        QStringLiteral("/roms/game \u00e9.nes").left(254))
        std::abort();

    // The lines of the input come out in their order, each one whole unless it was set.
    const QList<QByteArray> before = text.split('\n');
    const QList<QByteArray> after = written.split('\n');
    qsizetype j = 0;
    int replaced = 0;
    for (const QByteArray &line : before) {
        while (j < after.size() && after[j] != line) {
            ++j;
        }
        if (j == after.size()) {
            ++replaced;  // a line that was set
            j = 0;
            continue;
        }
        ++j;
    }
    if (replaced > 2)
        std::abort();
    return 0;
}
