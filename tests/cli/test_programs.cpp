// The built programs run as a user runs them: their exit statuses, and the editor's answers to
// --help and --version on a machine without a display.

#include "reshaper_version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/** Runs \a program with \a args and no display of any kind, and waits however long it takes. */
Finished RunWithoutDisplay(const QString &program, const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    Finished finished;
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return finished;
    finished.out = process.readAllStandardOutput();
    finished.err = process.readAllStandardError();
    // A crash (a display that could not be opened aborts) counts as no status at all.
    if (process.exitStatus() == QProcess::NormalExit)
        finished.status = process.exitCode();
    return finished;
}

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
    void editorAnswersWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QByteArray version = QByteArray("reshaper ") + reshaper::kVersion + '\n';
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0
                                << QByteArray("usage: reshaper [options] [ROM]\n") << QByteArray();
        QTest::newRow("-h after a ROM")
            << QStringList{QStringLiteral("game.nes"), QStringLiteral("-h")} << 0
            << QByteArray("usage: reshaper [options] [ROM]\n") << QByteArray();
        QTest::newRow("--version")
            << QStringList{QStringLiteral("--version")} << 0 << version << QByteArray();
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QByteArray();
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
        QVERIFY2(finished.status == status, finished.err.constData());
        QVERIFY2(finished.out.startsWith(out), finished.out.constData());
        QVERIFY2(finished.err.startsWith(err), finished.err.constData());
        if (out.isEmpty())
            QCOMPARE(finished.out, QByteArray());
        if (err.isEmpty())
            QCOMPARE(finished.err, QByteArray());
    }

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
        QCOMPARE(finished.err.isEmpty(), status == 0);
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
