#pragma once

#include "core/editing/view_state.h"
#include "core/settings/user_settings.h"

namespace reshaper {

/** The text the ROM input box offers: the current path, else the stored one, else "vexarom.nes". */
QString DefaultRomPathText(const QString &romPath, const UserSettings &settings);

/** Takes the view options and the eight save marks of \a settings into \a view. */
void ApplyStartSettings(const UserSettings &settings, ViewState &view);

/**
 * Takes what is kept at exit from \a view (the view options, the marks), the \a area shown and the image
 * at \a romPath (kept absolute, so that it names the same file from any folder) into \a settings;
 * WriteUserSettings then writes what the marks say.
 */
void KeepExitSettings(const QString &romPath, int area, const ViewState &view,
                      UserSettings &settings);

/**
 * Captions of the eight "&INI file" items, in menu order; the window shows them translated
 * (context "SaveSettings").
 */
const std::array<const char *, 8> &SaveSettingCaptions();

}  // namespace reshaper
