// Restore points: one copy before the first write of each run to a ROM, the last 20 kept per
// ROM, restoring one (the file it replaces becomes one), and writes stopped when no copy can be
// made; copies that a kill interrupted, restores one after another, the room of all ROMs'
// points together, and the points of ROMs that are gone.

#include "core/backups/restore_points.h"
#include "core/ops/restore_op.h"
#include "core/rom/rom_file.h"
#include "core/settings/settings_file.h"
#include "write_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;

namespace {

// Returns an empty array when the file cannot be opened, so a missing copy never matches non-empty
// expected contents.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens for writing and every byte is written.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** A clock that moves a second on at every reading. */
RestorePointKeeper::Clock Ticking(QDateTime start)
{
    // start is captured by value in a mutable lambda, so each reading moves the lambda's own copy
    // on: the first reading is kStart plus one second, the next plus two.
    return [start]() mutable {
        start = start.addSecs(1);
        return start;
    };
}

const QDateTime kStart = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

/** Writes one byte into the ROM through \a keeper, as the editor writes. */
Outcome WriteByte(RestorePointKeeper &keeper, const QString &romPath, qint64 offset, char value)
{
    // A ROM that fails to open is returned as the outcome before any commit. Otherwise Commit is
    // where the keeper makes the run's copy before the byte reaches the file.
    RomFile rom;
    if (Outcome opened = rom.Open(romPath); !opened)
        return opened;
    rom.Write(offset, std::uint8_t(value));
    return keeper.Commit(rom);
}

}  // namespace

class TestRestorePoints : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneRestorePointPerRunAndRom();
    void theLastTwentyAreKept();
    void romsOfOneNameKeepApart();
    void restorePutsABackupBack();
    void aFailedRestoreKeepsNoRestorePoint();
    void restoringTheOldestKeepsIt();
    void findTakesNumberNameOrPath_data();
    void findTakesNumberNameOrPath();
    void noRestorePointStopsTheWrite_data();
    void noRestorePointStopsTheWrite();
    void killedCopiesGoWithTheNextWrite_data();
    void killedCopiesGoWithTheNextWrite();
    void restoringOneAfterAnotherLosesNone_data();
    void restoringOneAfterAnotherLosesNone();
    void allRomsTogetherStayWithinTheRoom_data();
    void allRomsTogetherStayWithinTheRoom();
    void pointsOfGoneRomsAreListedThenPruned();
    void theRoomComesFromTheSettings_data();
    void theRoomComesFromTheSettings();
};

void TestRestorePoints::oneRestorePointPerRunAndRom()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("game.nes"));
    const QString b = dir.filePath(QStringLiteral("other.nes"));
    QVERIFY(WriteAll(a, "AAAAAAAA"));
    QVERIFY(WriteAll(b, "BBBBBBBB"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));

    RestorePointKeeper run(store, Ticking(kStart));
    // A commit without changes writes nothing and needs no copy.
    RomFile unchanged;
    QVERIFY(unchanged.Open(a).Ok);
    QVERIFY(run.Commit(unchanged).Ok);
    QCOMPARE(store.List(a).size(), std::size_t(0));

    QVERIFY(WriteByte(run, a, 0, 'x').Ok);
    QVERIFY(WriteByte(run, a, 1, 'y').Ok);
    QVERIFY(WriteByte(run, b, 0, 'z').Ok);
    // Two writes to a and one to b in the same run give one copy each, so the keeper tracks the
    // first write per ROM path.
    QCOMPARE(store.List(a).size(), std::size_t(1));
    QCOMPARE(store.List(b).size(), std::size_t(1));
    // The copy holds the file as it was before the run's first write.
    QCOMPARE(ReadAll(store.List(a).front().Path), QByteArray("AAAAAAAA"));
    QCOMPARE(ReadAll(a), QByteArray("xyAAAAAA"));
    // Named after the ROM and the time, with the ROM's extension.
    const QString name = QFileInfo(store.List(a).front().Path).fileName();
    // The time part is one second past kStart because Ticking's first reading has already moved on
    // a second; the part between the last dash and the extension is not checked.
    QVERIFY2(name.startsWith(QStringLiteral("game-20240501-120001-000-")) &&
                 name.endsWith(QStringLiteral(".nes")),
             qPrintable(name));
    // Size is the byte count of the copy, here the 8 bytes of "AAAAAAAA".
    QCOMPARE(store.List(a).front().Size, qint64(8));

    // The next run makes its own.
    RestorePointKeeper next(store, Ticking(kStart.addSecs(60)));
    QVERIFY(WriteByte(next, a, 2, 'w').Ok);
    const std::vector<RestorePoint> points = store.List(a);
    // A new keeper is a new run, so a ROM copied in the last run gets a second point, and List
    // puts the newest first.
    QCOMPARE(points.size(), std::size_t(2));
    QCOMPARE(ReadAll(points.front().Path), QByteArray("xyAAAAAA"));  // newest first
    QVERIFY(points.front().Time > points.back().Time);
}

void TestRestorePoints::theLastTwentyAreKept()
{
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    const QString other = dir.filePath(QStringLiteral("other.nes"));
    QVERIFY(WriteAll(other, "other"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    // Make takes the time directly, with no keeper, and makes a copy on every call.
    QVERIFY(store.Make(other, kStart).Ok);
    for (int i = 0; i < 25; ++i) {
        QVERIFY(WriteAll(rom, QByteArray::number(i)));
        QVERIFY(store.Make(rom, kStart.addSecs(i)).Ok);
    }
    const std::vector<RestorePoint> points = store.List(rom);
    // 25 copies are made and kRestorePointsKept stay: the five oldest, holding "0" to "4", are
    // pruned, so the newest holds "24" and the oldest "5".
    QCOMPARE(points.size(), std::size_t(kRestorePointsKept));
    QCOMPARE(ReadAll(points.front().Path), QByteArray("24"));
    QCOMPARE(ReadAll(points.back().Path), QByteArray("5"));
    // The folder holds this ROM's kept copies plus the single copy of other.nes, which pruning
    // this ROM left alone.
    QCOMPARE(QDir(store.Folder()).entryList(QDir::Files).size(), kRestorePointsKept + 1);
    // Another ROM's restore points are not counted with these.
    QCOMPARE(store.List(other).size(), std::size_t(1));

    // Two in one millisecond both stay.
    QVERIFY(store.Make(rom, kStart.addSecs(100)).Ok);
    QVERIFY(store.Make(rom, kStart.addSecs(100)).Ok);
    // The second copy made at the same time is stamped one millisecond later, so the two names
    // differ and the later one lists first.
    QCOMPARE(store.List(rom).front().Time, kStart.addSecs(100).addMSecs(1));
}

void TestRestorePoints::romsOfOneNameKeepApart()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("one")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("two")));
    const QString one = dir.filePath(QStringLiteral("one/game.nes"));
    const QString two = dir.filePath(QStringLiteral("two/game.nes"));
    QVERIFY(WriteAll(one, "one"));
    QVERIFY(WriteAll(two, "two"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    QVERIFY(store.Make(one, kStart).Ok);
    QVERIFY(store.Make(two, kStart).Ok);
    // List goes by the ROM's whole path, so two files named game.nes in different folders keep
    // separate points.
    QCOMPARE(store.List(one).size(), std::size_t(1));
    QCOMPARE(ReadAll(store.List(two).front().Path), QByteArray("two"));
}

void TestRestorePoints::restorePutsABackupBack()
{
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(WriteAll(rom, "before"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    RestorePointKeeper run(store, Ticking(kStart));
    QVERIFY(WriteByte(run, rom, 0, 'B').Ok);
    const QString backup = store.List(rom).front().Path;

    QString made;
    // Restore reports through made the path of the copy it took of the file it replaced.
    QVERIFY(run.Restore(rom, backup, &made).Ok);
    QCOMPARE(ReadAll(rom), QByteArray("before"));
    // The file it replaced is a restore point now, and the run needs no other.
    QCOMPARE(ReadAll(made), QByteArray("Before"));
    QCOMPARE(store.List(rom).size(), std::size_t(2));
    QVERIFY(WriteByte(run, rom, 0, 'b').Ok);
    // The copy from the restore counts as the run's restore point, so the later write in the same
    // run adds none.
    QCOMPARE(store.List(rom).size(), std::size_t(2));
}

void TestRestorePoints::aFailedRestoreKeepsNoRestorePoint()
{
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(WriteAll(rom, "before"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    RestorePointKeeper run(store, Ticking(kStart));
    QVERIFY(WriteByte(run, rom, 0, 'B').Ok);
    const QString backup = store.List(rom).front().Path;

    QString made;
    Outcome restored;
    {
        // FailingRename lives only inside this block, so the calls after it run without it.
        testing::FailingRename failing(rom);
        restored = run.Restore(rom, backup, &made);
    }
    QVERIFY(!restored.Ok);
    QVERIFY(made.isEmpty());
    // The failed restore leaves made empty and no extra copy, so only the point from the first
    // write remains.
    QCOMPARE(store.List(rom).size(), std::size_t(1));

    // A file the user can't write is not replaced, and gets no restore point either.
    QVERIFY(QDir(rom).removeRecursively());
    QVERIFY(WriteAll(rom, "Before"));
    QVERIFY(QFile::setPermissions(rom, QFileDevice::ReadOwner));
    // With only the owner's read permission set, Restore refuses before replacing anything.
    restored = run.Restore(rom, backup, &made);
    QVERIFY(!restored.Ok);
    QVERIFY2(restored.Message.contains(QStringLiteral("is read-only")),
             qPrintable(restored.Message));
    QCOMPARE(ReadAll(rom), QByteArray("Before"));
    QCOMPARE(store.List(rom).size(), std::size_t(1));
}

void TestRestorePoints::restoringTheOldestKeepsIt()
{
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    for (int i = 0; i < kRestorePointsKept; ++i) {
        QVERIFY(WriteAll(rom, QByteArray::number(i)));
        QVERIFY(store.Make(rom, kStart.addSecs(i)).Ok);
    }
    const QString oldest = store.List(rom).back().Path;
    // store.Restore takes the time directly, like Make.
    QVERIFY(store.Restore(rom, oldest, kStart.addSecs(100)).Ok);
    QCOMPARE(ReadAll(rom), QByteArray("0"));
    // Restoring does not prune the copy it restored from, even though it was the oldest of a full
    // set of kRestorePointsKept.
    QVERIFY(QFileInfo::exists(oldest));
    // The next restore point prunes as usual.
    QVERIFY(store.Make(rom, kStart.addSecs(200)).Ok);
    // Pruning waits for the next Make, which brings the count back to kRestorePointsKept.
    QCOMPARE(store.List(rom).size(), std::size_t(kRestorePointsKept));
}

// Find accepts a number counted from 1 in List's newest-first order ("1" is index 0, "3" index 2),
// a copy's file name, or its full path. Anything else, the ROM's own path included, is refused
// with a message giving the count of 3.
void TestRestorePoints::findTakesNumberNameOrPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("found");  // index in List, or -1 when refused
    QTest::newRow("number of the newest") << "1" << 0;
    QTest::newRow("number of the oldest") << "3" << 2;
    QTest::newRow("number beyond the list") << "4" << -1;
    QTest::newRow("file name") << "NAME1" << 1;
    QTest::newRow("path") << "PATH2" << 2;
    QTest::newRow("another file") << "game.nes" << -1;
}

void TestRestorePoints::findTakesNumberNameOrPath()
{
    QFETCH(QString, text);
    QFETCH(int, found);
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(WriteAll(rom, "rom"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    for (int i = 0; i < 3; ++i)
        QVERIFY(store.Make(rom, kStart.addSecs(i)).Ok);
    const std::vector<RestorePoint> points = store.List(rom);
    // Names and paths depend on the clock and the store, so the rows carry placeholders that are
    // filled in from the list made here.
    text.replace(QStringLiteral("NAME1"), QFileInfo(points[1].Path).fileName());
    text.replace(QStringLiteral("PATH2"), points[2].Path);
    if (text == QLatin1String("game.nes"))
        text = rom;
    RestorePoint point;
    const Outcome outcome = store.Find(rom, text, point);
    QCOMPARE(outcome.Ok, found >= 0);
    if (found >= 0)
        QCOMPARE(point.Path, points[std::size_t(found)].Path);
    else
        QVERIFY2(outcome.Message.contains(QStringLiteral("is not one of the 3 restore points")),
                 qPrintable(outcome.Message));
}

void TestRestorePoints::noRestorePointStopsTheWrite_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("message");
    // A file where the folder should be, or where a folder above it should be.
    QTest::newRow("a file in the folder's place") << "backups"
                                                  << "cannot be made";
    QTest::newRow("a file in place of a folder above") << "data"
                                                       << "cannot be made";
}

void TestRestorePoints::noRestorePointStopsTheWrite()
{
    QFETCH(QString, blocker);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(WriteAll(rom, "AAAA"));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("data")));
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("data/")) + blocker, "in the way"));
    // For the "data" row the data folder itself becomes a plain file, so the store folder has a
    // file where its parent should be.
    if (blocker == QLatin1String("data")) {
        QVERIFY(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
        QVERIFY(WriteAll(dir.filePath(QStringLiteral("data")), "in the way"));
    }
    RestorePointKeeper run(RestorePointStore(dir.filePath(QStringLiteral("data/backups"))),
                           Ticking(kStart));
    // The keeper cannot make its copy, so Commit refuses and the ROM keeps "AAAA".
    const Outcome written = WriteByte(run, rom, 0, 'x');
    QVERIFY(!written.Ok);
    QVERIFY2(written.Message.contains(QStringLiteral("No restore point of")) &&
                 written.Message.contains(QStringLiteral("nothing was written")) &&
                 written.Message.contains(message),
             qPrintable(written.Message));
    QCOMPARE(ReadAll(rom), QByteArray("AAAA"));
    // Once the folder can be made, the next write makes the run's restore point and goes ahead.
    QVERIFY(QFile::remove(dir.filePath(blocker == QLatin1String("data")
                                           ? QStringLiteral("data")
                                           : QStringLiteral("data/backups"))));
    QVERIFY(WriteByte(run, rom, 0, 'x').Ok);
    QCOMPARE(ReadAll(rom), QByteArray("xAAA"));
}

void TestRestorePoints::killedCopiesGoWithTheNextWrite_data()
{
    // Hidden leftovers are named like a restore point with ".reshaper-" and six characters
    // appended. Aged ones go whichever ROM they belong to, while a fresh one, a visible user file
    // and a hidden name of another pattern stay.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("age");  // seconds
    QTest::addColumn<bool>("stays");
    QTest::newRow("this ROM's copy, an hour old")
        << QStringLiteral(".game-20240501-120000-000-1a2b3c4d.nes.reshaper-Ab12Cd") << 3600
        << false;
    QTest::newRow("another ROM's copy, a day old")
        << QStringLiteral(".other-20240501-120000-000-deadbeef.sfc.reshaper-Zz9Yy8") << 86400
        << false;
    QTest::newRow("a copy being written right now")
        << QStringLiteral(".game-20240501-120000-000-1a2b3c4d.nes.reshaper-Yo0ng1") << 0 << true;
    QTest::newRow("a file of the user's") << QStringLiteral("notes.txt") << 3600 << true;
    QTest::newRow("a hidden file of another name pattern")
        << QStringLiteral(".game.nes.reshaper-copy") << 3600 << true;
}

void TestRestorePoints::killedCopiesGoWithTheNextWrite()
{
    QFETCH(QString, name);
    QFETCH(int, age);
    QFETCH(bool, stays);
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(WriteAll(rom, "before"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    QVERIFY(QDir().mkpath(store.Folder()));
    const QString left = store.Folder() + QLatin1Char('/') + name;
    QVERIFY(WriteAll(left, "a copy cut short"));
    // The row with age 0 keeps the file's fresh time, so it looks like a copy still being written.
    if (age > 0)
        QVERIFY(testing::Age(left, age));

    RestorePointKeeper run(store, Ticking(kStart));
    QVERIFY(WriteByte(run, rom, 0, 'B').Ok);
    QCOMPARE(QFileInfo::exists(left), stays);
    // A leftover never counts among the ROM's points: List shows only the one new copy.
    QCOMPARE(store.List(rom).size(), std::size_t(1));
}

void TestRestorePoints::restoringOneAfterAnotherLosesNone_data()
{
    QTest::addColumn<QList<int>>("order");  // indices into the list, newest first, as it was
    QList<int> newestFirst, oldestFirst, alternating;
    for (int i = 0; i < kRestorePointsKept; ++i) {
        newestFirst << i;
        oldestFirst << kRestorePointsKept - 1 - i;
        // Even steps take from the newest end and odd steps from the oldest; with 20 kept that
        // gives 0, 19, 1, 18 and so on, each index once.
        alternating << (i % 2 == 0 ? i / 2 : kRestorePointsKept - 1 - i / 2);
    }
    QTest::newRow("newest first") << newestFirst;
    QTest::newRow("oldest first") << oldestFirst;
    QTest::newRow("from both ends") << alternating;
}

void TestRestorePoints::restoringOneAfterAnotherLosesNone()
{
    QFETCH(QList<int>, order);
    QTemporaryDir dir;
    const QString rom = dir.filePath(QStringLiteral("game.nes"));
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    for (int i = 0; i < kRestorePointsKept; ++i) {
        QVERIFY(WriteAll(rom, "version " + QByteArray::number(i)));
        QVERIFY(store.Make(rom, kStart.addSecs(i)).Ok);
    }
    QVERIFY(WriteAll(rom, "now"));
    const std::vector<RestorePoint> points = store.List(rom);
    QCOMPARE(points.size(), std::size_t(kRestorePointsKept));

    // As the tool and the window restore: through the one door of writes, with a keeper.
    RestorePointKeeper keeper(store, Ticking(kStart.addSecs(1000)));
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    for (int index : order) {
        const RestorePoint &point = points[std::size_t(index)];
        // Every point in the list taken before the restores must still exist when its turn comes,
        // so the copies each restore adds must not prune points that are still waiting.
        QVERIFY2(QFileInfo::exists(point.Path), qPrintable(QFileInfo(point.Path).fileName()));
        const WriteResult restored = RestoreImage(rom, point.Path, options);
        QVERIFY2(restored.Ok(), qPrintable(restored.Message));
        // List is newest first, so with 20 kept index 0 holds "version 19" and index i holds
        // version 19 − i, as kRestorePointsKept − 1 − index gives.
        QCOMPARE(ReadAll(rom), "version " + QByteArray::number(kRestorePointsKept - 1 - index));
    }
    // The next write that is no restore keeps the last 20 again.
    QVERIFY(WriteByte(keeper, rom, 0, 'V').Ok);
    // A new keeper starts a new run, whose write makes a copy and so prunes the ROM's points.
    RestorePointKeeper next(store, Ticking(kStart.addSecs(5000)));
    QVERIFY(WriteByte(next, rom, 0, 'W').Ok);
    QCOMPARE(store.List(rom).size(), std::size_t(kRestorePointsKept));
}

void TestRestorePoints::allRomsTogetherStayWithinTheRoom_data()
{
    QTest::addColumn<int>("roms");
    QTest::addColumn<int>("writes");  // restore points of each ROM, made in turns
    QTest::addColumn<int>("room");    // bytes; every copy takes 1,000
    QTest::addColumn<int>("kept");    // the newest copies of all that stay
    // Ten ROMs times three writes make 30 copies of 1,000 bytes, and 25,000 bytes of room keep the
    // newest 25, whichever ROM they belong to.
    QTest::newRow("ten ROMs, room for 25") << 10 << 3 << 25000 << 25;
    // Five copies of one ROM in 2,500 bytes keep two, since a third would need 3,000.
    QTest::newRow("one ROM beyond the room") << 1 << 5 << 2500 << 2;
    QTest::newRow("room for all") << 4 << 3 << 1000000 << 12;
    // The newest copy of the ROM just written always stays.
    QTest::newRow("room for less than one") << 3 << 2 << 500 << 1;
}

void TestRestorePoints::allRomsTogetherStayWithinTheRoom()
{
    QFETCH(int, roms);
    QFETCH(int, writes);
    QFETCH(int, room);
    QFETCH(int, kept);
    QTemporaryDir dir;
    // The second argument is the room in bytes for all ROMs' copies together.
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")), room);
    QStringList made;
    int second = 0;
    for (int write = 0; write < writes; ++write) {
        for (int r = 0; r < roms; ++r) {
            const QString rom = dir.filePath(QStringLiteral("game%1.nes").arg(r));
            QVERIFY(WriteAll(rom, QByteArray(1000, char('a' + write))));
            QString path;
            // Each copy gets its own second, so the order in made is the order of age; Make
            // reports the new copy's path through its third argument.
            QVERIFY(store.Make(rom, kStart.addSecs(++second), &path).Ok);
            made << QFileInfo(path).fileName();
        }
    }
    QStringList left = QDir(store.Folder()).entryList(QDir::Files);
    left.sort();
    // The last kept names in made are the newest. Both lists are sorted because entryList's order
    // need not follow the times.
    QStringList newest = made.mid(made.size() - kept);
    newest.sort();
    QCOMPARE(left, newest);
}

void TestRestorePoints::pointsOfGoneRomsAreListedThenPruned()
{
    QTemporaryDir dir;
    const RestorePointStore store(dir.filePath(QStringLiteral("backups")));
    const QString old = dir.filePath(QStringLiteral("old.nes"));
    const QString recent = dir.filePath(QStringLiteral("recent.nes"));
    const QString stays = dir.filePath(QStringLiteral("stays.nes"));
    // Real time is used here because the age of a gone ROM's newest point decides whether it is
    // pruned.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &rom : {old, recent, stays})
        QVERIFY(WriteAll(rom, QFileInfo(rom).fileName().toUtf8()));
    QVERIFY(store.Make(old, now.addDays(-kOrphanDaysKept - 10)).Ok);
    QVERIFY(store.Make(old, now.addDays(-kOrphanDaysKept - 1)).Ok);
    QVERIFY(store.Make(recent, now.addDays(-2)).Ok);
    QVERIFY(store.Make(stays, now.addDays(-100)).Ok);
    // While every ROM exists there are no orphans, however old the points are.
    QVERIFY(store.Orphans().empty());

    // Renamed and deleted: their points are a gone ROM's, listed by where the ROM was.
    const QString oldPath = QFileInfo(old).canonicalFilePath();
    QVERIFY(QFile::rename(old, dir.filePath(QStringLiteral("renamed.nes"))));
    QVERIFY(QFile::remove(recent));
    std::vector<OrphanedRestorePoints> orphans = store.Orphans();
    QCOMPARE(orphans.size(), std::size_t(2));
    QCOMPARE(orphans[0].RomPath, oldPath);
    QCOMPARE(orphans[0].Points.size(), std::size_t(2));
    QCOMPARE(orphans[1].Points.size(), std::size_t(1));

    // The next write of any ROM prunes the gone ROM's points once its newest is old enough.
    QVERIFY(store.Make(stays, now).Ok);
    orphans = store.Orphans();
    QCOMPARE(orphans.size(), std::size_t(1));
    QVERIFY(orphans[0].RomPath.endsWith(QStringLiteral("/recent.nes")));
    QCOMPARE(store.List(stays).size(), std::size_t(2));
    QCOMPARE(store.List(recent).size(), std::size_t(1));
    QCOMPARE(store.List(old).size(), std::size_t(0));
}

void TestRestorePoints::theRoomComesFromTheSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("room");
    // The key is read in MB and multiplied by mb: 64 becomes 64 × 1024 × 1024 = 67,108,864 bytes.
    // Zero, negative and non-numeric values, and the key in another section, fall back to
    // kRestorePointSpaceDefault.
    const qint64 mb = 1024 * 1024;
    QTest::newRow("no key") << QByteArray("[Options]\nGroundView= 1\n")
                            << kRestorePointSpaceDefault;
    QTest::newRow("64 MB") << QByteArray("[Options]\nRestorePointsMB=64\n") << 64 * mb;
    QTest::newRow("with a blank, as the file writes numbers")
        << QByteArray("[Options]\nRestorePointsMB= 1024\n") << 1024 * mb;
    QTest::newRow("zero") << QByteArray("[Options]\nRestorePointsMB=0\n")
                          << kRestorePointSpaceDefault;
    QTest::newRow("negative") << QByteArray("[Options]\nRestorePointsMB=-5\n")
                              << kRestorePointSpaceDefault;
    QTest::newRow("no number") << QByteArray("[Options]\nRestorePointsMB=lots\n")
                               << kRestorePointSpaceDefault;
    QTest::newRow("another section") << QByteArray("[Load]\nRestorePointsMB=64\n")
                                     << kRestorePointSpaceDefault;
}

void TestRestorePoints::theRoomComesFromTheSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, room);
    QTemporaryDir dir;
    SettingsFile settings(dir.filePath(QStringLiteral("VEXAed.ini")));
    settings.LoadText(text);
    QCOMPARE(ReadUserSettings(settings).RestorePointSpace, room);
}

// QTEST_GUILESS_MAIN runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestRestorePoints)
#include "test_restore_points.moc"
