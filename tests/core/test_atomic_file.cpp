// Writing a file so that a kill leaves the old or the new file, with temporary files that are
// clearly ours, and failures that name the system's reason.

#include "core/common/atomic_file.h"
#include "file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Moves a file's modification time back by the given seconds so cleanup sees it as old; Qt's
// setFileTime needs an open file.
void Age(const QString &path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                             QFileDevice::FileModificationTime));
}

}  // namespace

// Checks that WriteFileAtomically replaces a file whole, keeps its permissions and leaves no
// temporary behind, and that RemoveStaleTemporaries deletes only old files of its own naming
// pattern.
class TestAtomicFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheFileAndLeavesNothingBeside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.nes"));
        WriteText(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
        QVERIFY(WriteFileAtomically(path, "new bytes").Ok);
        QCOMPARE(ReadText(path), QByteArray("new bytes"));
        // The user read and write flags also appear because the test runs as the file's owner.
        QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadGroup | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser);
        // Hidden files are listed too, so a leftover temporary would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("game.nes")});
    }

    void aFailureNamesTheSystemsReasonAndChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.nes"));
        WriteText(path, "old");
        // A file size limit makes the write fail as a full disk would, with a reason of its own.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // 4096 bytes is far below the 65536 written, so the write must fail.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Outcome written = WriteFileAtomically(path, QByteArray(65536, 'x'));
        // Restored before any check, since a failing check returns from the test and would leave
        // the limit in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!written.Ok);
        QVERIFY2(written.Message.contains(QStringLiteral("File too large")),
                 qPrintable(written.Message));
        QVERIFY(!written.Message.contains(QStringLiteral("Unknown error")));
        QCOMPARE(ReadText(path), QByteArray("old"));
        // The failed write must also remove its temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void staleTemporariesOfExactlyOurPatternGo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.nes"));
        WriteText(path, "rom");
        // Ours are a dot, the file name, .reshaper- and exactly six characters.
        const QStringList ours = {QStringLiteral(".game.nes.reshaper-a1B2c3"),
                                  QStringLiteral(".game.nes.reshaper-ZZZZZZ")};
        const QStringList others = {
            QStringLiteral(".game.nes.reshaper-abc"),         // not six characters
            QStringLiteral(".game.nes.reshaper-abcdef.bak"),  // something after them
            QStringLiteral("game.nes.reshaper-abcdef"),       // not hidden
            QStringLiteral(".other.nes.reshaper-abcdef"),     // another file's
            QStringLiteral("game.nes.Ab12Cd"),                // not ours
        };
        for (const QString &name : ours + others) {
            WriteText(dir.filePath(name), "x");
            // Aged by an hour so only age keeps them apart from the young file.
            Age(dir.filePath(name), 3600);
        }
        // Matches the pattern with six characters but is new, so it must survive as a write still
        // in progress.
        const QString young = QStringLiteral(".game.nes.reshaper-young1");
        WriteText(dir.filePath(young), "being written");
        // Returns how many files it removed, only the two old ones matching the pattern.
        QCOMPARE(RemoveStaleTemporaries(path), 2);
        for (const QString &name : ours)
            QVERIFY(!QFile::exists(dir.filePath(name)));
        for (const QString &name : others + QStringList{young})
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    }
};

// No QApplication object is created, since these tests use only files.
QTEST_APPLESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
