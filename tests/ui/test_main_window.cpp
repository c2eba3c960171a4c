// The main window's life cycle: start-up, reload, save and refresh, the save-changes question and
// the settings written at exit.

#include "main_window_fixture.h"
#include "ui/editing/status_panel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** The "&INI file" entry that keeps setting \a i. */
QAction *SaveSettingEntry(const WindowFixture &f, int i)
{
    // Builds the object name from the index, so i = 4 looks up "save-setting-4". The temporary
    // behind qPrintable lives until the end of the full expression, which covers the whole
    // WindowEntry call.
    return WindowEntry(*f.window, qPrintable(QStringLiteral("save-setting-%1").arg(i)));
}

}  // namespace

// Registers SaveChangesAnswer with the meta-type system, so it can be a QTest data column and be
// read back with QFETCH in leavingChangesAsks.
Q_DECLARE_METATYPE(reshaper::SaveChangesAnswer)

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpAnswers_data();
    void startUpAnswers();
    void startUpOffers_data();
    void startUpOffers();
    void commandLineImageOpensWithoutTheBox();
    void startUpReadsTheSettings();
    void emptySettingsGiveTheDefaults();
    void reloadRestoresStoredOptionsAndArea();
    void reloadWithAWrongPathKeepsTheImage();
    void saveWritesAndClearsTheChangedMark();
    void undoAndRedoFromTheEditMenu();
    void refusedSaveChangesNothing();
    void refreshSortsWithoutWriting();
    void leavingChangesAsks_data();
    void leavingChangesAsks();
    void nothingIsAskedWithoutChanges();
    void quitWritesTheMarkedSettings_data();
    void quitWritesTheMarkedSettings();
    void cancelledCloseKeepsTheWindow();
};

// Each row gives the answers typed into the ROM path box, in order, whether start-up ends with an
// image open, and how many error messages it shows. The answers are placeholder keys that
// startUpAnswers maps to real paths; a null QString stands for a cancelled box.
void TestMainWindow::startUpAnswers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("messages");

    // Placeholders: rom, small (not an image), empty, missing, folder.
    QTest::newRow("the image") << QStringList{QStringLiteral("rom")} << true << 0;
    // A null answer cancels the box, so start-up ends at once without a message.
    QTest::newRow("cancelled") << QStringList{QString()} << false << 0;
    // Text that is only blanks counts as no answer: start-up stops and no message is shown.
    QTest::newRow("cleared text") << QStringList{QStringLiteral("  ")} << false << 0;
    // A path that fails shows one message and reopens the box, so the second answer decides the
    // row. A row therefore has as many answers as messages plus one.
    QTest::newRow("no file there: told, asked again")
        << QStringList{QStringLiteral("missing"), QStringLiteral("rom")} << true << 1;
    QTest::newRow("empty file: told, then cancelled")
        << QStringList{QStringLiteral("empty"), QString()} << false << 1;
    QTest::newRow("too small: told, asked again")
        << QStringList{QStringLiteral("small"), QStringLiteral("rom")} << true << 1;
    QTest::newRow("a folder: told, then cancelled")
        << QStringList{QStringLiteral("folder"), QString()} << false << 1;
}

// Creates the files that the placeholders name, turns the row's answers into real paths, and runs
// start-up with them. It then checks the result, the error captions, what the reopened box offered
// and the editor state.
void TestMainWindow::startUpAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, started);
    QFETCH(int, messages);
    WindowFixture f;
    const QString small = f.dir.filePath(QStringLiteral("small.nes"));
    const QString empty = f.dir.filePath(QStringLiteral("empty.nes"));
    QFile smallFile(small);
    // 4000 bytes of 'x' make a file that the "too small" row expects to be refused. Comparing the
    // return value with 4000 confirms that the whole buffer was written.
    QVERIFY(smallFile.open(QIODevice::WriteOnly) && smallFile.write(QByteArray(4000, 'x')) == 4000);
    smallFile.close();
    QFile emptyFile(empty);
    QVERIFY(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    // The folder also ends in ".nes", so being a directory is the only thing that sets it apart
    // from an image name.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("folder.nes")));
    const QHash<QString, QString> paths = {
        {QStringLiteral("rom"), f.romPath},
        {QStringLiteral("small"), small},
        {QStringLiteral("empty"), empty},
        {QStringLiteral("missing"), f.dir.filePath(QStringLiteral("none.nes"))},
        {QStringLiteral("folder"), f.dir.filePath(QStringLiteral("folder.nes"))},
    };
    QStringList real;
    // value(answer, answer) passes keys that have no mapping through unchanged, so the null and
    // all-blank answers reach the box as they are.
    for (const QString &answer : answers)
        real << paths.value(answer, answer);

    // Start feeds the answers to the box one by one, and its result is compared with whether an
    // image was opened.
    QCOMPARE(f.Start(real), started);
    QCOMPARE(f.prompts.MessageCaptions.size(), messages);
    for (const QString &caption : f.prompts.MessageCaptions)
        QCOMPARE(caption, QStringLiteral("Can't open ROM image!"));
    // Index 1 is the second time the box opened. It must offer the text that failed, e.g. the path
    // to none.nes, rather than a default.
    if (messages > 0)
        QCOMPARE(f.prompts.OfferedPaths.at(1), real.at(0));  // asked again with what was typed
    // The editor's own started flag must agree with Start's result in every row, including the
    // cancelled ones.
    QCOMPARE(f.window->GetEditor().IsStarted(), started);
    // The path and object count are checked only when an image opened; a failed start leaves no
    // document to inspect.
    if (started) {
        QCOMPARE(f.State().Rom.RomPath, f.romPath);
        QCOMPARE(f.State().Document.ObjectCount(), 3);
    }
}

// Each row gives the stored Load/Filename setting, a command-line path and the path the box must
// offer first. With neither set, the default name "vexarom.nes" is offered, and a command-line
// path is offered before a stored one.
void TestMainWindow::startUpOffers_data()
{
    QTest::addColumn<QString>("storedFilename");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("offered");
    QTest::newRow("nothing stored") << QString() << QString() << QStringLiteral("vexarom.nes");
    QTest::newRow("stored filename")
        << QStringLiteral("/roms/game.nes") << QString() << QStringLiteral("/roms/game.nes");
    QTest::newRow("command line wins")
        << QStringLiteral("/roms/game.nes") << QStringLiteral("/x/other.nes")
        << QStringLiteral("/x/other.nes");
}

// Writes the Filename setting only when the row has one, so the "nothing stored" row starts with
// no such key. The single answer, the fixture image, lets start-up finish in every row.
void TestMainWindow::startUpOffers()
{
    QFETCH(QString, storedFilename);
    QFETCH(QString, commandLine);
    QFETCH(QString, offered);
    WindowFixture f;
    if (!storedFilename.isEmpty()) {
        SettingsFile settings = f.Settings();
        settings.SetSetting(QStringLiteral("Load"), QStringLiteral("Filename"), storedFilename);
        QVERIFY(settings.Save().Ok);
    }
    QVERIFY(f.Start({f.romPath}, commandLine));
    // value(0) gives an empty string if the box was never shown, so the comparison fails instead
    // of asserting.
    QCOMPARE(f.prompts.OfferedPaths.value(0), offered);
    // A name that can't be opened is told before the box offers it.
    QCOMPARE(f.prompts.MessageCaptions.size(), commandLine.isEmpty() ? 0 : 1);
}

// A command-line path that opens needs neither the box nor a message. The empty answer list means
// the box would have nothing to return if it were shown.
void TestMainWindow::commandLineImageOpensWithoutTheBox()
{
    WindowFixture f;
    QVERIFY(f.Start({}, f.romPath));
    QVERIFY(f.prompts.OfferedPaths.isEmpty());
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    QCOMPARE(f.State().Rom.RomPath, f.romPath);
}

// Writes settings before start-up and checks that each one reaches the state or a menu entry. The
// values use -1 for on and 0 for off, the same form that quitWritesTheMarkedSettings reads back.
void TestMainWindow::startUpReadsTheSettings()
{
    WindowFixture f;
    SettingsFile settings = f.Settings();
    const QString options = QStringLiteral("Options");
    settings.SetNumber(options, QStringLiteral("StartArea"), 1);
    settings.SetNumber(options, QStringLiteral("GroundView"), 0);
    settings.SetNumber(options, QStringLiteral("PointersFollowDoors"), 0);
    settings.SetNumber(options, QStringLiteral("ShowPointersAsObjects"), -1);
    // Clearing only IniSaveSettings4 shows that each "save setting" entry is read on its own:
    // entry 4 ends up unchecked and the other seven keep their checked default.
    settings.SetNumber(QStringLiteral("INI"), QStringLiteral("IniSaveSettings4"), 0);
    QVERIFY(settings.Save().Ok);
    QVERIFY(f.Start());
    QCOMPARE(f.State().Index, 1);
    QCOMPARE(f.State().View.Options.GroundView, 0);
    QVERIFY(!f.Entry("pointers-follow-doors")->isChecked());
    // ShowPointersAsObjects = -1 turns that entry on, while show-level-numbers has no key and
    // stays off.
    QVERIFY(f.Entry("show-pointers-as-objects")->isChecked());
    QVERIFY(!f.Entry("show-level-numbers")->isChecked());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(SaveSettingEntry(f, i)->isChecked(), i != 4);
    // The status line is read after StartArea moved the editor to area 1, so it shows that area's
    // selection and not area 0's.
    QCOMPARE(f.window->Status()->Texts().ObjectType, QStringLiteral("Object type: 02"));
}

// No settings file is written, so everything comes from the defaults: area 0, ground view 1,
// pointers following doors, the object edit target and all eight save entries checked.
void TestMainWindow::emptySettingsGiveTheDefaults()
{
    WindowFixture f;
    QVERIFY(f.Start());
    const EditorState &s = f.State();
    QCOMPARE(s.Index, 0);
    QCOMPARE(s.View.Options.GroundView, 1);
    QVERIFY(s.View.Options.PointersFollowDoors);
    QCOMPARE(s.View.EditTarget, 0);
    for (int i = 0; i < 8; ++i)
        QVERIFY(SaveSettingEntry(f, i)->isChecked());
    // isVisibleTo checks visibility relative to the window, which is never shown here, so the
    // changed mark's own hidden state is what is tested.
    QVERIFY(!f.window->ChangedMark()->isVisibleTo(f.window.get()));
}

// P turns page separators on, F turns off pointers following doors and Page Down goes from area 0
// to 1. A reload must undo all three, because it reads the stored settings again, and this fixture
// has none, so the defaults return.
void TestMainWindow::reloadRestoresStoredOptionsAndArea()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key_P);
    QTest::keyClick(f.window.get(), Qt::Key_F);
    QTest::keyClick(f.window.get(), Qt::Key_PageDown);
    QCOMPARE(f.State().Index, 1);
    QVERIFY(f.State().View.Options.PageView == 1 && !f.State().View.Options.PointersFollowDoors);

    f.prompts.RomPathAnswers = {f.romPath};  // OK on the path offered: the same image again
    f.window->ReloadButton()->click();
    // Reload offers the path of the image that is currently open.
    QCOMPARE(f.prompts.OfferedPaths.last(), f.romPath);
    QCOMPARE(f.State().Index, 0);
    QCOMPARE(f.State().View.Options.PageView, 0);
    QVERIFY(f.State().View.Options.PointersFollowDoors);
    QVERIFY(f.Entry("pointers-follow-doors")->isChecked());
}

// The first answer names a file that does not exist, which gives one message and reopens the box;
// the null second answer cancels it. The image that was already open must stay loaded with its
// three objects.
void TestMainWindow::reloadWithAWrongPathKeepsTheImage()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.prompts.RomPathAnswers = {f.dir.filePath(QStringLiteral("typo.nes")), QString()};
    f.Entry("reload")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't open ROM image!")});
    QCOMPARE(f.State().Rom.RomPath, f.romPath);
    QCOMPARE(f.State().Document.ObjectCount(), 3);
}

// Checks the Undo and Redo entries' shortcuts, enabled state and texts. It then checks that the
// modified flag compares the area with the last save rather than only tracking whether any edit
// was made.
void TestMainWindow::undoAndRedoFromTheEditMenu()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QAction *undo = f.Entry("undo");
    QAction *redo = f.Entry("redo");
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(!undo->isEnabled());

    // Keypad 6 moves object 1 one step right. The position line shows X as two hex digits, going
    // from 03 to 04.
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo Move object 1"));
    QCOMPARE(f.window->Status()->Texts().ObjectPosition, QStringLiteral("X:04   Y:05   Z:00"));

    undo->trigger();
    QCOMPARE(f.window->Status()->Texts().ObjectPosition, QStringLiteral("X:03   Y:05   Z:00"));
    // Undoing the only edit returns the area to its loaded state, so the window is no longer
    // marked as modified.
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(redo->text(), QStringLiteral("Redo Move object 1"));
    redo->trigger();
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.window->ChangedMark()->isVisibleTo(f.window.get()));

    // Saved, then undone: the area differs from the file again and leaving it asks.
    f.Entry("save")->trigger();
    QVERIFY(!f.window->isWindowModified());
    undo->trigger();
    QVERIFY(f.window->isWindowModified());
    // Cancel keeps the editor in area 0. This shows that the state reached by undoing after a save
    // counts as unsaved.
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel};
    QTest::keyClick(f.window.get(), Qt::Key_PageDown);
    QCOMPARE(f.prompts.SaveQuestions, 1);
    QCOMPARE(f.State().Index, 0);
}

// A keypad move marks the area as changed; saving then writes the file, clears the editor flag and
// hides the changed mark. The moved object keeps X 4 afterwards.
void TestMainWindow::saveWritesAndClearsTheChangedMark()
{
    WindowFixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    QVERIFY(f.window->ChangedMark()->isVisibleTo(f.window.get()));
    QVERIFY(f.window->isWindowModified());
    f.Entry("save")->trigger();
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    // RomBytes reads the image file from disk, so a difference proves the save really wrote to it.
    QVERIFY(f.RomBytes() != before);
    QVERIFY(!f.window->GetEditor().HasUnsavedChanges());
    QVERIFY(!f.window->ChangedMark()->isVisibleTo(f.window.get()));
    QCOMPARE(f.State().Document.Objects[1].X, 4);
}

// Deleting the image file makes the save fail. The edited document and the unsaved flag must
// survive, and the failed save must not create the file again.
void TestMainWindow::refusedSaveChangesNothing()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
    const AreaDocument edited = f.State().Document;
    QVERIFY(QFile::remove(f.romPath));
    f.window->SaveButton()->click();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't save area!")});
    // Besides the caption, the message must carry some text explaining the failure.
    QVERIFY(!f.prompts.MessageTexts.first().isEmpty());
    QCOMPARE(f.State().Document, edited);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    QVERIFY(!QFile::exists(f.romPath));
}

// Eight keypad-2 presses move the selected object down eight rows, from Y 5 to Y 13. Refresh
// reorders the objects by row without touching the file, so the area stays unsaved and the moved
// object ends up at index 3.
void TestMainWindow::refreshSortsWithoutWriting()
{
    WindowFixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(f.window.get(), Qt::Key_2, Qt::KeypadModifier);  // the block below the door
    f.window->RefreshButton()->click();
    QCOMPARE(f.RomBytes(), before);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    const AreaDocument &doc = f.State().Document;
    QCOMPARE(doc.Objects[3], Normal(1, 3, 13));  // sorted by row
}

// Save writes the file and moves on to area 1, Discard moves on without writing, and Cancel stays
// in area 0 with the edit kept.
void TestMainWindow::leavingChangesAsks_data()
{
    QTest::addColumn<SaveChangesAnswer>("answer");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("written");
    QTest::newRow("Save") << SaveChangesAnswer::Save << 1 << true;
    QTest::newRow("Discard") << SaveChangesAnswer::Discard << 1 << false;
    QTest::newRow("Cancel") << SaveChangesAnswer::Cancel << 0 << false;
}

void TestMainWindow::leavingChangesAsks()
{
    QFETCH(SaveChangesAnswer, answer);
    QFETCH(int, area);
    QFETCH(bool, written);
    WindowFixture f;
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // Keypad + changes object 1 so that its Type becomes 2, which the Cancel row checks further
    // down.
    QTest::keyClick(f.window.get(), Qt::Key_Plus, Qt::KeypadModifier);
    f.prompts.SaveAnswers = {answer};
    // Page Down tries to leave area 0 with an unsaved edit, which must ask exactly one question
    // whatever the answer.
    QTest::keyClick(f.window.get(), Qt::Key_PageDown);
    QCOMPARE(f.prompts.SaveQuestions, 1);
    QCOMPARE(f.State().Index, area);
    QCOMPARE(f.RomBytes() != before, written);
    if (area == 0)
        QCOMPARE(f.State().Document.Objects[1].Type, 2);  // the edit is still there
}

// Scrolling, toggling object marks with M and going to another area and back are not edits. So
// neither the area change nor the close asks a question, and the editor ends back in area 0.
void TestMainWindow::nothingIsAskedWithoutChanges()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key_Right);  // scrolling and options are no changes
    QTest::keyClick(f.window.get(), Qt::Key_M);
    QTest::keyClick(f.window.get(), Qt::Key_PageDown);
    QTest::keyClick(f.window.get(), Qt::Key_PageUp);
    f.window->close();
    QCOMPARE(f.prompts.SaveQuestions, 0);
    QCOMPARE(f.State().Index, 0);
}

// A column value of -1 leaves every save entry checked. Unchecking entry 1 keeps the stored
// StartArea 7, and unchecking entry 2 keeps the stored GroundView 2; otherwise quitting writes
// area 1 and ground view 0.
void TestMainWindow::quitWritesTheMarkedSettings_data()
{
    QTest::addColumn<int>("unchecked");
    QTest::addColumn<int>("startArea");
    QTest::addColumn<int>("groundView");
    QTest::newRow("all marked") << -1 << 1 << 0;
    QTest::newRow("\"Save area number\" off keeps StartArea") << 1 << 7 << 0;
    QTest::newRow("\"Save ground view\" off keeps GroundView") << 2 << 1 << 2;
}

// Stores area 7 and ground view 2, starts the editor, goes to area 1, chooses no ground,
// optionally unchecks one save entry and quits. The settings are then read back from disk.
void TestMainWindow::quitWritesTheMarkedSettings()
{
    QFETCH(int, unchecked);
    QFETCH(int, startArea);
    QFETCH(int, groundView);
    WindowFixture f;
    SettingsFile settings = f.Settings();
    const QString options = QStringLiteral("Options");
    settings.SetNumber(options, QStringLiteral("StartArea"), 7);
    settings.SetNumber(options, QStringLiteral("GroundView"), 2);
    QVERIFY(settings.Save().Ok);
    QVERIFY(f.Start());
    QCOMPARE(f.State().Index, 7);
    QVERIFY(f.window->GetEditor().GoToArea(1).Ok);
    f.Entry("no-ground")->trigger();
    // Triggering a checked, checkable entry clears its check mark.
    if (unchecked >= 0)
        SaveSettingEntry(f, unchecked)->trigger();
    f.Entry("quit")->trigger();
    // Load rereads the file, because this object still holds the values it saved before start-up.
    settings.Load();
    QCOMPARE(LeadingNumber(settings.ReadSetting(options, QStringLiteral("StartArea"))), startArea);
    QCOMPARE(LeadingNumber(settings.ReadSetting(options, QStringLiteral("GroundView"))),
             groundView);
    // The image path is stored under Load/Filename in every row, whichever entry is unchecked.
    QCOMPARE(settings.ReadSetting(QStringLiteral("Load"), QStringLiteral("Filename")), f.romPath);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(
            settings.ReadSetting(QStringLiteral("INI"), QStringLiteral("IniSaveSettings%1").arg(i)),
            i == unchecked ? QStringLiteral("0") : QStringLiteral("-1"));
}

// Keypad minus makes an unsaved edit. Cancel refuses the close, keeps the window visible and
// writes no settings; Discard lets the close go through, and only then does the settings file
// appear.
void TestMainWindow::cancelledCloseKeepsTheWindow()
{
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->show();
    QTest::keyClick(f.window.get(), Qt::Key_Minus, Qt::KeypadModifier);
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel};
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(!QFile::exists(f.settingsPath));
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};
    QVERIFY(f.window->close());
    QVERIFY(QFile::exists(f.settingsPath));
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
