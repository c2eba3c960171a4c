// Every game-wide property by its command-line key: values written as the dialogs show them,
// checked by the dialogs' rules, and the kinds of image that hold them.

#include "core/editing/name_tables.h"
#include "core/gamedata/game_properties.h"
#include "core/rom/rom_file.h"
#include "testimage/test_image.h"

#include <QTest>

using namespace reshaper;

namespace {

// Reads every property of the given image variant into a fresh GameProperties. A failed read ends
// the whole test run through qFatal with the outcome's message, so every test after this call
// works on a fully read set.
GameProperties Read(const RomFile &rom, RomVariant variant)
{
    GameProperties p;
    const Outcome read = ReadGameProperties(rom, variant, p);
    if (!read)
        qFatal("%s", qPrintable(read.Message));
    return p;
}

}  // namespace

// Drives properties only through their command-line keys. ReadGameProperties fills a
// GameProperties from an image, SetGameProperty changes one key in it, WriteGameProperties puts
// the set back into the image, and ListGameProperties gives every key with its text, which the
// tests feed back into SetGameProperty.
class TestGameProperties : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void setWritesTheByte_data();
    void setWritesTheByte();
    void refusedValuesChangeNothing_data();
    void refusedValuesChangeNothing();
    void listedValuesSetBackChangeNothing();
    void copierImagesHoldCharactersAndWorldsOnly();
};

// Each row gives a key, the text given to it, an image offset and the byte expected there. A "plus
// one" field stores the shown value minus one, so 256 is written as 255. A signed field stores
// two's complement, so -16 becomes 0xF0. Hex text is taken in either case, so "3a" becomes 0x3A.
void TestGameProperties::setWritesTheByte_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("byte");
    // The title card row gives 127, the largest value the refused rows allow for that key.
    QTest::newRow("plus one") << QStringLiteral("enemies.hits_for_birdo") << QStringLiteral("256")
                              << qint64(0x4F7B) << 255;
    QTest::newRow("unsigned") << QStringLiteral("enemies.hits_for_wart") << QStringLiteral("8")
                              << qint64(0x71E1) << 8;
    QTest::newRow("hex") << QStringLiteral("enemies.birdos_weapon_1") << QStringLiteral("0A")
                         << qint64(0x5013) << 0x0A;
    QTest::newRow("signed") << QStringLiteral("enemies.enemy_speed_left") << QStringLiteral("-16")
                            << qint64(0x4603) << 0xF0;
    QTest::newRow("sound byte") << QStringLiteral("enemies.triclydes_spitting_sound")
                                << QStringLiteral("128") << qint64(0x68BB) << 128;
    QTest::newRow("three digits") << QStringLiteral("power_ups.number_of_objects")
                                  << QStringLiteral("007") << qint64(0x10EE) << 7;
    QTest::newRow("herb") << QStringLiteral("power_ups.pow_herb") << QStringLiteral("3a")
                          << qint64(0x1081) << 0x3A;
    QTest::newRow("lives") << QStringLiteral("lives") << QStringLiteral("5") << qint64(0x1E425)
                           << 5;
    QTest::newRow("title card, its longest")
        << QStringLiteral("title_card_time") << QStringLiteral("127") << qint64(0x1E276) << 127;
    // Wart's speed to the left is the byte at 721D, to the right the one at 7223.
    QTest::newRow("Wart's speed to the left") << QStringLiteral("enemies.warts_speed_left")
                                              << QStringLiteral("-8") << qint64(0x721D) << 0xF8;
    QTest::newRow("Wart's speed to the right") << QStringLiteral("enemies.warts_speed_right")
                                               << QStringLiteral("8") << qint64(0x7223) << 0x08;
    // Luigi is record 2, Toad record 1.
    QTest::newRow("Luigi's jump speed")
        << QStringLiteral("characters.luigi.jump_speed_still_no_object") << QStringLiteral("-80")
        << qint64(0x143DD + 2 * 23 + 6) << 0xB0;
    QTest::newRow("Toad's first pick-up time") << QStringLiteral("characters.toad.pick_up_time_1")
                                               << QStringLiteral("9") << qint64(0x143DD + 23) << 9;
    // Character fields lie at 0x143DD + record * 23 + field. The princess is record 3, so her
    // floating time, field 13, is at 0x143DD + 82. Because the field is unsigned, 176 is written
    // as 176 and not read as negative.
    QTest::newRow("floating time, unsigned")
        << QStringLiteral("characters.princess.floating_time") << QStringLiteral("176")
        << qint64(0x143DD + 3 * 23 + 13) << 176;
    // Mario is record 0, so his field 22 sits at 0x143DD + 22, the last byte of his 23-byte
    // record; -4 is written as 0xFC.
    QTest::newRow("quicksand") << QStringLiteral("characters.mario.in_quicksand_running_speed_left")
                               << QStringLiteral("-4") << qint64(0x143DD + 22) << 0xFC;
    // Eight level numbers are written from 0x1E022 on, so the eighth, 20, lands at 0x1E022 + 7.
    QTest::newRow("worlds") << QStringLiteral("worlds") << QStringLiteral("0,3,6,9,12,15,18,20")
                            << qint64(0x1E022 + 7) << 20;
    // Twelve colours are given and the twelfth, written in lower case as "3f", is checked as 0x3F.
    QTest::newRow("palette") << QStringLiteral("palettes.world2.enemy1")
                             << QStringLiteral("0F,30,16,0F,0F,30,27,0F,0F,30,2A,3f")
                             << qint64(0xC09C + 148 + 12 + 11) << 0x3F;
}

// Sets one key on a fresh cartridge image and writes the set back. The expected byte must appear
// there, and listing the read-back image must give the same text apart from letter case. For the
// "three digits" row this means the list shows 007 with its leading zeros.
void TestGameProperties::setWritesTheByte()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(qint64, offset);
    QFETCH(int, byte);
    RomFile rom = RomFile::FromBytes(TestImage().Build());
    const QByteArray before = rom.Bytes();
    GameProperties p = Read(rom, RomVariant::NesCartridge);
    const Outcome set = SetGameProperty(p, key, value);
    QVERIFY2(set.Ok, qPrintable(set.Message));
    WriteGameProperties(rom, p);
    QCOMPARE(rom.Read(offset), byte);
    int changed = 0;
    for (qint64 at = 0; at < before.size(); ++at)
        changed += rom.Bytes()[at] != before[at] ? 1 : 0;
    // At least one byte must differ, so each row's value has to differ from what the test image
    // already holds at that offset.
    QVERIFY(changed >= 1);
    QVERIFY(changed <= 16);  // one value, the bytes of that value only
    // Listed again, the value reads as it was given.
    for (const PropertyEntry &e :
         ListGameProperties(Read(rom, RomVariant::NesCartridge), BuildNameTables()))
        if (e.Key == key)
            QCOMPARE(e.Value.toUpper(), value.toUpper());
}

// Each row gives a key, a value SetGameProperty must refuse, and text the refusal message must
// contain. "plus one" fields refuse 0, which would have to be stored as -1. Toad's pick-up times
// end at 6, so key 7 has no such value. An unknown group, character or field is refused with a
// message that names the choices.
void TestGameProperties::refusedValuesChangeNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("plus one below 1") << QStringLiteral("enemies.hits_for_birdo")
                                      << QStringLiteral("0") << QStringLiteral("1 to 256");
    QTest::newRow("hex of three digits") << QStringLiteral("enemies.birdos_weapon_1")
                                         << QStringLiteral("100") << QStringLiteral("00 to FF");
    QTest::newRow("lives 256") << QStringLiteral("lives") << QStringLiteral("256")
                               << QStringLiteral("0 to 255");
    QTest::newRow("title card 128, a one-frame card")
        << QStringLiteral("title_card_time") << QStringLiteral("128")
        << QStringLiteral("0 to 127. The game counts the title card's time down");
    QTest::newRow("signed 128") << QStringLiteral("characters.mario.jump_speed_still_no_object")
                                << QStringLiteral("128") << QStringLiteral("-128 to 127");
    QTest::newRow("unsigned -1") << QStringLiteral("characters.mario.floating_time")
                                 << QStringLiteral("-1") << QStringLiteral("0 to 255");
    QTest::newRow("pick-up 256") << QStringLiteral("characters.toad.pick_up_time_6")
                                 << QStringLiteral("256") << QStringLiteral("0 to 255");
    QTest::newRow("no pick-up box 7") << QStringLiteral("characters.toad.pick_up_time_7")
                                      << QStringLiteral("1") << QStringLiteral("no such value");
    QTest::newRow("no such character") << QStringLiteral("characters.wario.floating_time")
                                       << QStringLiteral("1") << QStringLiteral("mario, luigi");
    // Starts 0 and 5 give world 1 five levels, and the message names that size.
    QTest::newRow("world of five")
        << QStringLiteral("worlds") << QStringLiteral("0,5,6,9,12,15,18,21")
        << QStringLiteral("world 1 holds 5 levels");
    QTest::newRow("worlds out of order")
        << QStringLiteral("worlds") << QStringLiteral("0,3,2,9,12,15,18,21")
        << QStringLiteral("out of order");
    QTest::newRow("too few worlds") << QStringLiteral("worlds") << QStringLiteral("0,3")
                                    << QStringLiteral("eight level numbers");
    // Level palette 7 of world 1 is refused with a message naming enemy palettes 0 and 1, the
    // palettes its bytes are shared with.
    QTest::newRow("palette with shared bytes")
        << QStringLiteral("palettes.world1.level7")
        << QStringLiteral("0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F")
        << QStringLiteral("enemy palettes 0 and 1");
    QTest::newRow("no world 8") << QStringLiteral("palettes.world8.level0") << QStringLiteral("0F")
                                << QStringLiteral("worlds 1 to 7");
    QTest::newRow("colour above 3F")
        << QStringLiteral("palettes.world1.level0")
        << QStringLiteral("0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,0F,40")
        << QStringLiteral("00 to 3F");
    QTest::newRow("colours missing") << QStringLiteral("palettes.world1.enemy0")
                                     << QStringLiteral("0F,0F") << QStringLiteral("takes 12");
    QTest::newRow("no such group")
        << QStringLiteral("music.speed") << QStringLiteral("1") << QStringLiteral("the groups are");
    QTest::newRow("no such field") << QStringLiteral("enemies.hits_for_luigi")
                                   << QStringLiteral("1") << QStringLiteral("no such field");
}

// A copy of the set is kept before the call. The refusal must begin with the key and a colon and
// contain the reason, and the whole GameProperties must still equal the copy, so a refused value
// leaves no partial change.
void TestGameProperties::refusedValuesChangeNothing()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    const RomFile rom = RomFile::FromBytes(TestImage().Build());
    GameProperties p = Read(rom, RomVariant::NesCartridge);
    const GameProperties before = p;
    const Outcome set = SetGameProperty(p, key, value);
    QVERIFY(!set.Ok);
    QVERIFY2(set.Message.startsWith(key + QLatin1Char(':')), qPrintable(set.Message));
    QVERIFY2(set.Message.contains(reason), qPrintable(set.Message));
    QVERIFY(p == before);
}

// Lists a hand-patched image, sets every key back to its listed text and writes the set. The image
// must stay byte for byte the same, so listing and setting must carry values a dialog would not
// produce, such as 0xFF at Birdo's plus-one hits (listed as 256) and 0x80 at a signed speed
// (listed as -128).
void TestGameProperties::listedValuesSetBackChangeNothing()
{
    // A hand-edited image: a colour above 63 and bytes no dialog would show alike.
    TestImage image;
    // Each pair is an offset and the byte put there. The list includes Birdo's hits at 0x4F7B, the
    // left enemy speed at 0x4603, Mario's field 16, the object count at 0x10EE and lives at
    // 0x1E425.
    image.Patches = {{0xC030, 0x3F},       {0x4F7B, 0xFF}, {0x4603, 0x80},
                     {0x143DD + 16, 0x77}, {0x10EE, 0x09}, {0x1E425, 0x00}};
    RomFile rom = RomFile::FromBytes(image.Build());
    const QByteArray before = rom.Bytes();
    GameProperties p = Read(rom, RomVariant::NesCartridge);
    for (const PropertyEntry &e : ListGameProperties(p, BuildNameTables())) {
        const Outcome set = SetGameProperty(p, e.Key, e.Value);
        QVERIFY2(set.Ok, qPrintable(set.Message));
    }
    WriteGameProperties(rom, p);
    QVERIFY(rom.Bytes() == before);
}

// A copier image lists only the Characters and Worlds groups. Every other group's key is refused
// with "Only for cartridge images". Character and world keys still write, but at copier offsets:
// Mario's floating time goes to 0x8BC40 + 13 instead of 0x143DD + 13, and the first world start
// goes to 0x8CBB4.
void TestGameProperties::copierImagesHoldCharactersAndWorldsOnly()
{
    RomFile rom = RomFile::FromBytes(TestImage(RomVariant::SnesCopier).Build());
    GameProperties p = Read(rom, RomVariant::SnesCopier);
    QStringList groups;
    for (const PropertyEntry &e : ListGameProperties(p, BuildNameTables()))
        if (!groups.contains(e.Group))
            groups << e.Group;
    // Groups are collected in the order first seen, so the compare also requires every Characters
    // key to be listed before any Worlds key.
    QCOMPARE(groups, (QStringList{QStringLiteral("Characters"), QStringLiteral("Worlds")}));
    for (const char *key : {"lives", "title_card_time", "enemies.hits_for_wart",
                            "power_ups.pow_herb", "palettes.world1.level0"}) {
        const Outcome set = SetGameProperty(p, QString::fromLatin1(key), QStringLiteral("1"));
        QVERIFY(!set.Ok);
        QVERIFY(set.Message.contains(QStringLiteral("Only for cartridge images")));
    }
    QVERIFY(
        SetGameProperty(p, QStringLiteral("characters.mario.floating_time"), QStringLiteral("33"))
            .Ok);
    // Only the first world start changes, from 0 to 1, and that byte is read back at 0x8CBB4.
    QVERIFY(SetGameProperty(p, QStringLiteral("worlds"), QStringLiteral("1,3,6,9,12,15,18,21")).Ok);
    WriteGameProperties(rom, p);
    QCOMPARE(rom.Read(0x8BC40 + 13), 33);
    QCOMPARE(rom.Read(0x8CBB4), 1);
}

QTEST_APPLESS_MAIN(TestGameProperties)
#include "test_game_properties.moc"
