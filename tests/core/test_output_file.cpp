// Outputs the user names: regular files replaced atomically, pipes, devices and sockets written
// into and never replaced, "-" and descriptor names written where they point, several files all
// or none.

#include "core/ops/output_file.h"
#include "file_fixture.h"
#include "write_child.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// 14 bytes repeated 300 times makes 4200 bytes, more than the 4096-byte buffer in ReadAll, so a
// read in one pass would not be enough.
const QByteArray kBytes = QByteArray("picture bytes\n").repeated(300);

// Returns 0 when stat fails. If a file keeps its inode, it was written in place rather than
// replaced by a new file.
quint64 InodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// Only the S_IFMT bits are kept, so a pipe, device or socket can be compared before and after a
// write. Returns 0 when the path is missing.
mode_t TypeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

/** A listening local socket at \a path; -1 when none can be made. */
int ListenAt(const QString &path)
{
    // Zero-initialised, so the byte after the copied name is already the terminating zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name needs one byte more than its length for the terminator, so a name as long as sun_path
    // or longer is refused.
    if (std::size_t(name.size()) >= sizeof(address.sun_path))
        return -1;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0)
        return -1;
    return fd;
}

QByteArray ReadAll(int fd)
{
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    // Loops until read returns 0 at end of stream or -1 on error, so it returns only after the
    // writing side has closed its connection.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

}  // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void regularFiles_data();
    void regularFiles();
    void pipesAndDevicesAreWrittenIntoNeverReplaced_data();
    void pipesAndDevicesAreWrittenIntoNeverReplaced();
    void aSocketIsWrittenInto();
    void descriptorNamesWriteWhereTheyPoint_data();
    void descriptorNamesWriteWhereTheyPoint();
    void severalFilesAllOrNone();
};

void TestOutputFile::regularFiles_data()
{
    QTest::addColumn<QByteArray>("existing");  // empty: no file yet
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("refusal");  // empty: written
    QTest::newRow("new") << QByteArray() << false << false << QString();
    QTest::newRow("replaced") << QByteArray("old") << false << false << QString();
    QTest::newRow("read-only") << QByteArray("old") << true << false
                               << QStringLiteral("is read-only; nothing was written.");
    QTest::newRow("folder") << QByteArray() << false << true
                            << QStringLiteral("is a folder; nothing was written.");
}

// Each row starts with the same stale temporary next to the target. The write must leave no
// temporary behind, the stale one included.
void TestOutputFile::regularFiles()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, readOnly);
    QFETCH(bool, folder);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.png"));
    if (!existing.isEmpty())
        WriteText(path, existing);
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (folder)
        QVERIFY(QDir().mkpath(path));
    // A temporary that an earlier, killed write left goes with this write.
    const QString stale = dir.filePath(QStringLiteral(".out.png.reshaper-K1lled"));
    WriteText(stale, "half");
    // The stale temporary is aged by 3600 before the write.
    QVERIFY(Age(stale, 3600));

    const Outcome written = WriteOutputFile(path, kBytes, {});
    if (refusal.isEmpty()) {
        QVERIFY2(written.Ok, qPrintable(written.Message));
        QCOMPARE(OutputKindOf(path), OutputKind::RegularFile);
        QCOMPARE(ReadText(path), kBytes);
        // Only out.png remains, so neither the write's own temporary nor the stale one is left.
        QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("out.png")});
    } else {
        QVERIFY(!written.Ok);
        QVERIFY2(written.Message.contains(refusal), qPrintable(written.Message));
        // A folder has no content to compare. Otherwise the refused write must leave the old bytes
        // as they were.
        if (!folder)
            QCOMPARE(ReadText(path), existing);
    }
}

void TestOutputFile::pipesAndDevicesAreWrittenIntoNeverReplaced_data()
{
    QTest::addColumn<QString>("device");  // empty: a named pipe
    QTest::addColumn<QString>("failure");
    QTest::newRow("named pipe") << QString() << QString();
    QTest::newRow("/dev/null") << QStringLiteral("/dev/null") << QString();
    QTest::newRow("/dev/full") << QStringLiteral("/dev/full")
                               << QStringLiteral("No space left on device");
}

// The named-pipe row starts a reader child before the write, because opening a FIFO for writing
// blocks until some process opens it for reading.
void TestOutputFile::pipesAndDevicesAreWrittenIntoNeverReplaced()
{
    QFETCH(QString, device);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    QString path = device;
    WriteChild reader;
    const QString copy = dir.filePath(QStringLiteral("read.bin"));
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        reader = ReadPipeInto(path, copy);
    }
    // The check comes after the FIFO is made, so only a missing device such as /dev/full skips the
    // row.
    if (!QFileInfo::exists(path))
        QSKIP("this system has no such device");
    const mode_t type = TypeOf(path);
    QCOMPARE(OutputKindOf(path), OutputKind::Stream);

    const Outcome written = WriteOutputFile(path, kBytes, {});
    // On /dev/full the write fails and the message carries the system's error text. For rows that
    // should succeed, failure is empty, and contains("") is always true.
    QCOMPARE(written.Ok, failure.isEmpty());
    QVERIFY2(written.Message.contains(failure), qPrintable(written.Message));
    // The same file type afterwards shows that the pipe or device was written into, not replaced
    // by a regular file.
    QCOMPARE(TypeOf(path), type);
    // Pid is set only for the named-pipe row. Waiting reaps the child before its copy is compared.
    if (reader.Pid > 0) {
        QCOMPARE(reader.Wait(), 0);
        QCOMPARE(ReadText(copy), kBytes);
    }
}

// accept is called only after WriteOutputFile returns, so the connection waits in the backlog of
// 4. The 1000 bytes must fit in the socket's buffer until then.
void TestOutputFile::aSocketIsWrittenInto()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("socket"));
    const int listening = ListenAt(path);
    if (listening < 0)
        QSKIP("no local socket can be made here");
    QCOMPARE(OutputKindOf(path), OutputKind::Stream);
    QVERIFY(WriteOutputFile(path, kBytes.left(1000), {}).Ok);
    const int accepted = ::accept(listening, nullptr, nullptr);
    QVERIFY(accepted >= 0);
    QCOMPARE(ReadAll(accepted), kBytes.left(1000));
    ::close(accepted);
    ::close(listening);
    // After the socket is closed, its path must still be a socket and not a regular file put in
    // its place.
    QCOMPARE(TypeOf(path), mode_t(S_IFSOCK));
}

void TestOutputFile::descriptorNamesWriteWhereTheyPoint_data()
{
    QTest::addColumn<QString>("name");  // %1 stands for the descriptor
    QTest::addColumn<bool>("standardOutput");
    QTest::newRow("-") << QStringLiteral("-") << true;
    QTest::newRow("/dev/stdout") << QStringLiteral("/dev/stdout") << true;
    QTest::newRow("/dev/fd/N") << QStringLiteral("/dev/fd/%1") << false;
    QTest::newRow("/proc/self/fd/N") << QStringLiteral("/proc/self/fd/%1") << false;
}

void TestOutputFile::descriptorNamesWriteWhereTheyPoint()
{
    QFETCH(QString, name);
    QFETCH(bool, standardOutput);
    QTemporaryDir dir;
    // As a shell's ">> log": the log keeps what it held and gets the bytes appended.
    const QString log = dir.filePath(QStringLiteral("log"));
    WriteText(log, "earlier lines\n");
    const quint64 inode = InodeOf(log);
    const int fd = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_APPEND);
    QVERIFY(fd >= 0);
    const QString previous = QDir::currentPath();
    // The working directory is moved to the temporary folder, so a file wrongly created under the
    // name "-" would appear in FilesIn.
    QVERIFY(QDir::setCurrent(dir.path()));

    Outcome written;
    if (standardOutput) {
        // Test output still buffered for stdout is flushed before descriptor 1 is redirected, so
        // none of it lands in the log.
        std::fflush(stdout);
        // The original standard output is kept in saved so it can be put back once the write is
        // done.
        const int saved = ::dup(1);
        ::dup2(fd, 1);
        written = WriteOutputFile(name, kBytes, {});
        ::dup2(saved, 1);
        ::close(saved);
    } else {
        // For example, with descriptor 7 the name becomes "/dev/fd/7".
        written = WriteOutputFile(name.arg(fd), kBytes, {});
    }
    ::close(fd);
    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // working directory changed.
    QDir::setCurrent(previous);

    QVERIFY2(written.Ok, qPrintable(written.Message));
    QCOMPARE(ReadText(log), QByteArray("earlier lines\n") + kBytes);
    // The unchanged inode, together with the appended content, shows the write went through the
    // O_APPEND descriptor and did not replace the log.
    QCOMPARE(InodeOf(log), inode);
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("log")});  // no file named "-"
}

void TestOutputFile::severalFilesAllOrNone()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.png"));
    const QString second = dir.filePath(QStringLiteral("b.png"));
    WriteText(first, "old a");
    // The second can't be written: a folder of its name is in the way.
    QVERIFY(QDir().mkpath(second));
    // The folder makes the whole batch fail. a.png keeps its old bytes, and no temporary is left
    // for either file.
    Outcome written = WriteOutputFiles({{first, "new a"}, {second, "new b"}}, {});
    QVERIFY(!written.Ok);
    QCOMPARE(ReadText(first), QByteArray("old a"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("a.png")});

    // One that fails while its temporary is written leaves the others too.
    QVERIFY(QDir(second).removeRecursively());
    // The parent folder of c.png does not exist, so its temporary can't be made, and a.png still
    // isn't touched.
    written = WriteOutputFiles(
        {{first, "new a"}, {dir.filePath(QStringLiteral("missing/c.png")), "new c"}}, {});
    QVERIFY(!written.Ok);
    QCOMPARE(ReadText(first), QByteArray("old a"));
    QCOMPARE(FilesIn(dir.path()), QStringList{QStringLiteral("a.png")});

    // With both targets writable, both are replaced in the same call.
    QVERIFY(WriteOutputFiles({{first, "new a"}, {second, "new b"}}, {}).Ok);
    QCOMPARE(ReadText(first), QByteArray("new a"));
    QCOMPARE(ReadText(second), QByteArray("new b"));
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "test_output_file.moc"
