/*
 * Checks how a ROM image is read into the area tables: the variant chosen from a file's extension,
 * the level and enemy pointers and world starts read for each variant, the fixed addresses used
 * for disk images, the refusal of an image that is too small, the mapping of areas to worlds and
 * names, and the palettes read per variant. Each reading test builds a TestImage with byte
 * patches, writes it through ImageFixture, opens it with RomFile and calls FillAreaTables or
 * ReadPalettes on the EditScene's Rom, then compares what was filled in.
 */
#include "edit_scene.h"
#include "image_fixture.h"

#include "core/area/area_tables.h"
#include "core/area/open_area.h"
#include "core/editing/view_state.h"
#include "core/rom/palettes.h"
#include "core/rom/rom_layout.h"

using namespace reshaper;
using namespace reshaper::testing;

// Tests are defined inside the class, each with its data function where rows are needed.
class TestAreaTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the last extension counts, in any case; a name with no extension falls back to the
    // cartridge variant.
    void variantFromPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("variant");
        QTest::newRow("nes") << QStringLiteral("/a/game.nes") << int(RomVariant::NesCartridge);
        QTest::newRow("upper-case SFC")
            << QStringLiteral("GAME.SFC") << int(RomVariant::SnesCopier);
        QTest::newRow("smc") << QStringLiteral("x.smc") << int(RomVariant::SnesCopier);
        QTest::newRow("fig") << QStringLiteral("x.Fig") << int(RomVariant::SnesCopier);
        QTest::newRow("fds") << QStringLiteral("disk.fds") << int(RomVariant::DiskImage);
        QTest::newRow("fds then nes")
            << QStringLiteral("disk.fds.nes") << int(RomVariant::NesCartridge);
        QTest::newRow("no extension") << QStringLiteral("rom") << int(RomVariant::NesCartridge);
    }

    void variantFromPath()
    {
        QFETCH(QString, path);
        QFETCH(int, variant);
        QCOMPARE(int(VariantFromPath(path)), variant);
    }

    void pointers_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<qint64>("high");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("cartridge") << int(RomVariant::NesCartridge) << qint64(0x10025)
                                   << qint64(0x100F7) << qint64(0x101C9);
        QTest::newRow("copier") << int(RomVariant::SnesCopier) << qint64(0x8D2AD) << qint64(0x8D37F)
                                << qint64(0x883B9);
    }

    void pointers()
    {
        QFETCH(int, variant);
        QFETCH(qint64, low);
        QFETCH(qint64, high);
        QFETCH(qint64, expected);
        TestImage image{RomVariant(variant)};
        // Patches slot 5 of the high and low level pointer tables with the two halves of one
        // pointer, which the variant then places at its expected address.
        image.Patches = {{high + 5, 0x81}, {low + 5, 0xB9}};
        // Enemy pointers of level 2, area 3: high byte at 20 * 2 + 3, low byte 10 further.
        const RomLayout &layout = LayoutOf(RomVariant(variant));
        // Slot 43 is area 23, since each level holds ten areas; the same bytes are used for both
        // variants.
        image.Patches.push_back({layout.EnemyPointerHigh + 43, 0xA2});
        image.Patches.push_back({layout.EnemyPointerLow + 43, 0x11});
        ImageFixture f;
        f.Write(image, variant == int(RomVariant::SnesCopier) ? QStringLiteral("t.smc")
                                                              : QStringLiteral("t.nes"));
        RomFile rom;
        QVERIFY(rom.Open(f.path).Ok);
        EditScene state;
        state.Rom.Variant = RomVariant(variant);
        QVERIFY(FillAreaTables(state.Rom, rom).Ok);
        QCOMPARE(state.Rom.Addresses.Level[5], expected);
        // The enemy address is the 16-bit pointer from the two bytes plus the layout's
        // PointerBase.
        QCOMPARE(state.Rom.Addresses.Enemy[23], 0xA211 + layout.PointerBase);
        // The entry at 210, one past area 209, is expected to stay 0.
        QCOMPARE(state.Rom.Addresses.Enemy[210], qint64(0));
        // World starts are stored as one byte per world and multiplied by 10, so a start byte of 3
        // gives 30.
        QCOMPARE(state.Rom.WorldStarts[2], 30);
    }

    void diskImageUsesBuiltInAddresses()
    {
        TestImage image(RomVariant::DiskImage);
        // Only the world start bytes are set; the addresses checked below come from fixed values,
        // not from the image.
        image.WorldStartBytes = {0, 2, 4, 6, 8, 10, 12, 14};
        ImageFixture f;
        f.Write(image, QStringLiteral("t.fds"));
        RomFile rom;
        QVERIFY(rom.Open(f.path).Ok);
        EditScene state;
        state.Rom.Variant = RomVariant::DiskImage;
        QVERIFY(FillAreaTables(state.Rom, rom).Ok);
        QCOMPARE(state.Rom.Addresses.Level[0], qint64(0x1117F));
        QCOMPARE(state.Rom.Addresses.Enemy[0], qint64(0x11673));
        QCOMPARE(state.Rom.Addresses.Level[209], qint64(0x1242F + 0x5EE8));
        QCOMPARE(state.Rom.Addresses.Enemy[30], qint64(0x1284A + 0x33));
        // Byte 2 times 10 gives 20.
        QCOMPARE(state.Rom.WorldStarts[2], 20);  // read from the image, not shifted with the data
    }

    void tooSmallImageIsRefused()
    {
        TestImage image;
        // An image of 0x1E000 bytes is expected to be refused by LoadArea with a message saying it
        // is too small.
        image.Size = 0x1E000;
        ImageFixture f;
        f.Write(image);
        EditScene state;
        state.Rom.RomPath = f.path;
        const Outcome loaded = LoadArea(state, state.View);
        QVERIFY(!loaded.Ok);
        QVERIFY2(loaded.Message.contains(QStringLiteral("too small")), qPrintable(loaded.Message));
    }

    // Unlike WorldHoldingArea, WorldOfArea counts worlds from 0: area 29 is world 0 and area 30 is
    // world 1.
    void worldOfArea_data()
    {
        QTest::addColumn<QList<int>>("startBytes");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("world");
        const QList<int> usual{0, 3, 6, 9, 12, 15, 18, 21};
        QTest::newRow("29") << usual << 29 << 0;
        QTest::newRow("30") << usual << 30 << 1;
        QTest::newRow("209") << usual << 209 << 6;
        // With the last start at 200, area 205 falls in slot 7.
        QTest::newRow("slot 7 reachable") << QList<int>{0, 3, 6, 9, 12, 15, 18, 20} << 205 << 7;
        // Starts 0, 100, 30, 90 and so on: of the slots whose start is at or below 50, the last
        // one (slot 2, start 30) wins even though slot 1 starts later.
        QTest::newRow("not ascending: last wins")
            << QList<int>{0, 10, 3, 9, 12, 15, 18, 21} << 50 << 2;
        // Slot 1 starts at 50, above area 10, yet the area is still world 0, so slot 1's start is
        // not checked.
        QTest::newRow("entry 1 is not consulted")
            << QList<int>{5, 3, 6, 9, 12, 15, 18, 21} << 10 << 0;
    }

    void worldOfArea()
    {
        QFETCH(QList<int>, startBytes);
        QFETCH(int, area);
        QFETCH(int, world);
        WorldStartTable starts{};
        // Slot 0 stays 0 from the value-initialised table; slots 1 to 8 take the bytes times 10,
        // as read from an image.
        for (int i = 1; i <= 8; ++i)
            starts[i] = startBytes[i - 1] * 10;
        QCOMPARE(WorldOfArea(starts, area), world);
    }

    void areaNames()
    {
        QCOMPARE(AreaName(0), QStringLiteral("1-1, beginning"));
        QCOMPARE(AreaName(195), QStringLiteral("7-2, Wart's room"));
        QCOMPARE(AreaName(209), QStringLiteral("7-3, unused (10)"));
        // An area number past the last, 210, has no name.
        QCOMPARE(AreaName(210), QString());
    }

    void palettes_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("cartridge") << int(RomVariant::NesCartridge);
        QTest::newRow("copier") << int(RomVariant::SnesCopier);
    }

    void palettes()
    {
        QFETCH(int, variant);
        const auto v = RomVariant(variant);
        TestImage image(v);
        // Fills every level set with one value so any byte the patches did not touch can be told
        // apart.
        for (auto &world : image.LevelPalettes)
            for (auto &set : world)
                set.fill(0x11);
        image.Patches = {{LevelPaletteOffset(3, 5, 2), 0x70},
                         {LevelPaletteOffset(7, 1, 0), 0x2A},
                         {EnemyPaletteOffset(2, 3, 11), 0x33}};
        ImageFixture f;
        f.Write(image,
                v == RomVariant::SnesCopier ? QStringLiteral("t.smc") : QStringLiteral("t.nes"));
        RomFile rom;
        QVERIFY(rom.Open(f.path).Ok);
        EditScene state;
        state.Rom.Variant = v;
        QVERIFY(ReadPalettes(state.Rom, rom).Ok);
        if (v == RomVariant::NesCartridge) {
            QCOMPARE(state.Rom.LevelPalettes[3][5][2], std::uint8_t(63));  // 0x70 reads as 63
            QCOMPARE(state.Rom.LevelPalettes[0][0][0], std::uint8_t(0x11));
        } else {
            // For copier images this set is expected to read a fixed table, not the patched image
            // bytes.
            const std::array<std::uint8_t, 16> builtIn{0x0C, 0x30, 0x00, 0x0F, 0x0C, 0x30,
                                                       0x16, 0x0F, 0x0C, 0x30, 0x10, 0x0F,
                                                       0x0C, 0x30, 0x30, 0x0F};
            QCOMPARE(state.Rom.LevelPalettes[3][5], builtIn);
        }
        QCOMPARE(state.Rom.LevelPalettes[7][1][0],
                 std::uint8_t(0x2A));  // world slot 7 is always read
        QCOMPARE(state.Rom.EnemyPalettes[2][3][11],
                 std::uint8_t(0x33));  // reads into the next world
        // Level set 7 reads the 16 bytes after set 6: the first enemy set.
        QCOMPARE(state.Rom.LevelPalettes[7][7][0], state.Rom.EnemyPalettes[7][0][0]);
    }
};

QTEST_MAIN(TestAreaTables)
#include "test_area_tables.moc"
