// Recognising an image of the game before anything is read from it or written to it.

#include "core/ops/image_check.h"
#include "core/rom/rom_layout.h"
#include "image_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** A cartridge image whose area 7 keeps its level data in the last stretch of the region. */
QByteArray MovedDataImage()
{
    // Starts from the image TestImage builds and changes only the two bytes of area 7's pointer,
    // so every other check still sees the built layout.
    TestImage image;
    QByteArray bytes = image.Build();
    const qint64 moved = kDataRegionEnd - 40;
    // Pointers are held relative to the layout's PointerBase, so the file position is turned back
    // into a pointer by subtracting it.
    const qint64 pointer = moved - LayoutOf(RomVariant::NesCartridge).PointerBase;
    // The pointer is split across two tables, both indexed by area: the low byte goes into the
    // table at 0x10025 and the high byte into the one at 0x100F7.
    bytes[0x10025 + 7] = char(pointer & 0xFF);
    bytes[0x100F7 + 7] = char(pointer >> 8);
    return bytes;
}

}  // namespace

// Each data row gives the file's bytes, the variant its name would suggest and the expected
// problem; images() runs RecogniseImage on them and checks the verdict.
class TestImageCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void images_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The variant the name suggests, held as an int and cast back to RomVariant in images().
        QTest::addColumn<int>("named");
        QTest::addColumn<QString>("problem");  // empty: the image opens

        // The built image is 262,160 bytes: the "one byte long" row adds one byte and expects
        // 262,161.
        const QByteArray good = TestImage().Build();
        const int nes = int(RomVariant::NesCartridge);
        QTest::newRow("the game's cartridge image") << good << nes << QString();
        QTest::newRow("levels moved inside the region") << MovedDataImage() << nes << QString();
        QTest::newRow("copier image") << TestImage(RomVariant::SnesCopier).Build()
                                      << int(RomVariant::SnesCopier) << QString();
        QTest::newRow("disk image")
            << TestImage(RomVariant::DiskImage).Build() << int(RomVariant::DiskImage) << QString();

        QTest::newRow("headerless dump")
            << good.mid(16) << nes << QStringLiteral("not an iNES image");
        // Keeps the good header over a body of one repeated byte, so the header checks pass and
        // the failure has to come from the area pointers.
        QByteArray noise(good.size(), '\x5A');
        noise.replace(0, 16, good.left(16));
        QTest::newRow("random bytes behind the header")
            << noise << nes << QStringLiteral("the area pointers point outside the level data");
        QTest::newRow("one byte short")
            << good.left(262143) << nes << QStringLiteral("262,143 bytes: the image is cut short");
        // 200 × 1024 = 204,800, which the message prints with thousands separators.
        QTest::newRow("200 KB") << good.left(200 * 1024) << nes
                                << QStringLiteral("204,800 bytes: the image is cut short");
        QTest::newRow("one byte long")
            << good + QByteArray(1, '\0') << nes << QStringLiteral("262,161 bytes: longer than");
        QByteArray otherMapper = good;
        // In the iNES header, the upper four bits of byte 6 hold the low bits of the mapper
        // number, and 0x10 sets them to 1.
        otherMapper[6] = char(0x10);
        QTest::newRow("another mapper")
            << otherMapper << nes << QStringLiteral("an iNES image of another game");
        QByteArray otherBanks = good;
        // Byte 4 is the iNES count of 16 KB PRG banks, and the message echoes the changed count.
        otherBanks[4] = char(16);
        QTest::newRow("other PRG banks") << otherBanks << nes << QStringLiteral("16 PRG banks");
        QByteArray trainer = good;
        // 0x44 sets bit 2 of byte 6, the iNES trainer flag.
        trainer[6] = char(0x44);
        QTest::newRow("a trainer") << trainer << nes << QStringLiteral("trainer");
        QByteArray intoZone = good;
        const qint64 zonePointer =
            kEnemyPointerZoneStart + 4 - LayoutOf(RomVariant::NesCartridge).PointerBase;
        // The enemy pointer's high byte goes into the table at 0x12564 and its low byte into the
        // one at 0x1256E, both at entry 20 * 3 + 1 = 61, so it aims 4 bytes into the zone.
        intoZone[0x12564 + 20 * 3 + 1] = char(zonePointer >> 8);
        intoZone[0x1256E + 20 * 3 + 1] = char(zonePointer & 0xFF);
        QTest::newRow("an enemy pointer into the pointer zone")
            << intoZone << nes << QStringLiteral("area 1F's enemy data at 12514");

        QTest::newRow("cartridge image named .fds")
            << good << int(RomVariant::DiskImage)
            << QStringLiteral(
                   "the name says a disk image (.fds), but the file is a cartridge image");
        QTest::newRow("cartridge image named .smc")
            << good << int(RomVariant::SnesCopier)
            << QStringLiteral("the name says a copier image");
        QByteArray disk = TestImage(RomVariant::DiskImage).Build();
        // With the FDS file magic in its first four bytes, the disk image reads as a disk image,
        // so only its .nes name is wrong.
        disk.replace(0, 4, "FDS\x1A");
        QTest::newRow("disk image named .nes")
            << disk << nes
            << QStringLiteral("the name says a cartridge image, but the file is a disk image");
        // 0x12000 is 73,728 bytes.
        QTest::newRow("disk image cut short")
            << TestImage(RomVariant::DiskImage).Build().left(0x12000) << int(RomVariant::DiskImage)
            << QStringLiteral("73,728 bytes: the image is cut short");
    }

    void images()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, named);
        QFETCH(QString, problem);
        const Outcome recognised = RecogniseImage(bytes, RomVariant(named));
        if (problem.isEmpty()) {
            QVERIFY2(recognised.Ok, qPrintable(recognised.Message));
            return;
        }
        QVERIFY(!recognised.Ok);
        // The message is matched by substring, so a row gives only the part of the message that
        // tells refusals apart.
        QVERIFY2(recognised.Message.contains(problem), qPrintable(recognised.Message));
    }
};

QTEST_APPLESS_MAIN(TestImageCheck)
#include "test_image_check.moc"
