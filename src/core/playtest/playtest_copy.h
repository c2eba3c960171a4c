#pragma once

#include "core/area/document.h"
#include "core/common/outcome.h"
#include "core/editing/view_state.h"
#include "core/playtest/new_game_start.h"

#include <QByteArray>
#include <QString>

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
 * The page the view shows most of, 0..15: the page under the middle of the screen, counted across
 * a horizontal area and downwards in a vertical one.
 */
int PageInView(const AreaDocument &doc, const ViewState &view);

/** Where a play-test copy starts, and why not as asked. */
struct PlaytestStart {
    int Area = 0;
    /** True when a new game starts in the area's own level, world and page. */
    bool OwnWorld = false;
    /** The new game's start; meaningful when OwnWorld is set. */
    NewGameStart Start;
    /**
     * Why the copy starts the old way, the area as the first of level 1-1, in world 1's tileset,
     * palettes and objects ("another patch may have changed the code"); empty when it starts in
     * its own world.
     */
    QString Fallback;
    /** Why the page asked for is not the page the game starts at; empty when it is. */
    QString PageNote;

    /** One line for the status bar and the command-line tool. */
    QString Summary() const;
};

/**
 * The image to play-test \a doc (area \a area) in: \a image with \a doc encoded at its place as a
 * save would write it (refused as a save would be, with the same reason), made to start a new game
 * in the area's own level and world at entry page \a page. Where the game's code in the image is
 * not as expected (another patch, an unusual image, an area that belongs to no world), area 0's
 * pointers point at the area instead and \a start says why. A cartridge image of an unusual
 * shape gets no copy. The caller's image is not changed.
 */
Outcome MakePlaytestCopy(const QByteArray &image, RomVariant variant, const AreaDocument &doc,
                         int area, int page, QByteArray &copy, PlaytestStart &start);

}  // namespace reshaper
