/*
 * Checks the settings file on disk and the user settings built on top of it. SettingsFile reads
 * its file when constructed and again at each Load, and ReadSetting answers from what it read.
 * SetNumber and SetSetting change memory only, and Save writes, replacing just the lines of
 * changed keys and keeping every other byte. ReadUserSettings and WriteUserSettings move whole
 * sets of keys between the file and a UserSettings value, while ApplyStartSettings and
 * KeepExitSettings move them between that value and the view state.
 */
#include "core/area/open_area.h"
#include "core/editing/view_state.h"
#include "core/settings/settings_file.h"
#include "core/settings/start_settings.h"
#include "core/settings/user_settings.h"
#include "edit_scene.h"
#include "file_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

}  // namespace

class TestSettingsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultPathFollowsXdgConfigHome()
    {
        qputenv("XDG_CONFIG_HOME", "/tmp/reshaper-xdg-probe");
        // The path joins the config home, a reshaper folder and the file name.
        QCOMPARE(SettingsFile::DefaultPath(),
                 QStringLiteral("/tmp/reshaper-xdg-probe/reshaper/VEXAed.ini"));
    }

    void reading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        SettingsFile settings(path);
        QCOMPARE(settings.ReadSetting(QStringLiteral("Load"), QStringLiteral("Filename")),
                 QString());
        // Mixed CR LF and LF line ends, blanks around a value, a 300-character value, and a second
        // StartArea in another section that must not be confused with the one under Options.
        WriteText(path, "[Load]\r\nFilename=  /roms/game.nes  \r\n[Options]\nStartArea= 12\nLong=" +
                            QByteArray(300, 'x') + "\n[Other]\nStartArea=99\n");
        // The file is read once: what changes after that is seen at the next Load.
        QCOMPARE(settings.ReadSetting(QStringLiteral("Options"), QStringLiteral("StartArea")),
                 QString());
        settings.Load();
        // Blanks around the value are dropped, so "  /roms/game.nes  " reads as "/roms/game.nes".
        QCOMPARE(settings.ReadSetting(QStringLiteral("Load"), QStringLiteral("Filename")),
                 QStringLiteral("/roms/game.nes"));
        // Section and key names match whatever their case.
        QCOMPARE(settings.ReadSetting(QStringLiteral("options"), QStringLiteral("startarea")),
                 QStringLiteral("12"));
        // A longer value is cut: 300 characters come back as 254.
        QCOMPARE(settings.ReadSetting(QStringLiteral("Options"), QStringLiteral("Long")).size(),
                 254);
        QCOMPARE(settings.ReadSetting(QStringLiteral("Options"), QStringLiteral("Missing")),
                 QString());
        QCOMPARE(settings.ReadSetting(QStringLiteral("Nothing"), QStringLiteral("StartArea")),
                 QString());
    }

    void writingKeepsEveryOtherLine()
    {
        QTemporaryDir dir;
        // The sub folder does not exist either, so Save has to create it.
        const QString path = dir.filePath(QStringLiteral("sub/VEXAed.ini"));
        SettingsFile settings(path);
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("StartArea"), 7);
        QVERIFY(settings.Save().Ok);
        // Numbers are written with a blank where a minus sign would go: 7 becomes "= 7", while -1
        // is written "=-1".
        QCOMPARE(ReadText(path), QByteArray("[Options]\nStartArea= 7\n"));

        // A comment line, a key the program doesn't know, a blank line and an INI section, all of
        // which must survive the rewrite.
        const QByteArray before =
            "; my notes\n[Options]\nStartArea= 7\nCustom=keep me\n\n[INI]\nIniSaveSettings0=-1\n";
        WriteText(path, before);
        settings.Load();
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("GroundView"), 2);
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("StartArea"), 12);
        // Three kinds of change: an existing key (StartArea), a new key in an existing section
        // (GroundView) and a new section (Load).
        settings.SetNumber(QStringLiteral("INI"), QStringLiteral("IniSaveSettings0"), 0);
        settings.SetSetting(QStringLiteral("Load"), QStringLiteral("Filename"),
                            QStringLiteral("a b.nes"));
        QCOMPARE(ReadText(path), before);  // nothing is written before Save
        QVERIFY(settings.Save().Ok);
        // StartArea and IniSaveSettings0 are replaced in place, GroundView goes after the last
        // line of Options and before its blank line, and Load is added at the end; the string
        // value gets no leading blank.
        QCOMPARE(
            ReadText(path),
            QByteArray("; my notes\n[Options]\nStartArea= 12\nCustom=keep me\nGroundView= 2\n\n"
                       "[INI]\nIniSaveSettings0= 0\n[Load]\nFilename=a b.nes\n"));
    }

    void linesNotOursKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Bytes that are not valid UTF-8 must come back unchanged.
        QTest::newRow("bytes that are not UTF-8")
            << QByteArray("[Mine]\nName=caf\xe9 \xff\xfe\n[Options]\nPageView= 0\n")
            << QByteArray("[Mine]\nName=caf\xe9 \xff\xfe\n[Options]\nPageView= 1\n");
        // The changed line keeps the file's CR LF, as do the lines around it.
        QTest::newRow("CR LF line ends") << QByteArray("[Options]\r\nPageView= 0\r\nOther=x\r\n")
                                         << QByteArray("[Options]\r\nPageView= 1\r\nOther=x\r\n");
        // A last line without a line break stays without one.
        QTest::newRow("no line break at the end")
            << QByteArray("[Options]\nPageView= 0\n; the end")
            << QByteArray("[Options]\nPageView= 1\n; the end");
        // PageView already holds " 1", so Save leaves the file as it was, trailing 0xFF byte
        // included.
        QTest::newRow("the value already written: the file is not touched")
            << QByteArray("[Options]\nPageView= 1\n\xff")
            << QByteArray("[Options]\nPageView= 1\n\xff");
    }

    void linesNotOursKeepTheirBytes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        WriteText(path, before);
        SettingsFile settings(path);
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("PageView"), 1);
        QVERIFY(settings.Save().Ok);
        QCOMPARE(ReadText(path), after);
        // Hidden files are listed too, so any temporary or backup file left beside the settings
        // file fails this check.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void aFileNotTheUsersIsNeverReplaced_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only") << true << false << QStringLiteral("is read-only");
        QTest::newRow("another user's")
            << false << true << QStringLiteral("belongs to another user");
    }

    void aFileNotTheUsersIsNeverReplaced()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, foreign);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        const QByteArray text = "[Options]\nStartArea= 3\n";
        WriteText(path, text);
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Only root can give a file away; any other user tests with a file that is not theirs.
        if (foreign && ::geteuid() == 0 &&
            ::chown(QFile::encodeName(path).constData(), ::geteuid() + 1000, ::getegid()) != 0)
            QSKIP("the file can't be given to another user here");
        // Without root no foreign file can be made, so that row is skipped.
        if (foreign && ::geteuid() != 0)
            QSKIP("a file of another user is made only as root");
        SettingsFile settings(path);
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("StartArea"), 9);
        const Outcome saved = settings.Save();
        // Save fails, and its message names both the reason and that nothing was saved.
        QVERIFY(!saved.Ok);
        QVERIFY2(saved.Message.contains(reason), qPrintable(saved.Message));
        QVERIFY(saved.Message.contains(QStringLiteral("the settings were not saved")));
        QCOMPARE(ReadText(path), text);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("VEXAed.ini")});
    }

    void aFileOverOneMegabyteIsIgnoredAndKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        // The valid lines at the start are followed by 2 MiB of filler, which puts the file over
        // one megabyte.
        const QByteArray junk = "[Options]\nStartArea= 5\n" + QByteArray(2 * 1024 * 1024, 'j');
        WriteText(path, junk);
        SettingsFile settings(path);
        // Over the limit the file is not read at all, so even its first key reads empty.
        QCOMPARE(settings.ReadSetting(QStringLiteral("Options"), QStringLiteral("StartArea")),
                 QString());
        settings.SetNumber(QStringLiteral("Options"), QStringLiteral("StartArea"), 9);
        QVERIFY(settings.Save().Ok);
        // Save still reports success but leaves the oversized file untouched.
        QCOMPARE(ReadText(path), junk);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("value");
        // LeadingNumber skips leading blanks, takes a sign and then digits up to the first other
        // character, and gives 0 when there are no digits.
        QTest::newRow("blank first") << QStringLiteral(" 5") << 5LL;
        QTest::newRow("negative") << QStringLiteral("-1") << -1LL;
        QTest::newRow("letters") << QStringLiteral("abc") << 0LL;
        QTest::newRow("digits then letters") << QStringLiteral("12abc") << 12LL;
        QTest::newRow("empty") << QString() << 0LL;
        // Too many digits stop at 2147483647, the largest 32-bit int.
        QTest::newRow("huge") << QStringLiteral("99999999999999999999") << 2147483647LL;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(long long, value);
        QCOMPARE(LeadingNumber(text), value);
    }

    void startSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("groundView");
        QTest::addColumn<bool>("follow");
        QTest::addColumn<bool>("pointersAsObjects");
        QTest::addColumn<bool>("firstMark");

        // The defaults are area 0, ground view 1, doors followed, pointers not shown as objects
        // and the first mark set.
        QTest::newRow("empty file gives the defaults")
            << QByteArray() << 0 << 1 << true << false << true;
        // -1 reads as true and 0 as false, in Options and INI alike.
        QTest::newRow("stored values")
            << QByteArray("[Options]\nStartArea= 42\nGroundView= 2\nPointersFollowDoors= "
                          "0\nShowPointersAsObjects=-1\n"
                          "[INI]\nIniSaveSettings0= 0\n")
            << 42 << 2 << false << true << false;
        QTest::newRow("empty follow value keeps it on")
            << QByteArray("[Options]\nPointersFollowDoors=\n") << 0 << 1 << true << false << true;
        QTest::newRow("letters turn following off")
            << QByteArray("[Options]\nPointersFollowDoors=yes\n") << 0 << 1 << false << false
            << true;
        QTest::newRow("garbage is brought into range")
            << QByteArray("[Options]\nStartArea=500\nGroundView=77\n") << 209 << 2 << true << false
            << true;
        QTest::newRow("negative area")
            << QByteArray("[Options]\nStartArea=-3\n") << 0 << 1 << true << false << true;
        QTest::newRow("fraction rounds")
            << QByteArray("[Options]\nStartArea=12.7\n") << 13 << 1 << true << false << true;
    }

    void startSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, area);
        QFETCH(int, groundView);
        QFETCH(bool, follow);
        QFETCH(bool, pointersAsObjects);
        QFETCH(bool, firstMark);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        WriteText(path, file);
        EditScene state;
        const UserSettings read = ReadUserSettings(SettingsFile(path));
        ApplyStartSettings(read, state.View);
        QCOMPARE(read.StartArea, area);
        QCOMPARE(state.View.Options.GroundView, groundView);
        QCOMPARE(state.View.Options.PointersFollowDoors, follow);
        QCOMPARE(state.View.Options.ShowPointersAsObjects, pointersAsObjects);
        // No row sets mark 7, so it stays at its default of true.
        QCOMPARE(state.View.SaveSettingMarks[0], firstMark);
        QCOMPARE(state.View.SaveSettingMarks[7], true);
        // No file names a ROM, so the default file name is offered.
        QCOMPARE(DefaultRomPathText(state.Rom.RomPath, read), QStringLiteral("vexarom.nes"));
    }

    void exitSettingsFollowTheirMarks_data()
    {
        QTest::addColumn<int>("unchecked");
        QTest::addColumn<QString>("missingKey");
        QTest::newRow("save area number") << 1 << QStringLiteral("StartArea");
        QTest::newRow("save ground view") << 2 << QStringLiteral("GroundView");
        QTest::newRow("save page separators") << 3 << QStringLiteral("PageView");
        QTest::newRow("save level number display")
            << 7 << QStringLiteral("ShowLevelNumbersInLevelAreaFormat");
    }

    void exitSettingsFollowTheirMarks()
    {
        QFETCH(int, unchecked);
        QFETCH(QString, missingKey);
        QTemporaryDir dir;
        SettingsFile settings(dir.filePath(QStringLiteral("VEXAed.ini")));
        EditScene state;
        // The relative path is kept as an absolute one, resolved against the current directory.
        state.Rom.RomPath = QStringLiteral("roms/game.nes");  // stored absolute
        const QString stored = QDir::current().absoluteFilePath(QStringLiteral("roms/game.nes"));
        // Index 33 should come back as StartArea unless its mark is cleared.
        state.Index = 33;
        state.View.Options.GroundView = 2;
        state.View.Options.PointersFollowDoors = false;
        state.View.SaveSettingMarks[unchecked] = false;
        UserSettings kept;
        // KeepExitSettings copies the state into kept and WriteUserSettings puts it in the file's
        // memory; only the Save below touches the disk.
        KeepExitSettings(state.Rom.RomPath, state.Index, state.View, kept);
        WriteUserSettings(kept, settings);
        QVERIFY(settings.Save().Ok);
        const QString options = QStringLiteral("Options");
        settings.Load();  // what the file holds now
        // The key behind the cleared mark is absent, not written with an old or empty value.
        QCOMPARE(settings.ReadSetting(options, missingKey), QString());
        if (missingKey != QLatin1String("StartArea"))
            QCOMPARE(settings.ReadSetting(options, QStringLiteral("StartArea")),
                     QStringLiteral("33"));
        if (missingKey != QLatin1String("GroundView"))
            QCOMPARE(settings.ReadSetting(options, QStringLiteral("GroundView")),
                     QStringLiteral("2"));
        // PointersFollowDoors is written in every row, and false reads back as "0".
        QCOMPARE(settings.ReadSetting(options, QStringLiteral("PointersFollowDoors")),
                 QStringLiteral("0"));
        QCOMPARE(settings.ReadSetting(QStringLiteral("Load"), QStringLiteral("Filename")), stored);
        // All eight marks are written, -1 for set and 0 for the cleared one, so the choice itself
        // survives.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(settings.ReadSetting(QStringLiteral("INI"),
                                          QStringLiteral("IniSaveSettings%1").arg(i)),
                     i == unchecked ? QStringLiteral("0") : QStringLiteral("-1"));

        // What was written reads back the same at the next start.
        EditScene next;
        const UserSettings read = ReadUserSettings(settings);
        ApplyStartSettings(read, next.View);
        QCOMPARE(next.View.SaveSettingMarks, state.View.SaveSettingMarks);
        QCOMPARE(next.View.Options.PointersFollowDoors, false);
        // With no path in the state, the stored absolute path is offered.
        QCOMPARE(DefaultRomPathText(QString(), read), stored);
    }

    void aNewFileHoldsTheKeysAsAlways()
    {
        // The keys, their sections, their order and the numbers' form are the file's: other
        // versions of the program read the same file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        SettingsFile file(path);
        UserSettings settings;
        settings.RomPath = QStringLiteral("/roms/a.nes");
        settings.RecentFiles = {QStringLiteral("/roms/a.nes"), QStringLiteral("/roms/b.nes")};
        settings.StartArea = 12;
        settings.GroundView = 2;
        settings.GameLook = false;
        settings.SaveMarks[4] = false;
        // Emulator and the restore-point room are set here, but the expected text gives them no
        // line.
        settings.Emulator = QStringLiteral("fceux");
        settings.RestorePointSpace = 1024 * 1024;
        WriteUserSettings(settings, file);
        QVERIFY(file.Save().Ok);
        // GameLook false comes out as EditorArtwork=-1, and the cleared mark 4 as
        // IniSaveSettings4= 0; fields left at their defaults are written too.
        QCOMPARE(ReadText(path),
                 QByteArray("[Recent files]\nFile1=/roms/a.nes\nFile2=/roms/b.nes\n"
                            "[Load]\nFilename=/roms/a.nes\n"
                            "[Options]\nStartArea= 12\nGroundView= 2\nPageView= 0\n"
                            "PointersFollowDoors=-1\nShowPointersAsObjects= 0\n"
                            "ShowLevelNumbersInLevelAreaFormat= 0\nEditorArtwork=-1\nExitLabels=-1\n"
                            "[INI]\nIniSaveSettings0=-1\nIniSaveSettings1=-1\n"
                            "IniSaveSettings2=-1\nIniSaveSettings3=-1\nIniSaveSettings4= 0\n"
                            "IniSaveSettings5=-1\nIniSaveSettings6=-1\nIniSaveSettings7=-1\n"));
    }

    void userSettingsReadBackAsWritten_data()
    {
        QTest::addColumn<int>("field");
        // Thirteen row names, one for each case of the switch below; the last one takes the
        // default branch.
        const char *names[] = {"rom path",       "start area",    "ground view",
                               "page view",      "object marks",  "pointers follow doors",
                               "pointers shown", "level numbers", "look",
                               "one mark",       "recent files",  "exit labels",
                               "no marks"};
        for (int field = 0; field < int(std::size(names)); ++field)
            QTest::newRow(names[field]) << field;
    }

    void userSettingsReadBackAsWritten()
    {
        // Each row changes one field from what the file holds, so that a field read from or
        // written to another key than its own shows.
        QFETCH(int, field);
        // Lines before the Options section, including a byte that is not UTF-8; they must stay in
        // front.
        const QByteArray mine = "; my notes\n[Mine]\nName=caf\xe9\n";
        const QByteArray before = mine + "[Options]\nCustom=keep me\nEmulator=nestopia -f\n"
                                         "RestorePointsMB=64\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        WriteText(path, before);
        SettingsFile file(path);
        UserSettings settings = ReadUserSettings(file);
        QCOMPARE(settings.Emulator, QStringLiteral("nestopia -f"));
        // RestorePointsMB is given in megabytes and held in bytes: 64 becomes 64 * 1024 * 1024.
        QCOMPARE(settings.RestorePointSpace, 64 * 1024 * 1024);
        switch (field) {
        case 0: settings.RomPath = QStringLiteral("/roms/game \u00e9.nes"); break;
        // The highest area index tests the top of StartArea's range.
        case 1: settings.StartArea = kLastAreaIndex; break;
        case 2: settings.GroundView = 0; break;
        case 3: settings.PageView = 1; break;
        case 4: settings.ObjectMarks = 1; break;
        case 5: settings.PointersFollowDoors = false; break;
        case 6: settings.ShowPointersAsObjects = true; break;
        case 7: settings.ShowLevelNumbersInLevelAreaFormat = true; break;
        case 8: settings.GameLook = false; break;
        case 9: settings.SaveMarks[3] = false; break;
        case 10:
            settings.RecentFiles = {QStringLiteral("/roms/b.nes"), QStringLiteral("/roms/a.nes")};
            break;
        case 11: settings.ExitLabels = false; break;
        default: settings.SaveMarks.fill(false); break;
        }
        WriteUserSettings(settings, file);
        QVERIFY(file.Save().Ok);
        file.Load();
        // The value read back after Load must equal the struct, so a field written to another
        // field's key shows up as a mismatch.
        QCOMPARE(ReadUserSettings(file), settings);
        // Every line that is not the program's stays where it was, byte for byte.
        const QByteArray after = ReadText(path);
        QVERIFY2(after.startsWith(mine + "[Options]\nCustom=keep me\nEmulator=nestopia -f\n"
                                         "RestorePointsMB=64\n"),
                 after.constData());
    }

    void userSettingsOnlyReadAreNeverWritten()
    {
        // The emulator and the restore points' room are the user's lines: a changed field leaves
        // them as they are, and a file without them gets none.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VEXAed.ini"));
        // Blanks around a key name, and a value that isn't a number.
        WriteText(path, "[Options]\nEmulator = fceux\nRestorePointsMB=lots\n");
        SettingsFile file(path);
        UserSettings settings = ReadUserSettings(file);
        // The blanks around the key name don't stop Emulator from being found.
        QCOMPARE(settings.Emulator, QStringLiteral("fceux"));
        // "lots" isn't a number, so the room falls back to its default.
        QCOMPARE(settings.RestorePointSpace, kRestorePointSpaceDefault);
        settings.Emulator = QStringLiteral("mednafen");
        settings.RestorePointSpace = 1;
        WriteUserSettings(settings, file);
        QVERIFY(file.Save().Ok);
        const QByteArray after = ReadText(path);
        QVERIFY2(after.startsWith("[Options]\nEmulator = fceux\nRestorePointsMB=lots\n"),
                 after.constData());
        // Each of these keys still appears once, so the changed fields added no second line.
        QCOMPARE(after.count("Emulator"), 1);
        QCOMPARE(after.count("RestorePointsMB"), 1);
    }
};

QTEST_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
