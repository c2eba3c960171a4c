/*
 * Exercises RomFile's open, read, write and commit cycle against real files in a temporary folder.
 * Open must say why a path cannot be used, and Read must give -1 outside the file. Commit must
 * apply buffered writes all at once or not at all, refuse read-only or removed files, and write
 * through a symbolic link without replacing it.
 */
#include "core/rom/rom_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;

namespace {

// Writes the bytes to a file in dir and returns its path. An open failure is ignored, so a test
// that relies on the file fails later, at Open.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// Returns the whole file, or an empty array when the file cannot be opened.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestRomFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openFailures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("missing.nes")
                                 << QStringLiteral("does not exist");
        QTest::newRow("empty") << QStringLiteral("empty.nes") << QStringLiteral("is empty");
        QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("folder");
    }

    void openFailures()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // Only empty.nes and folder are made and missing.nes is never created, so each row meets a
        // different refusal.
        QTemporaryDir dir;
        WriteFile(dir, QStringLiteral("empty.nes"), {});
        QDir(dir.path()).mkdir(QStringLiteral("folder"));
        RomFile rom;
        const Outcome opened = rom.Open(dir.filePath(name));
        QVERIFY(!opened.Ok);
        QVERIFY2(opened.Message.contains(reason), qPrintable(opened.Message));
        // A failed Open leaves nothing to commit, so Commit must fail as well.
        QVERIFY(!rom.Commit().Ok);
    }

    void readsAreDefinedEverywhere()
    {
        QTemporaryDir dir;
        RomFile rom;
        QVERIFY(
            rom.Open(WriteFile(dir, QStringLiteral("a.nes"), QByteArray::fromHex("00FF7F"))).Ok);
        QCOMPARE(rom.Read(1), 0xFF);
        QCOMPARE(rom.Read(2), 0x7F);
        // Offsets 3 and -1 lie outside the three bytes and read as -1, with no failure.
        QCOMPARE(rom.Read(3), -1);
        QCOMPARE(rom.Read(-1), -1);
        QCOMPARE(rom.Size(), qint64(3));
    }

    void commitWritesAllOrNothing()
    {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("a.nes"), QByteArray(16, 'a'));
        RomFile rom;
        QVERIFY(rom.Open(path).Ok);
        rom.Write(2, 'b');
        rom.Write(16, 'c');  // past the end: the whole commit is refused
        // Write accepts offset 16 on a 16-byte file. The refusal comes at Commit, and the file on
        // disk keeps every original byte.
        const Outcome refused = rom.Commit();
        QVERIFY(!refused.Ok);
        QVERIFY(refused.Message.contains(QStringLiteral("beyond the end")));
        QCOMPARE(ReadFile(path), QByteArray(16, 'a'));

        RomFile again;
        QVERIFY(again.Open(path).Ok);
        again.Write(2, 'b');
        again.Write(15, 'z');
        QVERIFY(again.Commit().Ok);
        QCOMPARE(ReadFile(path), QByteArray("aabaaaaaaaaaaaaz"));
        // Only a.nes remains, so a successful commit leaves no other file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.nes")});
    }

    void commitRefusesReadOnlyAndVanishedFiles()
    {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("a.nes"), QByteArray(4, 'a'));
        RomFile rom;
        QVERIFY(rom.Open(path).Ok);
        rom.Write(0, 'b');
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        const Outcome readOnly = rom.Commit();
        QVERIFY(!readOnly.Ok);
        QVERIFY(readOnly.Message.contains(QStringLiteral("read-only")));
        QCOMPARE(ReadFile(path), QByteArray(4, 'a'));

        // Write permission is restored first, so the next refusal comes from the removal alone.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(path);
        const Outcome vanished = rom.Commit();
        QVERIFY(!vanished.Ok);
        QVERIFY(vanished.Message.contains(QStringLiteral("vanished")));
        // A commit to a removed file must not recreate it.
        QVERIFY(!QFile::exists(path));
    }

    void commitFollowsSymbolicLinks()
    {
        QTemporaryDir dir;
        const QString target = WriteFile(dir, QStringLiteral("real.nes"), QByteArray(4, 'a'));
        const QString link = dir.filePath(QStringLiteral("link.nes"));
        QVERIFY(QFile::link(target, link));
        RomFile rom;
        QVERIFY(rom.Open(link).Ok);
        rom.Write(1, 'b');
        QVERIFY(rom.Commit().Ok);
        // The link stays a link, and the bytes land in its target.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadFile(target), QByteArray("abaa"));
    }
};

QTEST_MAIN(TestRomFile)
#include "test_rom_file.moc"
