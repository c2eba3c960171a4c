#pragma once

#include "core/common/outcome.h"
#include "core/rom/rom_tables.h"

#include <QString>

#include <array>
#include <cstdint>

namespace reshaper {

class RomFile;

inline constexpr int kCharacterCount = 4;
inline constexpr int kCharacterRecordSize = 23;
/** The one byte of a record that the editor never reads or writes. */
inline constexpr int kUneditedCharacterByte = 16;
inline constexpr int kPickupTimeCount = 6;
inline constexpr int kCharacterSliderCount = 16;
/** The byte of the floating time, a time in frames of 1/60 s like the pick-up times. */
inline constexpr int kFloatingTimeByte = 13;

/** One character's record: bytes 0..22 (byte 16 is carried along, never written). */
using CharacterRecord = std::array<std::uint8_t, kCharacterRecordSize>;
/** The four records by dialog slot 0..3 (Mario, Luigi, Toad, Princess). */
using CharacterSlots = std::array<CharacterRecord, kCharacterCount>;

/** The button caption of dialog slot \a slot (0..3). */
QString CharacterName(int slot);
/** The record (0..3) that dialog slot \a slot edits: the table lists Mario, Toad, Luigi, Princess. */
int CharacterRecordOfSlot(int slot);
/** Offset of the table of the four records in an image of kind \a variant. */
qint64 CharacterTableOffset(RomVariant variant);
/** Offset of byte \a byte of the record that dialog slot \a slot edits. */
qint64 CharacterByteOffset(RomVariant variant, int slot, int byte);

/** One slider of the dialog: its record byte, the caption of its row and of its column. */
struct CharacterSlider {
    int Byte;
    const char *Row;
    const char *Column;
    /** Shown as a two's-complement number -128..127. */
    bool IsSigned;
};
/** The sixteen sliders hscr(0)..hscr(15). */
const std::array<CharacterSlider, kCharacterSliderCount> &CharacterSliders();
/** The caption of the pick-up time row. */
QString PickupTimeCaption();

/** A slider value as its label shows it: signed sliders show 128..255 as value - 256. */
QString CharacterValueText(const CharacterSlider &slider, int value);

/** What a pick-up box shows and stores after the user typed \a typed. */
struct PickupText {
    QString Text;
    std::uint8_t Value = 0;
};
/**
 * The pick-up box rule: a text that is not empty becomes the plain decimal form of the number
 * it starts with (blanks skipped, reading stops at the first character that does not fit, no
 * number counts as 0), brought into 0..255; the value is that number rounded to a whole number,
 * halves to the even neighbour. An empty text stays empty and stores 0.
 */
PickupText ApplyPickupText(const QString &typed);

/** Reads the four records, by dialog slot. Fails when the table lies outside the file. */
Outcome ReadCharacterTable(const RomFile &rom, RomVariant variant, CharacterSlots &slots);
/** Collects the writes of every edited byte of the four records (byte 16 is left alone). */
void WriteCharacterTable(RomFile &rom, RomVariant variant, const CharacterSlots &slots);

}  // namespace reshaper
