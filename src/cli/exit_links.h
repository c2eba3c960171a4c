#pragma once

#include "cli/cli_support.h"
#include "core/links/exit_names.h"
#include "core/links/image_links.h"

namespace reshaper::cli {

/**
 * Opens the cartridge image at \a path into \a state and \a rom and reads the links of every
 * area. Fails with the reason for an image of another kind, or one without the tables the links
 * are read from.
 */
Outcome LoadImageLinks(const QString &path, OpenArea &state, RomFile &rom, ImageLinks &links);

}  // namespace reshaper::cli
