// What no command may do to a user's files: write an output over one of its inputs (by any
// name), insert a dump that is no level data, wait unseen on a named pipe; and the messages of
// words that can't be used.

#include "cli/commands.h"
#include "cli_fixture.h"
#include "core/backups/restore_points.h"
#include "editing_fixture.h"
#include "file_fixture.h"
#include "image_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** The image "game.nes", a changed copy "changed.nes", restore points in a folder of their own. */
struct Files {
    // Guards a user's files against the CLI. Each test builds Files, a temporary folder holding
    // the image and a copy with one byte changed. It runs a command whose @-names resolve into
    // that folder, then checks the exit status, the message, the image's bytes and, where outputs
    // could appear, the folder listing. The cases cover outputs that would land on an input
    // through another spelling or a link, insert given dumps that hold no level data, named pipes
    // given as inputs, words a command can't take, and restore points whose image was renamed
    // away.
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir exists before this path is built from
    // it.
    QString path = dir.filePath(QStringLiteral("game.nes"));

    Files()
    {
        // XDG_DATA_HOME points into the temporary folder, so restore points made by the tests go
        // there.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        QVERIFY(WindowTestImage().Write(path).Ok);
        QByteArray changed = Bytes();
        // XOR with 0x11 flips two bits of one byte, so changed.nes differs from the image in
        // exactly one byte, as the "a patch of one byte" row expects.
        changed[0x101D0] = char(changed[0x101D0] ^ 0x11);
        WriteText(dir.filePath(QStringLiteral("changed.nes")), changed);
    }
    QByteArray Bytes() const { return ReadText(path); }
    /** "@" is the image; "@name" a path in the folder, written as given ("@./game.nes"). */
    QStringList Resolve(QStringList args) const
    {
        for (QString &arg : args) {
            // The first "@" anywhere in the word is replaced, so "--map=@" keeps its "--map="
            // prefix.
            const qsizetype at = arg.indexOf(QLatin1Char('@'));
            if (at < 0)
                continue;
            const QString rest = arg.mid(at + 1);
            // The rest is joined as text and not cleaned up: "@./game.nes" gives dir/./game.nes
            // and "@/game.nes" gives dir//game.nes, both other spellings of the image path.
            arg = arg.left(at) + (rest.isEmpty() ? path : dir.path() + QLatin1Char('/') + rest);
        }
        return args;
    }
    RunResult Run(const QStringList &args) const { return RunCli(Resolve(args)); }
    QStringList Listing() const
    {
        // Hidden and system entries are listed too, so a leftover lock or temporary file at the
        // top of the folder shows as a difference.
        QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }
};

QStringList Words(const char *text)
{
    // Words are split on single spaces, so no word may contain a space.
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

QByteArray RandomBytes(int size, quint32 seed)
{
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

}  // namespace

class TestNothingLost : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anOutputNeverReplacesAnInput_data();
    void anOutputNeverReplacesAnInput();
    void insertRefusesWhatIsNoLevelData_data();
    void insertRefusesWhatIsNoLevelData();
    void pipesAreRefusedAtOnce_data();
    void pipesAreRefusedAtOnce();
    void wordsThatCantBeUsed_data();
    void wordsThatCantBeUsed();
    void backupsListsTheGoneImages();
};

void TestNothingLost::anOutputNeverReplacesAnInput_data()
{
    QTest::addColumn<QStringList>("args");
    // How the second name of the image is made before the command runs.
    QTest::addColumn<QString>("link");
    QTest::newRow("render onto the image") << Words("render @ 4 @") << QString();
    QTest::newRow("render through ./") << Words("render @ 4 @./game.nes") << QString();
    QTest::newRow("render through //") << Words("render @ 4 @/game.nes") << QString();
    // The link column reads "kind name": kind is symbolic or hard, and name is created in the
    // folder pointing at the image.
    QTest::newRow("render through a symbolic link")
        << Words("render @ 4 @link.png") << QStringLiteral("symbolic link.png");
    QTest::newRow("render through a hard link")
        << Words("render @ 4 @hard.png") << QStringLiteral("hard hard.png");
    // Only area-004.png is a link, so the second of the two outputs would fall on the image.
    QTest::newRow("render of a range into a folder with the image in it")
        << Words("render @ 3-4 @out") << QStringLiteral("symbolic out/area-004.png");
    QTest::newRow("free --map onto the image") << Words("free @ --map=@") << QString();
    QTest::newRow("free --map through a link")
        << Words("free @ --map=@map.png") << QStringLiteral("symbolic map.png");
    // The output and the second input are both the image.
    QTest::newRow("patch make onto the changed image")
        << Words("patch make @changed.nes @ @ --format=ips") << QString();
    // The output reaches the first input through "./".
    QTest::newRow("patch make onto the original")
        << Words("patch make @ @changed.nes @./game.nes --format=bps") << QString();
    QTest::newRow("sheets into a folder with the image in it")
        << Words("sheets @sheets --rom=@") << QStringLiteral("hard sheets/nespal.png");
}

void TestNothingLost::anOutputNeverReplacesAnInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, link);
    Files f;
    if (!link.isEmpty()) {
        const QString kind = link.section(QLatin1Char(' '), 0, 0);
        const QString name = f.dir.filePath(link.section(QLatin1Char(' '), 1));
        QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
        // Symbolic links come from QFile::link; hard links need POSIX ::link, which QFile doesn't
        // provide.
        if (kind == QLatin1String("symbolic"))
            QVERIFY(QFile::link(f.path, name));
        else
            QCOMPARE(::link(QFile::encodeName(f.path).constData(),
                            QFile::encodeName(name).constData()),
                     0);
    }
    const QByteArray before = f.Bytes();
    const QStringList listing = f.Listing();
    const RunResult r = f.Run(args);
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("is the input")) &&
                 r.err.contains(QStringLiteral("nothing was written")),
             qPrintable(r.err));
    QCOMPARE(f.Bytes(), before);
    // An equal listing means no output or temporary file was left at the top of the folder.
    QCOMPARE(f.Listing(), listing);
    // The image is still whole: a command reads it as before.
    QCOMPARE(f.Run({QStringLiteral("info"), QStringLiteral("@")}).status, 0);
}

void TestNothingLost::insertRefusesWhatIsNoLevelData_data()
{
    QTest::addColumn<QByteArray>("dump");
    QTest::addColumn<QString>("reason");
    Files f;
    // The image's own 0x4000 bytes from offset 0x10010 are the base for the last two rows.
    const QByteArray own = f.Bytes().mid(0x10010, 0x4000);
    QTest::newRow("random bytes") << RandomBytes(0x4000, 1) << QStringLiteral("pointers");
    QTest::newRow("other random bytes") << RandomBytes(0x4000, 2) << QStringLiteral("pointers");
    QTest::newRow("zeros") << QByteArray(0x4000, '\0') << QStringLiteral("pointers");
    // Prepending one byte keeps the content but moves every offset by one.
    QTest::newRow("the image's own, a byte late")
        << QByteArray(1, '\xFF') + own.left(0x3FFF) << QStringLiteral("");
    // Pointers as they were, the areas' streams overwritten: they no longer read back.
    QByteArray streams = own;
    for (qsizetype i = 0x1C9 - 0x10; i < 0x2500; ++i)
        streams[i] = char(i * 37);
    QTest::newRow("streams that don't read back") << streams << QStringLiteral("area ");
}

void TestNothingLost::insertRefusesWhatIsNoLevelData()
{
    QFETCH(QByteArray, dump);
    QFETCH(QString, reason);
    Files f;
    // The dump goes into junk.vxl, the file that insert is given.
    WriteText(f.dir.filePath(QStringLiteral("junk.vxl")), dump);
    const QByteArray before = f.Bytes();
    const RunResult r = f.Run(Words("insert @ @junk.vxl"));
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("holds no level data")) && r.err.contains(reason) &&
                 r.err.contains(QStringLiteral("Nothing was written")),
             qPrintable(r.err));
    QCOMPARE(f.Bytes(), before);
    // A refusal must not leave a restore point for the image.
    QVERIFY(RestorePointStore().List(f.path).empty());
    QCOMPARE(f.Run({QStringLiteral("info"), QStringLiteral("@")}).status, 0);
}

void TestNothingLost::pipesAreRefusedAtOnce_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pipe");  // the name of the named pipe in the folder
    QTest::newRow("info") << Words("info @pipe.nes") << QStringLiteral("pipe.nes");
    QTest::newRow("render") << Words("render @pipe.nes 4 @out.png") << QStringLiteral("pipe.nes");
    QTest::newRow("resave") << Words("resave @pipe.nes 4") << QStringLiteral("pipe.nes");
    QTest::newRow("props --set")
        << Words("props @pipe.nes --set lives=5") << QStringLiteral("pipe.nes");
    QTest::newRow("move-level") << Words("move-level @pipe.nes 4 auto")
                                << QStringLiteral("pipe.nes");
    QTest::newRow("restore") << Words("restore @pipe.nes 1") << QStringLiteral("pipe.nes");
    QTest::newRow("put from a pipe") << Words("put @ 4 @pipe.json") << QStringLiteral("pipe.json");
    QTest::newRow("insert from a pipe") << Words("insert @ @pipe.vxl") << QStringLiteral("pipe.vxl");
    QTest::newRow("patch make from a pipe")
        << Words("patch make @pipe.nes @ @made.ips") << QStringLiteral("pipe.nes");
    QTest::newRow("patch apply of a pipe")
        << Words("patch apply @ @pipe.ips @new.nes") << QStringLiteral("pipe.ips");
}

void TestNothingLost::pipesAreRefusedAtOnce()
{
    QFETCH(QStringList, args);
    QFETCH(QString, pipe);
    Files f;
    // mkfifo creates the pipe with owner-only read and write access, and the call must succeed or
    // the row would test nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(f.dir.filePath(pipe)).constData(), 0600), 0);
    if (args.first() == QLatin1String("restore")) {
        // A restore point to restore, so that the refusal is the pipe's.
        const RestorePointStore store;
        // The restore point is made for the pipe's own path.
        QVERIFY(store.Make(f.dir.filePath(pipe), f.Bytes(), QDateTime::currentDateTimeUtc(),
                           nullptr)
                    .Ok);
    }
    const QByteArray before = f.Bytes();
    const QStringList listing = f.Listing();
    // Opening the pipe would wait for a writer for ever: the test would not end.
    const RunResult r = f.Run(args);
    // The refusal must come at once, naming the pipe, instead of waiting on it.
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("named pipe (FIFO)")), qPrintable(r.err));
    QCOMPARE(f.Bytes(), before);
    QCOMPARE(f.Listing(), listing);  // no lock left, no output made
}

void TestNothingLost::wordsThatCantBeUsed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("an offset that is no number")
        << Words("move-level @ 12 zz") << 2 << QStringLiteral("\"zz\" is not an offset");
    QTest::newRow("an offset of six digits")
        << Words("move-enemies @ 12 123456") << 2 << QStringLiteral("is not an offset");
    QTest::newRow("enemy data into the pointer zone")
        << Words("move-enemies @ 3 0x12510") << 1
        << QStringLiteral("Can't move enemy data there! Addresses from $12510 to $12707 are "
                          "used for enemy pointer data. You can't move enemy data there!");
    QTest::newRow("a folder for an image")
        << Words("patch make @ @sub @made.ips") << 1 << QStringLiteral("is a folder, not an image "
                                                                       "file.");
    QTest::newRow("a patch of one byte")
        << Words("patch make @ @changed.nes @made.ips") << 0 << QStringLiteral("changes 1 byte.");
}

void TestNothingLost::wordsThatCantBeUsed()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    Files f;
    // The sub folder exists for the "a folder for an image" row.
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("sub"))));
    const QByteArray before = f.Bytes();
    const RunResult r = f.Run(args);
    QCOMPARE(r.status, status);
    // A success prints its message on standard output and a refusal on standard error.
    QVERIFY2((status == 0 ? r.out : r.err).contains(message), qPrintable(r.out + r.err));
    QCOMPARE(f.Bytes(), before);
}

void TestNothingLost::backupsListsTheGoneImages()
{
    Files f;
    // With no image renamed away yet, the command reports each image as being where it was
    // written.
    const RunResult none = f.Run(Words("backups --orphans"));
    QCOMPARE(none.status, 0);
    QVERIFY2(none.out.contains(QStringLiteral("is where it was written")), qPrintable(none.out));

    // Setting a property writes the image and makes its first restore point.
    QCOMPARE(f.Run(Words("props @ --set lives=7")).status, 0);
    // The canonical path must be taken before the rename, because a missing file has none.
    const QString was = QFileInfo(f.path).canonicalFilePath();
    QVERIFY(QFile::rename(f.path, f.dir.filePath(QStringLiteral("renamed.nes"))));
    const RunResult listed = f.Run(Words("backups --orphans"));
    QCOMPARE(listed.status, 0);
    QVERIFY2(listed.out.contains(was + QStringLiteral(" (1 restore point, ")),
             qPrintable(listed.out));
    const QJsonObject json =
        QJsonDocument::fromJson(f.Run(Words("backups --orphans --json")).out.toUtf8()).object();
    const QJsonArray orphans = json.value(QStringLiteral("orphans")).toArray();
    QCOMPARE(orphans.size(), 1);
    QCOMPARE(orphans[0].toObject().value(QStringLiteral("rom")).toString(), was);

    // backups with both an image and --orphans, or with neither, exits with status 2.
    QCOMPARE(f.Run(Words("backups @ --orphans")).status, 2);
    QCOMPARE(f.Run(Words("backups")).status, 2);
}

QTEST_GUILESS_MAIN(TestNothingLost)
#include "test_nothing_lost.moc"
