#include "core/settings/start_settings.h"

#include "core/rom/rom_tables.h"

#include "core/settings/settings_file.h"
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace reshaper {

namespace {

const QString kLoad = QStringLiteral("Load");
const QString kOptions = QStringLiteral("Options");
const QString kIni = QStringLiteral("INI");
const QString kEditorArtwork = QStringLiteral("EditorArtwork");

/** Settings keys in the order of the eight save marks. */
const std::array<QString, 8> kGovernedKeys = {
    QStringLiteral("Filename"),
    QStringLiteral("StartArea"),
    QStringLiteral("GroundView"),
    QStringLiteral("PageView"),
    QStringLiteral("ObjectMarks"),
    QStringLiteral("PointersFollowDoors"),
    QStringLiteral("ShowPointersAsObjects"),
    QStringLiteral("ShowLevelNumbersInLevelAreaFormat"),
};

/** A number read from the start of the text, with a decimal fraction rounded half to even. */
long long RoundedNumber(const QString &text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.')) &&
           t[end].unicode() < 128)
        ++end;
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    if (!ok)
        return LeadingNumber(t);
    return std::llround(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

int Clamped(long long value, int low, int high)
{
    return int(std::clamp<long long>(value, low, high));
}

}  // namespace

QString DefaultRomPathText(const QString &romPath, const SettingsFile &settings)
{
    if (!romPath.isEmpty())
        return romPath;
    const QString stored = settings.ReadSetting(kLoad, QStringLiteral("Filename"));
    return stored.isEmpty() ? QStringLiteral("vexarom.nes") : stored;
}

void ReadStartSettings(ViewState &view, const SettingsFile &settings)
{
    const auto text = [&](const QString &key) { return settings.ReadSetting(kOptions, key); };
    const auto number = [&](const QString &key, long long fallback) {
        const QString value = text(key);
        return value.isEmpty() ? fallback : LeadingNumber(value);
    };
    ViewOptions &o = view.Options;
    view.AreaIndex = Clamped(RoundedNumber(text(QStringLiteral("StartArea"))), 0, kLastAreaIndex);
    o.GroundView = Clamped(number(QStringLiteral("GroundView"), 1), 0, 2);
    o.PageView = Clamped(number(QStringLiteral("PageView"), 0), 0, 1);
    o.ObjectMarks = Clamped(number(QStringLiteral("ObjectMarks"), 0), 0, 1);
    o.PointersFollowDoors = number(QStringLiteral("PointersFollowDoors"), -1) != 0;
    o.ShowPointersAsObjects = number(QStringLiteral("ShowPointersAsObjects"), 0) != 0;
    o.ShowLevelNumbersInLevelAreaFormat =
        number(QStringLiteral("ShowLevelNumbersInLevelAreaFormat"), 0) != 0;
    o.GameLook = number(kEditorArtwork, 0) == 0;
    for (int i = 0; i < 8; ++i) {
        const QString value =
            settings.ReadSetting(kIni, QStringLiteral("IniSaveSettings%1").arg(i));
        view.SaveSettingMarks[i] = value.isEmpty() || LeadingNumber(value) != 0;
    }
}

Outcome WriteExitSettings(const QString &romPath, const ViewState &view, SettingsFile &settings)
{
    const ViewOptions &o = view.Options;
    const auto flag = [](bool on) { return on ? -1LL : 0LL; };
    const std::array<long long, 8> numbers = {0,
                                              view.AreaIndex,
                                              o.GroundView,
                                              o.PageView,
                                              o.ObjectMarks,
                                              flag(o.PointersFollowDoors),
                                              flag(o.ShowPointersAsObjects),
                                              flag(o.ShowLevelNumbersInLevelAreaFormat)};
    for (int i = 0; i < 8; ++i) {
        if (!view.SaveSettingMarks[i])
            continue;
        if (i == 0)  // stored absolute, so that it names the same file from any folder
            settings.SetSetting(kLoad, kGovernedKeys[0],
                                romPath.isEmpty() ? romPath
                                                  : QFileInfo(romPath).absoluteFilePath());
        else
            settings.SetNumber(kOptions, kGovernedKeys[i], numbers[i]);
    }
    // The look is no setting of the "INI file" marks: it is always kept.
    settings.SetNumber(kOptions, kEditorArtwork, flag(!o.GameLook));
    for (int i = 0; i < 8; ++i)
        settings.SetNumber(kIni, QStringLiteral("IniSaveSettings%1").arg(i),
                           flag(view.SaveSettingMarks[i]));
    return settings.Save();
}

const std::array<const char *, 8> &SaveSettingCaptions()
{
    static constexpr std::array<const char *, 8> kCaptions = {
        QT_TRANSLATE_NOOP("SaveSettings", "Save filename"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save area number"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"ground view\" setting"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"page separator\" setting"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"object marks\" setting"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"pointers follow doors\" setting"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"show door pointers as normal objects\" setting"),
        QT_TRANSLATE_NOOP("SaveSettings", "Save \"level number display\" setting"),
    };
    return kCaptions;
}

}  // namespace reshaper
