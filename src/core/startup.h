#pragma once

#include "core/editor_state.h"
#include "core/outcome.h"

namespace reshaper {

class RomFile;
class SettingsFile;

/** The text the ROM input box offers: the current path, else the stored one, else "vexarom.nes". */
QString DefaultRomPathText(const EditorState &state, const SettingsFile &settings);

/**
 * Reads the start area, the view options and the eight save marks from the settings file.
 * Missing keys take their defaults; values out of range are brought into range.
 */
void ReadStartSettings(EditorState &state, const SettingsFile &settings);

/**
 * Reads the level and enemy palettes from the image (bytes above 63 read as 63); copier and disk
 * images take world slots 0..6 of the level palettes from the built-in table.
 */
Outcome ReadPalettes(EditorState &state, const RomFile &rom);

/**
 * Writes the settings whose save mark is set, and the eight marks. Each mark governs the key its
 * caption names ("Save area number" the start area, "Save \"ground view\" setting" the ground view).
 */
Outcome WriteExitSettings(const EditorState &state, const SettingsFile &settings);

/** Captions of the eight "&INI file" items, in menu order. */
const std::array<const char *, 8> &SaveSettingCaptions();

}  // namespace reshaper
