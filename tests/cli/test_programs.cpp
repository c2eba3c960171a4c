// The built programs run as a user runs them: their exit statuses, the editor's answers to
// --help and --version on a machine without a display, and the tool's outputs into standard
// output, pipes and descriptors.

#include "image_fixture.h"

#include "reshaper_version.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/stat.h>

namespace {

// Result of one finished run. The status stays -1 when the program never started, never finished,
// or ended by a crash, so a comparison with any real exit code fails. The out and err members hold
// the raw bytes of each stream.
struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/** Runs \a program with \a args and no display of any kind, and waits however long it takes. */
Finished RunWithoutDisplay(const QString &program, const QStringList &args)
{
    // The platform plugin and both X11 and Wayland display variables are removed. A program that
    // tries to open a window before answering then aborts, and the crash leaves the status at -1.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Finished finished;
    // A wait of -1 has no timeout, so a program that hangs stalls the test instead of failing it.
    // A failed start returns the default result with status -1 and empty streams.
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return finished;
    // Both streams are read whole only after exit. They arrive separately, QProcess's default
    // channel mode, so a test can demand that one of them stays empty.
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    // A crash (a display that could not be opened aborts) counts as no status at all.
    if (process.exitStatus() == QProcess::NormalExit)
        finished.status = process.exitCode();
    return finished;
}

/** Runs the tool in \a folder through the shell, so that \a command can redirect its output. */
Finished RunShell(const QString &folder, const QString &command)
{
    QProcess process;
    // Relative names in the commands, such as test.nes, pipe.nes or got, resolve inside the
    // fixture's folder.
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool's path is passed as TOOL, so commands write "$TOOL" in quotes and a path with
    // spaces stays one word.
    environment.insert(QStringLiteral("TOOL"), QStringLiteral(RESHAPER_CLI_PROGRAM));
    process.setProcessEnvironment(environment);
    // The shell's status is that of the last command it ran. With && chains a failing setup step
    // such as mkfifo also yields a non-zero status, and in a pipeline only the last program's
    // status counts.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    Finished finished;
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return finished;
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    // As in RunWithoutDisplay, a run killed by a signal keeps status -1.
    if (process.exitStatus() == QProcess::NormalExit)
        finished.status = process.exitCode();
    return finished;
}

// stat follows symbolic links, so this is true only for an existing path whose target is a FIFO; a
// missing path gives false.
bool IsFifo(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// A missing or unreadable file gives an empty array, which then fails the prefix check rather than
// aborting the test.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The eight-byte PNG signature. It serves as an expected prefix and, through endsWith, also marks
// the rows whose output must end as a whole picture.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

QString Editor()
{
    return QStringLiteral(RESHAPER_EDITOR_PROGRAM);
}

QString Tool()
{
    return QStringLiteral(RESHAPER_CLI_PROGRAM);
}

}  // namespace

class TestPrograms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Expected out and err are prefixes. An empty expectation means that stream must be entirely
    // empty, which the test body checks separately.
    void editorAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // Built from kVersion so the expected line follows whatever version the build carries.
        const QByteArray version = QByteArray("reshaper ") + reshaper::kVersion + '\n';
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QByteArray("usage: reshaper [options] [ROM]\n") << QByteArray();
        // Help is given even when a positional ROM comes first, so option order does not matter.
        QTest::newRow("-h after a ROM")
            << QStringList{QStringLiteral("game.nes"), QStringLiteral("-h")} << 0
            << QByteArray("usage: reshaper [options] [ROM]\n") << QByteArray();
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << version << QByteArray();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QByteArray();
        // Qt's own options are left to Qt, not refused.
        QTest::newRow("after Qt's options")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("-reverse"), QStringLiteral("--version")}
            << 0 << version << QByteArray();
        // Usage errors end with status 2. Standard error starts with the message, then a blank
        // line, then the usage text.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--frobnicate")} << 2 << QByteArray()
            << QByteArray("reshaper: Unknown option 'frobnicate'.\n\nusage: reshaper");
        QTest::newRow("two ROMs") << QStringList{QStringLiteral("a.nes"), QStringLiteral("b.nes")}
                                  << 2 << QByteArray()
                                  << QByteArray(
                                         "reshaper: expected one ROM at most\n\nusage: reshaper");
    }

    void editorAnswersWithoutADisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Finished finished = RunWithoutDisplay(Editor(), args);
        // On failure the captured standard error is printed, so the reason for a wrong status
        // shows in the log.
        QVERIFY2(finished.status == status, finished.err.constData());
        QVERIFY2(finished.out.startsWith(out), finished.out.constData());
        QVERIFY2(finished.err.startsWith(err), finished.err.constData());
        // startsWith with an empty prefix is always true, so these comparisons are what ensure
        // nothing at all went to that stream.
        if (out.isEmpty())
            QCOMPARE(finished.out, QByteArray());
        if (err.isEmpty())
            QCOMPARE(finished.err, QByteArray());
    }

    // The rows cover three exit codes: 0 for success, 2 for a bad command line, and 1 for a
    // well-formed command the tool refuses.
    void toolExitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                                   << QByteArray("reshaper-cli ") + reshaper::kVersion + '\n';
        QTest::newRow("a command's help")
            << QStringList{QStringLiteral("tiles"), QStringLiteral("--help")} << 0
            << QByteArray("usage: reshaper-cli tiles ROM AREA [--json]\n");
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("check"), QStringLiteral("x.nes"),
                           QStringLiteral("--fast")}
            << 2 << QByteArray();
        // A path under /nonexistent cannot be opened, so the command is well formed but refused
        // with status 1.
        QTest::newRow("refused") << QStringList{QStringLiteral("check"),
                                                QStringLiteral("/nonexistent/x.nes")}
                                 << 1 << QByteArray();
    }

    void toolExitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        const Finished finished = RunWithoutDisplay(Tool(), args);
        QCOMPARE(finished.status, status);
        QVERIFY2(finished.out.startsWith(out), finished.out.constData());
        // Standard error must be empty exactly when the status is 0. A success says nothing there,
        // and every failure says something.
        QCOMPARE(finished.err.isEmpty(), status == 0);
    }

    void inputsByTheShell_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("err");
        // The shell's printf turns the octal escape \351 into the single byte 0xE9, so the name
        // "caf" plus that byte is not UTF-8. The expected message spells the byte as the four
        // characters \xE9.
        QTest::newRow("a name with a Latin-1 byte")
            << QStringLiteral("cp test.nes \"$(printf 'caf\\351.nes')\" && "
                              "\"$TOOL\" info \"$(printf 'caf\\351.nes')\"")
            << 2 << QByteArray("the word \"caf\\xE9.nes\" is not UTF-8 text");
        // The first run's JSON is piped into put, whose "-" reads standard input. Only put's
        // status is checked, as the last command of the pipeline.
        QTest::newRow("an area from standard input")
            << QStringLiteral("\"$TOOL\" area test.nes 4 --json | \"$TOOL\" put test.nes 4 -")
            << 0 << QByteArray();
        // No writer ever opens the FIFO. A tool that read from it would block forever under the
        // untimed wait, so the row expects a refusal with status 1.
        QTest::newRow("a named pipe as the image")
            << QStringLiteral("mkfifo pipe.nes && \"$TOOL\" resave pipe.nes 4") << 1
            << QByteArray("is a named pipe (FIFO)");
        QTest::newRow("a named pipe as the area file")
            << QStringLiteral("mkfifo area.json && \"$TOOL\" put test.nes 4 area.json") << 1
            << QByteArray("is a named pipe (FIFO)");
    }

    void inputsByTheShell()
    {
        QFETCH(QString, command);
        QFETCH(int, status);
        QFETCH(QByteArray, err);
        // Each row gets a fresh folder holding the test image the commands name as test.nes, so
        // fifos and copies from one row never reach another.
        reshaper::testing::ImageFixture f;
        f.Write(reshaper::TestImage{});
        const Finished finished = RunShell(f.dir.path(), command);
        QCOMPARE(finished.status, status);
        // Only a substring is required, since the messages carry the file's path in front.
        QVERIFY2(finished.err.contains(err), finished.err.constData());
    }

    void outputsThatAreNotRegularFiles_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QByteArray>("start");
        // "out" is standard output; otherwise the file that a reader of the pipe or the shell
        // filled. A PNG must be whole and alone; "@dump" is the image's level data block.
        QTest::newRow("render to -") << QStringLiteral("\"$TOOL\" render test.nes 0x0A -")
                                     << QStringLiteral("out") << QString() << kPngSignature;
        QTest::newRow("dump to -") << QStringLiteral("\"$TOOL\" dump test.nes -")
                                   << QStringLiteral("out") << QString() << QByteArray("@dump");
        // A playtest image is expected to begin with the iNES header magic.
        QTest::newRow("playtest to -")
            << QStringLiteral("\"$TOOL\" playtest test.nes 4 -") << QStringLiteral("out")
            << QString() << QByteArray("NES\x1a");
        // An IPS patch is expected to begin with its PATCH header.
        QTest::newRow("patch make to -")
            << QStringLiteral("\"$TOOL\" patch make test.nes other.nes - --format=ips")
            << QStringLiteral("out") << QString() << QByteArray("PATCH");
        QTest::newRow("free --map=-") << QStringLiteral("\"$TOOL\" free test.nes --map=-")
                                      << QStringLiteral("out") << QString() << kPngSignature;
        // cat drains the FIFO into got in the background. The tool's open of out.png for writing
        // blocks until cat has it open, and wait keeps the shell alive until cat has written
        // everything, so got is complete when read.
        QTest::newRow("render into a pipe")
            << QStringLiteral("mkfifo out.png && { cat out.png > got & } && "
                              "\"$TOOL\" render test.nes 4 out.png && wait")
            << QStringLiteral("got") << QStringLiteral("out.png") << kPngSignature;
        QTest::newRow("dump into a pipe")
            << QStringLiteral("mkfifo out.vxl && { cat out.vxl > got & } && "
                              "\"$TOOL\" dump test.nes out.vxl && wait")
            << QStringLiteral("got") << QStringLiteral("out.vxl") << QByteArray("@dump");
        QTest::newRow("patch into a pipe")
            << QStringLiteral("mkfifo out.ips && { cat out.ips > got & } && "
                              "\"$TOOL\" patch make test.nes other.nes out.ips && wait")
            << QStringLiteral("got") << QStringLiteral("out.ips") << QByteArray("PATCH");
        // Here /dev/stdout is a pipe, so the tool cannot seek in it or truncate it.
        QTest::newRow("dump through a piped /dev/stdout")
            << QStringLiteral("\"$TOOL\" dump test.nes /dev/stdout | cat > got")
            << QStringLiteral("got") << QString() << QByteArray("@dump");
        // The shell opens the log for appending. The row passes only if the tool's write through
        // /dev/stdout keeps "before\n" in front of the picture; since the expected start ends with
        // the signature, the end-of-picture check applies too.
        QTest::newRow("render to /dev/stdout, appended to a log")
            << QStringLiteral("echo before > log && \"$TOOL\" render test.nes 4 /dev/stdout >> log")
            << QStringLiteral("log") << QString() << QByteArray("before\n") + kPngSignature;
    }

    void outputsThatAreNotRegularFiles()
    {
        QFETCH(QString, command);
        QFETCH(QString, output);
        QFETCH(QString, pipe);
        QFETCH(QByteArray, start);
        reshaper::testing::ImageFixture f;
        reshaper::TestImage image;
        // The two images differ only in the last of these four bytes, so patch make has one
        // difference to write.
        image.Areas[4].Level = reshaper::testing::Hex("32 0A 03 25");
        f.Write(image);
        image.Areas[4].Level = reshaper::testing::Hex("32 0A 03 26");
        QVERIFY(image.Write(f.dir.filePath(QStringLiteral("other.nes"))).Ok);
        // Taken after both files exist, so the final comparison shows whether any command wrote to
        // test.nes.
        const QByteArray rom = f.Bytes();

        const Finished finished = RunShell(f.dir.path(), command);
        QVERIFY2(finished.status == 0, finished.err.constData());
        // "out" selects the captured standard output; any other name is a file in the fixture's
        // folder.
        const QByteArray written =
            output == QLatin1String("out") ? finished.out : ReadAll(f.dir.filePath(output));
        // "@dump" is not a literal prefix: the dump must equal the 0x4000 bytes starting at
        // 0x10010 of the image.
        if (start == "@dump")
            QVERIFY(written == rom.mid(0x10010, 0x4000));
        else
            QVERIFY2(written.startsWith(start), written.left(32).toHex().constData());
        // A picture ends with its last chunk: no message was mixed into the bytes.
        if (start.endsWith(kPngSignature))
            QVERIFY(written.endsWith(QByteArray::fromHex("49454E44AE426082")));
        // Nothing named "-" was made, the pipe is still a pipe, the image is as it was.
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("-"))));
        // Only rows that write into a FIFO name one, and it must not have been replaced by a
        // regular file.
        if (!pipe.isEmpty())
            QVERIFY(IsFifo(f.dir.filePath(pipe)));
        QCOMPARE(f.Bytes(), rom);
    }
};

// Runs with a QCoreApplication and no GUI application, so the test process itself needs no
// display.
QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
