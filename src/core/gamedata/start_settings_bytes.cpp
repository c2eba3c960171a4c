/*
 * Holds the two one-byte start settings, lives and title-card time, with the texts of their
 * dialogs; it turns their values into the text the dialogs show and reads a setting's byte from an
 * image. The texts are only marked here for the "GameData" context, not translated.
 */
#include "core/gamedata/start_settings_bytes.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

namespace reshaper {

namespace {

// The texts are translated by the window ("GameData").
constexpr SingleByteSetting kLives = {
    0x1E425, QT_TRANSLATE_NOOP("GameData", "Number of lives at start"),
    QT_TRANSLATE_NOOP("GameData", "Number of lives at start :"),
    QT_TRANSLATE_NOOP("GameData", "change the number of lives at start")};
constexpr SingleByteSetting kTitleCard = {
    0x1E276,
    QT_TRANSLATE_NOOP("GameData", "Title card display time"),
    QT_TRANSLATE_NOOP("GameData", "Title card display time :"),
    QT_TRANSLATE_NOOP("GameData", "change the title card display time"),
    127,
    QT_TRANSLATE_NOOP("GameData", "frames of 1/60 s")};

}  // namespace

const SingleByteSetting &LivesSetting()
{
    return kLives;
}

const SingleByteSetting &TitleCardSetting()
{
    return kTitleCard;
}

QString TitleCardTimeText(int time)
{
    // Above 127 the game treats the byte as negative: 200 counts down as -56.
    if (time > kTitleCard.Maximum)
        return QStringLiteral("one frame: the game counts down from %1 as %2 and stops at once")
            .arg(time)
            .arg(time - 256);
    return QStringLiteral("%1 %2 (%3 s)")
        .arg(time)
        .arg(QString::fromLatin1(kTitleCard.Unit))
        .arg(QString::number(time / 60.0, 'f', 2));
}

QString TitleCardLimitNote()
{
    return QStringLiteral("The game counts the title card's time down and stops once it goes "
                          "below 0, so 128 to 255 show the card for one frame.");
}

QString ExtraLifeText(int lives)
{
    // The game shows lives minus one; the & 255 makes 0 lives wrap to 255.
    const int n = (lives - 1) & 255;
    if (n < 100)
        return QString::number(n).rightJustified(2, QLatin1Char('0'));
    // Tens from 10 up become letters starting at 'A' (55 + 10 = 65): 123 gives "C3" and 255 gives
    // "P5".
    return QChar(55 + n / 10) + QString::number(n % 10);
}

QString ExtraLifeLine(int lives)
{
    return QStringLiteral("(Extra life : ") + ExtraLifeText(lives) + QLatin1Char(')');
}

Outcome ReadSettingByte(const RomFile &rom, const SingleByteSetting &setting, std::uint8_t &value)
{
    const int byte = rom.Read(setting.Offset);
    // A negative Read means the offset lies past the file's end; value is then left untouched.
    if (byte < 0)
        return Outcome::Failure(
            QStringLiteral("The file ends before offset %1, where the %2 is kept.")
                .arg(HexOffset(setting.Offset), QString::fromLatin1(setting.Caption).toLower()));
    value = std::uint8_t(byte);
    return Outcome::Success();
}

}  // namespace reshaper
