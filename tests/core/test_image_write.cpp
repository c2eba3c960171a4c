// The one door for writes to an image: what it refuses before anything is made, the lock that
// keeps two writers from losing a change (and that no left lock file can block), the
// fingerprint of what was read, stale temporaries, restore points that only a write that
// happened leaves behind, and files of several names.

#include "core/backups/restore_points.h"
#include "core/ops/image_write.h"
#include "core/rom/rom_file.h"
#include "editing_fixture.h"
#include "file_fixture.h"
#include "write_child.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace reshaper;
using namespace reshaper::testing;

Q_DECLARE_METATYPE(reshaper::WriteStatus)

namespace {

// Offset 0x10 is the first byte after the 16-byte iNES header. kByteB is 0 in the built image,
// which the checks on a refused second writer rely on.
constexpr qint64 kByteA = 0x10;  // first byte of the cartridge's banks
constexpr qint64 kByteB = 0x11;

/** A step that sets one byte. */
ImageWriteStep SetByte(qint64 offset, std::uint8_t value)
{
    // A step WriteImage runs on the RomFile in its context. Returning success lets the write go on
    // to commit.
    return [offset, value](ImageWriteContext &context) {
        context.Rom.Write(offset, value);
        return Outcome::Success();
    };
}

// Seeded, so each row gets the same bytes on every run.
QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

}  // namespace

// Each test drives WriteImage on a file made for it and checks the status, the message and the
// files left beside the image.
class TestImageWrite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void aWriteReportsTheNewFingerprintAndKeepsTheOld();
    void aFileChangedSinceItWasReadIsRefused_data();
    void aFileChangedSinceItWasReadIsRefused();
    void aSecondWriterWaitsThenNamesTheFirst();
    void twoWritersNeverLoseAChange();
    void staleTemporariesGoBeforeTheWrite();
    void aFailedCommitLeavesNoRestorePoint();
    void aWriteBeyondTheEndIsRefusedBeforeTheRestorePoint();
    void aLeftLockIsTakenOver_data();
    void aLeftLockIsTakenOver();
    void aLockPathThatIsNoFileIsRefused_data();
    void aLockPathThatIsNoFileIsRefused();
    void aPipeSocketOrDeviceIsRefusedBeforeTheLock_data();
    void aPipeSocketOrDeviceIsRefusedBeforeTheLock();
    void aFileOfSeveralNamesIsToldAbout_data();
    void aFileOfSeveralNamesIsToldAbout();
};

void TestImageWrite::refusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<WriteStatus>("status");
    QTest::addColumn<QString>("message");

    const QByteArray image = TestImage().Build();
    // The real header with seeded random bytes behind it, so only the body's checks can refuse it.
    QByteArray garbage = image.left(16) + RandomBytes(int(image.size()) - 16, 7);
    const QString nes = QStringLiteral("game.nes");
    // Only a file that can't be written gives ReadOnly. The other rows are Unrecognised by content
    // or by name, or Unreadable when the file is empty.
    QTest::newRow("read-only") << image << nes << true << WriteStatus::ReadOnly
                               << QStringLiteral("is read-only; nothing was written.");
    QTest::newRow("no header") << image.mid(16) << nes << false << WriteStatus::Unrecognised
                               << QStringLiteral("Can't open ROM image! ");
    QTest::newRow("cut short") << image.left(200000) << nes << false << WriteStatus::Unrecognised
                               << QStringLiteral("Can't open ROM image! ");
    QTest::newRow("garbage body") << garbage << nes << false << WriteStatus::Unrecognised
                                  << QStringLiteral("Can't open ROM image! ");
    QTest::newRow("random bytes") << RandomBytes(100000, 3) << nes << false
                                  << WriteStatus::Unrecognised
                                  << QStringLiteral("Can't open ROM image! ");
    QTest::newRow("cartridge named .fds")
        << image << QStringLiteral("game.fds") << false << WriteStatus::Unrecognised
        << QStringLiteral("the name says a disk image (.fds), but the file is a cartridge image");
    QTest::newRow("empty") << QByteArray() << nes << false << WriteStatus::Unreadable
                           << QStringLiteral("is empty");
}

void TestImageWrite::refusedBeforeAnythingIsWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(WriteStatus, status);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    WriteText(path, bytes);
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString backups = dir.filePath(QStringLiteral("backups"));
    RestorePointKeeper keeper{RestorePointStore(backups)};
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    // Shows whether WriteImage reached the step, which no row may allow.
    bool stepRan = false;
    const WriteResult result = WriteImage(path, options, [&](ImageWriteContext &context) {
        stepRan = true;
        context.Rom.Write(kByteA, 0x99);
        return Outcome::Success();
    });
    QCOMPARE(result.Status, status);
    QVERIFY2(result.Message.contains(message), qPrintable(result.Message));
    QVERIFY(!stepRan);
    QCOMPARE(ReadText(path), bytes);
    // No lock file, no temporary file, no restore point.
    QCOMPARE(FilesIn(dir.path()), QStringList{name});
    // The backup folder was never created, so the keeper made no restore point.
    QVERIFY(!QFileInfo::exists(backups));
}

void TestImageWrite::aWriteReportsTheNewFingerprintAndKeepsTheOld()
{
    ImageOnDisk disk(TestImage{});
    const QByteArray before = disk.RomBytes();
    // The file as the caller read it, passed as Expected so the write checks that nothing changed
    // since.
    const ImageFingerprint read = FingerprintFile(disk.romPath);
    RestorePointKeeper keeper{RestorePointStore(disk.BackupFolder())};
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    options.Expected = read;
    const WriteResult result = WriteImage(disk.romPath, options, SetByte(kByteA, 0x5A));
    QCOMPARE(result.Status, WriteStatus::Written);
    // result.Read is the fingerprint found before writing, and result.Now the one after the
    // commit.
    QCOMPARE(result.Read, read);
    QCOMPARE(quint8(disk.RomBytes()[kByteA]), quint8(0x5A));
    QCOMPARE(result.Now, FingerprintFile(disk.romPath));
    QCOMPARE(CompareWithDisk(disk.romPath, result.Now), DiskMatch::Same);
    // A caller still holding the old fingerprint would be told the file has changed.
    QCOMPARE(CompareWithDisk(disk.romPath, read), DiskMatch::Changed);
    // The restore point holds the file as it was read.
    QVERIFY(!result.RestorePoint.isEmpty());
    QCOMPARE(ReadText(result.RestorePoint), before);
    // Only test.nes remains: the lock and the temporary file are gone after the write.
    QCOMPARE(FilesIn(QFileInfo(disk.romPath).absolutePath()),
             QStringList{QStringLiteral("test.nes")});

    // The next write expects the file as this one left it; one that changes nothing touches
    // nothing.
    options.Expected = result.Now;
    const WriteResult again = WriteImage(disk.romPath, options, SetByte(kByteA, 0x5A));
    // 0x5A is already at kByteA, so the write is Unchanged and RestorePoint stays empty.
    QCOMPARE(again.Status, WriteStatus::Unchanged);
    QVERIFY(again.RestorePoint.isEmpty());
}

void TestImageWrite::aFileChangedSinceItWasReadIsRefused_data()
{
    QTest::addColumn<QByteArray>("otherByte");
    // otherByte, if given, lands at kByteB after the fingerprint was taken, and atomically chooses
    // WriteFileAtomically over WriteText.
    QTest::addColumn<bool>("atomically");
    QTest::addColumn<WriteStatus>("status");
    QTest::newRow("another byte, in place")
        << QByteArray("\x42") << false << WriteStatus::ChangedOnDisk;
    QTest::newRow("another byte, replaced")
        << QByteArray("\x42") << true << WriteStatus::ChangedOnDisk;
    // Rewritten or only aged, the same bytes still compare Same, and the write goes ahead.
    QTest::newRow("the same bytes written again") << QByteArray() << true << WriteStatus::Written;
    QTest::newRow("only touched") << QByteArray() << false << WriteStatus::Written;
}

void TestImageWrite::aFileChangedSinceItWasReadIsRefused()
{
    QFETCH(QByteArray, otherByte);
    QFETCH(bool, atomically);
    QFETCH(WriteStatus, status);

    ImageOnDisk disk(TestImage{});
    const ImageFingerprint read = FingerprintFile(disk.romPath);
    QByteArray other = disk.RomBytes();
    if (!otherByte.isEmpty())
        other[kByteB] = otherByte[0];
    if (atomically) {
        QVERIFY(WriteFileAtomically(disk.romPath, other).Ok);
    } else {
        WriteText(disk.romPath, other);
        // Changes the file's time, so only the content is left to match.
        QVERIFY(Age(disk.romPath, 10));
    }
    // The fingerprint check agrees with the row before WriteImage is asked.
    QCOMPARE(CompareWithDisk(disk.romPath, read),
             status == WriteStatus::Written ? DiskMatch::Same : DiskMatch::Changed);

    ImageWriteOptions options;
    options.Expected = read;
    const WriteResult result = WriteImage(disk.romPath, options, SetByte(kByteA, 0x5A));
    QCOMPARE(result.Status, status);
    if (status == WriteStatus::ChangedOnDisk) {
        QVERIFY2(result.Message.contains(QStringLiteral("was changed on disk since it was read")),
                 qPrintable(result.Message));
        // The refused write leaves the other writer's bytes, kByteA included.
        QCOMPARE(disk.RomBytes(), other);
    }
}

void TestImageWrite::aSecondWriterWaitsThenNamesTheFirst()
{
    ImageOnDisk disk(TestImage{});
    const QString path = disk.romPath;
    // The child stops once it reaches the Locked stage and holds the lock while this process tries
    // to write.
    WriteChild first = StartWriter(WriteStageName(WriteStage::Locked), [&] {
        return WriteImage(path, {}, SetByte(kByteA, 1)).Ok() ? 0 : 1;
    });
    QVERIFY(first.Stopped);

    ImageWriteOptions options;
    // Waits 100 ms for the lock before giving up.
    options.LockWaitMs = 100;
    const WriteResult refused = WriteImage(path, options, SetByte(kByteB, 2));
    QCOMPARE(refused.Status, WriteStatus::Busy);
    // The message names the path and the pid of the child that holds the lock.
    QCOMPARE(refused.Message,
             QStringLiteral("%1 is being written by another process (pid %2); nothing was written.")
                 .arg(path)
                 .arg(first.Pid));
    QCOMPARE(quint8(disk.RomBytes()[kByteB]), quint8(0));

    // A holder that was killed leaves a lock that the next writer takes over.
    first.Kill();
    // Killed while holding the lock, the child leaves the lock file behind.
    QVERIFY(QFileInfo::exists(ImageLock::LockPathOf(path)));
    // The next write succeeds anyway and removes the lock once it is done.
    QCOMPARE(WriteImage(path, options, SetByte(kByteB, 2)).Status, WriteStatus::Written);
    QCOMPARE(quint8(disk.RomBytes()[kByteB]), quint8(2));
    QVERIFY(!QFileInfo::exists(ImageLock::LockPathOf(path)));
}

void TestImageWrite::twoWritersNeverLoseAChange()
{
    ImageOnDisk disk(TestImage{});
    const QString path = disk.romPath;
    ImageWriteOptions patient;
    // Up to a minute for the lock, so the second writer normally waits out the first instead of
    // giving up.
    patient.LockWaitMs = 60000;
    // The first writer has read the image and written its temporary file when the second
    // starts: without the lock, the second would read the old bytes too and one change would go.
    WriteChild first = StartWriter(WriteStageName(WriteStage::TemporaryWritten), [&] {
        return WriteImage(path, patient, SetByte(kByteA, 0xA1)).Ok() ? 0 : 1;
    });
    QVERIFY(first.Stopped);
    WriteChild second = StartWriter(
        QString(), [&] { return WriteImage(path, patient, SetByte(kByteB, 0xB2)).Ok() ? 0 : 1; });
    QTest::qWait(300);  // time for the second to run; the verdict does not depend on it
    // Finish lets the first writer go on from its temporary file and commit; then the second is
    // waited for.
    const int firstStatus = first.Finish();
    const int secondStatus = second.Wait();
    const QByteArray now = disk.RomBytes();
    QCOMPARE(firstStatus, 0);
    // The first change always survives.
    QCOMPARE(quint8(now[kByteA]), quint8(0xA1));
    // The second either waited and wrote after the first, or was refused and wrote nothing.
    QCOMPARE(quint8(now[kByteB]), quint8(secondStatus == 0 ? 0xB2 : 0));
}

void TestImageWrite::staleTemporariesGoBeforeTheWrite()
{
    ImageOnDisk disk(TestImage{});
    const QString folder = QFileInfo(disk.romPath).absolutePath();
    // Three leftovers: an old one of test.nes, a young one of test.nes, and an old one of another
    // image.
    const QString stale = QStringLiteral(".test.nes.reshaper-Ab12Cd");
    const QString young = QStringLiteral(".test.nes.reshaper-Yo0ng1");
    const QString otherFiles = QStringLiteral(".other.nes.reshaper-Ab12Cd");
    for (const QString &name : {stale, young, otherFiles}) {
        WriteText(folder + QLatin1Char('/') + name, "left by a kill");
        if (name != young)
            QVERIFY(Age(folder + QLatin1Char('/') + name, 3600));
    }
    // The write removes only the old temporary file of the image it writes.
    QCOMPARE(WriteImage(disk.romPath, {}, SetByte(kByteA, 3)).Status, WriteStatus::Written);
    QStringList expected{otherFiles, young, QStringLiteral("test.nes")};
    expected.sort();
    QCOMPARE(FilesIn(folder), expected);
}

void TestImageWrite::aFailedCommitLeavesNoRestorePoint()
{
    ImageOnDisk disk(TestImage{});
    const QByteArray before = disk.RomBytes();
    RestorePointKeeper keeper{RestorePointStore(disk.BackupFolder())};
    ImageWriteOptions options;
    options.RestorePoints = &keeper;

    WriteResult failed;
    {
        // Lives only for the first write, so only that commit fails.
        FailingRename failing(disk.romPath);
        failed = WriteImage(disk.romPath, options, SetByte(kByteA, 7));
    }
    QCOMPARE(failed.Status, WriteStatus::Failed);
    QVERIFY2(failed.Message.contains(QStringLiteral("replacing it")), qPrintable(failed.Message));
    // A write that never replaced the file keeps no restore point, neither in the result nor in
    // the store.
    QVERIFY(failed.RestorePoint.isEmpty());
    QVERIFY(keeper.Store().List(disk.romPath).empty());

    // The next write of the run makes the restore point the failed one did not keep.
    QVERIFY(QDir(disk.romPath).removeRecursively());
    // The path is cleared and refilled with the bytes from before, so the second write starts from
    // the original image.
    WriteText(disk.romPath, before);
    const WriteResult written = WriteImage(disk.romPath, options, SetByte(kByteA, 7));
    QCOMPARE(written.Status, WriteStatus::Written);
    // Exactly one restore point, holding the bytes from before, made by the write that did happen.
    QCOMPARE(keeper.Store().List(disk.romPath).size(), std::size_t(1));
    QCOMPARE(ReadText(written.RestorePoint), before);
}

void TestImageWrite::aWriteBeyondTheEndIsRefusedBeforeTheRestorePoint()
{
    ImageOnDisk disk(TestImage{});
    const QByteArray before = disk.RomBytes();
    RestorePointKeeper keeper{RestorePointStore(disk.BackupFolder())};
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    const WriteResult result =
        WriteImage(disk.romPath, options, [&before](ImageWriteContext &context) {
            context.Rom.Write(kByteA, 1);
            // Five bytes past the end: the whole step is refused, the valid write at kByteA
            // included.
            context.Rom.Write(before.size() + 5, 1);
            // Set by the step but cleared in the refused result, so the caller reloads nothing.
            context.Refresh.AreaTables = true;
            return Outcome::Success();
        });
    QCOMPARE(result.Status, WriteStatus::Refused);
    QVERIFY2(result.Message.contains(QStringLiteral("beyond the end of the file")),
             qPrintable(result.Message));
    QVERIFY(!result.Refresh.AreaTables);
    QCOMPARE(disk.RomBytes(), before);
    // No backup folder: the bounds are checked before any restore point is made.
    QVERIFY(!QFileInfo::exists(disk.BackupFolder()));
}

void TestImageWrite::aLeftLockIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("empty, as a kill while it was made left it") << QByteArray() << false;
    QTest::newRow("no pid in it") << QByteArray("not a lock\n") << false;
    // A pid that no running process has.
    QTest::newRow("a pid that no process has") << QByteArray("999999999\nreshaper\n") << false;
    // A process that runs but holds no lock: the pid was given to another program since.
    QTest::newRow("a living process that holds no lock")
        << QByteArray::number(qint64(::getppid())) + "\nreshaper\n" << false;
    // Permissions cleared, so the lock's content can't be read.
    QTest::newRow("a lock nobody can read") << QByteArray("123\n") << true;
}

void TestImageWrite::aLeftLockIsTakenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, unreadable);
    ImageOnDisk disk(TestImage{});
    const QString lock = ImageLock::LockPathOf(disk.romPath);
    WriteText(lock, content);
    if (unreadable)
        QVERIFY(QFile::setPermissions(lock, {}));
    ImageWriteOptions options;
    options.LockWaitMs = 100;
    // In every row the left lock may not block the write.
    const WriteResult written = WriteImage(disk.romPath, options, SetByte(kByteA, 0x42));
    QVERIFY2(written.Status == WriteStatus::Written, qPrintable(written.Message));
    QCOMPARE(quint8(disk.RomBytes()[kByteA]), quint8(0x42));
    // Only the image is left, so the left lock is gone after the write.
    QCOMPARE(FilesIn(QFileInfo(disk.romPath).absolutePath()),
             QStringList{QStringLiteral("test.nes")});
}

void TestImageWrite::aLockPathThatIsNoFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("is a folder");
    QTest::newRow("a link to the image")
        << QStringLiteral("link") << QStringLiteral("is a symbolic link");
    QTest::newRow("a link to nothing")
        << QStringLiteral("dangling") << QStringLiteral("is a symbolic link");
    QTest::newRow("a named pipe") << QStringLiteral("pipe") << QStringLiteral("is a named pipe");
}

void TestImageWrite::aLockPathThatIsNoFileIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    ImageOnDisk disk(TestImage{});
    const QByteArray before = disk.RomBytes();
    const QString lock = ImageLock::LockPathOf(disk.romPath);
    const QByteArray lockName = QFile::encodeName(lock);
    // Puts something other than a regular file at the lock path: a folder with a file inside, a
    // link to the image, a link to a missing file, or a named pipe.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inside")));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(disk.romPath, lock));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(disk.romPath + QStringLiteral(".gone"), lock));
    else
        QCOMPARE(::mkfifo(lockName.constData(), 0600), 0);
    // The folder's listing before the write, which has to match the one after.
    const QStringList files = FilesIn(QFileInfo(disk.romPath).absolutePath());

    ImageWriteOptions options;
    options.LockWaitMs = 100;
    const WriteResult refused = WriteImage(disk.romPath, options, SetByte(kByteA, 0x42));
    // Failed rather than Busy: unlike a left lock file, such a path is not taken over.
    QCOMPARE(refused.Status, WriteStatus::Failed);
    // The message quotes the lock path, names what stands there and says nothing was written.
    QVERIFY2(refused.Message.contains(QStringLiteral("\"%1\"").arg(lock)) &&
                 refused.Message.contains(named) &&
                 refused.Message.contains(QStringLiteral("nothing was written")),
             qPrintable(refused.Message));
    QCOMPARE(disk.RomBytes(), before);
    QCOMPARE(FilesIn(QFileInfo(disk.romPath).absolutePath()), files);
    struct stat info {};
    // lstat looks at a link itself, so this shows that whatever stood at the lock path is still
    // there.
    QCOMPARE(::lstat(lockName.constData(), &info), 0);
}

void TestImageWrite::aPipeSocketOrDeviceIsRefusedBeforeTheLock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("named");
    QTest::newRow("a named pipe") << QStringLiteral("pipe") << QStringLiteral("a named pipe (FIFO)");
    QTest::newRow("a socket") << QStringLiteral("socket") << QStringLiteral("a socket");
    QTest::newRow("a link to a named pipe")
        << QStringLiteral("link") << QStringLiteral("a named pipe (FIFO)");
    // For the device row, kind is also the path.
    QTest::newRow("a device") << QStringLiteral("/dev/null")
                              << QStringLiteral("a character device");
}

void TestImageWrite::aPipeSocketOrDeviceIsRefusedBeforeTheLock()
{
    QFETCH(QString, kind);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("game.nes"));
    const QByteArray name = QFile::encodeName(path);
    int listening = -1;
    // Puts a pipe, a link to a pipe or a listening socket at the image path; the device row uses
    // /dev/null itself.
    if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("link")) {
        const QString pipe = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, path));
    } else if (kind == QLatin1String("socket")) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path has to hold the name plus the terminating zero, which the zeroed address
        // supplies.
        QVERIFY(std::size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Binding creates the socket file at the image path.
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else {
        path = kind;
    }
    const QStringList files = FilesIn(dir.path());
    bool stepRan = false;
    const WriteResult refused = WriteImage(path, {}, [&](ImageWriteContext &) {
        stepRan = true;
        return Outcome::Success();
    });
    // The socket is closed only after the call, so it stays bound while WriteImage looks at the
    // path.
    if (listening >= 0)
        ::close(listening);
    // Unreadable for every kind, and the step never runs.
    QCOMPARE(refused.Status, WriteStatus::Unreadable);
    QVERIFY2(refused.Message.contains(named), qPrintable(refused.Message));
    QVERIFY(!stepRan);
    // No lock was made beside it.
    QCOMPARE(FilesIn(dir.path()), files);
    // No lock file appears beside the refused path either.
    QVERIFY(!QFileInfo::exists(ImageLock::LockPathOf(path)));
}

void TestImageWrite::aFileOfSeveralNamesIsToldAbout_data()
{
    QTest::addColumn<QString>("other");  // how the second name is made, if any
    QTest::addColumn<bool>("told");
    QTest::newRow("one name") << QString() << false;
    QTest::newRow("a symbolic link to it") << QStringLiteral("symbolic") << false;
    QTest::newRow("a hard link to it") << QStringLiteral("hard") << true;
}

void TestImageWrite::aFileOfSeveralNamesIsToldAbout()
{
    QFETCH(QString, other);
    QFETCH(bool, told);
    ImageOnDisk disk(TestImage{});
    const QByteArray before = disk.RomBytes();
    // The second name sits in the same folder as the image.
    const QString second = QFileInfo(disk.romPath).absolutePath() + QStringLiteral("/copy.nes");
    if (other == QLatin1String("symbolic"))
        QVERIFY(QFile::link(disk.romPath, second));
    else if (other == QLatin1String("hard"))
        QCOMPARE(::link(QFile::encodeName(disk.romPath).constData(),
                        QFile::encodeName(second).constData()),
                 0);
    const WriteResult written = WriteImage(disk.romPath, {}, SetByte(kByteA, 0x42));
    QCOMPARE(written.Status, WriteStatus::Written);
    QCOMPARE(quint8(disk.RomBytes()[kByteA]), quint8(0x42));
    // Only the hard link gets a note: a symbolic link is not a second name of the file itself.
    QCOMPARE(written.Note.isEmpty(), !told);
    if (told) {
        QVERIFY2(written.Note.contains(QStringLiteral("had 2 names (hard links)")),
                 qPrintable(written.Note));
        // The write never goes into the old file in place (a kill would leave it half
        // written): the other name keeps the image as it was, as the note says.
        QCOMPARE(ReadText(second), before);
    } else if (!other.isEmpty()) {
        QCOMPARE(quint8(ReadText(second)[kByteA]), quint8(0x42));  // a link stays a link
    }
}

QTEST_GUILESS_MAIN(TestImageWrite)
#include "test_image_write.moc"
