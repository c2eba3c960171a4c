// The play-test copy: the area as shown, started as a new game in its own level, world and page
// where the image holds the game's code as expected, else by area 0's pointers with the reason;
// and the choice of the emulator from the setting, the PATH or the games folders.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/editing/area_io.h"
#include "core/playtest/emulator_command.h"
#include "core/playtest/playtest_copy.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"
#include "edit_scene.h"
#include "editing_fixture.h"
#include "image_fixture.h"
#include "new_game_fixture.h"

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
    // Area 0 holds two objects, one of them a door, and one enemy; area 1 holds one of each; area
    // 2 is built with the first flag set, the vertical layout the rows call it.
    image.SetArea(0, MakeDocument(false, {Normal(1, 3, 5), Normal(kDoorType, 8, 8)}, {{1, 12, 10}}),
                  8, 4);
    image.SetArea(1, MakeDocument(false, {Normal(2, 6, 6)}, {{3, 2, 2}}), 8, 4);
    image.SetArea(2, MakeDocument(true, {Normal(4, 5, 20), Normal(5, 7, 40)}, {{4, 3, 30}}), 4, 4);
    // Copier and disk images get no marker byte.
    if (variant == RomVariant::NesCartridge)
        image.Patches.push_back({kMarkerPatchOffset, kMarkerPatchByte});
    return image;
}

/** The area's objects, enemies and header as the game reads them, in stream order. */
struct Shown {
    HeaderBitArray Header{};
    std::vector<AreaObject> Objects;
    std::vector<AreaEnemy> Enemies;
    // Defaulted, so two Shown values are equal only when header, objects and enemies all match in
    // order.
    bool operator==(const Shown &) const = default;
};

// Takes the document by value, so RefreshDocument never touches the caller's document.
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

/** PlaytestImage with the game's new-game code; areas 2, 43 and 191 have 5, 3 and 6 pages. */
TestImage NewGameImage()
{
    TestImage image = PlaytestImage(RomVariant::NesCartridge);
    AddNewGameCode(image);
    // Keeps the low four bits and sets the upper four to 4, so area 2's last page is 4, giving
    // pages 0 to 4.
    image.Areas[2].Header[2] = std::uint8_t((image.Areas[2].Header[2] & 0x0F) | 0x40);
    image.Areas[191].Header[2] = 0x50;  // last page 5
    image.Areas[43].Header[2] = 0x20;   // last page 2
    return image;
}

/** The document of \a area of \a bytes as the editor loads it. */
AreaDocument Loaded(const QByteArray &bytes, int area)
{
    EditScene state;
    state.Index = area;
    // A failed load only warns; the scene's document is returned anyway and the test's later
    // checks catch it.
    if (!LoadArea(state, state.View, RomFile::FromBytes(bytes)).Ok)
        qWarning("area %d did not load", area);
    return state.Document;
}

/** Offsets where \a copy differs from \a bytes outside \a places. */
QList<qint64> ChangedOutside(const QByteArray &bytes, const QByteArray &copy,
                             const std::vector<CodeBytes> &places)
{
    QList<qint64> changed;
    for (qint64 i = 0; i < bytes.size(); ++i) {
        bool inside = false;
        for (const CodeBytes &place : places)
            inside |= i >= place.At && i < place.At + qint64(place.Bytes.size());
        // Reads copy at every offset of bytes, so copy must be at least as long.
        if (!inside && bytes[i] != copy[i])
            changed << i;
    }
    return changed;
}

}  // namespace

// Lets rows carry an edit of the loaded document as a column value.
Q_DECLARE_METATYPE(Edit)

class TestPlaytest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyDiffersOnlyInTheAreaAndTheStartPointers_data();
    void copyDiffersOnlyInTheAreaAndTheStartPointers();
    void copyIsRefusedAsASaveWouldBe_data();
    void copyIsRefusedAsASaveWouldBe();
    void newGameStartsInTheAreasOwnWorld_data();
    void newGameStartsInTheAreasOwnWorld();
    void unusualImagesStartTheOldWayAndSayWhy_data();
    void unusualImagesStartTheOldWayAndSayWhy();
    void emulatorChoice_data();
    void emulatorChoice();
    void programSearchLooksOnlyWhereItIsTold_data();
    void programSearchLooksOnlyWhereItIsTold();
    void systemSearchIsThePathThenTheGamesFolders();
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
        // The test counts the added object as two bytes of the area's free room.
        d.FreeLevelBytes -= 2;
    };
    const int cartridge = int(RomVariant::NesCartridge);
    QTest::newRow("area 0 itself, an object moved") << cartridge << false << 0 << moveObject;
    QTest::newRow("area 1, unchanged") << cartridge << false << 1 << none;
    QTest::newRow("area 1, an object added") << cartridge << false << 1 << addObject;
    QTest::newRow("vertical area 2, an enemy moved") << cartridge << false << 2 << moveEnemy;
    QTest::newRow("copier image, area 1, an object moved")
        << int(RomVariant::SnesCopier) << false << 1 << moveObject;
    // Rows on the real shapes image cover level data that several areas share and an enemy pointer
    // into another area's block.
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
    // The real shapes image has no marker byte, so it is added here as PlaytestImage adds it for
    // cartridges.
    if (realShapes)
        image.Patches.push_back({kMarkerPatchOffset, kMarkerPatchByte});
    const QByteArray bytes = image.Build();

    EditScene state;
    state.Rom.Variant = v;
    state.Index = area;
    QVERIFY(LoadArea(state, state.View, RomFile::FromBytes(bytes)).Ok);
    AreaDocument &doc = state.Document;
    edit(doc);

    QByteArray copy;
    PlaytestStart start;
    // Page 0; the copy and the start description are written only on success.
    const Outcome made = MakePlaytestCopy(bytes, v, doc, area, 0, copy, start);
    QVERIFY2(made.Ok, qPrintable(made.Message));
    // A play-test copy keeps the image's size.
    QCOMPARE(copy.size(), bytes.size());
    // These images lack the game's new-game code: the copy is made the old way and says so.
    QVERIFY(!start.OwnWorld);
    QVERIFY2(start.Summary().contains(QStringLiteral("plays in world 1's look: ")),
             qPrintable(start.Summary()));

    // Area 0's four pointer bytes and the bytes of the area's data as shown; nothing else.
    const RomLayout &layout = LayoutOf(v);
    // The low and high bytes of area 0's level and enemy pointers.
    const QList<qint64> pointers = {layout.LevelPointerLow, layout.LevelPointerHigh,
                                    layout.EnemyPointerLow, layout.EnemyPointerHigh};
    for (qint64 i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == copy[i] || pointers.contains(i))
            continue;
        // The room ends are inclusive: a byte at LevelRoomEnd may differ.
        const bool inLevel = i >= doc.LevelDataOffset && i <= doc.LevelRoomEnd;
        const bool inEnemies = i >= doc.EnemyDataOffset && i <= doc.EnemyRoomEnd;
        // Failures print the offset in hex.
        QVERIFY2(inLevel || inEnemies, qPrintable(QStringLiteral("offset %1").arg(i, 0, 16)));
    }
    // The game starts in the area's data, which reads as the editor shows it.
    RomTables tables;
    tables.Variant = v;
    QVERIFY(FillAreaTables(tables, RomFile::FromBytes(copy)).Ok);
    // Area 0's table entries now point at the edited area's own data offsets.
    QCOMPARE(tables.Addresses.Level[0], doc.LevelDataOffset);
    QCOMPARE(tables.Addresses.Enemy[0], doc.EnemyDataOffset);
    const Shown shown = AsShown(doc);
    // The area decoded from the copy must match the document as edited, not the image as it was.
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
               // Ten more objects with FreeLevelBytes left as it was, so the area outgrows its
               // room.
               for (int i = 0; i < 10; ++i)
                   d.Objects.push_back(Normal(0x21, 2 * i, 4));
           })
        << "more bytes than its room";
    // A disk image is refused with no edit at all.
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
    EditScene state;
    state.Rom.Variant = v;
    state.Index = 1;
    QVERIFY(LoadArea(state, state.View, RomFile::FromBytes(bytes)).Ok);
    edit(state.Document);
    QByteArray copy = "untouched";
    PlaytestStart start;
    // On refusal the copy stays "untouched", as the final check requires.
    const Outcome made = MakePlaytestCopy(bytes, v, state.Document, 1, 0, copy, start);
    QVERIFY(!made.Ok);
    QVERIFY2(made.Message.contains(message), qPrintable(made.Message));
    QCOMPARE(copy, QByteArray("untouched"));
}

void TestPlaytest::newGameStartsInTheAreasOwnWorld_data()
{
    // Eight bytes of world starts; entry i is the first level of world i + 1, and a level is the
    // area number divided by ten.
    QTest::addColumn<QByteArray>("division");  // world starts; empty for those of a new image
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("page");
    // World is zero-based and levelInWorld one-based; area 43 is level 4, and with world 2
    // starting at level 3 it is level 2 of world 2.
    QTest::addColumn<int>("world");
    QTest::addColumn<int>("levelInWorld");

    const QByteArray shipped;
    QTest::newRow("world 1, area 0") << shipped << 0 << 0 << 0 << 1;
    QTest::newRow("world 1, vertical area 2 at page 4") << shipped << 2 << 4 << 0 << 1;
    QTest::newRow("world 2, area 43 at its last page") << shipped << 43 << 2 << 1 << 2;
    QTest::newRow("world 3, area 71") << shipped << 71 << 0 << 2 << 2;
    QTest::newRow("world 4, area 95") << shipped << 95 << 0 << 3 << 1;
    QTest::newRow("world 5, area 140") << shipped << 140 << 0 << 4 << 3;
    QTest::newRow("world 6, area 152") << shipped << 152 << 0 << 5 << 1;
    QTest::newRow("world 7, area 191 at page 3") << shipped << 191 << 3 << 6 << 2;
    QTest::newRow("world 7, last level") << shipped << 199 << 0 << 6 << 2;
    // The world comes from the image's own division, as the game finds it.
    QTest::newRow("edited division: level 4 is the third of world 2")
        << QByteArray("\x00\x02\x05\x09\x0C\x0F\x12\x14", 8) << 43 << 0 << 1 << 3;
    QTest::newRow("edited division: world 1 holds levels 0 to 4")
        << QByteArray("\x00\x05\x06\x09\x0C\x0F\x12\x14", 8) << 43 << 0 << 0 << 5;
    QTest::newRow("edited division: world 7 reaches level 20")
        << QByteArray("\x00\x03\x06\x09\x0C\x0F\x11\x15", 8) << 205 << 0 << 6 << 4;
}

void TestPlaytest::newGameStartsInTheAreasOwnWorld()
{
    QFETCH(QByteArray, division);
    QFETCH(int, area);
    QFETCH(int, page);
    QFETCH(int, world);
    QFETCH(int, levelInWorld);
    TestImage image = NewGameImage();
    // An empty division keeps the world starts NewGameImage gives.
    if (!division.isEmpty())
        for (int i = 0; i < 8; ++i)
            image.WorldStartBytes[std::size_t(i)] = std::uint8_t(division[i]);
    const QByteArray bytes = image.Build();

    QByteArray copy;
    PlaytestStart start;
    const Outcome made = MakePlaytestCopy(bytes, RomVariant::NesCartridge, Loaded(bytes, area),
                                          area, page, copy, start);
    QVERIFY2(made.Ok, qPrintable(made.Message));
    // Failures print the reason the start fell back or the note on the page.
    QVERIFY2(start.OwnWorld, qPrintable(start.Fallback));
    QVERIFY2(start.PageNote.isEmpty(), qPrintable(start.PageNote));

    // The four places hold the changes for this start, and nothing else changed: the pointer
    // tables, the world starts and the area data are as they were.
    const std::vector<CodeBytes> places = NewGameCodeChanged(world, area / 10, area % 10, page);
    for (const CodeBytes &place : places)
        QVERIFY2(HoldsCode(copy, place), qPrintable(QString::number(place.At, 16)));
    // No byte outside the places changes, so the pointer tables, the world starts and the area
    // data stay as they were.
    QCOMPARE(ChangedOutside(bytes, copy, places), QList<qint64>());

    const QString summary = start.Summary();
    // arg fills both %1 markers with the world and then %2 with the level; world 1 and level 2
    // give "world 2, level 2-2".
    const QString where = QStringLiteral("world %1, level %1-%2").arg(world + 1).arg(levelInWorld);
    QVERIFY2(summary.contains(where) && summary.contains(QStringLiteral("page %1").arg(page)),
             qPrintable(summary));
}

void TestPlaytest::unusualImagesStartTheOldWayAndSayWhy_data()
{
    QTest::addColumn<Edit>("edit");  // of the document to play-test
    QTest::addColumn<QList<qint64>>("changedBytes");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("ownWorld");
    // Each changed offset has bit 0x10 flipped.
    QTest::addColumn<QString>("note");  // in the summary; empty: no copy is made

    const Edit none = [](AreaDocument &) {};
    using Offsets = QList<qint64>;
    QTest::newRow("new-game code changed by another patch")
        << none << Offsets{0x1E429} << 43 << 0 << false << "new-game code at 1E429";
    QTest::newRow("call after character select changed")
        << none << Offsets{0x1E439} << 43 << 0 << false << "character select at 1E438";
    QTest::newRow("free room taken by another patch")
        << none << Offsets{0x1ED60} << 43 << 0 << false << "1ED5D..1ED7E";
    QTest::newRow("broken area reset routine")
        << none << Offsets{0x1E210} << 43 << 0 << false << "area reset routine at 1E20A";
    QTest::newRow("world starts not ascending")
        << none << Offsets{0x1E025} << 43 << 0 << false << "not in ascending order";
    QTest::newRow("area 205 belongs to no world")
        << none << Offsets() << 205 << 0 << false << "level 20 (areas C8 to D1) belongs to no";
    // With the new-game code changed, only page 0 can be started, so asking for page 1 adds a
    // note.
    QTest::newRow("a page asked for in the old way")
        << none << Offsets{0x1E429} << 43 << 1 << false << "page 1 can't be chosen";
    // Area 43's last page is 2, so page 3 is refused; the area still starts in its own world, at
    // page 0.
    QTest::newRow("page beyond the area's last page")
        << none << Offsets() << 43 << 3 << true << "page 3 is beyond the area's last page, 2";
    QTest::newRow("page beyond the last page of the area as edited")
        << Edit([](AreaDocument &d) { SetHeaderField(d.HeaderBits, HeaderFields::LevelLength, 1); })
        << Offsets() << 191 << 3 << true << "page 3 is beyond the area's last page, 1";
    // Byte 0 lies in the iNES header's magic; with it or the bank count changed, no copy is made.
    QTest::newRow("not an iNES image") << none << Offsets{0} << 43 << 0 << false << "";
    // Byte 4 of an iNES header holds the number of 16 KB program banks.
    QTest::newRow("an unusual number of banks") << none << Offsets{4} << 43 << 0 << false << "";
}

void TestPlaytest::unusualImagesStartTheOldWayAndSayWhy()
{
    QFETCH(Edit, edit);
    QFETCH(QList<qint64>, changedBytes);
    QFETCH(int, area);
    QFETCH(int, page);
    QFETCH(bool, ownWorld);
    QFETCH(QString, note);
    TestImage image = NewGameImage();
    // Built before the changed bytes are added, so it holds the original value at each offset.
    const QByteArray shipped = image.Build();
    for (const qint64 at : changedBytes)
        image.Patches.push_back({at, std::uint8_t(shipped[at] ^ 0x10)});
    const QByteArray bytes = image.Build();
    // The document comes from the clean image, so only the image under test carries the changed
    // bytes.
    AreaDocument doc = Loaded(shipped, area);
    edit(doc);

    QByteArray copy = "untouched";
    PlaytestStart start;
    const Outcome made =
        MakePlaytestCopy(bytes, RomVariant::NesCartridge, doc, area, page, copy, start);
    // An empty note means the copy must be refused and left as it was.
    if (note.isEmpty()) {
        QVERIFY(!made.Ok);
        QVERIFY2(made.Message.contains(QStringLiteral("No play-test copy was made")),
                 qPrintable(made.Message));
        QCOMPARE(copy, QByteArray("untouched"));
        return;
    }
    QVERIFY2(made.Ok, qPrintable(made.Message));
    QCOMPARE(start.OwnWorld, ownWorld);
    QVERIFY2(start.Summary().contains(note), qPrintable(start.Summary()));
    if (ownWorld) {
        // A page beyond the last page falls back to page 0.
        QCOMPARE(start.Start.Page, 0);
        // The place at index 3 for page 0 must hold its code in the copy.
        QVERIFY(HoldsCode(copy, NewGameCodeChanged(start.Start.World, area / 10, area % 10, 0)[3]));
        return;
    }
    QVERIFY(start.Summary().contains(QStringLiteral("plays in world 1's look: ")));
    // The old way: the game code is left alone and area 0 reads the area's data.
    for (const CodeBytes &place : NewGameCodeAsShipped())
        for (qint64 i = place.At; i < place.At + qint64(place.Bytes.size()); ++i)
            QCOMPARE(copy[i], bytes[i]);
    RomTables tables;
    tables.Variant = RomVariant::NesCartridge;
    QVERIFY(FillAreaTables(tables, RomFile::FromBytes(copy)).Ok);
    QCOMPARE(tables.Addresses.Level[0], doc.LevelDataOffset);
    QCOMPARE(tables.Addresses.Enemy[0], doc.EnemyDataOffset);
}

void TestPlaytest::emulatorChoice_data()
{
    QTest::addColumn<QString>("setting");
    // The names the finder below knows; each is found as /usr/games/<name>.
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // $DIR is the test's folder, which holds "my emu/run.sh", "bin/emu" and "plain.txt".
    const QStringList both = {QStringLiteral("fceux"), QStringLiteral("nestopia")};
    QTest::newRow("nothing set: fceux first")
        << "" << both << "/usr/games/fceux" << QStringList() << "";
    // A setting of blanks counts as nothing set.
    QTest::newRow("nothing set: nestopia when fceux is missing")
        << "  " << QStringList{QStringLiteral("nestopia")} << "/usr/games/nestopia" << QStringList()
        << "";
    QTest::newRow("nothing set, nothing found")
        << "" << QStringList() << "" << QStringList()
        << "neither fceux nor nestopia is in the PATH, /usr/games or /usr/local/games.\n\nInstall "
           "the Debian package fceux or nestopia";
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
    // This row and the next give the same input and check two parts of one message.
    QTest::newRow("a name not on the PATH") << "mednafen" << both << "" << QStringList()
                                            << "\"mednafen\" named by [Options] Emulator= in";
    QTest::newRow("a name in no place looked in")
        << "mednafen" << both << "" << QStringList() << "is not in the PATH, /usr/games or";
    // A quoted empty word does not count as a program name.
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
    // All three files start as shell scripts; only plain.txt is left without the owner's execute
    // bit.
    for (const char *name : {"my emu/run.sh", "bin/emu", "plain.txt"}) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (QByteArray(name) != "plain.txt")
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // $DIR is replaced in both the setting and the expected program, so the rows can name the
    // temporary folder.
    setting.replace(QStringLiteral("$DIR"), dir.path());
    program.replace(QStringLiteral("$DIR"), dir.path());

    const auto find = [&onPath](const QString &name) {
        // Searches only the row's list, never the real system.
        return onPath.contains(name) ? QStringLiteral("/usr/games/") + name : QString();
    };
    EmulatorCommand command;
    const QString settingsPath = dir.filePath(QStringLiteral("VEXAed.ini"));
    const Outcome chosen = ChooseEmulator(setting, find, dir.path(), settingsPath, command);
    if (!message.isEmpty()) {
        QVERIFY(!chosen.Ok);
        QVERIFY2(chosen.Message.contains(message), qPrintable(chosen.Message));
        // Every refusal names the settings file the setting came from.
        QVERIFY2(chosen.Message.contains(settingsPath), qPrintable(chosen.Message));
        return;
    }
    QVERIFY2(chosen.Ok, qPrintable(chosen.Message));
    QCOMPARE(command.Program, program);
    QCOMPARE(command.Arguments, arguments);
}

void TestPlaytest::programSearchLooksOnlyWhereItIsTold_data()
{
    // Folders of the test's own: "a" and "b" on the PATH, "games" after it, "empty" holds nothing.
    // "a/emu", "b/emu" and "games/emu" are programs, "a/text" is a file that is no program.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");  // relative to the test's folder; empty: not found

    const QStringList none;
    QTest::newRow("the first PATH folder that holds it")
        << QStringList{QStringLiteral("empty"), QStringLiteral("b"), QStringLiteral("a")}
        << QStringList{QStringLiteral("games")} << "emu"
        << "b/emu";
    QTest::newRow("the PATH before the games folders")
        << QStringList{QStringLiteral("a")} << QStringList{QStringLiteral("games")} << "emu"
        << "a/emu";
    QTest::newRow("a games folder when the PATH lacks it")
        << QStringList{QStringLiteral("empty")} << QStringList{QStringLiteral("games")} << "emu"
        << "games/emu";
    QTest::newRow("games folders alone") << none << QStringList{QStringLiteral("games")} << "emu"
                                         << "games/emu";
    // With no folders given nothing is found: the process's own PATH is never looked in ("sh" is
    // on every system's).
    QTest::newRow("no folders at all") << none << none << "sh"
                                       << "";
    QTest::newRow("in no folder given")
        << QStringList{QStringLiteral("empty")} << QStringList{QStringLiteral("empty")} << "emu"
        << "";
    // a/text exists in a PATH folder but is not executable, so it is not found.
    QTest::newRow("a file that is no program") << QStringList{QStringLiteral("a")} << none << "text"
                                               << "";
}

void TestPlaytest::programSearchLooksOnlyWhereItIsTold()
{
    QFETCH(QStringList, path);
    QFETCH(QStringList, games);
    QFETCH(QString, name);
    QFETCH(QString, found);

    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *folder : {"a", "b", "games", "empty"})
        QVERIFY(root.mkpath(QString::fromUtf8(folder)));
    for (const char *file : {"a/emu", "b/emu", "games/emu", "a/text"}) {
        QFile program(root.filePath(QString::fromUtf8(file)));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // a/text keeps its default permissions, with no execute bit.
        if (QByteArray(file) != "a/text")
            QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
    }
    ProgramSearch search;
    // Folders are passed as absolute paths under the test's folder.
    for (const QString &folder : path)
        search.PathFolders << root.filePath(folder);
    for (const QString &folder : games)
        search.GamesFolders << root.filePath(folder);
    // An empty expectation means FindProgram returns an empty string.
    QCOMPARE(FindProgram(name, search), found.isEmpty() ? QString() : root.filePath(found));
}

void TestPlaytest::systemSearchIsThePathThenTheGamesFolders()
{
    const QByteArray before = qgetenv("PATH");
    // The empty entry between the two colons must not become a folder.
    qputenv("PATH", "/one/bin::/two/bin");
    const ProgramSearch search = SystemProgramSearch();
    // PATH is restored before any check, so a failed comparison cannot leave it changed for later
    // tests.
    qputenv("PATH", before);
    QCOMPARE(search.PathFolders,
             (QStringList{QStringLiteral("/one/bin"), QStringLiteral("/two/bin")}));
    QCOMPARE(search.GamesFolders,
             (QStringList{QStringLiteral("/usr/games"), QStringLiteral("/usr/local/games")}));
    // EmulatorFolders must list the same folders in the same order.
    QCOMPARE(EmulatorFolders(), search.GamesFolders);
}

QTEST_GUILESS_MAIN(TestPlaytest)
#include "test_playtest.moc"
