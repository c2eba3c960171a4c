// Dumping the level data block into a file and inserting it back.

#include "core/common/file_identity.h"
#include "core/datatools/data_region.h"
#include "core/datatools/level_dump.h"
#include "core/ops/data_ops.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Returns an empty array when the file can't be opened, so a missing file compares unequal to any
// non-empty expected content.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY in a void helper returns only from this helper on failure; QtTest has recorded the
// failure, but the calling test keeps running.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/** Inserts \a dumpPath into \a romPath as the editor does: read, collect, commit. */
Outcome Insert(const QString &romPath, const QString &dumpPath)
{
    // Each step's failed Outcome is returned as is, so the caller sees the message of the first
    // failing step. The ROM path is passed to ReadDumpFile along with the dump path.
    QByteArray dump;
    if (Outcome read = ReadDumpFile(romPath, dumpPath, dump); !read)
        return read;
    RomFile rom;
    if (Outcome opened = rom.Open(romPath); !opened)
        return opened;
    if (Outcome inserted = InsertLevelData(rom, RomVariant::NesCartridge, dump); !inserted)
        return inserted;
    // Commit is reached only after reading, opening and inserting have all succeeded.
    return rom.Commit();
}

}  // namespace

class TestLevelDump : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultName_data();
    void defaultName();
    void dumpThenInsertLeavesTheImageUnchanged();
    void insertWritesOnlyTheBlock();
    void theRomFileItselfIsRefused_data();
    void theRomFileItselfIsRefused();
    void unusableDumpFilesAreRefused_data();
    void unusableDumpFilesAreRefused();
    void longerFiles();
    void otherImageKindsAreRefused();
};

void TestLevelDump::defaultName_data()
{
    QTest::addColumn<QString>("rom");
    QTest::addColumn<QString>("dump");
    QTest::newRow("beside the ROM")
        << QStringLiteral("/games/vexarom.nes") << QStringLiteral("/games/vexarom.vxl");
    QTest::newRow("the last four characters")
        << QStringLiteral("rom.bin.x") << QStringLiteral("rom.b.vxl");
    QTest::newRow("a short name") << QStringLiteral("a.b") << QStringLiteral(".vxl");
}

void TestLevelDump::defaultName()
{
    QFETCH(QString, rom);
    QFETCH(QString, dump);
    QCOMPARE(DefaultDumpPath(rom), dump);
}

// The dump must equal the bytes from kDumpFirst for kDumpLength bytes of the image. Inserting it
// back must leave every byte of the image identical.
void TestLevelDump::dumpThenInsertLeavesTheImageUnchanged()
{
    ImageFixture f;
    f.Write(SharedDataImage());
    const QByteArray original = f.Bytes();
    const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));
    QVERIFY(DumpLevelDataToFile(f.path, dump));
    QCOMPARE(ReadAll(dump), original.mid(kDumpFirst, kDumpLength));
    QVERIFY(Insert(f.path, dump));
    QCOMPARE(f.Bytes(), original);
}

void TestLevelDump::insertWritesOnlyTheBlock()
{
    // The dump of one image goes into another: the block changes, nothing around it does.
    ImageFixture source;
    source.Write(SharedDataImage());
    const QString dump = source.dir.filePath(QStringLiteral("levels.vxl"));
    QVERIFY(DumpLevelDataToFile(source.path, dump));

    ImageFixture target;
    target.Write(TestImage());
    QByteArray expected = target.Bytes();
    // The expected image is the target with only that range replaced, so any write outside the
    // block fails the comparison.
    expected.replace(kDumpFirst, kDumpLength, ReadAll(dump));
    QVERIFY(Insert(target.path, dump));
    QCOMPARE(target.Bytes(), expected);
}

void TestLevelDump::theRomFileItselfIsRefused_data()
{
    // These are four names for the same file: its own name, a path through "sub/..", a symbolic
    // link and a hard link.
    QTest::addColumn<QString>("spelling");
    QTest::newRow("the same path") << QStringLiteral("test.nes");
    QTest::newRow("another spelling") << QStringLiteral("sub/../test.nes");
    QTest::newRow("a symbolic link") << QStringLiteral("link.vxl");
    QTest::newRow("a hard link") << QStringLiteral("hard.vxl");
}

void TestLevelDump::theRomFileItselfIsRefused()
{
    QFETCH(QString, spelling);
    ImageFixture f;
    f.Write(SharedDataImage());
    // The directory is created so that "sub/../test.nes" passes through a real folder.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(QFile::link(f.path, f.dir.filePath(QStringLiteral("link.vxl"))));
    // The POSIX link call makes a hard link and returns 0 on success, which ties this test to
    // POSIX systems.
    QCOMPARE(::link(QFile::encodeName(f.path).constData(),
                    QFile::encodeName(f.dir.filePath(QStringLiteral("hard.vxl"))).constData()),
             0);
    const QByteArray original = f.Bytes();
    const QString path = f.dir.filePath(spelling);

    // This checks the precondition that IsSameFile sees each spelling as the ROM itself.
    QVERIFY(IsSameFile(f.path, path));
    const Outcome dumped = DumpLevelDataToFile(f.path, path);
    QCOMPARE(dumped.Message, QStringLiteral("Dump file can't be the same as ROM file!"));
    const Outcome inserted = Insert(f.path, path);
    QCOMPARE(inserted.Message, QStringLiteral("Dump file can't be the same as ROM file!"));
    // Both refusals must leave the image byte for byte as it was.
    QCOMPARE(f.Bytes(), original);
    // A name that doesn't exist must not count as the ROM.
    QVERIFY(!IsSameFile(f.path, f.dir.filePath(QStringLiteral("other.vxl"))));
}

void TestLevelDump::unusableDumpFilesAreRefused_data()
{
    QTest::addColumn<int>("length");  // -1: no file, -2: a folder
    QTest::addColumn<QString>("message");
    // The %1 in each message is filled with the dump path before the comparison in the test.
    QTest::newRow("missing") << -1
                             << QStringLiteral("Dump file (%1) is either empty or doesn't exist.");
    QTest::newRow("empty") << 0
                           << QStringLiteral("Dump file (%1) is either empty or doesn't exist.");
    QTest::newRow("short") << 100
                           << QStringLiteral("Dump file (%1) is only 100 bytes long; a dump holds "
                                             "16384 bytes.");
    // 16383 is one byte below the 16384 bytes that the message says a dump holds.
    QTest::newRow("one byte short")
        << 16383
        << QStringLiteral("Dump file (%1) is only 16383 bytes long; a dump holds 16384 bytes.");
    QTest::newRow("a folder") << -2 << QStringLiteral("Dump file (%1) is a folder.");
}

void TestLevelDump::unusableDumpFilesAreRefused()
{
    QFETCH(int, length);
    QFETCH(QString, message);
    ImageFixture f;
    f.Write(SharedDataImage());
    const QByteArray original = f.Bytes();
    const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));
    // Only rows with a non-negative length write a file, filled with 0x5A bytes; the "missing" row
    // leaves no file at all.
    if (length >= 0)
        WriteAll(dump, QByteArray(length, char(0x5A)));
    // The "folder" row puts a directory where the dump file would be.
    if (length == -2)
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("levels.vxl")));
    QCOMPARE(Insert(f.path, dump).Message, message.arg(dump));
    QCOMPARE(f.Bytes(), original);
}

void TestLevelDump::longerFiles()
{
    ImageFixture f;
    f.Write(SharedDataImage());
    const QByteArray original = f.Bytes();
    const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));

    // Dumping onto a longer file overwrites its first 16,384 bytes and keeps the rest.
    const QByteArray tail(100, char(0x33));
    WriteAll(dump, QByteArray(kDumpLength, char(0x11)) + tail);
    QVERIFY(DumpLevelDataToFile(f.path, dump));
    QCOMPARE(ReadAll(dump), original.mid(kDumpFirst, kDumpLength) + tail);

    // Inserting a longer file inserts its first 16,384 bytes.
    const QString other = f.dir.filePath(QStringLiteral("other.vxl"));
    WriteAll(other, QByteArray(kDumpLength, char(0x22)) + tail);
    QVERIFY(Insert(f.path, other));
    QByteArray expected = original;
    // Only the first kDumpLength bytes of the longer file, all 0x22, land in the block; the 0x33
    // tail is ignored.
    expected.replace(kDumpFirst, kDumpLength, QByteArray(kDumpLength, char(0x22)));
    QCOMPARE(f.Bytes(), expected);
}

// A SNES copier image is refused both ways. The dump creates no file, and the insert into an
// in-memory RomFile leaves it with no pending changes.
void TestLevelDump::otherImageKindsAreRefused()
{
    ImageFixture f;
    f.Write(TestImage(RomVariant::SnesCopier), QStringLiteral("test.smc"));
    const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));
    const Outcome dumped = DumpLevelDataToFile(f.path, dump);
    QVERIFY(!dumped);
    QVERIFY(!QFile::exists(dump));
    RomFile rom = RomFile::FromBytes(f.Bytes());
    QVERIFY(!InsertLevelData(rom, RomVariant::SnesCopier, QByteArray(kDumpLength, '\0')));
    QVERIFY(!rom.HasChanges());
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestLevelDump)
#include "test_level_dump.moc"
