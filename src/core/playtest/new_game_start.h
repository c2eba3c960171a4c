#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QString>

namespace reshaper {

class RomFile;

/** Entry pages a new game can start at: the game keeps the page in four bits. */
inline constexpr int kEntryPages = 16;

/** Where a new game of a play-test copy starts: the game's own numbers. */
struct NewGameStart {
    int World = 0;         ///< 0..6; also picks the world's tileset, palettes and objects
    int Level = 0;         ///< 0..19
    int AreaInLevel = 0;   ///< 0..9
    int Page = 0;          ///< 0..15: the player drops into the middle of this page
    int LevelInWorld = 1;  ///< 1..: the n of the title card's "WORLD w-n"
    bool operator==(const NewGameStart &) const = default;
};

/**
 * Fails, so that no copy is made, unless \a image is a cartridge image of the usual kind: 262,160
 * bytes with an iNES header of 8 program and 16 character banks. The new-game changes know the
 * game's code only at the offsets of such an image.
 */
Outcome CheckCartridgeShape(const QByteArray &image);

/**
 * Why the new game of \a image can't be started in \a area (0..209), or the empty text when it
 * can: the code the changes replace must be the game's own, the reset they call intact, the room
 * they use free and the world starts in order, with a world for the area's level.
 */
QString NewGameObstacle(const QByteArray &image, int area);

/**
 * The start of \a area at \a page in \a image, whose checks passed: the world comes from the
 * image's own world starts, the way the game finds it after every level, so a changed division
 * plays right.
 */
NewGameStart NewGameStartOf(const QByteArray &image, int area, int page);

/** The area's last page as its header gives it (read through its level pointer); -1 if unread. */
int AreaLastPage(const QByteArray &image, int area);

/** Writes the four changes that make a new game start at \a start. */
void WriteNewGameStart(RomFile &rom, const NewGameStart &start);

}  // namespace reshaper
