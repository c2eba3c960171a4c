// playtest, patch make and apply, backups and restore on the command line.

#include "cli/commands.h"
#include "core/backups/restore_points.h"
#include "core/patches/patch_files.h"
#include "core/playtest/playtest_copy.h"
#include "edit_scene.h"
#include "editing_fixture.h"
#include "image_fixture.h"
#include "new_game_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Runs the command-line tool inside the test process and checks what the playtest, patch, backups
// and restore commands print, write and leave untouched. RunCli captures the exit status and the
// text sent to standard output and standard error through string-backed streams. The Files fixture
// writes the test image and a copy with two bytes flipped, points XDG_DATA_HOME at a folder inside
// its own directory, and turns "@" arguments into paths. Each test, and each data row, builds its
// own Files, so the image, the changed copy and the restore-point store start fresh. Output files
// are compared byte for byte with what the library functions make directly, and restore points are
// counted to show which commands make them.
struct RunResult {
    int status;
    QString out;
    QString err;
};

RunResult RunCli(const QStringList &args)
{
    // The two streams write into these strings, so nothing reaches the real console.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = cli::Run(args, outStream, errStream);
    // QTextStream buffers its writes, so without these flushes the returned strings could miss the
    // last text the command wrote.
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a missing output file compares
    // unequal to any non-empty expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the open works and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** A test image, a changed copy of it ("changed.nes") and restore points in a folder of its own. */
struct Files : ImageFixture {
    // Initialised from the base fixture's directory, which exists before this member because base
    // classes are constructed first.
    QString dataHome = dir.filePath(QStringLiteral("data"));
    Files()
    {
        // Set before any command runs or any restore point is made, so every store the tests
        // create and list uses this data folder, which the tests expect to start empty.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        Write(WindowTestImage());
        // XOR with a nonzero mask always changes a byte, so the copy differs from the image in
        // exactly two places: one fixed offset and the very last byte.
        QByteArray changed = Bytes();
        changed[0x101D0] = char(changed[0x101D0] ^ 0x11);
        changed[changed.size() - 1] = char(changed[changed.size() - 1] ^ 0x22);
        WriteAll(dir.filePath(QStringLiteral("changed.nes")), changed);
    }
    /** "@" is the image, "@name" a file beside it. */
    QStringList Resolve(QStringList args) const
    {
        // For example {"patch", "make", "@", "@changed.nes"} becomes {"patch", "make", path, dir +
        // "/changed.nes"}; arguments such as "--page=2" pass through unchanged.
        for (QString &arg : args)
            arg = arg == QLatin1String("@")          ? path
                  : arg.startsWith(QLatin1Char('@')) ? dir.filePath(arg.mid(1))
                                                     : arg;
        return args;
    }
    RunResult Run(const QStringList &args) const { return RunCli(Resolve(args)); }
    // A fresh store each call, so the list reflects whatever the commands under test have written
    // by then; the tests treat front() as the newest point.
    std::vector<RestorePoint> Points() const { return RestorePointStore().List(path); }
};

}  // namespace

class TestShareCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playtestWritesTheCopy();
    void playtestStartsInTheAreasOwnWorldAtThePage();
    void patchRoundTrip_data();
    void patchRoundTrip();
    void backupsListsAndRestoreRestores();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void writesMakeRestorePoints_data();
    void writesMakeRestorePoints();
};

void TestShareCommands::playtestWritesTheCopy()
{
    Files f;
    // Taken before the command so the test can show the image itself is left as it was.
    const QByteArray before = f.Bytes();
    const RunResult r = f.Run({QStringLiteral("playtest"), QStringLiteral("@"), QStringLiteral("1"),
                               QStringLiteral("@copy.nes")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.startsWith(QStringLiteral("Wrote ")) &&
                 r.out.contains(QStringLiteral("plays in world 1's look: the new-game code")),
             qPrintable(r.out));
    // The copy the editor would write for the area as the file holds it; the file is unchanged
    // and the command-line tool makes no restore point.
    const EditScene state = f.Load(1);
    QByteArray expected;
    PlaytestStart start;
    // The library's own copy maker, fed the same bytes and area, gives the bytes the command's
    // output must equal.
    QVERIFY(
        MakePlaytestCopy(before, RomVariant::NesCartridge, state.Document, 1, 0, expected, start)
            .Ok);
    QVERIFY(ReadAll(f.dir.filePath(QStringLiteral("copy.nes"))) == expected);
    QVERIFY(f.Bytes() == before);
    QCOMPARE(f.Points().size(), std::size_t(0));
}

void TestShareCommands::playtestStartsInTheAreasOwnWorldAtThePage()
{
    Files f;
    TestImage image = WindowTestImage();
    AddNewGameCode(image);
    f.Write(image);
    // "--page=2" moves the start page; the output line must report that page.
    const RunResult r = f.Run({QStringLiteral("playtest"), QStringLiteral("@"), QStringLiteral("1"),
                               QStringLiteral("@copy.nes"), QStringLiteral("--page=2")});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(QStringLiteral("starts in world 1, level 1-1 (level 0 of the game), "
                                           "area 1 of the level, at page 2")),
             qPrintable(r.out));
    const QByteArray copy = ReadAll(f.dir.filePath(QStringLiteral("copy.nes")));
    // Every code place NewGameCodeChanged lists for these arguments must be present in the written
    // copy.
    for (const CodeBytes &place : NewGameCodeChanged(0, 0, 1, 2))
        QVERIFY(HoldsCode(copy, place));
}

void TestShareCommands::patchRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("IPS") << "level.ips";
    QTest::newRow("BPS") << "level.bps";
}

void TestShareCommands::patchRoundTrip()
{
    // The patch format is chosen by the output file's extension, one data row per format.
    QFETCH(QString, name);
    Files f;
    const RunResult made =
        f.Run({QStringLiteral("patch"), QStringLiteral("make"), QStringLiteral("@"),
               QStringLiteral("@changed.nes"), QLatin1Char('@') + name});
    QCOMPARE(made.status, 0);
    // Two bytes, because the fixture's changed copy differs from the image in exactly two places.
    QVERIFY2(made.out.contains(QStringLiteral("it changes 2 bytes")), qPrintable(made.out));
    const RunResult applied =
        f.Run({QStringLiteral("patch"), QStringLiteral("apply"), QStringLiteral("@"),
               QLatin1Char('@') + name, QStringLiteral("@result.nes")});
    QCOMPARE(applied.status, 0);
    QVERIFY(ReadAll(f.dir.filePath(QStringLiteral("result.nes"))) ==
            ReadAll(f.dir.filePath(QStringLiteral("changed.nes"))));
    // Neither making nor applying a patch writes the image, so neither makes a restore point.
    QCOMPARE(f.Points().size(), std::size_t(0));
}

void TestShareCommands::backupsListsAndRestoreRestores()
{
    Files f;
    const RunResult none = f.Run({QStringLiteral("backups"), QStringLiteral("@")});
    QCOMPARE(none.status, 0);
    QVERIFY2(none.out.startsWith(QStringLiteral("No restore points of")), qPrintable(none.out));

    const RestorePointStore store;
    // A fixed UTC time makes the listed time text and the JSON time string predictable.
    const QDateTime time(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    const QByteArray first = f.Bytes();
    // The first point holds the original bytes; the second, a minute later, holds the changed
    // copy's bytes.
    QVERIFY(store.Make(f.path, time).Ok);
    QVERIFY(WriteAll(f.path, ReadAll(f.dir.filePath(QStringLiteral("changed.nes")))));
    QVERIFY(store.Make(f.path, time.addSecs(60)).Ok);
    const QByteArray second = f.Bytes();
    // The live file now matches neither point, so a restore has something to replace.
    QVERIFY(WriteAll(f.path, "third"));

    const RunResult listed = f.Run({QStringLiteral("backups"), QStringLiteral("@")});
    QCOMPARE(listed.status, 0);
    const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line before the points, then one line per point, newest first and numbered from 1.
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[1].startsWith(QStringLiteral(" 1  ") + RestorePointTimeText(time.addSecs(60))) &&
                 lines[1].contains(RestorePointSizeText(second.size())),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith(QStringLiteral(" 2  ") + RestorePointTimeText(time)),
             qPrintable(lines[2]));

    const RunResult json =
        f.Run({QStringLiteral("backups"), QStringLiteral("@"), QStringLiteral("--json")});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray points = object.value(QStringLiteral("restore_points")).toArray();
    QCOMPARE(points.size(), 2);
    // The older point is second in the JSON array too; its time appears as an ISO string with
    // milliseconds and a Z suffix.
    QCOMPARE(points[1].toObject().value(QStringLiteral("time")).toString(),
             QStringLiteral("2024-05-01T12:00:00.000Z"));

    // The oldest, by its number; the file it replaces becomes the newest restore point.
    const RunResult restored =
        f.Run({QStringLiteral("restore"), QStringLiteral("@"), QStringLiteral("2")});
    QCOMPARE(restored.status, 0);
    QVERIFY(f.Bytes() == first);
    // The restore saved the replaced "third" file as a new point, so there are now three and that
    // one is newest.
    QCOMPARE(f.Points().size(), std::size_t(3));
    QCOMPARE(ReadAll(f.Points().front().Path), QByteArray("third"));
    QVERIFY2(restored.out.contains(QFileInfo(f.Points().front().Path).fileName()),
             qPrintable(restored.out));
}

void TestShareCommands::refusalsWriteNothing_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Splitting on single spaces means no row can pass an argument that contains a space.
    const auto words = [](const char *text) {
        return QString::fromUtf8(text).split(QLatin1Char(' '));
    };
    QTest::newRow("playtest over the ROM") << words("playtest @ 1 @") << "is the ROM itself";
    QTest::newRow("playtest of no area")
        << words("playtest @ 210 @copy.nes") << "is not an area number";
    QTest::newRow("playtest at no page")
        << words("playtest @ 1 @copy.nes --page=16") << "--page takes a whole number from 0 to 15";
    QTest::newRow("playtest without its output") << words("playtest @ 1") << "expected ROM AREA";
    QTest::newRow("playtest of a disk image")
        << words("playtest @disk.fds 0 @copy.nes") << "Can't play-test! A disk image";
    QTest::newRow("patch of neither format")
        << words("patch make @ @changed.nes @new.txt") << "ends in \".ips\" or \".bps\"";
    QTest::newRow("patch over the original")
        << words("patch make @ @changed.nes @") << "is the original image itself";
    QTest::newRow("patch of the same image")
        << words("patch make @ @ @new.ips") << "hold the same bytes";
    // made.bps was made from the image, not from changed.nes, so its source checksum does not
    // match.
    QTest::newRow("patch for another image")
        << words("patch apply @changed.nes @made.bps @new.nes") << "source checksum (CRC32)";
    QTest::newRow("patch result over the patch")
        << words("patch apply @ @made.bps @made.bps") << "is the patch itself";
    QTest::newRow("patch of a missing file")
        << words("patch apply @ @missing.ips @new.nes") << "does not exist";
    QTest::newRow("patch without an action")
        << words("patch @ @made.bps @new.nes") << "expected make ORIGINAL";
    QTest::newRow("restore of no restore point")
        << words("restore @ 1") << "is not one of the 0 restore points";
    QTest::newRow("restore of another file")
        << words("restore @ @changed.nes") << "is not one of the 0 restore points";
    QTest::newRow("backups with an unknown flag")
        << words("backups @ --all") << "unknown option \"--all\"";
}

void TestShareCommands::refusalsWriteNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    Files f;
    TestImage disk(RomVariant::DiskImage);
    disk.SetArea(0, MakeDocument(false, {Normal(1, 3, 5)}), 8, 4);
    // The disk image and a valid patch exist before the snapshot below, so rows can name them and
    // any file a refused command creates shows up as a change.
    QVERIFY(disk.Write(f.dir.filePath(QStringLiteral("disk.fds"))).Ok);
    PatchSummary summary;
    QVERIFY(MakePatchFile(f.path, f.dir.filePath(QStringLiteral("changed.nes")),
                          f.dir.filePath(QStringLiteral("made.bps")), summary)
                .Ok);
    const QStringList before = QDir(f.dir.path()).entryList(QDir::Files);
    const QByteArray rom = f.Bytes();
    const QByteArray patch = ReadAll(f.dir.filePath(QStringLiteral("made.bps")));
    const RunResult r = f.Run(args);
    // Each refusal must fail, explain itself only on standard error, add or remove no file in the
    // folder, and leave the image and the patch byte for byte as they were.
    QVERIFY(r.status != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), before);
    QVERIFY(f.Bytes() == rom);
    QVERIFY(ReadAll(f.dir.filePath(QStringLiteral("made.bps"))) == patch);
}

void TestShareCommands::writesMakeRestorePoints_data()
{
    QTest::addColumn<QStringList>("args");
    const auto words = [](const char *text) {
        return QString::fromUtf8(text).split(QLatin1Char(' '));
    };
    // Every command that writes the image, each with a change to make.
    QTest::newRow("resave") << words("resave @ 1");
    QTest::newRow("put") << words("put @ 1 @area.json");
    QTest::newRow("move-level") << words("move-level @ 1 auto");
    QTest::newRow("move-enemies") << words("move-enemies @ 1 auto --copy");
    QTest::newRow("insert") << words("insert @ @changed.vxl");
    QTest::newRow("props --set") << words("props @ --set lives=9 title_card_time=77");
}

void TestShareCommands::writesMakeRestorePoints()
{
    QFETCH(QStringList, args);
    // Each pass builds its own fixture, so points made in the first pass are never counted in the
    // second.
    for (const bool noBackup : {false, true}) {
        Files f;
        // The marker byte unset, so that even a save of an unchanged area writes.
        QByteArray bytes = f.Bytes();
        bytes[0x12510] = 0;
        QVERIFY(WriteAll(f.path, bytes));
        // One object fewer for put; a dump of the changed copy for insert.
        QJsonObject area =
            QJsonDocument::fromJson(f.Run({QStringLiteral("area"), QStringLiteral("@"),
                                           QStringLiteral("1"), QStringLiteral("--json")})
                                        .out.toUtf8())
                .object();
        QJsonArray objects = area.value(QStringLiteral("objects")).toArray();
        QVERIFY(!objects.isEmpty());
        objects.removeLast();
        area.insert(QStringLiteral("objects"), objects);
        QVERIFY(
            WriteAll(f.dir.filePath(QStringLiteral("area.json")), QJsonDocument(area).toJson()));
        // insert reads a dump of the changed copy, so inserting it changes the image.
        QCOMPARE(f.Run({QStringLiteral("dump"), QStringLiteral("@changed.nes"),
                        QStringLiteral("@changed.vxl")})
                     .status,
                 0);

        const QByteArray before = f.Bytes();
        const RunResult r =
            f.Run(noBackup ? args + QStringList{QStringLiteral("--no-backup")} : args);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // Without a real change the restore-point check below would prove nothing.
        QVERIFY(f.Bytes() != before);
        const std::vector<RestorePoint> points = f.Points();
        if (noBackup) {
            QCOMPARE(points.size(), std::size_t(0));
            continue;
        }
        // The file as it was before the write.
        QCOMPARE(points.size(), std::size_t(1));
        // The single point holds the image exactly as it was before the command wrote it.
        QVERIFY(ReadAll(points.front().Path) == before);
    }
}

// Runs the tests with a QCoreApplication, since they need no windows.
QTEST_GUILESS_MAIN(TestShareCommands)
#include "test_share_commands.moc"
