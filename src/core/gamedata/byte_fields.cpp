#include "core/gamedata/byte_fields.h"

#include "core/common/hex.h"
#include "core/editing/name_tables.h"
#include "core/rom/rom_file.h"

#include <QRegularExpression>

namespace reshaper {

namespace {

using enum DisplayRule;
using enum DescriptionSource;

// clang-format off
/** The enemy weapons: what the bosses and some enemies throw or produce (cartridge offsets). */
constexpr RomByteField kEnemyWeaponFields[] = {
    {0x5013, QT_TRANSLATE_NOOP("GameData", "Birdo's weapon 1 :"), Hex, EnemyName},
    {0x500F, QT_TRANSLATE_NOOP("GameData", "Birdo's weapon 2 :"), Hex, EnemyName},
    {0x65EA, QT_TRANSLATE_NOOP("GameData", "Mouser's weapon :"), Hex, EnemyName},
    {0x68C2, QT_TRANSLATE_NOOP("GameData", "Triclyde's weapon :"), Hex, EnemyName},
    {0x6D03, QT_TRANSLATE_NOOP("GameData", "Fryguy's weapon :"), Hex, EnemyName},
    {0x61C6, QT_TRANSLATE_NOOP("GameData", "Clawglip's weapon :"), Hex, EnemyName},
    {0x7255, QT_TRANSLATE_NOOP("GameData", "Wart's weapon :"), Hex, EnemyName},
    {0x560E, QT_TRANSLATE_NOOP("GameData", "Snifit's weapon :"), Hex, EnemyName},
    {0x4C84, QT_TRANSLATE_NOOP("GameData", "Panser's weapon :"), Hex, EnemyName},
    {0x6E49, QT_TRANSLATE_NOOP("GameData", "Autobomb's weapon :"), Hex, EnemyName},
    {0x526E, QT_TRANSLATE_NOOP("GameData", "Albatoss's weapon :"), Hex, EnemyName},
    {0x4B87, QT_TRANSLATE_NOOP("GameData", "Albatoss attack :"), Hex, EnemyName},
    {0x4BBE, QT_TRANSLATE_NOOP("GameData", "Beezo attack :"), Hex, EnemyName},
    {0x4D5E, QT_TRANSLATE_NOOP("GameData", "Bob-omb jars :"), Hex, EnemyName},
    {0x52ED, QT_TRANSLATE_NOOP("GameData", "Shyguy jars :"), Hex, EnemyName},
    {0x6460, QT_TRANSLATE_NOOP("GameData", "Pidgit's carpet :"), Hex, EnemyName},
    {0x6CC3, QT_TRANSLATE_NOOP("GameData", "Small Fryguys :"), Hex, EnemyName},
};

/** Boss hits and enemy speed. */
constexpr RomByteField kBossHealthFields[] = {
    {0x4F7B, QT_TRANSLATE_NOOP("GameData", "Hits for Birdo :"), PlusOne, None},
    {0x657F, QT_TRANSLATE_NOOP("GameData", "Hits for 1st Mouser :"), PlusOne, None},
    {0x6586, QT_TRANSLATE_NOOP("GameData", "Hits for 2nd Mouser :"), PlusOne, None},
    {0x673D, QT_TRANSLATE_NOOP("GameData", "Hits for Triclyde :"), PlusOne, None},
    {0x6C7E, QT_TRANSLATE_NOOP("GameData", "Hits for Fryguy :"), PlusOne, None},
    {0x611E, QT_TRANSLATE_NOOP("GameData", "Hits for Clawglip :"), PlusOne, None},
    {0x71E1, QT_TRANSLATE_NOOP("GameData", "Hits for Wart :"), Unsigned, None},
    {0x6FF7, QT_TRANSLATE_NOOP("GameData", "Hits for Hawkmouth :"), Unsigned, None},
    {0x4603, QT_TRANSLATE_NOOP("GameData", "Enemy speed (left) :"), Signed, None,
     QT_TRANSLATE_NOOP("GameData", "(Warning : changing this messes up with the bomb explosion "
                                   "graphics)")},
    {0x4602, QT_TRANSLATE_NOOP("GameData", "Enemy speed (right) :"), Signed, None},
};

/** Various enemy properties: timings, speeds, heights and sounds. */
constexpr RomByteField kVariousEnemyFields[] = {
    {0x4FA8, QT_TRANSLATE_NOOP("GameData", "Birdo's jump height :"), Signed, None},
    {0x4FC3, QT_TRANSLATE_NOOP("GameData", "Birdo's spitting time :"), Frames, None},
    {0x4FD6, QT_TRANSLATE_NOOP("GameData", "Birdo's speed (right) :"), Signed, None},
    {0x4FDC, QT_TRANSLATE_NOOP("GameData", "Birdo's speed (left) :"), Signed, None},
    {0x4FEA, QT_TRANSLATE_NOOP("GameData", "Birdo's spitting sound :"), Unsigned, SoundName},
    {0x65B0, QT_TRANSLATE_NOOP("GameData", "Mouser's jump height :"), Signed, None},
    {0x65BC, QT_TRANSLATE_NOOP("GameData", "Mouser's bomb holding time :"), Frames, None},
    {0x65F4, QT_TRANSLATE_NOOP("GameData", "Mouser's bomb throw height :"), Signed, None},
    {0x65FB, QT_TRANSLATE_NOOP("GameData", "Time before bomb explosion :"), Frames, None},
    {0x65FF, QT_TRANSLATE_NOOP("GameData", "Mouser's bomb throw speed :"), Signed, None},
    {0x68BB, QT_TRANSLATE_NOOP("GameData", "Triclyde's spitting sound :"), Unsigned, SoundName},
    {0x6171, QT_TRANSLATE_NOOP("GameData", "Clawglip's rock throwing time :"), Frames, None},
    {0x61D5, QT_TRANSLATE_NOOP("GameData", "Clawglip's rock speed :"), Signed, None},
    {0x721D, QT_TRANSLATE_NOOP("GameData", "Wart's speed (left) :"), Signed, None},
    {0x7223, QT_TRANSLATE_NOOP("GameData", "Wart's speed (right) :"), Signed, None},
    {0x4C4A, QT_TRANSLATE_NOOP("GameData", "Panser's spitting time :"), Frames, None},
    {0x4C74, QT_TRANSLATE_NOOP("GameData", "Grey panser's spitting direction :"), Signed, None},
    {0x556C, QT_TRANSLATE_NOOP("GameData", "Snifit's jump height :"), Signed, None},
    {0x55A3, QT_TRANSLATE_NOOP("GameData", "Snifit's spitting time :"), Frames, None},
    {0x4D53, QT_TRANSLATE_NOOP("GameData", "Jump height coming out of jars :"), Signed, None},
};

/** Power-ups and what the herbs hold. */
constexpr RomByteField kPowerUpFields[] = {
    {0x39D0, QT_TRANSLATE_NOOP("GameData", "Star power-up :"), Hex, EnemyName},
    {0x456A, QT_TRANSLATE_NOOP("GameData", "Heart power-up :"), Hex, EnemyName},
    {0x10E6, QT_TRANSLATE_NOOP("GameData", "Object for stopwatch :"), Hex, EnemyName},
    {0x10EE, QT_TRANSLATE_NOOP("GameData", "Number of objects :"), ThreeDigits, None},
    {0x10F2, QT_TRANSLATE_NOOP("GameData", "Stopwatch power-up :"), Hex, EnemyName},
    {0x1079, QT_TRANSLATE_NOOP("GameData", "Coin herb :"), Hex, EnemyName,
     QT_TRANSLATE_NOOP("GameData", "Items found in herbs :")},
    {0x107A, QT_TRANSLATE_NOOP("GameData", "Fresh vegetable herb :"), Hex, EnemyName},
    {0x107B, QT_TRANSLATE_NOOP("GameData", "Small vegetable herb :"), Hex, EnemyName},
    {0x107C, QT_TRANSLATE_NOOP("GameData", "Rocket herb :"), Hex, EnemyName},
    {0x107D, QT_TRANSLATE_NOOP("GameData", "Turtle shell herb :"), Hex, EnemyName},
    {0x107E, QT_TRANSLATE_NOOP("GameData", "Bomb herb :"), Hex, EnemyName},
    {0x107F, QT_TRANSLATE_NOOP("GameData", "Potion herb :"), Hex, EnemyName},
    {0x1080, QT_TRANSLATE_NOOP("GameData", "1-UP herb :"), Hex, EnemyName},
    {0x1081, QT_TRANSLATE_NOOP("GameData", "POW herb :"), Hex, EnemyName},
    {0x1082, QT_TRANSLATE_NOOP("GameData", "Bob-omb herb :"), Hex, EnemyName},
};

/** Sound captions by the lowest set bit of the sound byte (bit 0 first). */
constexpr const char *kSoundNames[8] = {
    "Spitting", "Door appears", "Take cherry or heart", "Throw object",
    "1-UP", "Kill enemy", "Stopwatch", "Hawkmouth opens",
};
// clang-format on

// The forms' captions and actions are translated by the window ("GameData").
constexpr ByteFieldForm kEnemyWeaponsForm = {QT_TRANSLATE_NOOP("GameData", "Edit enemy properties"),
                                             QT_TRANSLATE_NOOP("GameData", "change enemy weapons"),
                                             kEnemyWeaponFields};
constexpr ByteFieldForm kBossHealthForm = {
    QT_TRANSLATE_NOOP("GameData", "Edit enemy properties"),
    QT_TRANSLATE_NOOP("GameData", "change boss health or enemy speed"), kBossHealthFields};
constexpr ByteFieldForm kVariousEnemyForm = {
    QT_TRANSLATE_NOOP("GameData", "Edit enemy properties"),
    QT_TRANSLATE_NOOP("GameData", "change various enemy properties"), kVariousEnemyFields};
constexpr ByteFieldForm kPowerUpForm = {QT_TRANSLATE_NOOP("GameData", "Edit power-up properties"),
                                        QT_TRANSLATE_NOOP("GameData", "change power-up properties"),
                                        kPowerUpFields};

/** The range a rule accepts, as a user reads it. */
QString RangeText(DisplayRule rule)
{
    switch (rule) {
    case Hex: return QStringLiteral("two hexadecimal digits, 00 to FF");
    case Signed: return QStringLiteral("a whole number from -128 to 127");
    case PlusOne: return QStringLiteral("a whole number from 1 to 256");
    case Unsigned:
    case Frames:
    case ThreeDigits: break;
    }
    return QStringLiteral("a whole number from 0 to 255");
}

}  // namespace

const ByteFieldForm &EnemyWeaponsForm()
{
    return kEnemyWeaponsForm;
}

const ByteFieldForm &BossHealthForm()
{
    return kBossHealthForm;
}

const ByteFieldForm &VariousEnemyForm()
{
    return kVariousEnemyForm;
}

const ByteFieldForm &PowerUpForm()
{
    return kPowerUpForm;
}

std::array<const ByteFieldForm *, 3> EnemyForms()
{
    return {&kEnemyWeaponsForm, &kBossHealthForm, &kVariousEnemyForm};
}

QString FrameUnit()
{
    return QString::fromLatin1(QT_TRANSLATE_NOOP("GameData", "frames of 1/60 s"));
}

QString ByteHex(int value)
{
    return QStringLiteral("0x") + HexByte(value & 255);
}

int SliderPosition(DisplayRule rule, std::uint8_t byte)
{
    return rule == Signed ? int(std::int8_t(byte)) : int(byte);
}

int SliderMinimum(DisplayRule rule)
{
    return rule == Signed ? -128 : 0;
}

int SliderMaximum(DisplayRule rule)
{
    return rule == Signed ? 127 : 255;
}

QString ShowValue(DisplayRule rule, int value)
{
    value &= 255;
    switch (rule) {
    case Hex: return HexByte(value);
    case Unsigned:
    case Frames: return QString::number(value);
    case Signed: return QString::number(value >= 128 ? value - 256 : value);
    case PlusOne: return QString::number(value + 1);
    case ThreeDigits: return QString::number(value).rightJustified(3, QLatin1Char('0'));
    }
    return QString::number(value);
}

Outcome ParseShownValue(DisplayRule rule, const QString &text, std::uint8_t &byte)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = -1;
    if (rule == Hex) {
        static const QRegularExpression kHexDigits(QStringLiteral("^[0-9A-Fa-f]{1,2}$"));
        if (kHexDigits.match(trimmed).hasMatch())
            value = trimmed.toInt(&ok, 16);
    } else {
        const int number = trimmed.toInt(&ok, 10);
        const int low = rule == Signed ? -128 : rule == PlusOne ? 1 : 0;
        const int high = rule == Signed ? 127 : rule == PlusOne ? 256 : 255;
        if (ok && number >= low && number <= high)
            value = rule == PlusOne ? number - 1 : number & 255;
        else
            ok = false;
    }
    if (!ok || value < 0)
        return Outcome::Failure(QStringLiteral("\"%1\" is not %2.").arg(text, RangeText(rule)));
    byte = std::uint8_t(value);
    return Outcome::Success();
}

const std::array<QString, 256> &SoundNameTable()
{
    static const std::array<QString, 256> kTable = [] {
        std::array<QString, 256> table;
        table[0] = QStringLiteral("No sound");
        for (int n = 1; n < 256; ++n) {
            int bit = 0;
            while (!(n & (1 << bit)))
                ++bit;
            table[n] = QString::fromLatin1(kSoundNames[bit]);
        }
        return table;
    }();
    return kTable;
}

QString Describe(DescriptionSource source, int value, const NameTables &names)
{
    switch (source) {
    case EnemyName: return names.EnemyNameTable[std::size_t(value & 255)];
    case SoundName: return SoundNameTable()[std::size_t(value & 255)];
    case None: break;
    }
    return {};
}

Outcome ReadByteFields(const RomFile &rom, const ByteFieldForm &form,
                       std::vector<std::uint8_t> &values)
{
    std::vector<std::uint8_t> read;
    for (const RomByteField &field : form.Fields) {
        const int byte = rom.Read(field.Offset);
        if (byte < 0)
            return Outcome::Failure(
                QStringLiteral("The file ends before offset %1, where \"%2\" is kept.")
                    .arg(HexOffset(field.Offset), QString::fromLatin1(field.Caption)));
        read.push_back(std::uint8_t(byte));
    }
    values = std::move(read);
    return Outcome::Success();
}

void WriteByteFields(RomFile &rom, const ByteFieldForm &form,
                     const std::vector<std::uint8_t> &values)
{
    for (std::size_t i = 0; i < form.Fields.size() && i < values.size(); ++i)
        rom.Write(form.Fields[i].Offset, values[i]);
}

QString CaptionKey(const QString &caption)
{
    QString text = caption.toLower();
    text.remove(QLatin1Char('\''));
    static const QRegularExpression kNotAWord(QStringLiteral("[^a-z0-9]+"));
    return text.split(kNotAWord, Qt::SkipEmptyParts).join(QLatin1Char('_'));
}

}  // namespace reshaper
