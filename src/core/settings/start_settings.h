#pragma once

#include "core/common/outcome.h"
#include "core/editing/view_state.h"

namespace reshaper {

class SettingsFile;

/** The text the ROM input box offers: the current path, else the stored one, else "vexarom.nes". */
QString DefaultRomPathText(const QString &romPath, const SettingsFile &settings);

/**
 * Reads the start area, the view options and the eight save marks from the settings file.
 * Missing keys take their defaults; values out of range are brought into range.
 */
void ReadStartSettings(ViewState &view, const SettingsFile &settings);

/**
 * Writes the settings whose save mark is set, and the eight marks. Each mark governs the key its
 * caption names ("Save area number" the start area, "Save \"ground view\" setting" the ground view).
 */
Outcome WriteExitSettings(const QString &romPath, const ViewState &view, SettingsFile &settings);

/**
 * Captions of the eight "&INI file" items, in menu order; the window shows them translated
 * (context "SaveSettings").
 */
const std::array<const char *, 8> &SaveSettingCaptions();

}  // namespace reshaper
