// The conventions every command follows: its help, its exit statuses, area numbers as the editor
// shows them, and the version.

#include "cli_fixture.h"
#include "image_fixture.h"
#include "view/render/level_view.h"

#include "reshaper_version.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** An image whose area 7 can't be saved (more records than its room holds). */
TestImage ImageWithAnUnsavableArea()
{
    TestImage image;
    image.Areas[4].Header = {0x80, 0x01, 0x20, 0x00};
    image.Areas[4].Level = Hex("F5 12 34 32 0A 03 25");
    image.Areas[4].FreeLevel = 3;
    image.Areas[7].Level.assign(2100, 0x00);
    image.Areas[7].FreeLevel = 0;
    return image;
}

/** "@" is the image, "@name" a file beside it. */
QStringList Resolve(QStringList args, const ImageFixture &f)
{
    // "@" must match exactly before the prefix rule; "@name" becomes a path in the fixture folder.
    for (QString &arg : args)
        arg = arg == QLatin1String("@")          ? f.path
              : arg.startsWith(QLatin1Char('@')) ? f.dir.filePath(arg.mid(1))
                                                 : arg;
    return args;
}

QStringList Words(const char *text)
{
    // Parts are split on single spaces with empty parts dropped, so no argument can contain a
    // space and an empty text gives no arguments.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyCommandHasItsHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("rest");
        // Help wins over the rest of the line, even over words that would be refused.
        for (const char *name : {"info", "area", "put", "resave", "check", "render", "tiles",
                                 "sheets", "dump", "insert", "move-level", "move-enemies", "free",
                                 "props", "playtest", "patch", "backups", "restore"}) {
            // Each command gets two rows: the bare command, and one with an unknown area, an
            // unknown option and -h, which Resolve gives the image path. --help is added to every
            // row at the end of the line.
            QTest::newRow(name) << QString::fromLatin1(name) << QStringList{};
            QTest::newRow(QByteArray(name) + " with other words")
                << QString::fromLatin1(name) << Words("@ 999 --no-such-option -h");
        }
    }

    void everyCommandHasItsHelp()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, rest);
        ImageFixture f;
        f.Write(TestImage());
        const QByteArray before = f.Bytes();
        // A help request ends with status 0 and nothing on standard error, even when the other
        // words would be refused.
        const RunResult r =
            RunCli(Resolve(QStringList{command} + rest, f) << QStringLiteral("--help"));
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QString());
        const QStringList lines = r.out.split(QLatin1Char('\n'));
        QVERIFY2(lines.first().startsWith(QStringLiteral("usage: reshaper-cli %1 ").arg(command)),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("\n  -h, --help ")), qPrintable(r.out));
        // Each option of the command's usage is explained on a line of its own.
        const QRegularExpression option(QStringLiteral("\\[--([a-z-]+)"));
        for (auto match = option.globalMatch(lines.first()); match.hasNext();) {
            const QString name = match.next().captured(1);
            QVERIFY2(r.out.contains(QStringLiteral("\n  --") + name), qPrintable(name));
        }
        // Help never touches the image, even with an area number such as 999 on the line.
        QCOMPARE(f.Bytes(), before);
    }

    void theToolsHelpListsTheCommands()
    {
        const RunResult help = RunCli({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        for (const char *name : {"info", "render", "tiles", "move-enemies", "restore"})
            QVERIFY2(help.out.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(name))), name);
        // The tool's help shows both forms of hexadecimal area number.
        QVERIFY(help.out.contains(QStringLiteral("0x0A, 0Ah")));
        // Without a command the same list is the usage error.
        const RunResult none = RunCli({});
        QCOMPARE(none.status, 2);
        QCOMPARE(none.out, QString());
        QCOMPARE(none.err, help.out);
    }

    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 2 is for words the tool doesn't understand; status 1 is for a command it
        // understood but declined.
        const int usage = 2;
        const int refused = 1;
        QTest::newRow("unknown command")
            << Words("frobnicate @") << usage << QStringLiteral("unknown command \"frobnicate\"");
        QTest::newRow("unknown option") << Words("resave @ 4 --dry-run") << usage
                                        << QStringLiteral("unknown option \"--dry-run\"");
        QTest::newRow("one dash for a long option")
            << Words("area @ 4 -json") << usage << QStringLiteral("unknown option \"-json\"");
        QTest::newRow("an option before the command")
            << Words("--json info @") << usage << QStringLiteral("unknown option \"--json\"");
        // A plain switch given a value is refused, and the message names the switch.
        QTest::newRow("a value for a switch")
            << Words("info @ --json=yes") << usage << QStringLiteral("--json");
        QTest::newRow("missing argument")
            << Words("resave @") << usage << QStringLiteral("expected ROM AREA");
        QTest::newRow("missing value") << Words("free @ --map") << usage << QStringLiteral("--map");
        // check takes only a ROM, so the extra area is a usage error.
        QTest::newRow("one argument too many")
            << Words("check @ 4") << usage << QStringLiteral("expected ROM");
        QTest::newRow("area out of range")
            << Words("resave @ 210") << usage << QStringLiteral("\"210\" is not an area number");
        QTest::newRow("area with a letter O")
            << Words("area @ 1O") << usage << QStringLiteral("\"1O\" is not an area number");
        QTest::newRow("malformed number")
            << Words("render @ 4 @out.png --scale=x2") << usage
            << QStringLiteral("--scale takes a whole number from 1 to 8, not \"x2\"");
        QTest::newRow("empty number")
            << Words("render @ 4 @out.png --scale=") << usage << QStringLiteral("--scale takes");
        QTest::newRow("number out of range")
            << Words("render @ 4 @out.png --ground=5") << usage << QStringLiteral("--ground takes");
        QTest::newRow("unknown look") << Words("render @ 4 @out.png --look=pretty") << usage
                                      << QStringLiteral("--look takes game or editor");
        QTest::newRow("range backwards")
            << Words("render @ 9-4 @out") << usage << QStringLiteral("runs backwards");
        QTest::newRow("a range to standard output")
            << Words("render @ 3-5 -") << usage << QStringLiteral("into a folder");
        QTest::newRow("sheets to standard output")
            << Words("sheets -") << usage << QStringLiteral("into a folder");
        QTest::newRow("two kinds of move") << Words("move-level @ 4 auto --copy --move") << usage
                                           << QStringLiteral("choose one of");
        QTest::newRow("props --set without a value")
            << Words("props @ --set") << usage << QStringLiteral("--set needs");
        QTest::newRow("patch, neither make nor apply")
            << Words("patch mend @ @b @c") << usage << QStringLiteral("expected make");
        // The output name's .ips extension already sets the format, so a --format naming the other
        // kind is refused.
        QTest::newRow("patch --format beside a name that gives one")
            << Words("patch make @ @b @c.ips --format=bps") << usage
            << QStringLiteral("--format takes ips or bps");
        QTest::newRow("patch --format of neither kind")
            << Words("patch make @ @b - --format=zip") << usage
            << QStringLiteral("--format takes ips or bps");
        // Area 7 of this image can't be saved, so the resave is understood and then refused.
        QTest::newRow("refused save")
            << Words("resave @ 7") << refused << QStringLiteral("Can't save area!");
        QTest::newRow("missing image")
            << Words("resave @none.nes 4") << refused << QStringLiteral("Can't open ROM image!");
        // The number parses, but the area has no object with that index, so this is a refusal with
        // status 1.
        QTest::newRow("selection beyond the area's objects")
            << Words("render @ 4 @out.png --object=9") << refused
            << QStringLiteral("--object takes a whole number from 0 to 3");
        QTest::newRow("refused move") << Words("move-level @ 4 10000") << refused
                                      << QStringLiteral("Can't move level data there!");
        QTest::newRow("refused property") << Words("props @ --set lives=999") << refused
                                          << QStringLiteral("Nothing was written.");
    }

    void exitStatuses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        ImageFixture f;
        f.Write(ImageWithAnUnsavableArea());
        const QByteArray before = f.Bytes();
        const RunResult r = RunCli(Resolve(args, f));
        QCOMPARE(r.status, status);
        // Every error line starts with the tool's name and a colon.
        QVERIFY2(r.err.startsWith(QStringLiteral("reshaper-cli: ")), qPrintable(r.err));
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A usage error points at the help; a refusal gives its reason alone.
        QCOMPARE(r.err.contains(QStringLiteral("--help\"")), status == 2);
        QCOMPARE(r.out, QString());
        QCOMPARE(f.Bytes(), before);
        // Counting hidden and system files as well, the folder holds only the image, so no lock,
        // temporary or output file is left behind.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QFileInfo(f.path).fileName()});
    }

    void areaNumbersAsTheEditorShowsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("area");
        // Areas are read in decimal or hex, the hex form marked by 0x, 0X or a trailing h or H, so
        // 0Ah and AH are both 10.
        QTest::newRow("decimal") << QStringLiteral("10") << 10;
        QTest::newRow("decimal with a leading zero") << QStringLiteral("010") << 10;
        QTest::newRow("0x") << QStringLiteral("0x0A") << 10;
        QTest::newRow("0X, lower case digits") << QStringLiteral("0X0a") << 10;
        QTest::newRow("h") << QStringLiteral("0Ah") << 10;
        QTest::newRow("H without the zero") << QStringLiteral("AH") << 10;
        // D1h is 13 * 16 + 1 = 209, the last area; D2h and 210 are one past it.
        QTest::newRow("the last area") << QStringLiteral("D1h") << 209;
        QTest::newRow("the first area") << QStringLiteral("0x0") << 0;
        // Not area numbers: refused as words not understood.
        for (const char *text : {"0xD2", "D2h", "210", "0x", "h", "A", "-1", "+5", " 5", "5 ",
                                 "0x-1", "1.0", "1e1", "0x0Ah", "1 0", ""})
            QTest::newRow(QByteArray("not: \"") + text + '"') << QString::fromLatin1(text) << -1;
    }

    void areaNumbersAsTheEditorShowsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, area);
        ImageFixture f;
        f.Write(TestImage());
        const RunResult r = RunCli({QStringLiteral("area"), f.path, text});
        // A negative area marks a refused row: status 2, the text quoted in the message, and
        // nothing on standard output.
        if (area < 0) {
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.contains(QLatin1Char('"') + text + QLatin1Char('"')), qPrintable(r.err));
            QCOMPARE(r.out, QString());
            return;
        }
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // Output begins with the area number in decimal, whatever form was given.
        QVERIFY2(r.out.startsWith(QStringLiteral("Area %1: ").arg(area)), qPrintable(r.out));
    }

    void everyCommandThatTakesAnAreaTakesHexadecimal_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("output");
        QTest::newRow("area") << Words("area @ 0x0A --json") << QStringLiteral("\"area\": 10");
        QTest::newRow("resave") << Words("resave @ 0Ah") << QStringLiteral("Saved area 10 ");
        QTest::newRow("playtest") << Words("playtest @ 0x0A @copy.nes")
                                  << QStringLiteral("area 10 (");
        QTest::newRow("move-level")
            << Words("move-level @ 0Ah auto --copy") << QStringLiteral("of area 10 ");
        QTest::newRow("move-enemies")
            << Words("move-enemies @ 0x0a auto --pointers-only") << QStringLiteral("of area 10 ");
        QTest::newRow("render, a range")
            << Words("render @ 0x09-0Bh @pictures")
            << QStringLiteral("area-009.png (272 x 272)\nWrote %1/area-010.png (272 x 272)\n"
                              "Wrote %1/area-011.png");
        QTest::newRow("free --area")
            << Words("free @ --area=0x0A --json") << QStringLiteral("\"free\": ");
    }

    void everyCommandThatTakesAnAreaTakesHexadecimal()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, output);
        TestImage image;
        image.FreeRoomFilled = true;  // room for the moves
        ImageFixture f;
        f.Write(image);
        const RunResult r = RunCli(Resolve(args, f));
        QVERIFY2(r.status == 0, qPrintable(r.err));
        // arg puts the pictures folder into the render row's %1; the other rows have no
        // placeholder and are used as written.
        QVERIFY2(r.out.contains(output.arg(f.dir.filePath(QStringLiteral("pictures")))),
                 qPrintable(r.out));
    }

    void theVersionIsTheProjects()
    {
        QFile cmake(QFINDTESTDATA("../../CMakeLists.txt"));
        QVERIFY(cmake.open(QIODevice::ReadOnly));
        // The version is taken from the project line of the build file, so the source constant,
        // --version and the caption must all agree with it.
        const QRegularExpressionMatch project =
            QRegularExpression(QStringLiteral("project\\(reshaper VERSION ([0-9.]+)"))
                .match(QString::fromUtf8(cmake.readAll()));
        QVERIFY(project.hasMatch());
        const QString version = project.captured(1);
        QCOMPARE(QLatin1String(kVersion), version);
        const RunResult r = RunCli({QStringLiteral("--version")});
        QCOMPARE(r.status, 0);
        // --version prints the tool name and the version on one line and exits with 0.
        QCOMPARE(r.out, QStringLiteral("reshaper-cli %1\n").arg(version));
        // The caption names the same version and no other.
        const QString caption = LevelViewCaption();
        QVERIFY2(caption.contains(QStringLiteral(" v%1 ").arg(version)), qPrintable(caption));
        // Once the version is removed, no other digit, dot, digit remains in the caption, so it
        // names no second version.
        QVERIFY2(!QString(caption).remove(version).contains(
                     QRegularExpression(QStringLiteral("[0-9]\\.[0-9]"))),
                 qPrintable(caption));
    }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
