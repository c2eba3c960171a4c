/*
 * Carries settings between the stored UserSettings and the editor's ViewState at start and at
 * exit, and picks the path the image input box offers. ApplyStartSettings and KeepExitSettings
 * copy the same seven view options and the eight save marks, one in each direction.
 * KeepExitSettings also records the image path and the area shown.
 */
#include "core/settings/start_settings.h"

#include <QFileInfo>

namespace reshaper {

QString DefaultRomPathText(const QString &romPath, const UserSettings &settings)
{
    // A path already given wins over the stored one, and the fixed name is used only when neither
    // exists.
    if (!romPath.isEmpty())
        return romPath;
    return settings.RomPath.isEmpty() ? QStringLiteral("vexarom.nes") : settings.RomPath;
}

// Only the view options and the marks are applied here; the start area, ExitLabels and the stored
// path are left to other callers.
void ApplyStartSettings(const UserSettings &settings, ViewState &view)
{
    ViewOptions &o = view.Options;
    o.GroundView = settings.GroundView;
    o.PageView = settings.PageView;
    o.ObjectMarks = settings.ObjectMarks;
    o.PointersFollowDoors = settings.PointersFollowDoors;
    o.ShowPointersAsObjects = settings.ShowPointersAsObjects;
    o.ShowLevelNumbersInLevelAreaFormat = settings.ShowLevelNumbersInLevelAreaFormat;
    o.GameLook = settings.GameLook;
    view.SaveSettingMarks = settings.SaveMarks;
}

void KeepExitSettings(const QString &romPath, int area, const ViewState &view,
                      UserSettings &settings)
{
    const ViewOptions &o = view.Options;
    // An empty path stays empty instead of being made absolute.
    settings.RomPath = romPath.isEmpty() ? romPath : QFileInfo(romPath).absoluteFilePath();
    settings.StartArea = area;
    settings.GroundView = o.GroundView;
    settings.PageView = o.PageView;
    settings.ObjectMarks = o.ObjectMarks;
    settings.PointersFollowDoors = o.PointersFollowDoors;
    settings.ShowPointersAsObjects = o.ShowPointersAsObjects;
    settings.ShowLevelNumbersInLevelAreaFormat = o.ShowLevelNumbersInLevelAreaFormat;
    settings.GameLook = o.GameLook;
    settings.SaveMarks = view.SaveSettingMarks;
}

// The order must match SaveMarks: index 0 governs the filename and indexes 1 to 7 govern the
// options, in the order WriteUserSettings lists them. QT_TRANSLATE_NOOP only marks each text for
// translation.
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
