#pragma once

#include "core/common/outcome.h"

#include <QString>

#include <cstdint>

namespace reshaper {

class RomFile;

/** A game-wide setting of one byte edited with one slider: lives at start, title-card time. */
struct SingleByteSetting {
    qint64 Offset;
    /** The dialog's window title. */
    const char *Caption;
    /** The label left of the slider. */
    const char *Label;
    /** The refused action named in a message ("change the number of lives at start"). */
    const char *Action;
    /** The largest value the game uses as meant. */
    int Maximum = 255;
    /** The unit of the value, shown beside it; nullptr for a plain count. */
    const char *Unit = nullptr;
};

/** Lives at the start of the game (cartridge offset). */
const SingleByteSetting &LivesSetting();
/**
 * How long the title card shows (cartridge offset), 0..127 frames: the game counts the byte down
 * and stops once it goes negative, so 128..255 give a card of one frame.
 */
const SingleByteSetting &TitleCardSetting();

/**
 * The two characters with which the game shows a lives count of \a lives: for n = lives - 1
 * (0 gives 255), 00..99 for n up to 99, then a letter for n / 10 (A for 10 .. P for 25) and the
 * digit n % 10.
 */
QString ExtraLifeText(int lives);
/** The line under the lives slider: "(Extra life : 02)". */
QString ExtraLifeLine(int lives);

/**
 * What the title card's \a time means in the game: "90 frames of 1/60 s (1.5 s)", or, for 128..255,
 * that the card shows for one frame.
 */
QString TitleCardTimeText(int time);
/** Why the title card takes 0..127 only, for messages. */
QString TitleCardLimitNote();

/** Reads the setting's byte. */
Outcome ReadSettingByte(const RomFile &rom, const SingleByteSetting &setting, std::uint8_t &value);

}  // namespace reshaper
