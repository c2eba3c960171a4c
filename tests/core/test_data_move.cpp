// Moving level and enemy data: the checks in their order, copying and freeing on images whose
// areas share data, the finder, and a kill at each stage of the write.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/backups/restore_points.h"
#include "core/common/hex.h"
#include "core/datatools/data_move.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"
#include "editing_fixture.h"
#include "file_fixture.h"
#include "write_child.h"

#include <QRegularExpression>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Tests moving one area's level or enemy data inside a test image. They cover how a typed offset
// is read, the order in which refusals are checked, the sizes the dialogs show, the bytes a copy
// or a copy-and-free changes, the free-place finder, and a kill at each stage of the file write.
// Most tests load SharedDataImage, run MoveData or a DataMover's Check or FindFreePlace, then
// decode every area again and require each to read as before. The kill test runs the write in a
// child process stopped at a WriteStage, checks what files it leaves, and then lets a following
// write clean up. The metatype declarations let the three enums serve as QTest data columns.
Q_DECLARE_METATYPE(reshaper::DataKind)
Q_DECLARE_METATYPE(reshaper::MoveOption)
Q_DECLARE_METATYPE(reshaper::WriteStage)

namespace {

// Pairs the image with its area pointers so both can be handed to MoveData and DataMover. Table is
// read once at load, so tests that need the pointers after a write read them again with
// FillAreaTables.
struct Image {
    RomFile Rom;
    AreaAddressTable Table;
};

Image LoadImage(const TestImage &builder)
{
    // The table member starts empty and is filled from the loaded bytes just below, so the image
    // and its pointers always match at load.
    Image image{RomFile::FromBytes(builder.Build()), {}};
    RomTables tables;
    FillAreaTables(tables, image.Rom);
    image.Table = tables.Addresses;
    return image;
}

// Reads the tables afresh from the given bytes, so the documents follow the pointers as they are
// now; index a of the result is area a.
std::vector<AreaDocument> DecodeAll(const RomFile &rom)
{
    RomTables tables;
    FillAreaTables(tables, rom);
    std::vector<AreaDocument> docs;
    for (int a = 0; a < kAreaCount; ++a)
        docs.push_back(DecodeArea(rom, tables.Addresses, a, RomVariant::NesCartridge));
    return docs;
}

/** Header, objects and enemies of \a area read the same. */
void CompareContent(const AreaDocument &before, const AreaDocument &after, int area)
{
    // Names the area in the failure text, so a mismatch in the loop over all areas says which one
    // broke.
    const QByteArray where = QByteArray("area ") + QByteArray::number(area);
    QVERIFY2(before.HeaderBits == after.HeaderBits, where.constData());
    QVERIFY2(before.Objects == after.Objects, where.constData());
    QVERIFY2(before.Enemies == after.Enemies, where.constData());
}

/** The first offset of the free room behind the last level data of the shared image. */
qint64 FreeRoomStart(const Image &image)
{
    // Decodes the last area, whose level room ends where the free room begins.
    const AreaDocument last =
        DecodeArea(image.Rom, image.Table, kLastAreaIndex, RomVariant::NesCartridge);
    // Example: with LevelRoomEnd 0x13FFF and 16 free bytes, the free room starts at 0x13FFF - 16 +
    // 1 = 0x13FF0.
    return last.LevelRoomEnd - last.FreeLevelBytes + 1;  // right after its end byte
}

}  // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without that suffix.
class TestDataMove : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offsetIsReadAsTheDialogReadsIt_data();
    void offsetIsReadAsTheDialogReadsIt();
    void checksComeInTheirOrder_data();
    void checksComeInTheirOrder();
    void sizesAsTheDialogsShowThem();
    void moveKeepsEveryAreaReadingAsBefore_data();
    void moveKeepsEveryAreaReadingAsBefore();
    void everyAreaMovesToTheFoundPlace();
    void readBackRefusals_data();
    void readBackRefusals();
    void finderGivesTheLowestPlace();
    void finderLeavesOtherAreasTheirRoom_data();
    void finderLeavesOtherAreasTheirRoom();
    void finderFindsNothingWithoutFreeRoom();
    void killAtEachStageLeavesOldOrNewBytes_data();
    void killAtEachStageLeavesOldOrNewBytes();
};

// ParseMoveOffset is expected to take only the last five characters, case-insensitively, and to
// read anything that is not a hex digit as 0, never as an error.
void TestDataMove::offsetIsReadAsTheDialogReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("offset");
    QTest::newRow("lower case, short") << QStringLiteral("1c9") << qint64(0x1C9);
    // "2101C9" keeps its last five characters "101C9", giving 0x101C9.
    QTest::newRow("only the last five count") << QStringLiteral("2101C9") << qint64(0x101C9);
    // The digits 1, 2, g, 4 and z read as 1, 2, 0, 4 and 0, giving 0x12040.
    QTest::newRow("other characters are 0") << QStringLiteral("12g4z") << qint64(0x12040);
    QTest::newRow("empty") << QString() << qint64(0);
    // " 1 2 " reads as 0, 1, 0, 2, 0, giving 0x01020.
    QTest::newRow("spaces are 0") << QStringLiteral(" 1 2 ") << qint64(0x01020);
}

void TestDataMove::offsetIsReadAsTheDialogReadsIt()
{
    QFETCH(QString, text);
    QFETCH(qint64, offset);
    QCOMPARE(ParseMoveOffset(text), offset);
}

void TestDataMove::checksComeInTheirOrder_data()
{
    QTest::addColumn<DataKind>("kind");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MoveOption>("option");
    // A row with an empty refusal expects the move to be accepted and written.
    QTest::addColumn<QString>("refusal");  // empty: accepted

    // The accepted start range, $101C9 to $1400B, sits below the block end limit of $1400F in the
    // messages that follow.
    const QString range = QStringLiteral("Address must be between $101C9 and $1400B.");
    const QString zone = QStringLiteral("Addresses from $12510 to $12707 are used for enemy "
                                        "pointer data. You can't move level data there!");
    // The enemy dialog names its own kind of data.
    const QString enemyZone = QStringLiteral("Addresses from $12510 to $12707 are used for enemy "
                                             "pointer data. You can't move enemy data there!");
    const QString levelEnd = QStringLiteral("Level data won't fit there, it exceeds $1400F!");
    const QString levelZone =
        QStringLiteral("Level data won't fit there, it would overwrite enemy pointer data!");
    const QString levelTaken =
        QStringLiteral("Level data won't fit there, it would overwrite some level or enemy data!");
    const QString enemyTaken =
        QStringLiteral("Enemy data won't fit there, it would overwrite some level or enemy data!");
    const QString enemyEnd = QStringLiteral("Enemy data won't fit there, it exceeds $1400F!");
    const auto level = DataKind::Level;
    const auto enemy = DataKind::Enemy;
    const auto only = MoveOption::PointersOnly;
    const auto copy = MoveOption::Copy;
    const auto move = MoveOption::CopyAndFree;
    // kTwentyByteArea's level block is 20 bytes long, as sizesAsTheDialogsShowThem checks.
    const int s20 = kTwentyByteArea;

    // "1c9" is read as 0x1C9, far below the range, so the range check fires first even for
    // copy-and-free.
    QTest::newRow("1c9 reads as 001C9") << level << s20 << "1c9" << move << range;
    QTest::newRow("1c9, pointers only") << level << s20 << "1c9" << only << range;
    // These two rows sit one byte past each end of the range.
    QTest::newRow("past 1400B") << level << s20 << "1400C" << only << range;
    QTest::newRow("before the region") << level << s20 << "101C8" << only << range;
    QTest::newRow("12600, pointers only") << level << s20 << "12600" << only << zone;
    // Both ends of the enemy pointer zone, 12510 and 12707, are refused, so the zone is inclusive
    // at both ends.
    QTest::newRow("first of the zone") << enemy << 1 << "12510" << move << enemyZone;
    QTest::newRow("last of the zone") << enemy << 1 << "12707" << copy << enemyZone;
    QTest::newRow("only the last five: the zone") << level << s20 << "F12600" << only << zone;
    // Copied, 20 bytes from 1250A run to 1251D, into the zone from 12510. With pointers only
    // nothing is written there, so only the start is checked and the move is accepted.
    QTest::newRow("S 20 at 1250A, copied") << level << s20 << "1250A" << copy << levelZone;
    QTest::newRow("S 20 at 1250A, pointers only") << level << s20 << "1250A" << only << QString();
    // 20 bytes from 124FA stop short of 12510, so the copy is accepted.
    QTest::newRow("S 20 ends at 1250E") << level << s20 << "124FA" << copy << QString();
    // 13FFB is inside the start range but its block runs past the limit; one byte lower, at 13FFA,
    // the block is accepted.
    QTest::newRow("past 1400E") << level << s20 << "13FFB" << move << levelEnd;
    QTest::newRow("ends at 1400E") << level << s20 << "13FFA" << move << QString();
    QTest::newRow("enemy data past 1400E")
        << enemy << kEmptyPageArea << "14005" << copy << enemyEnd;
    // 1400B is a legal start whose block would also exceed the limit; the end check must report
    // before any overlap check.
    QTest::newRow("exceeds before taken") << level << s20 << "1400B" << copy << levelEnd;
    // Only the last five characters count, so this is 101C9. A copy is refused because the byte
    // before it is taken, while pointers only is accepted at the same offset.
    QTest::newRow("2101C9: the byte before is a pointer")
        << level << s20 << "2101C9" << copy << levelTaken;
    QTest::newRow("101C9, pointers only") << level << s20 << "101C9" << only << QString();
    // 12708 is the first byte after the zone and already holds another area's data.
    QTest::newRow("onto another area's data") << enemy << 1 << "12708" << move << enemyTaken;
    // Relative to the stop byte: at stop+1 the byte before the block is the stop; at stop+2 it is
    // free; from stop-2 the block covers the stop.
    QTest::newRow("the byte before is data") << enemy << 1 << "stop+1" << move << enemyTaken;
    QTest::newRow("the byte before is free") << enemy << 1 << "stop+2" << move << QString();
    QTest::newRow("runs into data") << enemy << 1 << "stop-2" << move << enemyTaken;
    // The bytes of kAllFfHeaderArea's data equal 0xFF, yet an area reads them, so they do not
    // count as free.
    QTest::newRow("0xFF bytes that are an area's data")
        << enemy << 1 << "ffheader+1" << move << enemyTaken;
}

void TestDataMove::checksComeInTheirOrder()
{
    QFETCH(DataKind, kind);
    QFETCH(int, area);
    QFETCH(QString, text);
    QFETCH(MoveOption, option);
    QFETCH(QString, refusal);

    TestImage builder = SharedDataImage();
    // A byte that is not free in the middle of the free room: the "stop".
    constexpr qint64 kStop = 0x13000;
    // A 0x00 byte at 0x13000 breaks the free room into two runs, so the checks must see a taken
    // byte amid 0xFF bytes.
    builder.Patches.emplace_back(kStop, 0x00);
    Image image = LoadImage(builder);
    // "stop+N" and "ffheader+N" are replaced by real offsets; toInt reads the sign, so "-2" gives
    // -2.
    if (text.startsWith(QLatin1String("stop")))
        text = HexOffset(kStop + text.mid(4).toInt());
    if (text.startsWith(QLatin1String("ffheader")))
        text = HexOffset(image.Table.Level[kAllFfHeaderArea] + text.mid(8).toInt());

    // A refused move must leave every byte of the image as it was.
    const QByteArray before = image.Rom.Bytes();
    const MoveResult result = MoveData(image.Rom, image.Table, RomVariant::NesCartridge, kind, area,
                                       ParseMoveOffset(text), option);
    QCOMPARE(result.Verdict.Message, refusal);
    // Ok must be true exactly when the message is empty.
    QCOMPARE(result.Verdict.Ok, refusal.isEmpty());
    if (!refusal.isEmpty())
        QVERIFY(image.Rom.Bytes() == before);
}

void TestDataMove::sizesAsTheDialogsShowThem()
{
    const Image image = LoadImage(SharedDataImage());
    const DataMover level(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Level,
                          kTwentyByteArea);
    QCOMPARE(level.Size(), 20);
    // From is the start the address table gives for the area.
    QCOMPARE(level.From(), image.Table.Level[kTwentyByteArea]);
    // Three pages, three enemies and the final byte; a one-byte region is one byte.
    QCOMPARE(
        DataMover(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Enemy, kEmptyPageArea)
            .Size(),
        2 + 6 + 2);
    // Area 207's enemy region is one byte long, and its size is 1.
    QCOMPARE(
        DataMover(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Enemy, 207).Size(),
        1);
}

void TestDataMove::moveKeepsEveryAreaReadingAsBefore_data()
{
    QTest::addColumn<DataKind>("kind");
    QTest::addColumn<int>("area");
    QTest::addColumn<MoveOption>("option");
    // freed counts only bytes of the old block that changed; each changed byte must have become
    // 0xFF.
    QTest::addColumn<int>("freed");             // bytes of the old block that became 0xFF
    QTest::addColumn<QList<int>>("stillRead");  // areas that still read the old block

    const auto level = DataKind::Level;
    const auto enemy = DataKind::Enemy;
    const auto move = MoveOption::CopyAndFree;
    // Area 0 reads its level data alone, so all 8 bytes are freed.
    QTest::newRow("own level data") << level << 0 << move << 8 << QList<int>{};
    // No byte of a block that other areas still read is freed; they are listed in StillReading
    // instead.
    QTest::newRow("level data read by 6..9")
        << level << kSharedLevelArea << move << 0 << QList<int>{6, 7, 8, 9};
    // Moving area 7 of the same group lists the group's other areas, 5, 6, 8 and 9.
    QTest::newRow("one of the areas that share")
        << level << 7 << move << 0 << QList<int>{5, 6, 8, 9};
    // A plain copy frees nothing, and StillReading is expected empty for any option but
    // copy-and-free.
    QTest::newRow("level data, copied only") << level << 0 << MoveOption::Copy << 0 << QList<int>{};
    QTest::newRow("enemy data read by eight others")
        << enemy << kSharedEnemyArea << move << 0 << QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29};
    QTest::newRow("pointer into the middle") << enemy << kMiddlePointerArea << move << 0
                                             << QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 29};
    // Only the first 5 bytes are freed, because the next area's pointer reads the rest.
    QTest::newRow("first half freed, second half kept")
        << enemy << kPartlySharedArea << move << 5 << QList<int>{kPartlySharedArea + 1};
    QTest::newRow("a neighbour ending in 01 gains an empty page")
        << enemy << kFinalOneArea + 1 << move << 3 << QList<int>{};
    // The last two rows free a single byte each.
    QTest::newRow("one-byte region") << enemy << 207 << move << 1 << QList<int>{};
    QTest::newRow("last area, end bound 0") << enemy << 209 << move << 1 << QList<int>{};
}

void TestDataMove::moveKeepsEveryAreaReadingAsBefore()
{
    QFETCH(DataKind, kind);
    QFETCH(int, area);
    QFETCH(MoveOption, option);
    QFETCH(int, freed);
    QFETCH(QList<int>, stillRead);

    Image image = LoadImage(SharedDataImage());
    const QByteArray old = image.Rom.Bytes();
    const std::vector<AreaDocument> before = DecodeAll(image.Rom);
    // The old block is taken from the document decoded before the move, so it keeps the old
    // position.
    const DataBlock oldBlock = BlockOf(before[std::size_t(area)], kind);
    // 0x13100 lies inside the shared image's free room.
    const qint64 target = 0x13100;

    const MoveResult result =
        MoveData(image.Rom, image.Table, RomVariant::NesCartridge, kind, area, target, option);
    QVERIFY2(result.Verdict, qPrintable(result.Verdict.Message));
    QCOMPARE(QList<int>(result.StillReading.begin(), result.StillReading.end()),
             option == MoveOption::CopyAndFree ? stillRead : QList<int>{});
    const QByteArray now = image.Rom.Bytes();

    // The pointer moved, and the data reads back as it was at the new place.
    RomTables tables;
    FillAreaTables(tables, image.Rom);
    // The pointer is checked against tables read back from the written bytes, not against
    // image.Table.
    QCOMPARE(TableEntry(tables.Addresses, kind, area), target);
    const std::vector<AreaDocument> after = DecodeAll(image.Rom);
    for (int a = 0; a < kAreaCount; ++a)
        CompareContent(before[std::size_t(a)], after[std::size_t(a)], a);
    // The new copy must match the old block byte for byte.
    QCOMPARE(now.mid(target, oldBlock.Length()), old.mid(oldBlock.First, oldBlock.Length()));

    // Freed bytes are 0xFF; what others read stays; the bytes before both blocks are untouched.
    int changed = 0;
    // Every byte of the old block that changed must be 0xFF, and the count of those bytes must
    // equal freed.
    for (qint64 at = oldBlock.First; at <= oldBlock.Last; ++at)
        if (now[at] != old[at]) {
            QCOMPARE(now[at], char(0xFF));
            ++changed;
        }
    QCOMPARE(changed, freed);
    // The byte before the old block is never touched, and the byte before the new place stays free
    // (0xFF).
    QCOMPARE(now[oldBlock.First - 1], old[oldBlock.First - 1]);
    QCOMPARE(now[target - 1], char(0xFF));
}

void TestDataMove::everyAreaMovesToTheFoundPlace()
{
    // Every area's data of both kinds, moved with option 2 to the place the finder gives: every
    // area, moved or not, reads as before.
    const Image start = LoadImage(SharedDataImage());
    const std::vector<AreaDocument> before = DecodeAll(start.Rom);
    for (DataKind kind : {DataKind::Level, DataKind::Enemy}) {
        // Every third area of each kind is moved, each on a fresh copy of the start image, so
        // moves never add up.
        for (int area = 0; area < kAreaCount; area += 3) {
            Image image = start;
            const DataMover mover(image.Rom, image.Table, RomVariant::NesCartridge, kind, area);
            const std::optional<qint64> place = mover.FindFreePlace(MoveOption::CopyAndFree);
            QVERIFY(place);
            // Check returns the writes without applying them; the test applies result.Writes
            // itself before decoding again.
            const MoveResult result = mover.Check(*place, MoveOption::CopyAndFree);
            QVERIFY2(result.Verdict, qPrintable(result.Verdict.Message));
            for (const auto &[at, value] : result.Writes)
                image.Rom.Write(at, value);
            const std::vector<AreaDocument> after = DecodeAll(image.Rom);
            for (int a = 0; a < kAreaCount; ++a)
                CompareContent(before[std::size_t(a)], after[std::size_t(a)], a);
        }
    }
}

void TestDataMove::readBackRefusals_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<MoveOption>("option");
    QTest::addColumn<QString>("refusal");

    // The %1 in this message is filled in by the test with the byte before the next area's enemy
    // data.
    QTest::newRow("an empty page behind the next area's data")
        << kEmptyPageArea << MoveOption::CopyAndFree
        << QStringLiteral("Enemy data won't fit there, it would not read back as it is: from "
                          "%1 on, a page without enemies ends this area's enemy data, and this "
                          "data has such a page before its last enemy.");
    // With Copy the old block stays, and the neighbour that reads past this area's pointer is
    // named in the refusal.
    QTest::newRow("a neighbour would read the old copy")
        << kFinalOneArea + 1 << MoveOption::Copy
        << QStringLiteral("Enemy data won't fit there, area 3C (3-1, beginning) would no longer "
                          "read as it does now (the end of its enemy data follows this area's "
                          "pointer).");
}

void TestDataMove::readBackRefusals()
{
    QFETCH(int, area);
    QFETCH(MoveOption, option);
    QFETCH(QString, refusal);

    Image image = LoadImage(SharedDataImage());
    const QByteArray old = image.Rom.Bytes();
    const MoveResult result = MoveData(image.Rom, image.Table, RomVariant::NesCartridge,
                                       DataKind::Enemy, area, 0x13100, option);
    // Fills %1 with the offset of the byte before area + 1's enemy pointer.
    if (refusal.contains(QLatin1String("%1")))
        refusal = refusal.arg(HexOffset(image.Table.Enemy[area + 1] - 1));
    QCOMPARE(result.Verdict.Message, refusal);
    // A refusal leaves no planned writes and no changed bytes.
    QVERIFY(result.Writes.empty());
    QVERIFY(image.Rom.Bytes() == old);
}

void TestDataMove::finderGivesTheLowestPlace()
{
    // The level region's free room lies below the enemy data: the lowest place for a larger
    // block, and one where an empty page still reads as a page.
    TestImage builder = SharedDataImage();
    const Image plain = LoadImage(builder);
    // The start of the free room is taken from the unpatched image, so both stop patches land
    // inside it.
    const qint64 room = FreeRoomStart(plain);
    // A gap of three free bytes between two stops: too small for 4 + 2 bytes of enemy data.
    builder.Patches.emplace_back(room, 0x00);
    builder.Patches.emplace_back(room + 4, 0x00);
    const Image image = LoadImage(builder);

    const DataMover mover(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Enemy,
                          kEmptyPageArea);
    // The next run begins after the stop at room + 4; room + 5 serves as the free byte before, so
    // the place is room + 6.
    QCOMPARE(mover.FindFreePlace(MoveOption::CopyAndFree), std::optional<qint64>(room + 5 + 1));
    // A one-byte region would fit into the free bytes behind area 0's level data, after its end
    // byte; that is area 0's room, so the gap between the stops, a run of its own, is taken.
    const DataMover small(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Enemy, 207);
    const AreaDocument first =
        DecodeArea(image.Rom, image.Table, kEmptyPageArea, RomVariant::NesCartridge);
    QCOMPARE(first.FreeLevelBytes, 3);
    QCOMPARE(small.FindFreePlace(MoveOption::CopyAndFree), std::optional<qint64>(room + 2));
    // Without the stops every free run is some area's room: the lowest place is kept.
    const DataMover plainSmall(plain.Rom, plain.Table, RomVariant::NesCartridge, DataKind::Enemy,
                               207);
    // With 3 free bytes, LevelRoomEnd - 2 is the first of them, by the same formula as
    // FreeRoomStart.
    const qint64 afterEndByte = first.LevelRoomEnd - 2;
    QCOMPARE(plainSmall.FindFreePlace(MoveOption::CopyAndFree),
             std::optional<qint64>(afterEndByte));
    // "Change pointers only" searches as for a copy.
    QCOMPARE(plainSmall.FindFreePlace(MoveOption::PointersOnly),
             std::optional<qint64>(afterEndByte));
}

void TestDataMove::finderLeavesOtherAreasTheirRoom_data()
{
    QTest::addColumn<DataKind>("kind");
    QTest::addColumn<qint64>("ownRun");

    // A packed image: no free bytes but area 2's 107 behind its data, and a run of 40 free
    // bytes behind a byte that no area reads, when the row has one.
    QTest::newRow("level data, a run of its own") << DataKind::Level << qint64(0x12400);
    QTest::newRow("enemy data, a run of its own") << DataKind::Enemy << qint64(0x13F00);
    QTest::newRow("level data, only area 2's room fits") << DataKind::Level << qint64(0);
    QTest::newRow("enemy data, only area 2's room fits") << DataKind::Enemy << qint64(0);
}

void TestDataMove::finderLeavesOtherAreasTheirRoom()
{
    QFETCH(DataKind, kind);
    QFETCH(qint64, ownRun);

    constexpr int kRoomArea = 2;
    constexpr int kMovedArea = 5;
    // kRoom is the free count given to area 2; the decoded count may be one lower, as the check
    // below allows.
    constexpr int kRoom = 108;
    TestImage builder;
    // No filled free room and no free level bytes for any area: the image is packed.
    builder.FreeRoomFilled = false;
    for (TestArea &area : builder.Areas)
        area.FreeLevel = 0;
    (kind == DataKind::Level ? builder.Areas[kRoomArea].FreeLevel
                             : builder.Areas[kRoomArea].FreeEnemy) = kRoom;
    // Area 5 gets four-byte blocks of both kinds, small enough to fit either run.
    builder.Areas[kMovedArea].Level = Hex("25 11 47 12");
    builder.Areas[kMovedArea].Enemy = Hex("03 07 3A FF");
    // Patches 40 bytes of 0xFF at ownRun, but only in rows that give one.
    for (qint64 at = ownRun; ownRun > 0 && at < ownRun + 40; ++at)
        builder.Patches.emplace_back(at, 0xFF);
    Image image = LoadImage(builder);
    const auto freeBytes = [kind](const AreaDocument &doc) {
        return kind == DataKind::Level ? doc.FreeLevelBytes : doc.FreeEnemyBytes;
    };
    const AreaDocument before =
        DecodeArea(image.Rom, image.Table, kRoomArea, RomVariant::NesCartridge);
    QVERIFY(freeBytes(before) >= kRoom - 1);

    const DataMover mover(image.Rom, image.Table, RomVariant::NesCartridge, kind, kMovedArea);
    const std::optional<qint64> place = mover.FindFreePlace(MoveOption::CopyAndFree);
    // The first place of a run needs the byte before it free too.
    const qint64 roomStart = kind == DataKind::Level
                                 ? before.LevelRoomEnd - before.FreeLevelBytes + 1
                                 : before.EnemyFinalOffset + 1;
    QCOMPARE(place, std::optional<qint64>(ownRun > 0 ? ownRun + 1 : roomStart));
    const MoveResult moved = MoveData(image.Rom, image.Table, RomVariant::NesCartridge, kind,
                                      kMovedArea, place, MoveOption::CopyAndFree);
    QVERIFY2(moved.Verdict, qPrintable(moved.Verdict.Message));
    RomTables tables;
    FillAreaTables(tables, image.Rom);
    const AreaDocument after =
        DecodeArea(image.Rom, tables.Addresses, kRoomArea, RomVariant::NesCartridge);
    // A run of its own leaves area 2's room untouched; otherwise area 2's count must drop by more
    // than the block's size.
    if (ownRun > 0)
        QCOMPARE(freeBytes(after), freeBytes(before));
    else
        QVERIFY(freeBytes(after) < freeBytes(before) - mover.Size());
}

void TestDataMove::finderFindsNothingWithoutFreeRoom()
{
    TestImage builder = SharedDataImage();
    // Without the filled free room and with no area left any room, no place can exist.
    builder.FreeRoomFilled = false;
    const Image image = LoadImage(builder);
    const DataMover mover(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Level, 0);
    QCOMPARE(mover.FindFreePlace(MoveOption::CopyAndFree), std::nullopt);
    // The message carries the block's size, here 10 bytes for area 0's level data.
    QCOMPARE(NoFreePlaceText(DataKind::Level, mover.Size()),
             QStringLiteral("No free place takes this level data: it needs 10 free bytes in a "
                            "row, where every area still reads as it does now."));
}

void TestDataMove::killAtEachStageLeavesOldOrNewBytes_data()
{
    QTest::addColumn<WriteStage>("stage");
    // moved tells whether the image on disk holds the new bytes after the kill.
    QTest::addColumn<bool>("moved");
    // What the kill leaves beside the image: a half-made lock file (never an empty lock), the
    // lock, the image's temporary file; and in the restore points' folder a temporary copy.
    QTest::addColumn<bool>("lockTemporary");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("imageTemporary");
    QTest::addColumn<bool>("copyTemporary");
    // Only the first stage leaves the half-made lock file; every later stage leaves the whole
    // lock.
    QTest::newRow("making the lock") << WriteStage::LockWritten << false << true << false << false
                                     << false;
    QTest::newRow("locked, nothing read")
        << WriteStage::Locked << false << false << true << false << false;
    // Only the restore point stage leaves a temporary copy in the backups folder.
    QTest::newRow("writing the restore point")
        << WriteStage::RestorePointWritten << false << false << true << false << true;
    QTest::newRow("temporary written")
        << WriteStage::TemporaryWritten << false << false << true << true << false;
    QTest::newRow("before the rename")
        << WriteStage::BeforeRename << false << false << true << true << false;
    // Only after the rename does the file hold the moved bytes.
    QTest::newRow("after the rename") << WriteStage::Renamed << true << false << true << false
                                      << false;
}

void TestDataMove::killAtEachStageLeavesOldOrNewBytes()
{
    QFETCH(WriteStage, stage);
    QFETCH(bool, moved);
    QFETCH(bool, lockTemporary);
    QFETCH(bool, lock);
    QFETCH(bool, imageTemporary);
    QFETCH(bool, copyTemporary);
    ImageFixture f;
    f.Write(SharedDataImage());
    const QByteArray old = f.Bytes();
    Image image = LoadImage(SharedDataImage());
    // The same move is planned in memory to get the bytes a finished write must leave.
    const MoveResult planned =
        MoveData(image.Rom, image.Table, RomVariant::NesCartridge, DataKind::Level,
                 kSharedLevelArea, 0x13100, MoveOption::CopyAndFree);
    QVERIFY(planned.Verdict);
    const QByteArray after = image.Rom.Bytes();
    QTemporaryDir backups;
    const RestorePointStore store(backups.path());

    // The child stops itself at the stage and is killed there.
    const MoveRequest request{DataKind::Level, kSharedLevelArea, 0x13100, MoveOption::CopyAndFree};
    const QString path = f.path;
    // The child runs the full move with restore points and stops itself at the named stage.
    WriteChild child = StartWriter(WriteStageName(stage), [&] {
        RestorePointKeeper keeper(store);
        ImageWriteOptions options;
        options.RestorePoints = &keeper;
        return MoveAreaData(path, request, options).Ok() ? 0 : 1;
    });
    QVERIFY(child.Stopped);
    child.Kill();
    // A kill before the rename leaves the old bytes, and after it the new ones; never a mix.
    QCOMPARE(f.Bytes(), moved ? after : old);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList left = FilesIn(folder);
    const auto count = [&left](const char *pattern) {
        return left.filter(QRegularExpression(QLatin1String(pattern))).size();
    };
    // The temporaries end in six word characters after the image's name; the lock has no suffix.
    QCOMPARE(count("^\\.test\\.nes\\.reshaper-lock-\\w{6}$"), lockTemporary ? 1 : 0);
    QCOMPARE(count("^\\.test\\.nes\\.reshaper-lock$"), lock ? 1 : 0);
    QCOMPARE(count("^\\.test\\.nes\\.reshaper-\\w{6}$"), imageTemporary ? 1 : 0);
    // Reads the lock's first line as a number and requires it to be above 0.
    if (lock)  // the lock a kill leaves is whole: it names its holder
        QVERIFY(ReadText(folder + QStringLiteral("/.test.nes.reshaper-lock"))
                    .split('\n')
                    .first()
                    .toLongLong() > 0);
    const QStringList copies = FilesIn(backups.path());
    QCOMPARE(copies.filter(QRegularExpression(QStringLiteral("\\.reshaper-\\w{6}$"))).size(),
             copyTemporary ? 1 : 0);

    // The next writer takes the dead one's lock over and, once they are stale, clears its
    // temporaries, the restore point's too: nothing is left but the image and its copies.
    for (const QString &name : left)
        QVERIFY(Age(folder + QLatin1Char('/') + name, 3600));
    for (const QString &name : copies)
        QVERIFY(Age(backups.filePath(name), 3600));
    RestorePointKeeper keeper(store);
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    // The next write only sets byte 0x10 to 0x5A; it must still take over the lock and clear the
    // leftovers.
    const WriteResult next = WriteImage(path, options, [](ImageWriteContext &context) {
        context.Rom.Write(0x10, 0x5A);
        return Outcome::Success();
    });
    QCOMPARE(next.Status, WriteStatus::Written);
    // Only the image itself may remain beside it.
    QCOMPARE(FilesIn(folder), QStringList{QStringLiteral("test.nes")});
    // Only whole restore points stay (each the image as it was), and the record of the image.
    for (const QString &name : FilesIn(backups.path())) {
        // Files starting with ".image-" are the image's record; every other dot file is a leftover
        // and must be gone.
        if (name.startsWith(QLatin1String(".image-")))
            continue;
        QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        const QByteArray copy = ReadText(backups.filePath(name));
        // Each restore point must equal the image before or after the move, never a partial write.
        QVERIFY2(copy == old || copy == after, qPrintable(name));
    }
    QVERIFY(!store.List(path).empty());
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDataMove)
#include "test_data_move.moc"
