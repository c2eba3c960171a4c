// The character table: records by dialog slot, per kind of image, the value labels, the pick-up
// box rule, and the pick-up preview's timing against a clock of the test's own.

#include "core/gamedata/character_table.h"
#include "core/gamedata/pickup_preview.h"
#include "core/rom/rom_file.h"
#include "testimage/test_image.h"

#include <QTest>

using namespace reshaper;

// RomVariant is registered so the data table can carry it as a column.
Q_DECLARE_METATYPE(reshaper::RomVariant)

namespace {

/** Every byte of record r is 0x40 * r + byte number, so any mix-up shows. */
TestImage ImageWithRecords(RomVariant variant, qint64 base)
{
    TestImage image(variant);
    // Record r starts kCharacterRecordSize * r bytes after base, so with base 0x143DD record 1 is
    // patched from 0x143DD + kCharacterRecordSize, its byte 0 set to 0x40.
    for (int r = 0; r < kCharacterCount; ++r)
        for (int b = 0; b < kCharacterRecordSize; ++b)
            image.Patches.emplace_back(base + kCharacterRecordSize * r + b,
                                       std::uint8_t(0x40 * r + b));
    return image;
}

PreviewDurations Durations(std::initializer_list<int> pickupBytes)
{
    // The record starts all zero and the given bytes fill its first entries in order, so
    // Durations({1, 2}) sets bytes 0 and 1 and leaves every other byte 0.
    CharacterRecord record{};
    int i = 0;
    for (int byte : pickupBytes)
        record[std::size_t(i++)] = std::uint8_t(byte);
    return PreviewFrameDurations(record);
}

}  // namespace

class TestCharacterTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsBySlot_data();
    void recordsBySlot();
    void byteSixteenIsNeverWritten();
    void tooSmallAnImageIsRefused();
    void valueText_data();
    void valueText();
    void pickupText_data();
    void pickupText();
    void frameDurations();
    void frameSequence_data();
    void frameSequence();
    void frameFollowsTheClockNotTheTicks();
};

void TestCharacterTable::recordsBySlot_data()
{
    QTest::addColumn<RomVariant>("variant");
    QTest::addColumn<qint64>("base");
    // Each row gives the table's start for one ROM variant; ReadCharacterTable must find it from
    // the variant alone.
    QTest::newRow("cartridge") << RomVariant::NesCartridge << qint64(0x143DD);
    QTest::newRow("copier") << RomVariant::SnesCopier << qint64(0x8BC40);
    QTest::newRow("disk") << RomVariant::DiskImage << qint64(0x10126);
}

void TestCharacterTable::recordsBySlot()
{
    QFETCH(RomVariant, variant);
    QFETCH(qint64, base);
    const RomFile rom = RomFile::FromBytes(ImageWithRecords(variant, base).Build());
    CharacterSlots slots{};
    QVERIFY(ReadCharacterTable(rom, variant, slots).Ok);
    // The buttons are Mario, Luigi, Toad, Princess; the table lists Mario, Toad, Luigi, Princess.
    const int recordOfSlot[] = {0, 2, 1, 3};
    for (int slot = 0; slot < kCharacterCount; ++slot) {
        // Slot 1 (Luigi) reads table record 2, so its byte 0 is 0x80 and byte 22 is 0x80 + 22;
        // checking the first and a far byte catches both a wrong record and a wrong start inside
        // it.
        QCOMPARE(int(slots[slot][0]), 0x40 * recordOfSlot[slot]);
        QCOMPARE(int(slots[slot][22]), 0x40 * recordOfSlot[slot] + 22);
    }
    // CharacterName follows the slot order as well, so slot 2 is Toad.
    QCOMPARE(CharacterName(2), QStringLiteral("Toad"));
}

void TestCharacterTable::byteSixteenIsNeverWritten()
{
    RomFile rom = RomFile::FromBytes(ImageWithRecords(RomVariant::NesCartridge, 0x143DD).Build());
    const QByteArray before = rom.Bytes();
    CharacterSlots slots{};
    QVERIFY(ReadCharacterTable(rom, RomVariant::NesCartridge, slots).Ok);
    for (CharacterRecord &record : slots)
        for (std::uint8_t &b : record)
            b = std::uint8_t(~b);
    // Every byte of every slot has been inverted, so any byte the write stores must differ from
    // the image.
    WriteCharacterTable(rom, RomVariant::NesCartridge, slots);
    // Bytes outside the four records must stay, and inside them every byte must change except the
    // one at kUneditedCharacterByte of each record, which the write leaves as the image had it.
    for (qint64 at = 0; at < before.size(); ++at) {
        const qint64 inTable = at - 0x143DD;
        const bool edited = inTable >= 0 && inTable < 4 * kCharacterRecordSize &&
                            inTable % kCharacterRecordSize != kUneditedCharacterByte;
        QCOMPARE(rom.Bytes()[at] != before[at], edited);
    }
}

void TestCharacterTable::tooSmallAnImageIsRefused()
{
    // The image ends 50 bytes into the table, too short for four records, and the refusal message
    // must contain the text 14438.
    const RomFile rom = RomFile::FromBytes(QByteArray(0x143DD + 50, '\0'));
    CharacterSlots slots{};
    // slots[0][0] is set to 9 first, so the last check shows that a failed read leaves the
    // caller's slots untouched.
    slots[0][0] = 9;
    const Outcome read = ReadCharacterTable(rom, RomVariant::NesCartridge, slots);
    QVERIFY(!read.Ok);
    QVERIFY(read.Message.contains(QStringLiteral("14438")));
    QCOMPARE(int(slots[0][0]), 9);
}

void TestCharacterTable::valueText_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The slider is chosen by index: slider 1 shows signed, so 0xB0 is 176 - 256 = -80, while
    // slider 0 shows the same byte as 176; sliders 11 and 15 are signed too, 0xFF giving -1.
    QTest::newRow("jump speed B0") << 1 << 0xB0 << QStringLiteral("-80");
    QTest::newRow("floating time B0") << 0 << 0xB0 << QStringLiteral("176");
    QTest::newRow("gravity 7F") << 11 << 0x7F << QStringLiteral("127");
    QTest::newRow("gravity 80") << 11 << 0x80 << QStringLiteral("-128");
    QTest::newRow("quicksand FF") << 15 << 0xFF << QStringLiteral("-1");
    QTest::newRow("zero") << 7 << 0 << QStringLiteral("0");
}

void TestCharacterTable::valueText()
{
    QFETCH(int, slider);
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(CharacterValueText(CharacterSliders()[std::size_t(slider)], value), text);
}

void TestCharacterTable::pickupText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Each row gives what was typed, the text the box keeps and the byte stored: values clamp to
    // 0..255, so 300 becomes 255 and -5 becomes 0; trailing letters are cut; blanks, a plus sign
    // and leading zeros go; an exponent counts (1e2 is 100) unless it has no digits.
    QTest::newRow("a number") << QStringLiteral("42") << QStringLiteral("42") << 42;
    QTest::newRow("above 255") << QStringLiteral("300") << QStringLiteral("255") << 255;
    QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("0") << 0;
    QTest::newRow("letters after") << QStringLiteral("12abc") << QStringLiteral("12") << 12;
    QTest::newRow("cleared") << QString() << QString() << 0;
    QTest::newRow("blanks before") << QStringLiteral("  42") << QStringLiteral("42") << 42;
    QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("0") << 0;
    QTest::newRow("leading zeros") << QStringLiteral("007") << QStringLiteral("7") << 7;
    QTest::newRow("plus sign") << QStringLiteral("+9") << QStringLiteral("9") << 9;
    QTest::newRow("exponent") << QStringLiteral("1e2") << QStringLiteral("100") << 100;
    QTest::newRow("exponent without digits") << QStringLiteral("5e") << QStringLiteral("5") << 5;
    // An in-range fraction keeps its text, but the byte is rounded half to even: 2.5 stores 2, 3.5
    // stores 4 and 1.25 stores 1. Past 255 the text is rewritten as well, so 255.6 shows 255.
    QTest::newRow("half to even, down") << QStringLiteral("2.5") << QStringLiteral("2.5") << 2;
    QTest::newRow("half to even, up") << QStringLiteral("3.5") << QStringLiteral("3.5") << 4;
    QTest::newRow("a fraction") << QStringLiteral("1.25x") << QStringLiteral("1.25") << 1;
    QTest::newRow("fraction above 255") << QStringLiteral("255.6") << QStringLiteral("255") << 255;
    QTest::newRow("minus zero") << QStringLiteral("-0") << QStringLiteral("0") << 0;
    QTest::newRow("a lone dot") << QStringLiteral(".") << QStringLiteral("0") << 0;
}

void TestCharacterTable::pickupText()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, value);
    const PickupText applied = ApplyPickupText(typed);
    QCOMPARE(applied.Text, text);
    QCOMPARE(int(applied.Value), value);
}

void TestCharacterTable::frameDurations()
{
    // Frames 3..8 play the pick-up times from the last to the first; a byte of 0 counts as one
    // screen frame.
    const PreviewDurations d = Durations({1, 2, 3, 4, 5, 6});
    // Durations are milliseconds at 1000 / 60 per screen frame, rounded: byte 6 gives 100 and byte
    // 1 gives 17, so frames 3..8 read 100, 83, 67, 50, 33, 17, while frames 1, 2 and 9 take 1000,
    // 83 and 500 here and in the sequence test below.
    const PreviewDurations expected = {1000, 83, 100, 83, 67, 50, 33, 17, 500};
    QCOMPARE(d, expected);
    // Frame 8 plays the first byte: a 0 still lasts one screen frame, 17 ms, and 255 lasts 255 *
    // 1000 / 60 = 4250 ms.
    QCOMPARE(Durations({0, 0, 0, 0, 0, 0})[7], 17);
    QCOMPARE(Durations({255, 0, 0, 0, 0, 0})[7], 4250);
}

void TestCharacterTable::frameSequence_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("frame");
    // Every pick-up time 6 screen frames: frames begin at 0, 1000, 1083, 1183, ... 1683, 2183.
    QTest::newRow("start") << qint64(0) << 1;
    // A frame runs up to and including its last millisecond: at 1000 frame 1 still shows and at
    // 1001 frame 2 begins. At 1400 the clock is 316 ms past frame 3's first millisecond at 1084,
    // inside the fourth 100 ms lifting frame, frame 6.
    QTest::newRow("end of standing") << qint64(1000) << 1;
    QTest::newRow("bending") << qint64(1001) << 2;
    QTest::newRow("last of bending") << qint64(1083) << 2;
    QTest::newRow("pulling") << qint64(1084) << 3;
    QTest::newRow("lifting") << qint64(1400) << 6;
    QTest::newRow("last lifting frame") << qint64(1683) << 8;
    QTest::newRow("overhead") << qint64(1684) << 9;
    QTest::newRow("end of overhead") << qint64(2183) << 9;
    // The cycle lasts 2183 ms and then starts again at frame 1; after 10000 whole cycles, 1084 ms
    // into the next one still gives frame 3, so a long-running clock lands where the first cycle
    // would.
    QTest::newRow("standing again") << qint64(2184) << 1;
    QTest::newRow("second turn, bending") << qint64(2183 + 1001) << 2;
    QTest::newRow("hours later") << qint64(2183) * 10000 + 1084 << 3;
}

void TestCharacterTable::frameSequence()
{
    QFETCH(qint64, time);
    QFETCH(int, frame);
    const qint64 start = 5000;  // the clock does not start at 0
    PreviewAnimation animation{1, start};
    // A single AdvancePreview call jumps straight from the start to start + time, with no ticks in
    // between.
    AdvancePreview(animation, start + time, Durations({6, 6, 6, 6, 6, 6}));
    QCOMPARE(animation.Frame, frame);
}

void TestCharacterTable::frameFollowsTheClockNotTheTicks()
{
    const PreviewDurations d = Durations({3, 1, 0, 7, 2, 9});
    // everyFrame is advanced every 16 ms and seldom only after 700 ms or more have passed, while
    // once is built fresh and advanced in a single call; all must agree, so the frame depends on
    // the clock alone and not on how often AdvancePreview runs.
    PreviewAnimation everyFrame{1, 0};
    PreviewAnimation seldom{1, 0};
    qint64 seldomAt = 0;
    for (qint64 now = 0; now <= 6000; now += 16) {
        AdvancePreview(everyFrame, now, d);
        if (now >= seldomAt + 700) {  // a busy window: a tick now and then
            seldomAt = now;
            AdvancePreview(seldom, now, d);
        }
        PreviewAnimation once{1, 0};
        AdvancePreview(once, now, d);
        QCOMPARE(everyFrame.Frame, once.Frame);
        // seldom is compared only on the steps where it has just been advanced.
        if (seldomAt == now)
            QCOMPARE(seldom.Frame, once.Frame);
    }
}

QTEST_APPLESS_MAIN(TestCharacterTable)
#include "test_character_table.moc"
