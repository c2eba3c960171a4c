// The byte-field form of the enemy and power-up dialogs: display rules, their inverse for the
// command-line tool, the sound names and the keys made from captions.

#include "core/editing/name_tables.h"
#include "core/gamedata/byte_fields.h"

#include <QSet>
#include <QTest>

using namespace reshaper;

// Registering DisplayRule as a metatype lets it serve as a column type in the QTest data tables
// below.
Q_DECLARE_METATYPE(reshaper::DisplayRule)

class TestByteFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showValue_data();
    void showValue();
    void shownValuesReadBack_data();
    void shownValuesReadBack();
    void refusedValues_data();
    void refusedValues();
    void soundNames_data();
    void soundNames();
    void enemyNamesDescribeTheValue();
    void captionKeys_data();
    void captionKeys();
    void keysAndOffsetsAreDistinct();
};

void TestByteFields::showValue_data()
{
    QTest::addColumn<DisplayRule>("rule");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("shown");
    // Hex always gives two uppercase digits, so 0 shows as 00 and 0x0A as 0A.
    QTest::newRow("hex 0A") << DisplayRule::Hex << 0x0A << QStringLiteral("0A");
    QTest::newRow("hex FF") << DisplayRule::Hex << 0xFF << QStringLiteral("FF");
    QTest::newRow("hex 0") << DisplayRule::Hex << 0 << QStringLiteral("00");
    // Unsigned and Signed read the same byte differently: 0xF0 is 240 unsigned but 240 - 256 = -16
    // as a two's-complement byte, and 0x80 is the lowest signed value, -128.
    QTest::newRow("unsigned F0") << DisplayRule::Unsigned << 0xF0 << QStringLiteral("240");
    QTest::newRow("signed F0") << DisplayRule::Signed << 0xF0 << QStringLiteral("-16");
    QTest::newRow("signed 7F") << DisplayRule::Signed << 0x7F << QStringLiteral("127");
    QTest::newRow("signed 80") << DisplayRule::Signed << 0x80 << QStringLiteral("-128");
    QTest::newRow("signed 0") << DisplayRule::Signed << 0 << QStringLiteral("0");
    // PlusOne shows byte + 1, so its range is 1..256, while ThreeDigits pads the decimal value to
    // three places.
    QTest::newRow("plus one 0") << DisplayRule::PlusOne << 0 << QStringLiteral("1");
    QTest::newRow("plus one 255") << DisplayRule::PlusOne << 255 << QStringLiteral("256");
    QTest::newRow("three digits 7") << DisplayRule::ThreeDigits << 7 << QStringLiteral("007");
    QTest::newRow("three digits 0") << DisplayRule::ThreeDigits << 0 << QStringLiteral("000");
    QTest::newRow("three digits 255") << DisplayRule::ThreeDigits << 255 << QStringLiteral("255");
}

void TestByteFields::showValue()
{
    QFETCH(DisplayRule, rule);
    QFETCH(int, byte);
    QFETCH(QString, shown);
    QCOMPARE(ShowValue(rule, byte), shown);
}

void TestByteFields::shownValuesReadBack_data()
{
    QTest::addColumn<DisplayRule>("rule");
    QTest::newRow("hex") << DisplayRule::Hex;
    QTest::newRow("unsigned") << DisplayRule::Unsigned;
    QTest::newRow("signed") << DisplayRule::Signed;
    QTest::newRow("plus one") << DisplayRule::PlusOne;
    QTest::newRow("three digits") << DisplayRule::ThreeDigits;
}

void TestByteFields::shownValuesReadBack()
{
    QFETCH(DisplayRule, rule);
    // What the dialog shows is what the command line takes: every byte comes back as itself.
    for (int byte = 0; byte < 256; ++byte) {
        std::uint8_t read = 0;
        const QString shown = ShowValue(rule, byte);
        // The shown text is the failure message, so a broken row names the exact text that would
        // not parse back.
        QVERIFY2(ParseShownValue(rule, shown, read).Ok, qPrintable(shown));
        QCOMPARE(int(read), byte);
    }
}

void TestByteFields::refusedValues_data()
{
    QTest::addColumn<DisplayRule>("rule");
    QTest::addColumn<QString>("text");
    // Each row is text that ShowValue never produces for its rule: hex longer than two digits or
    // with a sign, signed values outside -128..127, plus-one values outside 1..256 (0 would be
    // byte -1 and 257 byte 256), and unsigned or three-digit values past 255.
    QTest::newRow("hex, three digits") << DisplayRule::Hex << QStringLiteral("100");
    QTest::newRow("hex, not hex") << DisplayRule::Hex << QStringLiteral("G1");
    QTest::newRow("hex, empty") << DisplayRule::Hex << QString();
    QTest::newRow("hex, sign") << DisplayRule::Hex << QStringLiteral("-1");
    QTest::newRow("signed, 128") << DisplayRule::Signed << QStringLiteral("128");
    QTest::newRow("signed, -129") << DisplayRule::Signed << QStringLiteral("-129");
    QTest::newRow("signed, words") << DisplayRule::Signed << QStringLiteral("fast");
    QTest::newRow("plus one, 0") << DisplayRule::PlusOne << QStringLiteral("0");
    QTest::newRow("plus one, 257") << DisplayRule::PlusOne << QStringLiteral("257");
    QTest::newRow("unsigned, 256") << DisplayRule::Unsigned << QStringLiteral("256");
    QTest::newRow("unsigned, -1") << DisplayRule::Unsigned << QStringLiteral("-1");
    QTest::newRow("three digits, 1000") << DisplayRule::ThreeDigits << QStringLiteral("1000");
}

void TestByteFields::refusedValues()
{
    QFETCH(DisplayRule, rule);
    QFETCH(QString, text);
    // The byte starts at a non-zero value, so the last check shows that a refused parse leaves the
    // output byte as it was.
    std::uint8_t byte = 77;
    const Outcome parsed = ParseShownValue(rule, text, byte);
    QVERIFY(!parsed.Ok);
    // The message must quote the refused text in double quotes; for the empty hex row that is just
    // two quote marks side by side.
    QVERIFY(parsed.Message.contains(QLatin1Char('"') + text + QLatin1Char('"')));
    QCOMPARE(int(byte), 77);
}

void TestByteFields::soundNames_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("name");
    // The rows show the name following the lowest set bit: 6 has bits 1 and 2 set and names bit 1,
    // 96 has bits 5 and 6 and names bit 5, 192 names bit 6, and 255 names bit 0 just as 1 does; 0,
    // with no bit set, has its own name.
    QTest::newRow("0") << 0 << QStringLiteral("No sound");
    QTest::newRow("1") << 1 << QStringLiteral("Spitting");
    QTest::newRow("6: bit 1 is the lowest") << 6 << QStringLiteral("Door appears");
    QTest::newRow("12") << 12 << QStringLiteral("Take cherry or heart");
    QTest::newRow("8") << 8 << QStringLiteral("Throw object");
    QTest::newRow("16") << 16 << QStringLiteral("1-UP");
    QTest::newRow("96") << 96 << QStringLiteral("Kill enemy");
    QTest::newRow("128") << 128 << QStringLiteral("Hawkmouth opens");
    QTest::newRow("192") << 192 << QStringLiteral("Stopwatch");
    QTest::newRow("255") << 255 << QStringLiteral("Spitting");
}

void TestByteFields::soundNames()
{
    QFETCH(int, byte);
    QFETCH(QString, name);
    QCOMPARE(Describe(DescriptionSource::SoundName, byte, BuildNameTables()), name);
}

void TestByteFields::enemyNamesDescribeTheValue()
{
    const NameTables names = BuildNameTables();
    // For EnemyName the byte itself indexes EnemyNameTable across the whole 0..255 range, while
    // DescriptionSource::None gives no text at all.
    QCOMPARE(Describe(DescriptionSource::EnemyName, 0x0A, names), names.EnemyNameTable[10]);
    QCOMPARE(Describe(DescriptionSource::EnemyName, 0x46, names), names.EnemyNameTable[70]);
    QCOMPARE(Describe(DescriptionSource::EnemyName, 0xFF, names), names.EnemyNameTable[255]);
    QVERIFY(Describe(DescriptionSource::None, 5, names).isEmpty());
}

void TestByteFields::captionKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    // Captions become keys by lower-casing, dropping the apostrophe and the trailing colon, and
    // turning each run of other characters (spaces, hyphens, brackets, commas, dots or a colon
    // inside the caption) into one underscore, with none left at either end.
    QTest::newRow("apostrophe") << QStringLiteral("Birdo's weapon 1 :")
                                << QStringLiteral("birdos_weapon_1");
    QTest::newRow("plain") << QStringLiteral("Hits for Wart :") << QStringLiteral("hits_for_wart");
    QTest::newRow("capitals") << QStringLiteral("POW herb :") << QStringLiteral("pow_herb");
    QTest::newRow("hyphen") << QStringLiteral("1-UP herb :") << QStringLiteral("1_up_herb");
    QTest::newRow("brackets") << QStringLiteral("Enemy speed (left) :")
                              << QStringLiteral("enemy_speed_left");
    QTest::newRow("comma and dot") << QStringLiteral("Jump speed, sup.jump : With object")
                                   << QStringLiteral("jump_speed_sup_jump_with_object");
}

void TestByteFields::captionKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QCOMPARE(CaptionKey(caption), key);
}

void TestByteFields::keysAndOffsetsAreDistinct()
{
    // The enemy dialogs share one group of keys: a key or an offset used twice would make one
    // field hide another.
    QSet<QString> enemyKeys;
    // One offset set spans both loops, so a power-up field may not share a ROM offset with any
    // enemy field, while its key only has to differ from the other power-up keys.
    QSet<qint64> offsets;
    for (const ByteFieldForm *form : EnemyForms()) {
        for (const RomByteField &field : form->Fields) {
            // Keys are compared after CaptionKey, so two captions that differ only in case or
            // punctuation still clash here.
            const QString key = CaptionKey(QString::fromLatin1(field.Caption));
            QVERIFY2(!enemyKeys.contains(key), qPrintable(key));
            enemyKeys.insert(key);
            QVERIFY(!offsets.contains(field.Offset));
            offsets.insert(field.Offset);
        }
    }
    QSet<QString> powerUpKeys;
    for (const RomByteField &field : PowerUpForm().Fields) {
        const QString key = CaptionKey(QString::fromLatin1(field.Caption));
        QVERIFY2(!powerUpKeys.contains(key), qPrintable(key));
        powerUpKeys.insert(key);
        QVERIFY(!offsets.contains(field.Offset));
        offsets.insert(field.Offset);
    }
}

QTEST_APPLESS_MAIN(TestByteFields)
#include "test_byte_fields.moc"
