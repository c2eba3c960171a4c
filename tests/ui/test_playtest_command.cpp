// "Play-test in emulator" with a stand-in emulator, a script that records its arguments and the
// image it was given: the command comes from the setting or the search path (the test's own
// folders, never the machine's PATH or games folders) and never passes a shell,
// the copy holds the area as shown, the user's file stays as it is, and the copies go when the
// editor quits.

#include "core/playtest/emulator_command.h"
#include "core/playtest/playtest_copy.h"
#include "main_window_fixture.h"
#include "new_game_fixture.h"
#include "ui/playtest/playtest_session.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct PlaytestWindow : WindowFixture {
    QString record = dir.filePath(QStringLiteral("record.txt"));

    explicit PlaytestWindow(const TestImage &image = WindowTestImage()) : WindowFixture(image) {}

    /**
     * Starts the window with a play-test session whose search path is the test's own: "bin" as
     * the PATH, then "games" as the games folder. What the machine has installed plays no part.
     */
    bool Start()
    {
        if (!WindowFixture::Start())
            return false;
        auto *session = new PlaytestSession(window.get());
        session->SetSearch(
            {{dir.filePath(QStringLiteral("bin"))}, {dir.filePath(QStringLiteral("games"))}});
        return true;
    }

    /**
     * Writes a stand-in emulator at \a path: it records its arguments, one a line, into the
     * record file and copies the image it was given (its last argument) beside it. With
     * \a interpreter another program reads the script.
     */
    void WriteStandIn(const QString &path, const QByteArray &interpreter = "/bin/sh")
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray script = "#!" + interpreter +
                                  "\nPATH=/usr/bin:/bin\n"
                                  "for a in \"$@\"; do last=\"$a\"; done\n"
                                  "cp \"$last\" '" +
                                  QFile::encodeName(record) +
                                  ".nes'\n"
                                  "printf '%s\\n' \"$@\" > '" +
                                  QFile::encodeName(record) +
                                  ".tmp'\n"
                                  "mv '" +
                                  QFile::encodeName(record) + ".tmp' '" +
                                  QFile::encodeName(record) + "'\n";
        QVERIFY(WriteAll(path, script));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    }
    void SetEmulator(const QString &command)
    {
        QVERIFY(WriteAll(settingsPath, "[Options]\nEmulator=" + command.toUtf8() + "\n"));
    }
    /** The stand-in's arguments, once it has run. */
    QStringList RecordedArguments()
    {
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(record); }, 10000))
            return {QStringLiteral("(the stand-in did not run)")};
        return QString::fromUtf8(ReadAll(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    /** Moves the first object of the area one column on: an unsaved change. */
    void ChangeTheArea()
    {
        window->GetEditor().Edit(QStringLiteral("Move"),
                                 [](EditorState &s) { s.Document.Objects[1].X += 1; });
    }
};

}  // namespace

class TestPlaytestCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theStandInGetsTheCopyOfTheAreaAsShown_data();
    void theStandInGetsTheCopyOfTheAreaAsShown();
    void refusalsStartNothing_data();
    void refusalsStartNothing();
    void fromHereEntersAtThePageInView_data();
    void fromHereEntersAtThePageInView();
};

void TestPlaytestCommand::theStandInGetsTheCopyOfTheAreaAsShown_data()
{
    QTest::addColumn<QString>("emulator");  // where the stand-in lies, in the test's folder
    QTest::addColumn<QString>("setting");   // $EMU is the stand-in's path
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("area");

    QTest::newRow("set, with arguments that a shell would read")
        << "stand in/emu.sh"
        << "\"$EMU\" --flag \"two words\" ; $(touch x) `id` > out"
        << QStringList{QStringLiteral("--flag"), QStringLiteral("two words"),
                       QStringLiteral(";"),      QStringLiteral("$(touch"),
                       QStringLiteral("x)"),     QStringLiteral("`id`"),
                       QStringLiteral(">"),      QStringLiteral("out")}
        << 1;
    QTest::newRow("nothing set: fceux on the PATH") << "bin/fceux"
                                                    << "" << QStringList() << 0;
    QTest::newRow("nothing set: nestopia on the PATH") << "bin/nestopia"
                                                       << "" << QStringList() << 1;
    QTest::newRow("nothing set: fceux in the games folder") << "games/fceux"
                                                            << "" << QStringList() << 0;
    QTest::newRow("nothing set: nestopia in the games folder") << "games/nestopia"
                                                               << "" << QStringList() << 1;
}

void TestPlaytestCommand::theStandInGetsTheCopyOfTheAreaAsShown()
{
    QFETCH(QString, emulator);
    QFETCH(QString, setting);
    QFETCH(QStringList, arguments);
    QFETCH(int, area);
    PlaytestWindow f;
    const QString standIn = f.dir.filePath(emulator);
    f.WriteStandIn(standIn);
    f.SetEmulator(setting.replace(QStringLiteral("$EMU"), standIn));
    QVERIFY(f.Start());
    QVERIFY(f.window->GetEditor().GoToArea(area).Ok);
    f.ChangeTheArea();
    const QByteArray before = f.RomBytes();

    QAction *entry = f.Entry("playtest");
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F9));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QVERIFY2(f.prompts.MessageTexts.isEmpty(), qPrintable(f.prompts.MessageTexts.join(u'\n')));

    // The setting's arguments as written, nothing a shell made of them, and the copy last.
    QStringList recorded = f.RecordedArguments();
    QVERIFY(!recorded.isEmpty());
    const QString copyPath = recorded.takeLast();
    QCOMPARE(recorded, arguments);
    const QString folder = f.window->findChild<PlaytestSession *>()->Folder();
    QCOMPARE(QFileInfo(copyPath).absolutePath(), folder);
    QVERIFY(!QFileInfo::exists(f.dir.filePath(QStringLiteral("x"))));

    // The copy holds the area as the editor shows it, started by area 0; the file is untouched.
    QByteArray expected;
    const EditorState &s = f.State();
    PlaytestStart start;
    QVERIFY(MakePlaytestCopy(before, s.Rom.Variant, s.Document, area, 0, expected, start).Ok);
    QVERIFY(ReadAll(f.record + QStringLiteral(".nes")) == expected);
    QVERIFY(f.RomBytes() == before);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());

    // A second play-test gets a copy of its own; all go when the editor quits.
    QVERIFY(QFile::remove(f.record));
    entry->trigger();
    QVERIFY(f.RecordedArguments().last() != copyPath);
    QVERIFY(QFileInfo::exists(copyPath));
    f.window.reset();
    QVERIFY(!QFileInfo::exists(copyPath));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPlaytestCommand::refusalsStartNothing_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QByteArray>("interpreter");
    QTest::addColumn<bool>("overfull");
    QTest::addColumn<QString>("message");
    QTest::newRow("no emulator set or found")
        << "" << QByteArray("/bin/sh") << false
        << "is in the PATH, /usr/games or /usr/local/games.\n\nInstall the Debian package fceux";
    QTest::newRow("an emulator that cannot start")
        << "\"$EMU\"" << QByteArray("/nonexistent/interpreter") << false
        << "could not be started (execv: No such file or directory)";
    QTest::newRow("a program missing")
        << "$DIR/missing" << QByteArray("/bin/sh") << false << "does not exist";
    QTest::newRow("an area that does not fit its room")
        << "\"$EMU\"" << QByteArray("/bin/sh") << true << "more bytes than its room";
}

void TestPlaytestCommand::refusalsStartNothing()
{
    QFETCH(QString, setting);
    QFETCH(QByteArray, interpreter);
    QFETCH(bool, overfull);
    QFETCH(QString, message);
    PlaytestWindow f;
    const QString standIn = f.dir.filePath(QStringLiteral("emu.sh"));
    f.WriteStandIn(standIn, interpreter);
    f.SetEmulator(setting.replace(QStringLiteral("$EMU"), standIn)
                      .replace(QStringLiteral("$DIR"), f.dir.path()));
    QVERIFY(f.Start());
    if (overfull)
        f.window->GetEditor().Edit(QStringLiteral("Add"), [](EditorState &s) {
            for (int i = 0; i < 12; ++i)
                s.Document.Objects.push_back(Normal(0x21, 2 * i, 3));
        });
    const QByteArray before = f.RomBytes();
    f.Entry("playtest")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't play-test!")});
    QVERIFY2(f.prompts.MessageTexts.front().contains(message),
             qPrintable(f.prompts.MessageTexts.front()));
    QVERIFY(!QTest::qWaitFor([&f] { return QFileInfo::exists(f.record); }, 300));
    QVERIFY(f.RomBytes() == before);
}

void TestPlaytestCommand::fromHereEntersAtThePageInView_data()
{
    QTest::addColumn<bool>("fromHere");
    QTest::addColumn<bool>("gameCode");  // the image holds the game's new-game code
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("status");

    QTest::newRow("from here, a page in view") << true << true << 32 << 2 << "at page 2";
    QTest::newRow("from here, the page under the middle of the screen")
        << true << true << 40 << 3 << "at page 3";
    QTest::newRow("from the start, scrolled") << false << true << 40 << 0 << "at page 0";
    QTest::newRow("from here without the game's code")
        << true << false << 32 << 0 << "plays in world 1's look: the new-game code at 1E429";
}

void TestPlaytestCommand::fromHereEntersAtThePageInView()
{
    QFETCH(bool, fromHere);
    QFETCH(bool, gameCode);
    QFETCH(int, scrollX);
    QFETCH(int, page);
    QFETCH(QString, status);
    TestImage image = WindowTestImage();
    if (gameCode)
        AddNewGameCode(image);
    PlaytestWindow f(image);
    const QString standIn = f.dir.filePath(QStringLiteral("emu.sh"));
    f.WriteStandIn(standIn);
    f.SetEmulator(QLatin1Char('"') + standIn + QLatin1Char('"'));
    QVERIFY(f.Start());
    f.State().View.ScrollX = scrollX;

    QAction *fromStart = f.Entry("playtest");
    QAction *here = f.Entry("playtest-from-here");
    QVERIFY(here);
    QCOMPARE(here->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
    QVERIFY(here->statusTip().contains(QStringLiteral("middle of that page")));
    // Right under the entry that starts at page 0.
    QMenu *menu = nullptr;
    for (QObject *holder : fromStart->associatedObjects())
        menu = menu ? menu : qobject_cast<QMenu *>(holder);
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(menu->actions().indexOf(fromStart) + 1), here);

    (fromHere ? here : fromStart)->trigger();
    QVERIFY2(f.prompts.MessageTexts.isEmpty(), qPrintable(f.prompts.MessageTexts.join(u'\n')));
    QVERIFY(!f.RecordedArguments().isEmpty());
    const QByteArray copy = ReadAll(f.record + QStringLiteral(".nes"));
    if (gameCode)
        for (const CodeBytes &place : NewGameCodeChanged(0, 0, 0, page))
            QVERIFY(HoldsCode(copy, place));
    const QString shown = f.window->statusBar()->currentMessage();
    QVERIFY2(shown.contains(status), qPrintable(shown));
}

QTEST_MAIN(TestPlaytestCommand)
#include "test_playtest_command.moc"
