// Restore points in the window: one before the first write of each run (a save, an insert, a
// game-wide editor's OK), none when it cannot be made and then no write either, and "Restore a
// backup ..." with its list, its question and the reload of the area.

#include "core/backups/restore_points.h"
#include "core/common/hex.h"
#include "core/datatools/level_dump.h"
#include "core/ops/data_ops.h"
#include "game_data_fixture.h"
#include "main_window_fixture.h"
#include "ui/backups/restore_backup_dialog.h"
#include "ui/datatools/move_data_dialog.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Returns an empty array when the file cannot be opened, so a missing restore point shows up as a
// failed byte comparison rather than an error.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; a short write counts as a failure.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The kinds of write the tests drive through the window; each one is a branch of
// BackupWindow::Make.
enum class Write { Save, Insert, Move, GameWideEditor };

/** The game-wide editors' image with its free room filled, so that data can move. */
TestImage BackupTestImage()
{
    TestImage image = GameDataTestImage();
    image.FreeRoomFilled = true;
    return image;
}

// A window fixture over the image with its free room filled; Points reads the restore points kept
// for the fixture's romPath in its backup folder.
struct BackupWindow : WindowFixture {
    BackupWindow() : WindowFixture(BackupTestImage()) {}

    // Reads the store again on each call, so it reflects what the last write left on disk; the
    // tests take front() as the newest point and back() as the oldest.
    std::vector<RestorePoint> Points() const
    {
        return RestorePointStore(BackupFolder()).List(romPath);
    }
    /** One write of \a kind that changes the image, as the user makes it. */
    void Make(Write kind, int step)
    {
        // The step makes each write differ from the last one: for example, Move with steps 5 and 6
        // targets 0x13240 and 0x13280.
        switch (kind) {
        case Write::Save:
            // An undoable nudge of object 1 one cell right, then a save; step is not used, and the
            // image still changes on every call because X keeps growing.
            window->GetEditor().Edit(QStringLiteral("Move"),
                                     [](EditorState &s) { s.Document.Objects[1].X += 1; });
            window->SaveCurrentArea();
            break;
        case Write::Insert: {
            // Dumps the current level data, sets its last byte to step, and answers the file
            // prompt of the insert entry with the dump, so the insert carries data that depends on
            // step.
            const QString dump = dir.filePath(QStringLiteral("level.vxl"));
            QVERIFY(DumpLevelDataToFile(romPath, dump).Ok);
            QByteArray bytes = ReadAll(dump);
            bytes[bytes.size() - 1] = char(step);  // the region's last byte
            QVERIFY(WriteAll(dump, bytes));
            prompts.TextAnswers = {dump};
            WindowEntry(*window, "insert-level-data")->trigger();
            break;
        }
        case Write::Move:
            // Types a target of 0x13100 plus 0x40 per step and presses OK. It returns the dialog's
            // own result, so a target the dialog refuses is not reported as accepted.
            prompts.DialogHandlers = {[step](QDialog &d) {
                auto &dialog = dynamic_cast<MoveDataDialog &>(d);
                dialog.TargetEdit()->setText(HexOffset(0x13100 + 0x40 * step));
                dialog.OkButton()->click();
                return dialog.result();
            }};
            WindowEntry(*window, "move-level-data")->trigger();
            break;
        case Write::GameWideEditor:
            // Sets the slider named "hscr" to step and reports Accepted without pressing a button,
            // which the window takes as the editor's OK.
            prompts.DialogHandlers = {[step](QDialog &dialog) {
                dialog.findChild<QSlider *>(QStringLiteral("hscr"))->setValue(step);
                return int(QDialog::Accepted);
            }};
            WindowEntry(*window, "lives")->trigger();
            break;
        }
    }
};

}  // namespace

// Lets Write serve as a QTest data column. The macro stands outside the anonymous namespace, at
// file scope.
Q_DECLARE_METATYPE(Write)

class TestRestoreCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstWriteOfEachRunMakesOne_data();
    void firstWriteOfEachRunMakesOne();
    void noRestorePointNoWrite_data();
    void noRestorePointNoWrite();
    void restoreABackup();
    void restoreAsksAndCanBeLeft_data();
    void restoreAsksAndCanBeLeft();
};

// In each row, the first write makes the run's only restore point and the second must add none.
// Every kind appears as first in some row and as second in another.
void TestRestoreCommands::firstWriteOfEachRunMakesOne_data()
{
    QTest::addColumn<Write>("first");
    QTest::addColumn<Write>("second");
    QTest::newRow("save, save") << Write::Save << Write::Save;
    QTest::newRow("insert, save") << Write::Insert << Write::Save;
    QTest::newRow("game-wide editor, insert") << Write::GameWideEditor << Write::Insert;
    QTest::newRow("save, game-wide editor") << Write::Save << Write::GameWideEditor;
    QTest::newRow("move, save") << Write::Move << Write::Save;
    QTest::newRow("save, move") << Write::Save << Write::Move;
}

void TestRestoreCommands::firstWriteOfEachRunMakesOne()
{
    QFETCH(Write, first);
    QFETCH(Write, second);
    BackupWindow f;
    QVERIFY(f.Start());
    // The image as it was before any write; the restore point made by the first write must hold
    // exactly these bytes.
    const QByteArray original = f.RomBytes();
    // Reading and looking make none.
    f.window->GetEditor().GoToArea(1);
    QCOMPARE(f.Points().size(), std::size_t(0));

    f.Make(first, 5);
    const QByteArray afterFirst = f.RomBytes();
    QVERIFY(afterFirst != original);
    QCOMPARE(f.Points().size(), std::size_t(1));
    QVERIFY(ReadAll(f.Points().front().Path) == original);
    // Step 6 differs from step 5, so the second write really changes the image, yet the count
    // stays at one.
    f.Make(second, 6);
    QVERIFY(f.RomBytes() != afterFirst);
    QCOMPARE(f.Points().size(), std::size_t(1));

    // The next run of the editor makes its own before its first write.
    f.window.reset();
    QVERIFY(f.Start());
    const QByteArray beforeNextRun = f.RomBytes();
    f.Make(second, 7);
    // The new point comes first in the list and holds the file as the new run found it, not the
    // original.
    QCOMPARE(f.Points().size(), std::size_t(2));
    QVERIFY(ReadAll(f.Points().front().Path) == beforeNextRun);
    // No refusal caption appeared in either run; on failure, all message texts are printed.
    QVERIFY2(f.prompts.MessageCaptions.filter(QStringLiteral("Can't")).isEmpty(),
             qPrintable(f.prompts.MessageTexts.join(u'\n')));
}

// The caption each write shows when its restore point cannot be made; every caption is different,
// so the right command is proven to have refused.
void TestRestoreCommands::noRestorePointNoWrite_data()
{
    QTest::addColumn<Write>("kind");
    QTest::addColumn<QString>("caption");
    QTest::newRow("save") << Write::Save << "Can't save area!";
    QTest::newRow("insert") << Write::Insert << "Error!";
    QTest::newRow("move") << Write::Move << "Can't move level data there!";
    QTest::newRow("game-wide editor")
        << Write::GameWideEditor << "Can't change the number of lives at start!";
}

void TestRestoreCommands::noRestorePointNoWrite()
{
    QFETCH(Write, kind);
    QFETCH(QString, caption);
    BackupWindow f;
    // A file where the folder of restore points would be made.
    QVERIFY(QDir().mkpath(f.dataHome));
    QVERIFY(WriteAll(f.dataHome + QStringLiteral("/reshaper"), "in the way"));
    QVERIFY(f.Start());
    const QByteArray before = f.RomBytes();
    // The message must name the missing restore point, and the file must keep every byte.
    f.Make(kind, 9);
    QVERIFY(!f.prompts.MessageCaptions.isEmpty());
    QCOMPARE(f.prompts.MessageCaptions.front(), caption);
    QVERIFY2(f.prompts.MessageTexts.front().contains(QStringLiteral("No restore point of")),
             qPrintable(f.prompts.MessageTexts.front()));
    QVERIFY(f.RomBytes() == before);
    // A refused save still keeps the edit, so the area shows unsaved changes.
    if (kind == Write::Save)
        QVERIFY(f.window->GetEditor().HasUnsavedChanges());
}

void TestRestoreCommands::restoreABackup()
{
    BackupWindow f;
    QVERIFY(f.Start());
    const QByteArray original = f.RomBytes();
    const AreaDocument originalArea = f.State().Document;
    // Two saves in one run: only the first makes a point, and it holds the original bytes.
    f.Make(Write::Save, 0);
    f.Make(Write::Save, 0);
    const QByteArray saved = f.RomBytes();
    // The undo stack is non-empty here, so its emptiness after the restore proves the area was
    // reloaded.
    QVERIFY(f.window->GetEditor().UndoStack().count() > 0);
    QCOMPARE(f.Points().size(), std::size_t(1));

    QStringList rows;
    // Records each list row as its time text and size text joined by "|", then accepts the dialog.
    f.prompts.DialogHandlers = {[&rows](QDialog &dialog) {
        auto *list = static_cast<RestoreBackupDialog &>(dialog).List();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            rows << list->topLevelItem(i)->text(0) + QLatin1Char('|') +
                        list->topLevelItem(i)->text(1);
        return int(QDialog::Accepted);
    }};
    // Yes to the question whether to restore.
    f.prompts.YesNoAnswers = {true};
    QAction *entry = f.Entry("restore-backup");
    QVERIFY(entry->isEnabled());
    entry->trigger();

    // The oldest point, which before the restore was the only one.
    const RestorePoint point = RestorePointStore(f.BackupFolder()).List(f.romPath).back();
    // One row, showing that point's time and the size of the original file.
    QCOMPARE(rows, QStringList{RestorePointTimeText(point.Time) + QStringLiteral("|") +
                               RestorePointSizeText(original.size())});
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Restore a backup")});
    QCOMPARE(f.prompts.YesNoQuestions, QStringList{RestoreQuestion(f.romPath, point)});
    QVERIFY(f.RomBytes() == original);
    // The file it replaced is a restore point too; the area shows what the file holds again.
    QCOMPARE(f.Points().size(), std::size_t(2));
    QVERIFY(ReadAll(f.Points().front().Path) == saved);
    QVERIFY(f.State().Document == originalArea);
    QCOMPARE(f.window->GetEditor().UndoStack().count(), 0);
    QCOMPARE(f.prompts.MessageTexts, QStringList{RestoredText(f.romPath, point)});
}

// Three ways of leaving a restore. In each one, the file, the number of points and the unsaved
// state must stay as they were.
void TestRestoreCommands::restoreAsksAndCanBeLeft_data()
{
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("dialogResult");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Cancel in the list") << false << int(QDialog::Rejected) << true;
    QTest::newRow("No to the question") << false << int(QDialog::Accepted) << false;
    // With an unsaved edit, Cancel to the save question ends the command, even though the list
    // would be accepted and the question answered yes.
    QTest::newRow("Cancel to unsaved changes") << true << int(QDialog::Accepted) << true;
}

void TestRestoreCommands::restoreAsksAndCanBeLeft()
{
    QFETCH(bool, unsaved);
    QFETCH(int, dialogResult);
    QFETCH(bool, yes);
    BackupWindow f;
    QVERIFY(f.Start());
    // No restore point yet: the window says so.
    f.Entry("restore-backup")->trigger();
    QCOMPARE(f.prompts.MessageTexts, QStringList{NoRestorePointsText(f.romPath)});
    QVERIFY(f.prompts.DialogTitles.isEmpty());

    // One save makes the single restore point, so the list has an entry to offer.
    f.Make(Write::Save, 0);
    if (unsaved)
        f.window->GetEditor().Edit(QStringLiteral("Move"),
                                   [](EditorState &s) { s.Document.Objects[1].X += 1; });
    const QByteArray before = f.RomBytes();
    // The save answer is used only when there is an unsaved edit; the dialog and yes/no answers
    // supply the row's way out.
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel};
    f.prompts.DialogHandlers = {[dialogResult](QDialog &) { return dialogResult; }};
    f.prompts.YesNoAnswers = {yes};
    f.Entry("restore-backup")->trigger();
    // The save question is asked only when there is something unsaved.
    QCOMPARE(f.prompts.SaveQuestions, unsaved ? 1 : 0);
    QVERIFY(f.RomBytes() == before);
    QCOMPARE(f.Points().size(), std::size_t(1));
    QCOMPARE(f.window->GetEditor().HasUnsavedChanges(), unsaved);
}

QTEST_MAIN(TestRestoreCommands)
#include "test_restore_commands.moc"
