#pragma once

#include "core/common/outcome.h"

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace reshaper {

class RomFile;
struct NameTables;

/** How a byte field shows its value. */
enum class DisplayRule {
    Hex,          ///< two upper-case hexadecimal digits: 0A, FF
    Unsigned,     ///< the decimal value
    Frames,       ///< the decimal value, a time in frames of 1/60 s
    Signed,       ///< the decimal value, 128 and more shown as value - 256
    PlusOne,      ///< the decimal value + 1 (1..256)
    ThreeDigits,  ///< three decimal digits with leading zeros: 005
};

/** What the label right of a field's value says about it. */
enum class DescriptionSource { None, EnemyName, SoundName };

/** One byte of the ROM edited by one slider of a byte-field form. */
struct RomByteField {
    qint64 Offset;
    const char *Caption;
    DisplayRule Rule;
    DescriptionSource Source;
    /** A line the form shows above this field (a heading or a warning), or nullptr. */
    const char *Before = nullptr;
};

/** A dialog made of byte fields: the enemy dialogs and the power-up dialog. */
struct ByteFieldForm {
    /** The dialog's window title. */
    const char *Caption;
    /** The menu entry's caption without its mnemonic and dots, for messages. */
    const char *Action;
    std::span<const RomByteField> Fields;
};

/** The enemy weapons dialog. */
const ByteFieldForm &EnemyWeaponsForm();
/** The boss hits and enemy speed dialog. */
const ByteFieldForm &BossHealthForm();
/** The various enemy properties dialog. */
const ByteFieldForm &VariousEnemyForm();
/** The power-up dialog. */
const ByteFieldForm &PowerUpForm();
/** The three enemy dialogs, in the order of their menu entries. */
std::array<const ByteFieldForm *, 3> EnemyForms();

/** The unit of a time in frames, as the dialogs name it beside the value. */
QString FrameUnit();

/** \a value (0..255) as \a rule shows it. */
QString ShowValue(DisplayRule rule, int value);

/**
 * Reads a value typed as \a rule shows it ("0A", "-16", "256", "005") back into its byte.
 * Fails with the accepted range when the text is not such a value.
 */
Outcome ParseShownValue(DisplayRule rule, const QString &text, std::uint8_t &byte);

/** The byte as a ROM hacker reads it beside its shown value: "0xF0". */
QString ByteHex(int value);

/**
 * The slider position of \a byte for a field shown as \a rule: signed values run -128..127, so
 * that the track's ends are the smallest and largest numbers; other values run 0..255.
 */
int SliderPosition(DisplayRule rule, std::uint8_t byte);
/** The slider range of a field shown as \a rule. */
int SliderMinimum(DisplayRule rule);
int SliderMaximum(DisplayRule rule);

/** The 256 sound captions: entry 0 "No sound", entry n named by the lowest set bit of n. */
const std::array<QString, 256> &SoundNameTable();

/** The description of \a value from \a source; empty for DescriptionSource::None. */
QString Describe(DescriptionSource source, int value, const NameTables &names);

/** Reads the byte of every field of \a form. Fails when a field lies outside the file. */
Outcome ReadByteFields(const RomFile &rom, const ByteFieldForm &form,
                       std::vector<std::uint8_t> &values);
/** Collects the writes of every field of \a form (all of them, changed or not). */
void WriteByteFields(RomFile &rom, const ByteFieldForm &form,
                     const std::vector<std::uint8_t> &values);

/**
 * The name of a caption as a key of the command-line tool: lower case, without colon or
 * apostrophes, its words joined by underscores ("Birdo's weapon 1 :" gives "birdos_weapon_1").
 */
QString CaptionKey(const QString &caption);

}  // namespace reshaper
