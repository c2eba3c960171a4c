// The list of images opened last, as the settings file keeps it.

#include "core/settings/recent_files.h"
#include "core/settings/settings_file.h"
#include "core/settings/user_settings.h"

#include <QDir>
#include <QTest>

using namespace reshaper;

class TestRecentFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newestFirst_data();
    void newestFirst();
    void writtenAndReadBack();
};

namespace {

// Prefixes each name with /roms/, so rows read short yet compare against the absolute paths that
// WithRecentFile returns.
QStringList Paths(std::initializer_list<const char *> names)
{
    QStringList paths;
    for (const char *name : names)
        paths << QStringLiteral("/roms/") + QLatin1String(name);
    return paths;
}

}  // namespace

// The list is kept newest first and at most eight long. Opening a listed path moves it to the top
// without adding a second entry. "/roms/x/../b.nes" counts as the listed "/roms/b.nes" and is
// stored in that cleaned form. A relative path is stored resolved against the current directory.
void TestRecentFiles::newestFirst_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("the first") << QStringList() << QStringLiteral("/roms/a.nes")
                               << Paths({"a.nes"});
    QTest::newRow("opened again: to the top, once")
        << Paths({"a.nes", "b.nes", "c.nes"}) << QStringLiteral("/roms/c.nes")
        << Paths({"c.nes", "a.nes", "b.nes"});
    QTest::newRow("the ninth pushes out the oldest")
        << Paths({"1", "2", "3", "4", "5", "6", "7", "8"}) << QStringLiteral("/roms/9")
        << Paths({"9", "1", "2", "3", "4", "5", "6", "7"});
    QTest::newRow("another spelling of a listed path")
        << Paths({"a.nes", "b.nes"}) << QStringLiteral("/roms/x/../b.nes")
        << Paths({"b.nes", "a.nes"});
    QTest::newRow("a relative path is kept absolute")
        << QStringList() << QStringLiteral("game.nes")
        << QStringList{QDir::current().absoluteFilePath(QStringLiteral("game.nes"))};
}

void TestRecentFiles::newestFirst()
{
    QFETCH(QStringList, before);
    QFETCH(QString, opened);
    QFETCH(QStringList, after);
    QCOMPARE(WithRecentFile(before, opened), after);
}

void TestRecentFiles::writtenAndReadBack()
{
    // The file's folder does not exist; the contents come only from LoadText.
    SettingsFile settings(QStringLiteral("/nonexistent/VEXAed.ini"));
    settings.LoadText("[Options]\nGroundView= 1\n");
    UserSettings written = ReadUserSettings(settings);
    written.RecentFiles = Paths({"a.nes", "b.nes", "c.nes"});
    // Writing replaces only the recent files: the Options key loaded above still reads "1" after
    // both writes.
    WriteUserSettings(written, settings);
    QCOMPARE(ReadUserSettings(settings).RecentFiles, Paths({"a.nes", "b.nes", "c.nes"}));
    // A shorter list leaves no entry of the longer one behind.
    written.RecentFiles = Paths({"c.nes"});
    WriteUserSettings(written, settings);
    QCOMPARE(ReadUserSettings(settings).RecentFiles, Paths({"c.nes"}));
    QCOMPARE(settings.ReadSetting(QStringLiteral("Options"), QStringLiteral("GroundView")),
             QStringLiteral("1"));

    // What a hand-edited file may hold: gaps and repeats are skipped.
    settings.LoadText("[Recent files]\nFile1=/roms/a.nes\nFile2=\nFile3=/roms/a.nes\n"
                      "File4=/roms/b.nes\n");
    // The empty File2 and the repeated path in File3 are dropped, and the others keep their key
    // order.
    QCOMPARE(ReadUserSettings(settings).RecentFiles, Paths({"a.nes", "b.nes"}));
}

QTEST_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
