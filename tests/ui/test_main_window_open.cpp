// Opening images while the window is open: Reload's path box, "Open ROM...", "Recent files" and a
// file dropped on the window. Each opens as the start does, and a refusal changes nothing.

#include "core/settings/recent_files.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

using namespace reshaper;
using namespace reshaper::testing;

// Tests that opening another image while the window runs goes through the same steps as at start:
// Reload's path box, the "open-rom" entry, the recent files menu and a file dropped on the window.
// Each test starts a WindowFixture on its image and queues answers in `f.prompts` before it
// triggers anything. It then compares the prompts that were recorded and the editor's path, area,
// unsaved flag, undo history and caption. A refused open must leave all of these as they were. The
// metatype declaration lets `QList<SaveChangesAnswer>` serve as a data column in openRom_data.
Q_DECLARE_METATYPE(reshaper::SaveChangesAnswer)

namespace {

/** Another image beside the window's: its first area holds a single object. */
QString WriteOtherImage(const WindowFixture &f)
{
    // Areas 0 and 1 each get one object; openRom checks that the opened image's area 0 holds
    // exactly one.
    TestImage image;
    image.SetArea(0, MakeDocument(false, {Normal(2, 6, 6)}), 8, 4);
    image.SetArea(1, MakeDocument(false, {Normal(2, 7, 7)}), 8, 4);
    // The name matters: droppedFile compares the opened path with "other.nes", and openRom's
    // expected caption starts with it.
    const QString path = f.dir.filePath(QStringLiteral("other.nes"));
    image.Write(path);
    return path;
}

// Gives a file with an image's extension but text inside, so only reading its contents can refuse
// it. If the file can't be created, the path is returned anyway.
QString WriteBadFile(const WindowFixture &f)
{
    const QString path = f.dir.filePath(QStringLiteral("notes.nes"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("not an image of the game");
    return path;
}

/** Moves the selected object one column to the right: an unsaved change with one undo step. */
void MakeAChange(WindowFixture &f)
{
    // One press gives exactly one undo step, which is the count VerifyNothingChanged expects when
    // `changed` is true.
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
}

/** The window's image is still the one it started on, with the change and its history. */
void VerifyNothingChanged(WindowFixture &f, int area, bool changed)
{
    // `changed` decides both the unsaved flag and the undo count (1 or 0), so it assumes at most
    // one MakeAChange. The caption check shows that even the title must not follow a refused file.
    QCOMPARE(f.State().Rom.RomPath, f.romPath);
    QCOMPARE(f.State().Index, area);
    QCOMPARE(f.window->GetEditor().HasUnsavedChanges(), changed);
    QCOMPARE(f.window->GetEditor().UndoStack().count(), changed ? 1 : 0);
    QVERIFY(f.window->windowTitle().startsWith(QStringLiteral("test.nes - ")));
}

// Flattens a menu for a single comparison. A separator becomes "-" and a disabled action gets "
// (off)", so a disabled "&2 path" reads "&2 path (off)".
QStringList MenuTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator()
                      ? QStringLiteral("-")
                      : action->text() +
                            (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return texts;
}

}  // namespace

class TestMainWindowOpen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reloadPathBox_data();
    void reloadPathBox();
    void openRom_data();
    void openRom();
    void recentFilesAreKeptAndListed();
    void droppedFile_data();
    void droppedFile();
};

void TestMainWindowOpen::reloadPathBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reopened");
    QTest::newRow("Cancel: nothing is reopened, the change and its history stay")
        << QString() << false;
    // Text of spaces only counts as no path, not as a file to open.
    QTest::newRow("cleared text: as Cancel") << QStringLiteral("  ") << false;
    QTest::newRow("OK: the image is read again from the start area")
        << QStringLiteral("rom") << true;
}

void TestMainWindowOpen::reloadPathBox()
{
    QFETCH(QString, answer);
    QFETCH(bool, reopened);
    WindowFixture f;
    QVERIFY(f.Start());
    f.window->ChangeArea(1);
    MakeAChange(f);
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};
    // "rom" is a marker swapped for the fixture's real path, which isn't known when the rows are
    // built.
    f.prompts.RomPathAnswers = {answer == QStringLiteral("rom") ? f.romPath : answer};
    f.window->ReloadButton()->click();
    // The save question comes before the path box, so every row asks it once, even the ones that
    // then cancel.
    QCOMPARE(f.prompts.SaveQuestions, 1);
    // The path box offers the current image's path as its starting text.
    QCOMPARE(f.prompts.OfferedPaths.last(), f.romPath);
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    // After a reopen the editor is back on area 0 with nothing to undo. Cancelling after the
    // Discard answer keeps area 1, the change and its step.
    if (reopened)
        VerifyNothingChanged(f, 0, false);
    else
        VerifyNothingChanged(f, 1, true);
    // Reopened, area 0's first object reads X 3 from the file. Otherwise area 1's object still
    // carries its one-column move, hence 7.
    QCOMPARE(f.State().Document.Objects[1].X, reopened ? 3 : 7);  // area 0 as the file holds it
}

void TestMainWindowOpen::openRom_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<SaveChangesAnswer>>("answers");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("questions");
    const QStringList none;
    const QStringList cantOpen{QStringLiteral("Can't open ROM image!")};
    const QList<SaveChangesAnswer> discard{SaveChangesAnswer::Discard};
    const QList<SaveChangesAnswer> cancel{SaveChangesAnswer::Cancel};
    // With nothing changed there is no save question at all.
    QTest::newRow("another image") << "other" << false << discard << true << none << 0;
    QTest::newRow("changes discarded first") << "other" << true << discard << true << none << 1;
    QTest::newRow("the question cancelled") << "other" << true << cancel << false << none << 1;
    // The file is read and refused before the save question, so no question is counted although a
    // change is pending.
    QTest::newRow("no image: told before anything is asked")
        << "bad" << true << discard << false << cantOpen << 0;
    QTest::newRow("no file there") << "missing" << false << discard << false << cantOpen << 0;
    // The empty key isn't in `paths`, so `value()` hands the chooser an empty answer, as if it
    // were closed.
    QTest::newRow("the chooser cancelled") << "" << true << discard << false << none << 0;
}

void TestMainWindowOpen::openRom()
{
    QFETCH(QString, answer);
    QFETCH(bool, changed);
    QFETCH(QList<SaveChangesAnswer>, answers);
    QFETCH(bool, opened);
    QFETCH(QStringList, messages);
    QFETCH(int, questions);
    WindowFixture f;
    QVERIFY(f.Start());
    // All three paths are set up in every row. "missing" is a name in the directory that is never
    // written.
    const QHash<QString, QString> paths = {
        {QStringLiteral("other"), WriteOtherImage(f)},
        {QStringLiteral("bad"), WriteBadFile(f)},
        {QStringLiteral("missing"), f.dir.filePath(QStringLiteral("gone.nes"))},
    };
    if (changed)
        MakeAChange(f);
    f.prompts.SaveAnswers = answers;
    f.prompts.FileAnswers = {paths.value(answer)};
    f.Entry("open-rom")->trigger();

    // The chooser is shown once with this caption in every row, whatever the outcome.
    QCOMPARE(f.prompts.FileCaptions, QStringList{QStringLiteral("Open ROM image")});
    QCOMPARE(f.prompts.MessageCaptions, messages);
    QCOMPARE(f.prompts.SaveQuestions, questions);
    if (!opened) {
        VerifyNothingChanged(f, 0, changed);
        return;
    }
    QCOMPARE(f.State().Rom.RomPath, paths.value(answer));
    QCOMPARE(f.State().Document.ObjectCount(), 1);
    // The caption switches to the new file and to area 00.
    QCOMPARE(f.window->windowTitle(), QStringLiteral("other.nes - 1-1, beginning: area 00[*]"));
    QVERIFY(!f.window->GetEditor().HasUnsavedChanges());
    QCOMPARE(f.window->GetEditor().UndoStack().count(), 0);
    // The newly opened file leads the recent list, ahead of the start image.
    QCOMPARE(f.window->RecentFiles(), (QStringList{paths.value(answer), f.romPath}));
}

void TestMainWindowOpen::recentFilesAreKeptAndListed()
{
    WindowFixture f;
    QVERIFY(f.Start());
    const QString other = WriteOtherImage(f);
    QVERIFY(f.window->OpenRom(other));
    // A file already listed moves to the top instead of being added twice, so the list keeps two
    // entries.
    QVERIFY(f.window->OpenRom(f.romPath));  // opened again: to the top, listed once
    QCOMPARE(f.window->RecentFiles(), (QStringList{f.romPath, other}));
    // Quitting is what writes the settings read below.
    f.Entry("quit")->trigger();

    // In a section of their own, so that the editor's other settings keep their places.
    const SettingsFile written = f.Settings();
    // Entries are numbered from File1, most recent first.
    QCOMPARE(written.ReadSetting(QStringLiteral("Recent files"), QStringLiteral("File1")),
             f.romPath);
    QCOMPARE(written.ReadSetting(QStringLiteral("Recent files"), QStringLiteral("File2")), other);

    // The next start lists them; a file gone since is shown but can't be chosen.
    QVERIFY(QFile::remove(other));
    QVERIFY(f.Start());
    QMenu *menu = f.window->RecentFilesMenu();
    // The menu is filled when it is about to show, so the signal is emitted by hand before its
    // actions are read.
    Q_EMIT menu->aboutToShow();
    QCOMPARE(MenuTexts(menu),
             (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(f.romPath),
                          QStringLiteral("&2 ") + QDir::toNativeSeparators(other) +
                              QStringLiteral(" (off)"),
                          QStringLiteral("-"), QStringLiteral("&Clear list")}));

    // An entry opens its image the way "Open ROM..." does.
    const QString third = f.dir.filePath(QStringLiteral("third.nes"));
    QVERIFY(QFile::copy(f.romPath, third));
    MakeAChange(f);
    f.window->OpenRom(third);
    // The default answer here is Cancel, so the first image and its change stay.
    QCOMPARE(f.prompts.SaveQuestions, 1);  // the default answer, Cancel: still the first image
    // The menu is refilled so that entry 1 is the start image, already open.
    Q_EMIT menu->aboutToShow();
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};
    // Choosing it with Discard reopens it and drops the pending change.
    menu->actions().at(0)->trigger();
    QCOMPARE(f.State().Rom.RomPath, f.romPath);
    QVERIFY(!f.window->GetEditor().HasUnsavedChanges());

    menu->actions().last()->trigger();  // "Clear list"
    Q_EMIT menu->aboutToShow();
    // An emptied list shows one disabled placeholder and no "Clear list".
    QCOMPARE(MenuTexts(menu), QStringList{QStringLiteral("No recent files (off)")});
}

void TestMainWindowOpen::droppedFile_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    // `taken` is whether both drag events are accepted; `opened` is whether the save question
    // comes and the file opens.
    QTest::newRow("an image: opened after the question") << "other" << true << true << none;
    QTest::newRow("no image: told, the open one stays")
        << "bad" << true << false << QStringList{QStringLiteral("Can't open ROM image!")};
    // Only local file URLs are taken; a web URL is ignored without a message.
    QTest::newRow("a web link: refused quietly") << "web" << false << false << none;
    // Plain text is refused even when it holds a valid image path.
    QTest::newRow("text: refused quietly") << "text" << false << false << none;
}

void TestMainWindowOpen::droppedFile()
{
    QFETCH(QString, dropped);
    QFETCH(bool, taken);
    QFETCH(bool, opened);
    QFETCH(QStringList, messages);
    WindowFixture f;
    QVERIFY(f.Start());
    QMimeData data;
    if (dropped == QStringLiteral("other"))
        data.setUrls({QUrl::fromLocalFile(WriteOtherImage(f))});
    else if (dropped == QStringLiteral("bad"))
        data.setUrls({QUrl::fromLocalFile(WriteBadFile(f))});
    else if (dropped == QStringLiteral("web"))
        data.setUrls({QUrl(QStringLiteral("https://example.org/game.nes"))});
    else
        data.setText(f.romPath);
    // A change is pending in every row, so any drop that leads to an open has to ask the save
    // question.
    MakeAChange(f);
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};

    const QPoint middle = f.window->rect().center();
    // Both events are sent directly, so the acceptance of the enter and of the drop are each
    // checked.
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window.get(), &enter);
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.window.get(), &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCoreApplication::processEvents();  // the drop is answered once it has ended

    QCOMPARE(f.prompts.MessageCaptions, messages);
    // A bad file is refused before the save question, as in openRom, so only a real open asks it.
    QCOMPARE(f.prompts.SaveQuestions, opened ? 1 : 0);
    if (opened)
        QCOMPARE(f.State().Rom.RomPath, f.dir.filePath(QStringLiteral("other.nes")));
    else
        VerifyNothingChanged(f, 0, true);
}

QTEST_MAIN(TestMainWindowOpen)
#include "test_main_window_open.moc"
