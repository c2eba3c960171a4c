/*
 * Gathers every game-wide property of an image into one GameProperties value, and turns it into
 * keyed text rows and back. ReadGameProperties fills a local copy from the character table and the
 * world division bytes, and on NES cartridge images also from the palettes, the enemy and power-up
 * fields, lives and title-card time. WriteGameProperties writes the same parts back, split the
 * same way. ListGameProperties renders each part as PropertyEntry rows whose Key and Value
 * SetGameProperty accepts again: the first dot-separated section of a key picks the group, and
 * each setter parses and range-checks the text before it changes any property.
 */
#include "core/gamedata/game_properties.h"

#include "core/common/hex.h"
#include "core/gamedata/byte_fields.h"
#include "core/gamedata/start_settings_bytes.h"
#include "core/gamedata/world_division.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <QRegularExpression>

namespace reshaper {

namespace {

// Group names are the first dot-separated section of a key, which SetGameProperty matches; lives,
// title_card_time and worlds are also whole keys on their own.
const QString kPalettes = QStringLiteral("palettes");
const QString kCharacters = QStringLiteral("characters");
const QString kEnemies = QStringLiteral("enemies");
const QString kPowerUps = QStringLiteral("power_ups");
const QString kLives = QStringLiteral("lives");
const QString kTitleCard = QStringLiteral("title_card_time");
const QString kWorlds = QStringLiteral("worlds");

/** The written sets of a world: level sets 0..6 and enemy sets 0..2 (the others share bytes). */
constexpr int kWrittenLevelSets = 7;
constexpr int kWrittenEnemySets = 3;

// Builds keys such as palettes.world1.level3: \a world counts from 0 but the key counts from 1,
// while the set number is kept as it is, which is the form SetPalette's pattern reads back.
QString PaletteKey(int world, PaletteKind kind, int set)
{
    return QStringLiteral("%1.world%2.%3%4")
        .arg(kPalettes)
        .arg(world + 1)
        .arg(kind == PaletteKind::Level ? QStringLiteral("level") : QStringLiteral("enemy"))
        .arg(set);
}

// Lists a set's colours as hex bytes joined by commas, 16 for a level set and 12 for an enemy set,
// which is the form SetPalette splits again.
QString PaletteValue(const PaletteBytes &bytes, PaletteKind kind, int world, int set)
{
    QStringList colours;
    for (int c = 0; c < PaletteColourCount(kind); ++c)
        colours << HexByte(bytes.Byte(PaletteColourOffset(kind, world, set, c)));
    return colours.join(QLatin1Char(','));
}

// Joins the row and column captions with a blank before CaptionKey makes one name of them;
// ListGameProperties and SetCharacterValue both build slider keys here, so a listed key is always
// matched back.
QString SliderKey(const CharacterSlider &slider)
{
    return CaptionKey(QString::fromLatin1(slider.Row) + QLatin1Char(' ') +
                      QString::fromLatin1(slider.Column));
}

// An empty column caption leaves the row caption alone; otherwise both are shown as "row /
// column".
QString SliderCaption(const CharacterSlider &slider)
{
    const QString row = QString::fromLatin1(slider.Row);
    return *slider.Column ? row + QStringLiteral(" / ") + QString::fromLatin1(slider.Column) : row;
}

// Boxes count from 0 here but from 1 in the key, so box 0 gets the suffix _1.
QString PickupKey(int box)
{
    return CaptionKey(PickupTimeCaption()) + QStringLiteral("_%1").arg(box + 1);
}

QString CharacterPrefix(int slot)
{
    return kCharacters + QLatin1Char('.') + CharacterName(slot).toLower() + QLatin1Char('.');
}

// Gives the eight world-start bytes as decimal numbers joined by commas, the form SetWorlds
// expects.
QString DivisionValue(const std::array<std::uint8_t, 8> &bytes)
{
    QStringList levels;
    for (std::uint8_t b : bytes)
        levels << QString::number(b);
    return levels.join(QLatin1Char(','));
}

// Puts the key in front of the reason, so the message names the property that was refused.
Outcome Refuse(const QString &key, const QString &why)
{
    return Outcome::Failure(QStringLiteral("%1: %2").arg(key, why));
}

/** A whole number from \a low to \a high. */
Outcome ParseWhole(const QString &key, const QString &text, int low, int high, int &value)
{
    // toInt reads base 10 after trimming. A text that is not a number fails, and so does a number
    // outside the range, e.g. "300" for 0..255. \a value holds the parsed number even on failure,
    // so callers use it only after success.
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return Refuse(key, QStringLiteral("\"%1\" is not a whole number from %2 to %3.")
                               .arg(text)
                               .arg(low)
                               .arg(high));
    return Outcome::Success();
}

QStringList ListItems(const QString &text)
{
    // Commas and runs of whitespace both separate items, and empty items are dropped, so "0F, 30
    // 16" and "0F,30,16" both give three items.
    static const QRegularExpression kSeparators(QStringLiteral("[,\\s]+"));
    return text.split(kSeparators, Qt::SkipEmptyParts);
}

Outcome SetPalette(GameProperties &p, const QString &key, const QString &value)
{
    static const QRegularExpression kKey(
        QStringLiteral("^palettes\\.world([1-7])\\.(level|enemy)([0-9])$"));
    // The pattern allows only worlds 1 to 7 and a single-digit set; sets 8 and 9 pass it and are
    // refused by the set-count check below.
    const QRegularExpressionMatch m = kKey.match(key);
    if (!m.hasMatch())
        return Refuse(key, QStringLiteral("palettes are named palettes.worldW.levelS or "
                                          "palettes.worldW.enemyS, worlds 1 to 7."));
    const int world = m.captured(1).toInt() - 1;
    const PaletteKind kind =
        m.captured(2) == QLatin1String("level") ? PaletteKind::Level : PaletteKind::Enemy;
    const int set = m.captured(3).toInt();
    const int written = kind == PaletteKind::Level ? kWrittenLevelSets : kWrittenEnemySets;
    if (set >= PaletteSetCount(kind))
        return Refuse(key, QStringLiteral("there are level palettes 0 to 7 and enemy palettes "
                                          "0 to 3."));
    // Level set 7 and enemy set 3 have no bytes of their own, so they are refused with the note
    // that says which sets hold their colours.
    if (set >= written)
        return Refuse(key, SharedSetNote(kind, world, set) +
                               QStringLiteral(" Set the palettes that own those colours."));
    // There must be exactly one item per colour: 16 for a level set, 12 for an enemy set.
    const QStringList items = ListItems(value);
    const int count = PaletteColourCount(kind);
    if (items.size() != count)
        return Refuse(
            key, QStringLiteral("takes %1 colour numbers, found %2.").arg(count).arg(items.size()));
    // Colours are painted into a copy that replaces p.Palettes only after every item has parsed,
    // so a bad item leaves the palettes unchanged.
    PaletteBytes next = p.Palettes;
    for (int c = 0; c < count; ++c) {
        std::uint8_t colour = 0;
        // Items are read by the hex display rule and must lie in 00..3F, the 64 values a palette
        // byte takes here.
        if (!ParseShownValue(DisplayRule::Hex, items[c], colour) || colour > 63)
            return Refuse(key, QStringLiteral("\"%1\" is not a colour number; colours are 00 "
                                              "to 3F.")
                                   .arg(items[c]));
        next.Paint(kind, world, set, c, colour);
    }
    p.Palettes = next;
    return Outcome::Success();
}

Outcome SetCharacterValue(GameProperties &p, const QString &key, const QString &value)
{
    // The slot is the first one whose prefix starts the key; the rest of the key names either a
    // pick-up box or a slider of that slot's record.
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        const QString prefix = CharacterPrefix(slot);
        if (!key.startsWith(prefix))
            continue;
        const QString name = key.mid(prefix.size());
        CharacterRecord &record = p.Characters[std::size_t(slot)];
        int number = 0;
        // Pick-up box n is record byte n.
        for (int box = 0; box < kPickupTimeCount; ++box) {
            if (name != PickupKey(box))
                continue;
            if (Outcome ok = ParseWhole(key, value, 0, 255, number); !ok)
                return ok;
            record[std::size_t(box)] = std::uint8_t(number);
            return Outcome::Success();
        }
        for (const CharacterSlider &slider : CharacterSliders()) {
            if (name != SliderKey(slider))
                continue;
            // Signed sliders take -128..127 and store two's complement through the mask: -1
            // becomes 255 and -128 becomes 128.
            if (Outcome ok = slider.IsSigned ? ParseWhole(key, value, -128, 127, number)
                                             : ParseWhole(key, value, 0, 255, number);
                !ok)
                return ok;
            record[std::size_t(slider.Byte)] = std::uint8_t(number & 255);
            return Outcome::Success();
        }
        // The character matched but the value name did not, so this refusal differs from the one
        // for an unknown character below.
        return Refuse(key, QStringLiteral("no such value of a character."));
    }
    return Refuse(key, QStringLiteral("the characters are mario, luigi, toad and princess."));
}

// Looks for the field whose caption key equals \a name and parses \a value by that field's display
// rule into the matching entry of \a values. A missing field still counts as success, with \a
// found left false, and the caller decides what that means. \a found turns true as soon as a
// caption matches, even if parsing then fails.
Outcome SetField(const ByteFieldForm &form, std::vector<std::uint8_t> &values, const QString &key,
                 const QString &name, const QString &value, bool &found)
{
    for (std::size_t i = 0; i < form.Fields.size(); ++i) {
        const RomByteField &field = form.Fields[i];
        if (CaptionKey(QString::fromLatin1(field.Caption)) != name)
            continue;
        found = true;
        std::uint8_t byte = 0;
        if (Outcome ok = ParseShownValue(field.Rule, value, byte); !ok)
            return Refuse(key, ok.Message);
        values[i] = byte;
        return Outcome::Success();
    }
    return Outcome::Success();
}

// All eight numbers are checked, and then the whole division, before any byte is stored, so a
// refused list leaves WorldStartBytes unchanged.
Outcome SetWorlds(GameProperties &p, const QString &key, const QString &value)
{
    const QStringList items = ListItems(value);
    if (items.size() != 8)
        return Refuse(key, QStringLiteral("takes eight level numbers (the first level of worlds "
                                          "1 to 7 and the end), found %1.")
                               .arg(items.size()));
    std::array<std::uint8_t, 8> bytes{};
    for (int i = 0; i < 8; ++i) {
        int level = 0;
        if (Outcome ok = ParseWhole(key, items[i], 0, 255, level); !ok)
            return ok;
        bytes[std::size_t(i)] = std::uint8_t(level);
    }
    // An empty text from DivisionProblem means a valid division; any other text becomes the
    // refusal.
    if (const QString problem = DivisionProblem(DivisionFromBytes(bytes)); !problem.isEmpty())
        return Refuse(key, problem + QLatin1Char('.'));
    p.WorldStartBytes = bytes;
    return Outcome::Success();
}

}  // namespace

// Fills a local GameProperties and moves it into \a properties only when every read has succeeded,
// so a failure leaves the caller's value as it was. The character table and the world division are
// read for every kind of image; the remaining reads happen only on NES cartridge images.
Outcome ReadGameProperties(const RomFile &rom, RomVariant variant, GameProperties &properties)
{
    GameProperties p;
    p.Variant = variant;
    p.HasCartridgeTables = variant == RomVariant::NesCartridge;
    if (Outcome ok = ReadCharacterTable(rom, variant, p.Characters); !ok)
        return ok;
    if (Outcome ok = ReadWorldStartBytes(rom, variant, p.WorldStartBytes); !ok)
        return ok;
    if (p.HasCartridgeTables) {
        if (Outcome ok = ReadPaletteBytes(rom, p.Palettes); !ok)
            return ok;
        // Enemy form i fills Enemies[i], so the value vectors follow the order of EnemyForms.
        const auto forms = EnemyForms();
        for (std::size_t i = 0; i < forms.size(); ++i)
            if (Outcome ok = ReadByteFields(rom, *forms[i], p.Enemies[i]); !ok)
                return ok;
        if (Outcome ok = ReadByteFields(rom, PowerUpForm(), p.PowerUps); !ok)
            return ok;
        if (Outcome ok = ReadSettingByte(rom, LivesSetting(), p.Lives); !ok)
            return ok;
        if (Outcome ok = ReadSettingByte(rom, TitleCardSetting(), p.TitleCardTime); !ok)
            return ok;
    }
    properties = std::move(p);
    return Outcome::Success();
}

// Writes the same parts as ReadGameProperties, using the variant stored at read time; without
// cartridge tables only the characters and the world division are written.
void WriteGameProperties(RomFile &rom, const GameProperties &p)
{
    WriteCharacterTable(rom, p.Variant, p.Characters);
    // The world bytes are written as the division that DivisionFromBytes builds from them.
    WriteWorldDivision(rom, p.Variant, DivisionFromBytes(p.WorldStartBytes));
    if (!p.HasCartridgeTables)
        return;
    WritePaletteTable(rom, p.Palettes);
    const auto forms = EnemyForms();
    for (std::size_t i = 0; i < forms.size(); ++i)
        WriteByteFields(rom, *forms[i], p.Enemies[i]);
    WriteByteFields(rom, PowerUpForm(), p.PowerUps);
    // Lives and title-card time are single bytes, written straight at the offsets of their
    // settings.
    rom.Write(LivesSetting().Offset, p.Lives);
    rom.Write(TitleCardSetting().Offset, p.TitleCardTime);
}

// Rows come in menu order: palettes, characters, enemies, power-ups, lives, title card, then
// worlds. The cartridge-only groups are left out when the image has none.
std::vector<PropertyEntry> ListGameProperties(const GameProperties &p, const NameTables &names)
{
    std::vector<PropertyEntry> list;
    if (p.HasCartridgeTables) {
        for (int w = 0; w < kPaletteEditorWorlds; ++w) {
            for (const PaletteKind kind : {PaletteKind::Level, PaletteKind::Enemy}) {
                const bool level = kind == PaletteKind::Level;
                // Only the sets with bytes of their own are listed, level 0..6 and enemy 0..2.
                // Each row is a value of several bytes, so Byte is -1 and the offset is that of
                // colour 0.
                for (int s = 0; s < (level ? kWrittenLevelSets : kWrittenEnemySets); ++s)
                    list.push_back(
                        {PaletteKey(w, kind, s), QStringLiteral("Palettes"),
                         QStringLiteral("World %1, %2 palette %3")
                             .arg(w + 1)
                             .arg(level ? QStringLiteral("level") : QStringLiteral("enemy"))
                             .arg(s),
                         PaletteColourOffset(kind, w, s, 0), -1,
                         PaletteValue(p.Palettes, kind, w, s), PaletteSetName(kind, s)});
            }
        }
    }
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        const CharacterRecord &record = p.Characters[std::size_t(slot)];
        // Each character row carries the record byte and its file offset, which
        // CharacterByteOffset finds through the mapping from slot to record.
        const auto add = [&](const QString &name, const QString &caption, int byte,
                             const QString &value) {
            list.push_back({CharacterPrefix(slot) + name, QStringLiteral("Characters"),
                            CharacterName(slot) + QStringLiteral(", ") + caption,
                            CharacterByteOffset(p.Variant, slot, byte), record[std::size_t(byte)],
                            value, QString()});
        };
        // Six pick-up rows come first, captioned 1 to 6, then one row per slider.
        for (int box = 0; box < kPickupTimeCount; ++box)
            add(PickupKey(box), PickupTimeCaption() + QStringLiteral(" %1").arg(box + 1), box,
                QString::number(record[std::size_t(box)]));
        for (const CharacterSlider &slider : CharacterSliders())
            add(SliderKey(slider), SliderCaption(slider), slider.Byte,
                CharacterValueText(slider, record[std::size_t(slider.Byte)]));
    }
    if (p.HasCartridgeTables) {
        const auto addFields = [&](const QString &group, const QString &heading,
                                   const ByteFieldForm &form,
                                   const std::vector<std::uint8_t> &values) {
            // Stops at whichever runs out first, the form's fields or the stored values.
            for (std::size_t i = 0; i < form.Fields.size() && i < values.size(); ++i) {
                const RomByteField &f = form.Fields[i];
                const QString caption = QString::fromLatin1(f.Caption);
                // The key joins the group and the caption key of the field, which is the name
                // SetField matches.
                list.push_back({group + QLatin1Char('.') + CaptionKey(caption), heading, caption,
                                f.Offset, values[i], ShowValue(f.Rule, values[i]),
                                Describe(f.Source, values[i], names)});
            }
        };
        const auto forms = EnemyForms();
        for (std::size_t i = 0; i < forms.size(); ++i)
            addFields(kEnemies, QStringLiteral("Enemies"), *forms[i], p.Enemies[i]);
        addFields(kPowerUps, QStringLiteral("Power-ups"), PowerUpForm(), p.PowerUps);
        list.push_back({kLives, QStringLiteral("Lives"), QString::fromLatin1(LivesSetting().Label),
                        LivesSetting().Offset, p.Lives, QString::number(p.Lives),
                        QStringLiteral("Extra life : ") + ExtraLifeText(p.Lives)});
        list.push_back({kTitleCard, QStringLiteral("Title card"),
                        QString::fromLatin1(TitleCardSetting().Label), TitleCardSetting().Offset,
                        p.TitleCardTime, QString::number(p.TitleCardTime),
                        TitleCardTimeText(p.TitleCardTime)});
    }
    // The worlds row is listed even when the bytes don't form a valid division, with the problem
    // in its description, because read bytes are kept as they are.
    const QString problem = DivisionProblem(DivisionFromBytes(p.WorldStartBytes));
    list.push_back(
        {kWorlds, QStringLiteral("Worlds"),
         QStringLiteral("First level of worlds 1 to 7, and the end"), WorldStartOffset(p.Variant),
         -1, DivisionValue(p.WorldStartBytes),
         problem.isEmpty() ? QString() : QStringLiteral("not a valid division: ") + problem});
    return list;
}

// Cartridge-only groups are refused first on images without those tables. Then come the whole keys
// lives, title_card_time and worlds, then the palette and character groups, and last the field
// groups, where the rest of the key after the first dot names the field.
Outcome SetGameProperty(GameProperties &p, const QString &key, const QString &value)
{
    const QString group = key.section(QLatin1Char('.'), 0, 0);
    const bool cartridgeOnly = group == kPalettes || group == kEnemies || group == kPowerUps ||
                               group == kLives || group == kTitleCard;
    if (cartridgeOnly && !p.HasCartridgeTables)
        return Refuse(key, CartridgeOnlyReason());
    int number = 0;
    if (key == kLives || key == kTitleCard) {
        // The upper bound is the setting's Maximum; a refused title-card time also gets the limit
        // note appended.
        const int most = (key == kLives ? LivesSetting() : TitleCardSetting()).Maximum;
        if (Outcome ok = ParseWhole(key, value, 0, most, number); !ok)
            return key == kTitleCard
                       ? Outcome::Failure(ok.Message + QLatin1Char(' ') + TitleCardLimitNote())
                       : ok;
        (key == kLives ? p.Lives : p.TitleCardTime) = std::uint8_t(number);
        return Outcome::Success();
    }
    if (key == kWorlds)
        return SetWorlds(p, key, value);
    if (group == kPalettes)
        return SetPalette(p, key, value);
    if (group == kCharacters)
        return SetCharacterValue(p, key, value);
    // For "enemies.hits_for_wart" this gives "hits_for_wart"; taking section 1 onward keeps any
    // later dots.
    const QString name = key.section(QLatin1Char('.'), 1);
    bool found = false;
    if (group == kEnemies) {
        const auto forms = EnemyForms();
        // The enemy forms are searched in order, and the search stops at the first form that has
        // the field.
        for (std::size_t i = 0; i < forms.size() && !found; ++i)
            if (Outcome ok = SetField(*forms[i], p.Enemies[i], key, name, value, found); !ok)
                return ok;
    } else if (group == kPowerUps) {
        if (Outcome ok = SetField(PowerUpForm(), p.PowerUps, key, name, value, found); !ok)
            return ok;
    } else {
        return Refuse(key, QStringLiteral("no such property; the groups are palettes, "
                                          "characters, enemies, power_ups, lives, "
                                          "title_card_time and worlds."));
    }
    // A known group with no matching field is refused here, since SetField reports a miss as
    // success.
    if (!found)
        return Refuse(key, QStringLiteral("no such field in %1.").arg(group));
    return Outcome::Success();
}

}  // namespace reshaper
