// IPS and BPS patches: made from two images and applied to the first they give the second, byte
// for byte; damaged patches, patches for another image and size changes are refused.

#include "core/patches/bps_patch.h"
#include "core/patches/crc32.h"
#include "core/patches/ips_patch.h"
#include "core/patches/patch_files.h"
#include "image_fixture.h"
#include "testimage/test_image.h"

#include <QTest>

#include <functional>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Bytes \a offset..\a offset + \a length - 1 of an image set to one value, or each to another. */
struct Change {
    qint64 Offset = 0;
    qint64 Length = 1;
    // When true every byte of the change becomes 0x5A; when false byte i becomes i * 7 + 3, cut to
    // eight bits, or that value's complement where the image already holds it.
    bool Run = false;
};
using Changes = QList<Change>;

/** An image of the game, as the tests build them. */
QByteArray GameImage()
{
    // Built anew on each call, so each caller gets its own copy to change.
    return RealShapesImage().Build();
}

/** A large file of varied bytes, for offsets beyond the game's images. */
QByteArray LargeImage(qint64 size)
{
    // Starts zero-filled; the loop below overwrites every byte.
    QByteArray bytes(size, '\0');
    // A linear congruential generator with a fixed seed, so the same size always yields the same
    // bytes and a failing row can be rerun exactly.
    quint32 state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state; the low bits of such a generator repeat with short
        // periods.
        byte = char(state >> 16);
    }
    return bytes;
}

// Takes the image by value and returns the changed copy; changes are applied in list order, so
// where two overlap the later one wins, and every change must lie inside the array.
QByteArray Changed(QByteArray bytes, const Changes &changes)
{
    for (const Change &c : changes)
        for (qint64 i = 0; i < c.Length; ++i) {
            const qint64 at = c.Offset + i;
            // A run is one value throughout; otherwise every byte differs from the one it replaces.
            const char wanted = c.Run ? char(0x5A) : char(i * 7 + 3);
            // Worked case: at i = 2 the wanted byte is 17 (0x11); if the image already holds 0x11
            // the byte becomes 0xEE, so a non-run change never leaves a byte as it was. A run
            // writes 0x5A even over a 0x5A.
            bytes[at] = !c.Run && bytes[at] == wanted ? char(~wanted) : wanted;
        }
    return bytes;
}

/** One IPS record: offset, bytes written, and whether it repeats one byte. */
struct IpsRecord {
    qint64 Offset = 0;
    // For a repeat record, the number of bytes the one value fills; otherwise the number of data
    // bytes stored in the record.
    qint64 Length = 0;
    bool Repeat = false;
};

/** The records of a well-formed IPS patch, read without the applier. */
QList<IpsRecord> IpsRecords(const QByteArray &patch)
{
    QList<IpsRecord> records;
    // Reads width bytes from at as a big-endian unsigned number; bytes 01 02 03 with width 3 give
    // 0x010203.
    const auto number = [&patch](qint64 at, int width) {
        qint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = (value << 8) | std::uint8_t(patch[at + i]);
        return value;
    };
    // Skips the five-byte "PATCH" header.
    qint64 at = 5;
    // Stops at the first record whose three offset bytes spell the end marker. Nothing here checks
    // bounds, so the patch must be well formed.
    while (patch.mid(at, 3) != "EOF") {
        // Each record starts with a three-byte offset and a two-byte length.
        IpsRecord record{number(at, 3), number(at + 3, 2), false};
        at += 5;
        // A zero length marks a repeat record: a two-byte count and one value byte follow, three
        // bytes in all.
        if (record.Length == 0) {
            record.Length = number(at, 2);
            record.Repeat = true;
            at += 3;
        } else {
            // Otherwise the record's data bytes follow and are skipped.
            at += record.Length;
        }
        records << record;
    }
    return records;
}

/** A BPS patch put together from its parts, with correct checksums unless told otherwise. */
QByteArray BuildBps(const QByteArray &source, const QByteArray &target, const QByteArray &actions,
                    qint64 targetSize)
{
    // Layout: the "BPS1" magic, source size, target size, metadata length, the actions, then three
    // little-endian CRC32 words.
    QByteArray patch = "BPS1";
    AppendBpsNumber(patch, std::uint64_t(source.size()));
    // Passed apart from target, so a caller can state the size without it being taken from the
    // target bytes.
    AppendBpsNumber(patch, std::uint64_t(targetSize));
    // A metadata length of zero: no metadata follows.
    AppendBpsNumber(patch, 0);
    patch += actions;
    // Appends the value low byte first.
    const auto word = [&patch](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            patch.append(char(value >> (8 * i)));
    };
    word(Crc32(source));
    word(Crc32(target));
    // Covers everything before it, the two checksum words included, so it must be computed after
    // they are appended.
    word(Crc32(patch));
    return patch;
}

void AppendAction(QByteArray &out, BpsAction action, qint64 length)
{
    // Stores length - 1 above the action's two-bit code; length must be at least 1. A copy of 7
    // bytes encodes 6 << 2 = 24 plus the action's value.
    AppendBpsNumber(out, (std::uint64_t(length - 1) << 2) | std::uint64_t(action));
}

void AppendRelative(QByteArray &out, qint64 delta)
{
    // Magnitude shifted left one, with the low bit set for a negative delta: -8 encodes as (8 <<
    // 1) | 1 = 17, and 10 as 20.
    AppendBpsNumber(out, (std::uint64_t(delta < 0 ? -delta : delta) << 1) | (delta < 0 ? 1 : 0));
}

QString FormatName(PatchFormat format)
{
    // Any format other than IPS is named BPS; the name only labels test rows.
    return format == PatchFormat::Ips ? QStringLiteral("IPS") : QStringLiteral("BPS");
}

}  // namespace

// Registers these types so addColumn and QFETCH can carry them; QList<Change> then works as a
// column type too.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(PatchFormat)
Q_DECLARE_METATYPE(std::function<QByteArray(QByteArray)>)

class TestPatches : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // By QtTest's naming rule each _data slot supplies the rows its namesake runs once per row.
    void roundTrip_data();
    void roundTrip();
    void bpsChangesTheSize_data();
    void bpsChangesTheSize();
    void bpsCopiesFromSourceAndTarget();
    void badBpsPatchesAreRefused_data();
    void badBpsPatchesAreRefused();
    void badIpsPatchesAreRefused_data();
    void badIpsPatchesAreRefused();
    void ipsRefusesWhatItCannotHold();
    void crcIsTheKnownChecksum();
};

void TestPatches::roundTrip_data()
{
    QTest::addColumn<PatchFormat>("format");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Changes>("changes");
    /** The patch may not be larger (-1: no bound); runs must become repeat records or copies. */
    QTest::addColumn<qint64>("largestPatch");

    // Used to tell a row that patches the game image from one that patches a large generated
    // image.
    const qint64 game = GameImage().size();
    // Large images reach 0x20000 bytes past the offset whose three bytes equal the IPS end marker,
    // so changes can sit on it and records can cross it.
    const qint64 large = kIpsEndMarkerOffset + 0x20000;
    const struct {
        const char *name;
        qint64 size;
        Changes changes;
        qint64 largestPatch;
    } rows[] = {
        {"first byte", game, {{0, 1}}, 40},
        {"last byte", game, {{game - 1, 1}}, 40},
        {"first and last byte", game, {{0, 1}, {game - 1, 1}}, 50},
        {"level data here and there", game, {{0x101D0, 3}, {0x101D6, 2}, {0x12710, 9}}, 80},
        {"run of 70,000 bytes", game, {{0x400, 70000, true}}, 60},
        {"70,000 changed bytes without a run", game, {{0x400, 70000}}, 70100},
        {"a byte at 454F46", large, {{kIpsEndMarkerOffset, 1}}, 40},
        {"a run from 454F46", large, {{kIpsEndMarkerOffset, 40, true}}, 50},
        {"changes just before and at 454F46",
         large,
         {{kIpsEndMarkerOffset - 3, 2}, {kIpsEndMarkerOffset, 2}},
         50},
        {"a long record that reaches 454F46",
         large,
         {{kIpsEndMarkerOffset - 0xFFFF, 0x10010}},
         0x10100},
        {"a run longer than a record that reaches 454F46",
         large,
         {{kIpsEndMarkerOffset - 0xFFFF, 0x10010, true}},
         80},
    };
    // Each of the eleven rows runs once per format, 22 rows in all.
    for (const PatchFormat format : {PatchFormat::Ips, PatchFormat::Bps})
        for (const auto &row : rows)
            QTest::addRow("%s: %s", qPrintable(FormatName(format)), row.name)
                << format << row.size << row.changes << row.largestPatch;
}

void TestPatches::roundTrip()
{
    QFETCH(PatchFormat, format);
    QFETCH(qint64, size);
    QFETCH(Changes, changes);
    QFETCH(qint64, largestPatch);
    // Any row whose size equals the game image's size patches the game image; every other row uses
    // the generated image.
    const QByteArray original = size == GameImage().size() ? GameImage() : LargeImage(size);
    const QByteArray modified = Changed(original, changes);

    QByteArray patch;
    const Outcome made = MakePatch(format, original, modified, patch);
    QVERIFY2(made.Ok, qPrintable(made.Message));
    // On failure the message prints the patch's actual size.
    QVERIFY2(largestPatch < 0 || patch.size() <= largestPatch,
             qPrintable(QString::number(patch.size())));
    QByteArray result;
    // ApplyPatch takes no format argument; the same call must apply both the IPS and the BPS rows.
    const Outcome applied = ApplyPatch(original, patch, result);
    QVERIFY2(applied.Ok, qPrintable(applied.Message));
    QVERIFY(result == modified);

    // No record may start at the end marker's offset, because a reader would stop there; each
    // length must be 1 to kIpsRecordLimit, and no record may reach past the image's end.
    if (format == PatchFormat::Ips) {
        for (const IpsRecord &record : IpsRecords(patch)) {
            QVERIFY(record.Offset != kIpsEndMarkerOffset);
            QVERIFY(record.Length >= 1 && record.Length <= kIpsRecordLimit);
            QVERIFY(record.Offset + record.Length <= original.size());
        }
    }
}

void TestPatches::bpsChangesTheSize_data()
{
    QTest::addColumn<qint64>("targetSize");
    const qint64 game = GameImage().size();
    // Grows the target by 1000 bytes and shrinks it by 70,000; the one-byte target drops the
    // change at 0x10 and keeps only the source's first byte.
    QTest::newRow("grows") << game + 1000;
    QTest::newRow("shrinks") << game - 70000;
    QTest::newRow("one byte") << qint64(1);
}

void TestPatches::bpsChangesTheSize()
{
    QFETCH(qint64, targetSize);
    const QByteArray source = GameImage();
    QByteArray target = Changed(source, {{0x10, 8}});
    // When growing, resize fills the new bytes with 0x77; when shrinking, it drops the tail.
    target.resize(targetSize, char(0x77));
    QByteArray patch, result;
    QVERIFY(MakeBpsPatch(source, target, patch).Ok);
    const Outcome applied = ApplyBpsPatch(source, patch, result);
    QVERIFY2(applied.Ok, qPrintable(applied.Message));
    QVERIFY(result == target);

    // IPS keeps an image's size.
    const Outcome ips = MakeIpsPatch(source, target, patch);
    QVERIFY(!ips.Ok);
    QVERIFY2(ips.Message.contains(QStringLiteral("differ in size")), qPrintable(ips.Message));
}

void TestPatches::bpsCopiesFromSourceAndTarget()
{
    // Copies from the source move their read position forwards and backwards; copies from the
    // output read what they have just written.
    const QByteArray source = QByteArray("ABCDEFGHIJ").leftJustified(23, '.');
    const QByteArray target = "XEFGHABCDEFGFGFGFGFEF..";
    QByteArray actions;
    AppendAction(actions, BpsAction::TargetRead, 1);  // X
    actions += "X";
    AppendAction(actions, BpsAction::SourceCopy, 4);  // EFGH, from 4
    AppendRelative(actions, 4);
    // After reading four bytes from offset 4 the source position is 8, so -8 returns to offset 0.
    AppendAction(actions, BpsAction::SourceCopy, 7);  // ABCDEFG, from 0 (8 back)
    AppendRelative(actions, -8);
    // The output copy position starts at 0, so +10 reads from output offset 10 ('F'). Only 12
    // bytes exist at that point, so each byte read after the first two is one this copy has just
    // written.
    AppendAction(actions, BpsAction::TargetCopy, 7);  // FGFGFGF, from output 10, overlapping
    AppendRelative(actions, 10);
    // The output copy position is 17 after reading 7 bytes from 10, and 17 - 16 = 1, the 'E'
    // written by the first source copy.
    AppendAction(actions, BpsAction::TargetCopy, 2);  // EF, from output 1 (16 back)
    AppendRelative(actions, -16);
    AppendAction(actions, BpsAction::SourceRead, 2);  // the source's bytes at output 21
    QByteArray result;
    // BuildBps takes the true target, so all three checksums are right and only the actions decide
    // the result.
    const Outcome applied = ApplyBpsPatch(source, BuildBps(source, target, actions, 23), result);
    QVERIFY2(applied.Ok, qPrintable(applied.Message));
    QCOMPARE(result, target);

    // A copy from output not yet written is refused, though every checksum is right.
    QByteArray ahead;
    AppendAction(ahead, BpsAction::TargetRead, 1);
    ahead += "X";
    AppendAction(ahead, BpsAction::TargetCopy, 22);
    // After one byte is written, +1 points at output offset 1, which does not exist yet. The
    // length 22 would fill the target out to its 23 bytes.
    AppendRelative(ahead, 1);
    const Outcome refused = ApplyBpsPatch(source, BuildBps(source, target, ahead, 23), result);
    QVERIFY(!refused.Ok);
    QVERIFY2(refused.Message.contains(QStringLiteral("not yet written")),
             qPrintable(refused.Message));
}

void TestPatches::badBpsPatchesAreRefused_data()
{
    using Mutate = std::function<QByteArray(QByteArray)>;
    QTest::addColumn<Mutate>("mutate");
    QTest::addColumn<bool>("otherSource");
    QTest::addColumn<QString>("message");

    // Leaves the patch as made; that row fails only because it is applied to another image.
    const Mutate same = [](QByteArray p) { return p; };
    QTest::newRow("made for another image") << same << true << "source checksum (CRC32)";
    QTest::newRow("a byte changed") << Mutate([](QByteArray p) {
        // Flips bit 0x40 of the middle byte, which lies in the actions or the sizes, never in the
        // trailing checksums alone.
        p[p.size() / 2] = char(p[p.size() / 2] ^ 0x40);
        return p;
    }) << false << "its own checksum (CRC32)";
    // Dropping the last 20 bytes removes the three checksum words and eight bytes before them.
    QTest::newRow("cut short") << Mutate([](QByteArray p) { return p.left(p.size() - 20); })
                               << false << "its own checksum (CRC32)";
    // Changing the magic also spoils the patch's own checksum, yet the expected message names the
    // header.
    QTest::newRow("not a BPS patch") << Mutate([](QByteArray p) { return p.replace(0, 4, "BPS2"); })
                                     << false << "not a BPS patch";
}

void TestPatches::badBpsPatchesAreRefused()
{
    using Mutate = std::function<QByteArray(QByteArray)>;
    QFETCH(Mutate, mutate);
    QFETCH(bool, otherSource);
    QFETCH(QString, message);
    const QByteArray source = GameImage();
    QByteArray patch;
    // The patch holds four changed bytes at 0x101D0 and a 300-byte run at 0x3000.
    QVERIFY(MakeBpsPatch(source, Changed(source, {{0x101D0, 4}, {0x3000, 300, true}}), patch).Ok);
    patch = mutate(patch);
    // Another image: the same size, one byte elsewhere differs.
    const QByteArray applyTo = otherSource ? Changed(source, {{0x20000, 1}}) : source;
    // Preset so the final check shows that a refused patch leaves the result as it was.
    QByteArray result = "untouched";
    const Outcome applied = ApplyBpsPatch(applyTo, patch, result);
    QVERIFY(!applied.Ok);
    QVERIFY2(applied.Message.contains(message), qPrintable(applied.Message));
    QCOMPARE(result, QByteArray("untouched"));
}

void TestPatches::badIpsPatchesAreRefused_data()
{
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<QString>("message");
    // The source has 16 bytes.
    QTest::newRow("record past the end") << QByteArray("PATCH\x00\x00\x0E\x00\x04"
                                                       "abcdEOF",
                                                       20)
                                         << "past the end of the image (16 bytes)";
    // Offset 8 and length 0 make a repeat record; a count of 9 fills bytes 8 to 16, one byte past
    // a 16-byte image.
    QTest::newRow("repeat past the end") << QByteArray("PATCH\x00\x00\x08\x00\x00\x00\x09QEOF", 16)
                                         << "it would change the image's size";
    // A valid record at offset 1, then a three-byte truncation size after the end marker: 0x000008
    // would cut the image to 8 bytes.
    QTest::newRow("truncated to another size")
        << QByteArray("PATCH\x00\x00\x01\x00\x01QEOF\x00\x00\x08", 17)
        << "cuts the image to 8 bytes";
    // Lengths are given because the literals hold zero bytes, which would otherwise end them
    // early.
    QTest::newRow("no end marker")
        << QByteArray("PATCH\x00\x00\x01\x00\x01Q", 11) << "ends before its end marker";
    // The record claims 9 data bytes but only 5 follow, "EOF" among them, so no end marker is
    // left.
    QTest::newRow("record cut short")
        << QByteArray("PATCH\x00\x00\x01\x00\x09QQEOF", 15) << "is cut short";
    // Only three bytes, a truncation size, may follow the end marker; here there are five.
    QTest::newRow("bytes after the end")
        << QByteArray("PATCHEOFxxxxx", 13) << "5 bytes follow its end marker";
    // A header one letter off from "PATCH".
    QTest::newRow("not a patch") << QByteArray("PATCK") << "not an IPS patch";
}

void TestPatches::badIpsPatchesAreRefused()
{
    QFETCH(QByteArray, patch);
    QFETCH(QString, message);
    QByteArray result = "untouched";
    // Every row patches the same 16-byte image of 'x'.
    const Outcome applied = ApplyIpsPatch(QByteArray(16, 'x'), patch, result);
    QVERIFY(!applied.Ok);
    QVERIFY2(applied.Message.contains(message), qPrintable(applied.Message));
    QCOMPARE(result, QByteArray("untouched"));

    // The same truncation to the image's own size changes nothing and is taken.
    QVERIFY(ApplyIpsPatch(QByteArray(16, 'x'), QByteArray("PATCHEOF\x00\x00\x10", 11), result).Ok);
    QCOMPARE(result, QByteArray(16, 'x'));
}

void TestPatches::ipsRefusesWhatItCannotHold()
{
    QByteArray patch;
    // An image 16 bytes past the largest offset a three-byte IPS offset can hold.
    const QByteArray large = LargeImage(kIpsOffsetLimit + 16);
    const Outcome far = MakeIpsPatch(large, Changed(large, {{kIpsOffsetLimit + 4, 1}}), patch);
    QVERIFY(!far.Ok);
    // The message names the changed offset in hex, which is 1000004 for kIpsOffsetLimit + 4.
    QVERIFY2(far.Message.contains(QStringLiteral("1000004")), qPrintable(far.Message));
    // Below 16 MB the same image is fine.
    QVERIFY(MakeIpsPatch(large, Changed(large, {{kIpsOffsetLimit - 1, 1}}), patch).Ok);
}

void TestPatches::crcIsTheKnownChecksum()
{
    // 0xCBF43926 is the standard check value of CRC-32 over the ASCII digits "123456789".
    QCOMPARE(Crc32("123456789"), 0xCBF43926u);
    // The text form is eight upper-case hex digits, zero-padded on the left.
    QCOMPARE(Crc32Text(0x0000ABCD), QStringLiteral("0000ABCD"));
}

// Supplies main() with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPatches)
#include "test_patches.moc"
