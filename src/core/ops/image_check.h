#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

#include <QByteArray>

namespace reshaper {

/** The size of a cartridge image of the game: the iNES header, 8 PRG banks, 16 CHR banks. */
inline constexpr qint64 kCartridgeImageSize = 16 + 8 * 16384 + 16 * 8192;

/**
 * Checks that \a bytes are an image of the game of the kind its name gives (\a named) before
 * anything else is read from it or written to it: a cartridge image must be the game's iNES file
 * (header, banks, mapper, size), a copier or disk image large enough for its layout, and every
 * area's level and enemy pointer must point into the data region, clear of the enemy pointer
 * zone. A file whose content is of another kind than its name says is refused naming both. The
 * failure message says what is wrong ("not an iNES image", "262,143 bytes: the image is cut
 * short", "the area pointers point outside the level data").
 */
Outcome RecogniseImage(const QByteArray &bytes, RomVariant named);

}  // namespace reshaper
