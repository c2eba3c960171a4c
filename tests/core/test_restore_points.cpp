// Restore points: one copy before the first write of each run to a ROM, the last 20 kept per
// ROM, restoring one (the file it replaces becomes one), and writes stopped when no copy can be
// made.

#include "core/backups/restore_points.h"
#include "core/rom/rom_file.h"
#include "write_child.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** A clock that moves a second on at every reading. */
RestorePointKeeper::Clock Ticking(QDateTime start)
{
    return [start]() mutable {
        start = start.addSecs(1);
        return start;
    };
}

const QDateTime kStart = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

/** Writes one byte into the ROM through \a keeper, as the editor writes. */
Outcome WriteByte(RestorePointKeeper &keeper, const QString &romPath, qint64 offset, char value)
{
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
    QCOMPARE(store.List(a).size(), std::size_t(1));
    QCOMPARE(store.List(b).size(), std::size_t(1));
    // The copy holds the file as it was before the run's first write.
    QCOMPARE(ReadAll(store.List(a).front().Path), QByteArray("AAAAAAAA"));
    QCOMPARE(ReadAll(a), QByteArray("xyAAAAAA"));
    // Named after the ROM and the time, with the ROM's extension.
    const QString name = QFileInfo(store.List(a).front().Path).fileName();
    QVERIFY2(name.startsWith(QStringLiteral("game-20240501-120001-000-")) &&
                 name.endsWith(QStringLiteral(".nes")),
             qPrintable(name));
    QCOMPARE(store.List(a).front().Size, qint64(8));

    // The next run makes its own.
    RestorePointKeeper next(store, Ticking(kStart.addSecs(60)));
    QVERIFY(WriteByte(next, a, 2, 'w').Ok);
    const std::vector<RestorePoint> points = store.List(a);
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
    QVERIFY(store.Make(other, kStart).Ok);
    for (int i = 0; i < 25; ++i) {
        QVERIFY(WriteAll(rom, QByteArray::number(i)));
        QVERIFY(store.Make(rom, kStart.addSecs(i)).Ok);
    }
    const std::vector<RestorePoint> points = store.List(rom);
    QCOMPARE(points.size(), std::size_t(kRestorePointsKept));
    QCOMPARE(ReadAll(points.front().Path), QByteArray("24"));
    QCOMPARE(ReadAll(points.back().Path), QByteArray("5"));
    QCOMPARE(QDir(store.Folder()).entryList(QDir::Files).size(), kRestorePointsKept + 1);
    // Another ROM's restore points are not counted with these.
    QCOMPARE(store.List(other).size(), std::size_t(1));

    // Two in one millisecond both stay.
    QVERIFY(store.Make(rom, kStart.addSecs(100)).Ok);
    QVERIFY(store.Make(rom, kStart.addSecs(100)).Ok);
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
    QVERIFY(run.Restore(rom, backup, &made).Ok);
    QCOMPARE(ReadAll(rom), QByteArray("before"));
    // The file it replaced is a restore point now, and the run needs no other.
    QCOMPARE(ReadAll(made), QByteArray("Before"));
    QCOMPARE(store.List(rom).size(), std::size_t(2));
    QVERIFY(WriteByte(run, rom, 0, 'b').Ok);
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
        testing::FailingRename failing(rom);
        restored = run.Restore(rom, backup, &made);
    }
    QVERIFY(!restored.Ok);
    QVERIFY(made.isEmpty());
    QCOMPARE(store.List(rom).size(), std::size_t(1));

    // A file the user can't write is not replaced, and gets no restore point either.
    QVERIFY(QDir(rom).removeRecursively());
    QVERIFY(WriteAll(rom, "Before"));
    QVERIFY(QFile::setPermissions(rom, QFileDevice::ReadOwner));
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
    QVERIFY(store.Restore(rom, oldest, kStart.addSecs(100)).Ok);
    QCOMPARE(ReadAll(rom), QByteArray("0"));
    QVERIFY(QFileInfo::exists(oldest));
    // The next restore point prunes as usual.
    QVERIFY(store.Make(rom, kStart.addSecs(200)).Ok);
    QCOMPARE(store.List(rom).size(), std::size_t(kRestorePointsKept));
}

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
    if (blocker == QLatin1String("data")) {
        QVERIFY(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
        QVERIFY(WriteAll(dir.filePath(QStringLiteral("data")), "in the way"));
    }
    RestorePointKeeper run(RestorePointStore(dir.filePath(QStringLiteral("data/backups"))),
                           Ticking(kStart));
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

QTEST_GUILESS_MAIN(TestRestorePoints)
#include "test_restore_points.moc"
