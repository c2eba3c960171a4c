#include "core/gamedata/character_table.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

#include <cmath>
#include <string>

namespace reshaper {

namespace {

constexpr const char *kCharacterNames[kCharacterCount] = {"Mario", "Luigi", "Toad", "Princess"};
/** The table lists Mario, Toad, Luigi, Princess; the buttons Mario, Luigi, Toad, Princess. */
constexpr int kRecordOfSlot[kCharacterCount] = {0, 2, 1, 3};

// clang-format off
/** The sliders hscr(0)..hscr(15): record byte, row caption, column caption, signed. */
constexpr std::array<CharacterSlider, kCharacterSliderCount> kSliders = {{
    {13, QT_TRANSLATE_NOOP("GameData", "Floating time :"), "", false},
    {6, QT_TRANSLATE_NOOP("GameData", "Jump speed, still :"),
     QT_TRANSLATE_NOOP("GameData", "No object"), true},
    {7, QT_TRANSLATE_NOOP("GameData", "Jump speed, still :"),
     QT_TRANSLATE_NOOP("GameData", "With object"), true},
    {8, QT_TRANSLATE_NOOP("GameData", "Jump speed, sup.jump :"),
     QT_TRANSLATE_NOOP("GameData", "No object"), true},
    {9, QT_TRANSLATE_NOOP("GameData", "Jump speed, sup.jump :"),
     QT_TRANSLATE_NOOP("GameData", "With object"), true},
    {10, QT_TRANSLATE_NOOP("GameData", "Jump speed, running :"),
     QT_TRANSLATE_NOOP("GameData", "No object"), true},
    {11, QT_TRANSLATE_NOOP("GameData", "Jump speed, running :"),
     QT_TRANSLATE_NOOP("GameData", "With object"), true},
    {17, QT_TRANSLATE_NOOP("GameData", "Running speed (right) :"),
     QT_TRANSLATE_NOOP("GameData", "No object"), true},
    {18, QT_TRANSLATE_NOOP("GameData", "Running speed (right) :"),
     QT_TRANSLATE_NOOP("GameData", "With object"), true},
    {20, QT_TRANSLATE_NOOP("GameData", "Running speed (left) :"),
     QT_TRANSLATE_NOOP("GameData", "No object"), true},
    {21, QT_TRANSLATE_NOOP("GameData", "Running speed (left) :"),
     QT_TRANSLATE_NOOP("GameData", "With object"), true},
    {14, QT_TRANSLATE_NOOP("GameData", "Gravity :"),
     QT_TRANSLATE_NOOP("GameData", "Without A button"), true},
    {15, QT_TRANSLATE_NOOP("GameData", "Gravity :"),
     QT_TRANSLATE_NOOP("GameData", "With A button"), true},
    {12, QT_TRANSLATE_NOOP("GameData", "In quicksand"),
     QT_TRANSLATE_NOOP("GameData", "Jump speed :"), true},
    {19, QT_TRANSLATE_NOOP("GameData", "In quicksand"),
     QT_TRANSLATE_NOOP("GameData", "Running speed (right) :"), true},
    {22, QT_TRANSLATE_NOOP("GameData", "In quicksand"),
     QT_TRANSLATE_NOOP("GameData", "Running speed (left) :"), true},
}};
// clang-format on

/** Table offsets by kind of image: cartridge, copier, disk. */
constexpr qint64 kTableOffsets[] = {0x143DD, 0x8BC40, 0x10126};

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

/** The number \a text starts with, read as far as it fits; 0 when there is none. */
double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    std::string number;
    const auto take = [&](auto fits) {
        bool took = false;
        while (i < text.size() && fits(text[i])) {
            number += char(text[i].unicode());
            ++i;
            took = true;
        }
        return took;
    };
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        number += char(text[i++].unicode());
    bool digits = take(isDigit);
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        number += '.';
        ++i;
        digits = take(isDigit) || digits;
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i + 1 < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype at = i + 1;
        std::string exponent = "e";
        if (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'))
            exponent += char(text[at++].unicode());
        if (at < text.size() && isDigit(text[at])) {
            i = at;
            number += exponent;
            take(isDigit);
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

/** The plain decimal form of \a value: no exponent, no trailing zeros. */
QString PlainDecimal(double value)
{
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

}  // namespace

QString CharacterName(int slot)
{
    return QString::fromLatin1(kCharacterNames[slot & 3]);
}

int CharacterRecordOfSlot(int slot)
{
    return kRecordOfSlot[slot & 3];
}

qint64 CharacterTableOffset(RomVariant variant)
{
    return kTableOffsets[int(variant)];
}

qint64 CharacterByteOffset(RomVariant variant, int slot, int byte)
{
    return CharacterTableOffset(variant) + kCharacterRecordSize * CharacterRecordOfSlot(slot) +
           byte;
}

const std::array<CharacterSlider, kCharacterSliderCount> &CharacterSliders()
{
    return kSliders;
}

QString PickupTimeCaption()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("GameData", "Pick-up time :"));
}

QString CharacterValueText(const CharacterSlider &slider, int value)
{
    value &= 255;
    return QString::number(slider.IsSigned && value >= 128 ? value - 256 : value);
}

PickupText ApplyPickupText(const QString &typed)
{
    if (typed.isEmpty())
        return {};
    double number = LeadingNumber(typed);
    if (number > 255)
        number = 255;
    if (number < 0 || number == 0)
        number = 0;  // also turns -0 into 0
    // The default rounding mode rounds halves to the even neighbour.
    return {PlainDecimal(number), std::uint8_t(std::nearbyint(number))};
}

Outcome ReadCharacterTable(const RomFile &rom, RomVariant variant, CharacterSlots &slots)
{
    const qint64 last = CharacterTableOffset(variant) + kCharacterCount * kCharacterRecordSize - 1;
    if (!rom.Contains(last))
        return Outcome::Failure(
            QStringLiteral("The file ends before offset %1, where the character table ends.")
                .arg(HexOffset(last)));
    for (int slot = 0; slot < kCharacterCount; ++slot)
        for (int byte = 0; byte < kCharacterRecordSize; ++byte)
            slots[slot][byte] = std::uint8_t(rom.Read(CharacterByteOffset(variant, slot, byte)));
    return Outcome::Success();
}

void WriteCharacterTable(RomFile &rom, RomVariant variant, const CharacterSlots &slots)
{
    for (int slot = 0; slot < kCharacterCount; ++slot)
        for (int byte = 0; byte < kCharacterRecordSize; ++byte)
            if (byte != kUneditedCharacterByte)
                rom.Write(CharacterByteOffset(variant, slot, byte), slots[slot][byte]);
}

}  // namespace reshaper
