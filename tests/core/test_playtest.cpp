// The play-test copy (the area as shown, started by area 0's pointers) and the choice of the
// emulator from the setting or the PATH.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/editing/area_io.h"
#include "core/playtest/emulator_command.h"
#include "core/playtest/playtest_copy.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "editing_fixture.h"
#include "image_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <map>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

using Edit = std::function<void(AreaDocument &)>;

/** Three areas of our own plus the marker byte a save writes, so only the area's bytes change. */
TestImage PlaytestImage(RomVariant variant)
{
    TestImage image(variant);
    image.SetArea(0, MakeDocument(false, {Normal(1, 3, 5), Normal(kDoorType, 8, 8)}, {{1, 12, 10}}),
                  8, 4);
    image.SetArea(1, MakeDocument(false, {Normal(2, 6, 6)}, {{3, 2, 2}}), 8, 4);
    image.SetArea(2, MakeDocument(true, {Normal(4, 5, 20), Normal(5, 7, 40)}, {{4, 3, 30}}), 4, 4);
    if (variant == RomVariant::NesCartridge)
        image.Patches.push_back({kMarkerPatchOffset, kMarkerPatchByte});
    return image;
}

/** The area's objects, enemies and header as the game reads them, in stream order. */
struct Shown {
    HeaderBitArray Header{};
    std::vector<AreaObject> Objects;
    std::vector<AreaEnemy> Enemies;
    bool operator==(const Shown &) const = default;
};

Shown AsShown(AreaDocument doc)
{
    RefreshDocument(doc);
    return {doc.HeaderBits, doc.Objects, doc.Enemies};
}

Shown Decoded(const QByteArray &bytes, RomVariant variant, int area)
{
    const RomFile rom = RomFile::FromBytes(bytes);
    RomTables tables;
    tables.Variant = variant;
    if (!FillAreaTables(tables, rom))
        return {};
    return AsShown(DecodeArea(rom, tables.Addresses, area, variant));
}

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestPlaytest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyDiffersOnlyInTheAreaAndTheStartPointers_data();
    void copyDiffersOnlyInTheAreaAndTheStartPointers();
    void copyIsRefusedAsASaveWouldBe_data();
    void copyIsRefusedAsASaveWouldBe();
    void emulatorChoice_data();
    void emulatorChoice();
};

void TestPlaytest::copyDiffersOnlyInTheAreaAndTheStartPointers_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("realShapes");
    QTest::addColumn<int>("area");
    QTest::addColumn<Edit>("edit");

    const Edit none = [](AreaDocument &) {};
    const Edit moveObject = [](AreaDocument &d) { d.Objects[1].X += 3; };
    const Edit moveEnemy = [](AreaDocument &d) { d.Enemies[1].X += 16; };
    const Edit addObject = [](AreaDocument &d) {
        d.Objects.push_back(Normal(0x21, 30, 4));
        d.FreeLevelBytes -= 2;
    };
    const int cartridge = int(RomVariant::NesCartridge);
    QTest::newRow("area 0 itself, an object moved") << cartridge << false << 0 << moveObject;
    QTest::newRow("area 1, unchanged") << cartridge << false << 1 << none;
    QTest::newRow("area 1, an object added") << cartridge << false << 1 << addObject;
    QTest::newRow("vertical area 2, an enemy moved") << cartridge << false << 2 << moveEnemy;
    QTest::newRow("copier image, area 1, an object moved")
        << int(RomVariant::SnesCopier) << false << 1 << moveObject;
    QTest::newRow("packed data, an area that others share")
        << cartridge << true << 14 << moveObject;
    QTest::newRow("packed data, enemy pointer into another area's block")
        << cartridge << true << 123 << moveEnemy;
}

void TestPlaytest::copyDiffersOnlyInTheAreaAndTheStartPointers()
{
    QFETCH(int, variant);
    QFETCH(bool, realShapes);
    QFETCH(int, area);
    QFETCH(Edit, edit);
    const auto v = RomVariant(variant);
    TestImage image = realShapes ? RealShapesImage() : PlaytestImage(v);
    if (realShapes)
        image.Patches.push_back({kMarkerPatchOffset, kMarkerPatchByte});
    const QByteArray bytes = image.Build();

    EditorState state;
    state.Rom.Variant = v;
    state.View.AreaIndex = area;
    QVERIFY(LoadArea(state, RomFile::FromBytes(bytes)).Ok);
    AreaDocument &doc = state.Document;
    edit(doc);

    QByteArray copy;
    const Outcome made = MakePlaytestCopy(bytes, v, doc, copy);
    QVERIFY2(made.Ok, qPrintable(made.Message));
    QCOMPARE(copy.size(), bytes.size());

    // Area 0's four pointer bytes and the bytes of the area's data as shown; nothing else.
    const RomLayout &layout = LayoutOf(v);
    const QList<qint64> pointers = {layout.LevelPointerLow, layout.LevelPointerHigh,
                                    layout.EnemyPointerLow, layout.EnemyPointerHigh};
    for (qint64 i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == copy[i] || pointers.contains(i))
            continue;
        const bool inLevel = i >= doc.LevelDataOffset && i <= doc.LevelRoomEnd;
        const bool inEnemies = i >= doc.EnemyDataOffset && i <= doc.EnemyRoomEnd;
        QVERIFY2(inLevel || inEnemies, qPrintable(QStringLiteral("offset %1").arg(i, 0, 16)));
    }
    // The game starts in the area's data, which reads as the editor shows it.
    RomTables tables;
    tables.Variant = v;
    QVERIFY(FillAreaTables(tables, RomFile::FromBytes(copy)).Ok);
    QCOMPARE(tables.Addresses.Level[0], doc.LevelDataOffset);
    QCOMPARE(tables.Addresses.Enemy[0], doc.EnemyDataOffset);
    const Shown shown = AsShown(doc);
    QVERIFY(Decoded(copy, v, area) == shown);
    // The other areas keep their data.
    const int other = area == 1 ? 2 : 1;
    QVERIFY(Decoded(copy, v, other) == Decoded(bytes, v, other));
}

void TestPlaytest::copyIsRefusedAsASaveWouldBe_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("message");
    QTest::newRow("more objects than the room holds")
        << int(RomVariant::NesCartridge) << Edit([](AreaDocument &d) {
               for (int i = 0; i < 10; ++i)
                   d.Objects.push_back(Normal(0x21, 2 * i, 4));
           })
        << "more bytes than its room";
    QTest::newRow("disk image") << int(RomVariant::DiskImage) << Edit([](AreaDocument &) {})
                                << "disk image keeps its areas' addresses";
}

void TestPlaytest::copyIsRefusedAsASaveWouldBe()
{
    QFETCH(int, variant);
    QFETCH(Edit, edit);
    QFETCH(QString, message);
    const auto v = RomVariant(variant);
    const QByteArray bytes = PlaytestImage(v).Build();
    EditorState state;
    state.Rom.Variant = v;
    state.View.AreaIndex = 1;
    QVERIFY(LoadArea(state, RomFile::FromBytes(bytes)).Ok);
    edit(state.Document);
    QByteArray copy = "untouched";
    const Outcome made = MakePlaytestCopy(bytes, v, state.Document, copy);
    QVERIFY(!made.Ok);
    QVERIFY2(made.Message.contains(message), qPrintable(made.Message));
    QCOMPARE(copy, QByteArray("untouched"));
}

void TestPlaytest::emulatorChoice_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // $DIR is the test's folder, which holds "my emu/run.sh", "bin/emu" and "plain.txt".
    const QStringList both = {QStringLiteral("fceux"), QStringLiteral("nestopia")};
    QTest::newRow("nothing set: fceux first")
        << "" << both << "/usr/games/fceux" << QStringList() << "";
    QTest::newRow("nothing set: nestopia when fceux is missing")
        << "  " << QStringList{QStringLiteral("nestopia")} << "/usr/games/nestopia" << QStringList()
        << "";
    QTest::newRow("nothing set, nothing found") << "" << QStringList() << "" << QStringList()
                                                << "Install the Debian package fceux or nestopia";
    QTest::newRow("a name on the PATH with its arguments")
        << "nestopia --fullscreen 1" << both << "/usr/games/nestopia"
        << QStringList{QStringLiteral("--fullscreen"), QStringLiteral("1")} << "";
    QTest::newRow("quoted path with spaces; shell words stay words")
        << "\"$DIR/my emu/run.sh\" --load \"a b\" ; rm -rf ~ $(id) `id` >x" << QStringList()
        << "$DIR/my emu/run.sh"
        << QStringList{QStringLiteral("--load"), QStringLiteral("a b"),  QStringLiteral(";"),
                       QStringLiteral("rm"),     QStringLiteral("-rf"),  QStringLiteral("~"),
                       QStringLiteral("$(id)"),  QStringLiteral("`id`"), QStringLiteral(">x")}
        << "";
    QTest::newRow("~/ is the home folder")
        << "~/bin/emu" << QStringList() << "$DIR/bin/emu" << QStringList() << "";
    QTest::newRow("missing program")
        << "$DIR/nothing/emu" << both << "" << QStringList() << "does not exist";
    QTest::newRow("a file that is no program")
        << "$DIR/plain.txt" << both << "" << QStringList() << "is not a program that can be run";
    QTest::newRow("a folder") << "$DIR/bin" << both << "" << QStringList()
                              << "is not a program that can be run";
    QTest::newRow("a name not on the PATH") << "mednafen" << both << "" << QStringList()
                                            << "\"mednafen\" named by [Options] Emulator= in";
    QTest::newRow("empty quotes") << "\"\"" << both << "" << QStringList() << "names no program";
}

void TestPlaytest::emulatorChoice()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, onPath);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("my emu")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    for (const char *name : {"my emu/run.sh", "bin/emu", "plain.txt"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (QByteArray(name) != "plain.txt")
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    setting.replace(QStringLiteral("$DIR"), dir.path());
    program.replace(QStringLiteral("$DIR"), dir.path());

    const auto find = [&onPath](const QString &name) {
        return onPath.contains(name) ? QStringLiteral("/usr/games/") + name : QString();
    };
    EmulatorCommand command;
    const QString settingsPath = dir.filePath(QStringLiteral("VEXAed.ini"));
    const Outcome chosen = ChooseEmulator(setting, find, dir.path(), settingsPath, command);
    if (!message.isEmpty()) {
        QVERIFY(!chosen.Ok);
        QVERIFY2(chosen.Message.contains(message), qPrintable(chosen.Message));
        QVERIFY2(chosen.Message.contains(settingsPath), qPrintable(chosen.Message));
        return;
    }
    QVERIFY2(chosen.Ok, qPrintable(chosen.Message));
    QCOMPARE(command.Program, program);
    QCOMPARE(command.Arguments, arguments);
}

QTEST_GUILESS_MAIN(TestPlaytest)
#include "test_playtest.moc"
