#include "core/gamedata/start_settings_bytes.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

namespace reshaper {

namespace {

constexpr SingleByteSetting kLives = {
    0x1E425, "Number of lives at start",
    "Number of lives at start :", "change the number of lives at start"};
constexpr SingleByteSetting kTitleCard = {
    0x1E276, "Title card display time",
    "Title card display time :", "change the title card display time"};

}  // namespace

const SingleByteSetting &LivesSetting()
{
    return kLives;
}

const SingleByteSetting &TitleCardSetting()
{
    return kTitleCard;
}

QString ExtraLifeText(int lives)
{
    const int n = (lives - 1) & 255;
    if (n < 100)
        return QString::number(n).rightJustified(2, QLatin1Char('0'));
    return QChar(55 + n / 10) + QString::number(n % 10);
}

QString ExtraLifeLine(int lives)
{
    return QStringLiteral("(Extra life : ") + ExtraLifeText(lives) + QLatin1Char(')');
}

Outcome ReadSettingByte(const RomFile &rom, const SingleByteSetting &setting, std::uint8_t &value)
{
    const int byte = rom.Read(setting.Offset);
    if (byte < 0)
        return Outcome::Failure(
            QStringLiteral("The file ends before offset %1, where the %2 is kept.")
                .arg(HexOffset(setting.Offset), QString::fromLatin1(setting.Caption).toLower()));
    value = std::uint8_t(byte);
    return Outcome::Success();
}

}  // namespace reshaper
