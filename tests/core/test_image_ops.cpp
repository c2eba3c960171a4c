// The operations on an image that the window and the command line share: every one refuses a
// file that is no image of the game with the same message and writes nothing; a dump goes into
// a pipe without reading it; props check every value before writing; a restore never replaces
// a file the user can't write and keeps no restore point of a write that failed.

#include "core/backups/restore_points.h"
#include "core/datatools/data_region.h"
#include "core/editing/area_json.h"
#include "core/ops/area_ops.h"
#include "core/ops/data_ops.h"
#include "core/ops/restore_op.h"
#include "core/ops/table_ops.h"
#include "core/patches/patch_files.h"
#include "core/rom/rom_file.h"
#include "editing_fixture.h"
#include "file_fixture.h"
#include "write_child.h"

#include <QRandomGenerator>
#include <QTest>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace reshaper;
using namespace reshaper::testing;

// Lets restore_data hold WriteStatus values in a column.
Q_DECLARE_METATYPE(reshaper::WriteStatus)

namespace {

// The byte that the lives property writes; the tests set it directly and read it back.
constexpr qint64 kLivesOffset = 0x1E425;

// Seeded, so each row gets the same bytes on every run.
QByteArray RandomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

/** Every operation that writes an image, run on the file at \a path; its message. */
QStringList RunEveryOperation(const QString &path, const QString &dumpIn, const QString &dumpOut)
{
    // Calls each operation that writes an image once on the same path and collects its messages in
    // call order, so one refused image must yield the same text from every one.
    QStringList messages;
    OpenArea area;
    area.Rom.RomPath = path;
    // The variant comes from the file name, so a .fds name makes the area operations expect a disk
    // image.
    area.Rom.Variant = VariantFromPath(path);
    area.Index = 0;
    messages << DumpLevelDataToFile(path, dumpOut).Message;
    messages << InsertLevelDataFromFile(path, dumpIn, {}).Message;
    // Moving area 0's level data would change the file if the image opened, so the unchanged bytes
    // afterwards show the refusal came first.
    messages << MoveAreaData(path, {DataKind::Level, 0, std::nullopt, MoveOption::CopyAndFree}, {})
                    .Message;
    messages << SetGameProperties(path, {QStringLiteral("lives=3")}, {}).Message;
    // The step would set the lives byte to 3, and the unchanged file shows it never ran.
    messages << StoreGameTables(path, [](RomFile &rom, RomVariant) { rom.Write(kLivesOffset, 3); },
                                {}, {})
                    .Message;
    messages << SaveAreaToImage(area, {}).Message;
    messages << PutAreaFromJson(area, AreaContent{}, {}).Message;
    return messages;
}

}  // namespace

class TestImageOps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyOperationRefusesWhatIsNoImage_data();
    void everyOperationRefusesWhatIsNoImage();
    void aDumpGoesIntoAPipe();
    void patchesGoIntoAPipe_data();
    void patchesGoIntoAPipe();
    void propsCheckEveryValueBeforeWriting_data();
    void propsCheckEveryValueBeforeWriting();
    void restore_data();
    void restore();
};

void TestImageOps::everyOperationRefusesWhatIsNoImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const QByteArray image = TestImage().Build();
    QTest::newRow("no header") << image.mid(16) << QStringLiteral("game.nes");
    QTest::newRow("cut short") << image.left(100000) << QStringLiteral("game.nes");
    // A real header over a body of seeded random bytes, so the header alone isn't enough to open.
    QTest::newRow("garbage body") << image.left(16) + RandomBytes(int(image.size()) - 16, 11)
                                  << QStringLiteral("game.nes");
    QTest::newRow("random bytes") << RandomBytes(100000, 5) << QStringLiteral("game.nes");
    // Good bytes under a disk image's extension, refused for the name alone.
    QTest::newRow("cartridge named .fds") << image << QStringLiteral("game.fds");
}

void TestImageOps::everyOperationRefusesWhatIsNoImage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    WriteText(path, bytes);
    const QString dumpIn = dir.filePath(QStringLiteral("in.vxl"));
    // An input of exactly kDumpLength bytes, so the insert has nothing of its own to refuse.
    WriteText(dumpIn, QByteArray(int(kDumpLength), '\x11'));
    const QString dumpOut = dir.filePath(QStringLiteral("out.vxl"));

    RomFile rom;
    RomVariant variant = RomVariant::NesCartridge;
    const Outcome opened = OpenRecognisedImage(path, rom, variant);
    QVERIFY(!opened.Ok);
    // OpenRecognisedImage gives the reference message, which every operation has to repeat word
    // for word.
    QVERIFY(opened.Message.startsWith(QStringLiteral("Can't open ROM image! ")));
    for (const QString &message : RunEveryOperation(path, dumpIn, dumpOut))
        QCOMPARE(message, opened.Message);
    // The image and the dump output are both left as they were.
    QCOMPARE(ReadText(path), bytes);
    QVERIFY(!QFileInfo::exists(dumpOut));
}

void TestImageOps::aDumpGoesIntoAPipe()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.nes"));
    QVERIFY(TestImage().Write(path).Ok);
    const QString pipe = dir.filePath(QStringLiteral("dump.vxl"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString copy = dir.filePath(QStringLiteral("copy"));
    // A program that reads the pipe; a dump that opened it for reading first would wait forever.
    WriteChild reader = ReadPipeInto(pipe, copy);
    const Outcome dumped = DumpLevelDataToFile(path, pipe);
    QVERIFY2(dumped.Ok, qPrintable(dumped.Message));
    QCOMPARE(reader.Wait(), 0);
    // The reader's copy equals the kDumpLength bytes of the image that start at kDumpFirst.
    QCOMPARE(ReadText(copy), ReadText(path).mid(kDumpFirst, kDumpLength));
    // The path is still a pipe: the dump wrote into it rather than putting a regular file in its
    // place.
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

void TestImageOps::patchesGoIntoAPipe_data()
{
    QTest::addColumn<bool>("make");
    QTest::newRow("patch make") << true;
    QTest::newRow("patch apply") << false;
}

void TestImageOps::patchesGoIntoAPipe()
{
    QFETCH(bool, make);
    QTemporaryDir dir;
    const QString original = dir.filePath(QStringLiteral("original.nes"));
    const QString modified = dir.filePath(QStringLiteral("modified.nes"));
    const QString patchPath = dir.filePath(QStringLiteral("change.ips"));
    TestImage image;
    QVERIFY(image.Write(original).Ok);
    // The modified image differs only in the lives byte, set to 9.
    image.Patches.push_back({kLivesOffset, 9});
    QVERIFY(image.Write(modified).Ok);
    QByteArray patch;
    // Made in memory first, to compare with what MakePatchFile writes and to feed ApplyPatchFile.
    QVERIFY(MakePatch(PatchFormat::Ips, ReadText(original), ReadText(modified), patch).Ok);
    WriteText(patchPath, patch);

    // A named pipe whose name ends as a patch's does, so that its format is known.
    const QString pipe = dir.filePath(make ? QStringLiteral("out.ips") : QStringLiteral("out.nes"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString copy = dir.filePath(QStringLiteral("copy"));
    WriteChild reader = ReadPipeInto(pipe, copy);
    PatchSummary summary;
    // Making writes the patch into the pipe, and applying writes the patched image into it.
    const Outcome written = make ? MakePatchFile(original, modified, pipe, summary)
                                 : ApplyPatchFile(original, patchPath, pipe);
    QVERIFY2(written.Ok, qPrintable(written.Message));
    QCOMPARE(reader.Wait(), 0);
    QCOMPARE(ReadText(copy), make ? patch : ReadText(modified));
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
}

void TestImageOps::propsCheckEveryValueBeforeWriting_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("refusal");  // empty: written
    QTest::addColumn<int>("lives");
    QTest::newRow("one value") << QStringList{QStringLiteral("lives=7")} << QString() << 7;
    QTest::newRow("a bad value after a good one")
        << QStringList{QStringLiteral("lives=7"), QStringLiteral("title_card_time=300")}
        << QStringLiteral("Nothing was written.") << -1;
    QTest::newRow("set twice") << QStringList{QStringLiteral("lives=7"), QStringLiteral("lives=8")}
                               << QStringLiteral("lives is set twice; nothing was written.") << -1;
    QTest::newRow("no equals sign")
        << QStringList{QStringLiteral("lives=7"), QStringLiteral("lives")}
        << QStringLiteral("\"lives\" is not KEY=VALUE") << -1;
}

void TestImageOps::propsCheckEveryValueBeforeWriting()
{
    QFETCH(QStringList, assignments);
    QFETCH(QString, refusal);
    QFETCH(int, lives);
    ImageOnDisk disk(TestImage{});
    // The bytes before the call, to show that a refusal changed nothing.
    const QByteArray before = disk.RomBytes();
    std::vector<PropertyChange> changes;
    // changes receives one entry per property written, holding its key and new value.
    const WriteResult result = SetGameProperties(disk.romPath, assignments, {}, &changes);
    if (!refusal.isEmpty()) {
        QCOMPARE(result.Status, WriteStatus::Refused);
        QVERIFY2(result.Message.contains(refusal), qPrintable(result.Message));
        QCOMPARE(disk.RomBytes(), before);
        return;
    }
    QCOMPARE(result.Status, WriteStatus::Written);
    // A written property asks the caller to reload the game tables.
    QVERIFY(result.Refresh.GameTables);
    QCOMPARE(quint8(disk.RomBytes()[kLivesOffset]), quint8(lives));
    QCOMPARE(changes.size(), std::size_t(1));
    QCOMPARE(changes[0].Key, QStringLiteral("lives"));
    QCOMPARE(changes[0].After, QString::number(lives));
}

void TestImageOps::restore_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("failCommit");
    QTest::addColumn<WriteStatus>("status");
    QTest::newRow("restored") << false << false << WriteStatus::Written;
    QTest::newRow("read-only image") << true << false << WriteStatus::ReadOnly;
    QTest::newRow("the commit fails") << false << true << WriteStatus::Failed;
}

void TestImageOps::restore()
{
    QFETCH(bool, readOnly);
    QFETCH(bool, failCommit);
    QFETCH(WriteStatus, status);
    ImageOnDisk disk(TestImage{});
    // Restore points live in the disk's backup folder, and BeforeWrite makes the one point
    // restored from below.
    RestorePointKeeper keeper{RestorePointStore(disk.BackupFolder())};
    const QByteArray original = disk.RomBytes();
    QVERIFY(keeper.BeforeWrite(disk.romPath).Ok);
    const std::vector<RestorePoint> points = keeper.Store().List(disk.romPath);
    QCOMPARE(points.size(), std::size_t(1));
    // The image is damaged since: a restore is for that, so it need not be an image any more.
    const QByteArray damaged = RandomBytes(5000, 9);
    WriteText(disk.romPath, damaged);
    if (readOnly)
        QVERIFY(QFile::setPermissions(disk.romPath, QFileDevice::ReadOwner));
    std::optional<FailingRename> failing;
    if (failCommit)
        failing.emplace(disk.romPath);
    ImageWriteOptions options;
    options.RestorePoints = &keeper;
    const WriteResult result = RestoreImage(disk.romPath, points[0].Path, options);
    // Released right after the call, so the checks below see the path as the restore left it.
    failing.reset();
    QCOMPARE(result.Status, status);

    const std::vector<RestorePoint> after = keeper.Store().List(disk.romPath);
    if (status == WriteStatus::Written) {
        QCOMPARE(disk.RomBytes(), original);
        // On success the caller has to reload everything, since the whole file was replaced.
        QVERIFY(result.Refresh.Everything);
        // The damaged file became a restore point of its own.
        QCOMPARE(after.size(), std::size_t(2));
        QCOMPARE(ReadText(result.RestorePoint), damaged);
        return;
    }
    // Neither a refusal nor a failure keeps a restore point, so the store still has only the one
    // made before.
    QVERIFY(result.RestorePoint.isEmpty());
    QCOMPARE(after.size(), std::size_t(1));
    // Only the read-only row says why in its message and is sure to have left the damaged bytes in
    // place.
    if (readOnly) {
        QVERIFY2(result.Message.contains(QStringLiteral("is read-only")),
                 qPrintable(result.Message));
        QCOMPARE(disk.RomBytes(), damaged);
    }
}

QTEST_GUILESS_MAIN(TestImageOps)
#include "test_image_ops.moc"
