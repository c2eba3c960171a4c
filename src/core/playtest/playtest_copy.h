#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <utility>

namespace reshaper {

/** The four bytes of area 0's pointers, as (offset, byte): level low and high, enemy low and high. */
using StartPointerWrites = std::array<std::pair<qint64, std::uint8_t>, 4>;

/**
 * The writes that point area 0's level and enemy data of a \a variant image at \a levelOffset and
 * \a enemyOffset. Fails for disk images, whose area addresses are part of the game's program, and
 * for offsets the pointers cannot reach.
 */
Outcome StartPointers(RomVariant variant, qint64 levelOffset, qint64 enemyOffset,
                      StartPointerWrites &writes);

/**
 * The image to play-test \a doc in: \a image with \a doc encoded at its place as a save would
 * write it (refused as a save would be, with the same reason), and area 0's pointers pointing
 * at its level and enemy data, so that the game's first area is the one being edited. The
 * caller's image is not changed.
 */
Outcome MakePlaytestCopy(const QByteArray &image, RomVariant variant, const AreaDocument &doc,
                         QByteArray &copy);

}  // namespace reshaper
