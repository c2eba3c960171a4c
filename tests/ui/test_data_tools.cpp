// The level data tools in the window: their menu entries by kind of image, the dump and insert
// boxes, both move dialogs with their refusals and the finder, and the free space reports.

#include "core/area/area_tables.h"
#include "core/common/hex.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/datatools/level_dump.h"
#include "core/ops/data_ops.h"
#include "data_tools_fixture.h"
#include "main_window_fixture.h"
#include "ui/datatools/move_data_dialog.h"
#include "ui/datatools/region_map_widget.h"
#include "ui/datatools/total_free_space_dialog.h"
#include "view/datatools/region_map.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// A window fixture opened on SharedDataImage(), with helpers that read the image back from its
// bytes. Tests check what the data tools wrote through Rom() and Table(), not what the editor
// holds in memory, because the tools act on the file.
struct DataToolsWindow : WindowFixture {
    DataToolsWindow() : WindowFixture(SharedDataImage()) {}

    Editor &GetEditor() { return window->GetEditor(); }
    /** Leaves the area with a change that is not saved. */
    void ChangeTheArea()
    {
        // Flipping header bit 5 is an undoable edit that stays unsaved. The QVERIFY returns only
        // from this helper, not from the calling test, so a failure here shows up as a failed
        // check without stopping the caller.
        GetEditor().FlipHeaderBit(5);
        QVERIFY(GetEditor().HasUnsavedChanges());
    }
    // Builds a RomFile from RomBytes() at the moment of the call, so each use sees the file as the
    // last tool left it.
    RomFile Rom() const { return RomFile::FromBytes(RomBytes()); }
    // Fills a fresh RomTables from the current file and keeps only its address table. Tests index
    // Level[area] to see where that area's level data pointer points now.
    AreaAddressTable Table() const
    {
        RomTables tables;
        FillAreaTables(tables, Rom());
        return tables.Addresses;
    }
};

// The five tools that need a cartridge image. free-space-for-level is left out because it stays
// enabled on a copier image too, as entriesFollowTheKindOfImage checks.
QList<QAction *> CartridgeEntries(const WindowFixture &f)
{
    return {f.Entry("dump-level-data"), f.Entry("insert-level-data"), f.Entry("move-level-data"),
            f.Entry("move-enemy-data"), f.Entry("total-free-space")};
}

// Collects the text of every QLabel under the dialog, so a test can look for a caption or a value
// without depending on the layout.
QStringList LabelTexts(const QDialog &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

}  // namespace

// Each slot builds its own DataToolsWindow, so nothing carries over from one test to the next. The
// fixture's prompts take their answers from the queued lists (TextAnswers, SaveAnswers,
// DialogHandlers), use them in order, and record each caption, text and kind shown.
class TestDataTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entriesFollowTheKindOfImage();
    void dumpWritesTheNamedFile();
    void dumpRefusesTheRomAndCancelWritesNothing();
    void insertAsksBeforeDroppingChanges();
    void failedInsertKeepsTheArea();
    void moveRefusesThenMoves();
    void moveTakesTheSizeFromTheFile();
    void findFreeSpaceFillsTheOffset();
    void sharedDataIsKeptAndNamed();
    void cancelledMoveWritesNothing();
    void levelFreeSpaceTellsTheCounts();
    void totalFreeSpaceShowsBarLineAndMap();
};

// The window first opens a copier image: each cartridge-only entry is disabled and shows
// CartridgeOnlyReason() as its status tip. A reload onto the cartridge image then enables them and
// clears the tip.
void TestDataTools::entriesFollowTheKindOfImage()
{
    DataToolsWindow f;
    const QString copier = f.dir.filePath(QStringLiteral("copier.smc"));
    // Writes a copier variant of the test image next to the ROM, so the window starts on a second,
    // different file.
    QVERIFY(TestImage(RomVariant::SnesCopier).Write(copier));
    QVERIFY(f.Start({copier}));
    for (QAction *action : CartridgeEntries(f)) {
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QCOMPARE(action->statusTip(), CartridgeOnlyReason());
    }
    QVERIFY(f.Entry("free-space-for-level")->isEnabled());

    // The reload asks for a ROM path; answering with the fixture's own ROM path switches the
    // window to the cartridge image.
    f.prompts.RomPathAnswers = {f.romPath};
    f.window->Reload();
    for (QAction *action : CartridgeEntries(f)) {
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QCOMPARE(action->statusTip(), QString());
    }
    QVERIFY(f.Entry("free-space-for-level")->isEnabled());
    QCOMPARE(f.Entry("move-level-data")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(f.Entry("move-enemy-data")->shortcut(), QKeySequence(Qt::Key_F6));
    QCOMPARE(f.Entry("free-space-for-level")->shortcut(), QKeySequence(Qt::Key_F7));
    QCOMPARE(f.Entry("total-free-space")->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(f.Entry("dump-level-data")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QCOMPARE(f.Entry("insert-level-data")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
}

void TestDataTools::dumpWritesTheNamedFile()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    f.ChangeTheArea();  // the dump copies the file; the change stays unsaved
    const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));
    // The queued answer names the dump file. The prompt's default, checked below, is the ROM's
    // folder and base name with a .vxl extension.
    f.prompts.TextAnswers = {dump};
    f.Entry("dump-level-data")->trigger();

    QCOMPARE(f.prompts.TextPrompts, QStringList{QStringLiteral("Dump level data in which file?")});
    QCOMPARE(f.prompts.TextDefaults, QStringList{f.dir.filePath(QStringLiteral("test.vxl"))});
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Dump level data")});
    QCOMPARE(f.prompts.MessageTexts, QStringList{QStringLiteral("Dump done.")});
    QCOMPARE(f.prompts.MessageKinds, QList<MessageKind>{MessageKind::Information});
    QFile file(dump);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds kDumpLength bytes of the ROM on disk, starting at kDumpFirst. The unsaved
    // header edit is not in it and no save question comes up, because the dump copies the file,
    // not the editor's state.
    QCOMPARE(file.readAll(), f.RomBytes().mid(kDumpFirst, kDumpLength));
    QVERIFY(f.GetEditor().HasUnsavedChanges());
    QCOMPARE(f.prompts.SaveQuestions, 0);
}

void TestDataTools::dumpRefusesTheRomAndCancelWritesNothing()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    const QByteArray original = f.RomBytes();
    // Two queued answers, one per trigger: the ROM path itself is refused with a warning, and the
    // empty string given on the second trigger cancels.
    f.prompts.TextAnswers = {f.romPath, QString()};
    f.Entry("dump-level-data")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Error dumping!")});
    QCOMPARE(f.prompts.MessageTexts,
             QStringList{QStringLiteral("Dump file can't be the same as ROM file!")});
    QCOMPARE(f.prompts.MessageKinds, QList<MessageKind>{MessageKind::Warning});
    f.Entry("dump-level-data")->trigger();  // cancelled
    // Still one message: the cancelled dump shows nothing, and neither the ROM nor any .vxl file
    // was written.
    QCOMPARE(f.prompts.MessageCaptions.size(), 1);
    QCOMPARE(f.RomBytes(), original);
    QCOMPARE(QDir(f.dir.path()).entryList({QStringLiteral("*.vxl")}), QStringList());
}

void TestDataTools::insertAsksBeforeDroppingChanges()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    // A dump of another image: the window test image.
    ImageOnDisk other(WindowTestImage());
    const QString dump = f.dir.filePath(QStringLiteral("other.vxl"));
    // Writes the other image's dump straight from its file, without a window, so the inserted
    // bytes are known to differ from this image's.
    QVERIFY(DumpLevelDataToFile(other.romPath, dump));
    const QByteArray original = f.RomBytes();
    f.ChangeTheArea();

    // Both triggers read the same dump, and the save answers are used in order. Cancel on the
    // first trigger stops the insert with the ROM unchanged and the edit kept; Discard on the
    // second lets it go through.
    f.prompts.TextAnswers = {dump, dump};
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel, SaveChangesAnswer::Discard};
    f.Entry("insert-level-data")->trigger();
    QCOMPARE(f.prompts.TextPrompts.value(0), QStringLiteral("Get level data from which file?"));
    QCOMPARE(f.prompts.SaveQuestions, 1);
    QCOMPARE(f.RomBytes(), original);
    QVERIFY(f.GetEditor().HasUnsavedChanges());

    f.Entry("insert-level-data")->trigger();
    QCOMPARE(f.prompts.SaveQuestions, 2);
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Insert level data")});
    QCOMPARE(f.prompts.MessageTexts, QStringList{QStringLiteral("Level data insertion done.")});
    QCOMPARE(f.RomBytes().mid(kDumpFirst, kDumpLength),
             other.RomBytes().mid(kDumpFirst, kDumpLength));
    // The area is read again from the new pointers, without its history.
    QVERIFY(!f.GetEditor().HasUnsavedChanges());
    // Three objects and an empty undo stack show that the area was reloaded from the inserted data
    // and the discarded edit is gone.
    QCOMPARE(f.GetEditor().Document().ObjectCount(), 3);
    QCOMPARE(f.GetEditor().UndoStack().count(), 0);
}

void TestDataTools::failedInsertKeepsTheArea()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    const QString dump = f.dir.filePath(QStringLiteral("short.vxl"));
    QFile file(dump);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 300 bytes, short of a dump's 16384. The length error comes before any save question, so the
    // unsaved edit and the ROM both stay as they were.
    file.write(QByteArray(300, '\0'));
    file.close();
    const QByteArray original = f.RomBytes();
    f.ChangeTheArea();
    f.prompts.TextAnswers = {dump};
    f.Entry("insert-level-data")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Error!")});
    QCOMPARE(f.prompts.MessageTexts,
             QStringList{QStringLiteral("Dump file (%1) is only 300 bytes long; a dump holds "
                                        "16384 bytes.")
                             .arg(dump)});
    QCOMPARE(f.prompts.SaveQuestions, 0);
    QVERIFY(f.GetEditor().HasUnsavedChanges());
    QCOMPARE(f.RomBytes(), original);
}

void TestDataTools::moveRefusesThenMoves()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    f.ChangeTheArea();
    // 0x13100 lies inside the accepted range $101C9 to $1400B shown in the refusal text below.
    const qint64 target = 0x13100;
    const qint64 from = f.State().Document.LevelDataOffset;
    bool refusedStayedOpen = false;
    bool optionTwoAtOpening = false;
    QString offered;
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};
    // Runs while the dialog is open. It records the option checked at opening and the offset
    // offered, then enters 1c9, which is below the range. OK there shows the warning and leaves
    // the result other than Accepted. The handler then enters the target, clicks OK again, and
    // hands the dialog's result back.
    f.prompts.DialogHandlers << [&](QDialog &d) {
        auto &dialog = dynamic_cast<MoveDataDialog &>(d);
        optionTwoAtOpening = dialog.OptionButton(MoveOption::CopyAndFree)->isChecked();
        offered = dialog.TargetEdit()->text();
        dialog.TargetEdit()->setText(QStringLiteral("1c9"));
        dialog.OkButton()->click();
        refusedStayedOpen = dialog.result() != QDialog::Accepted;
        dialog.TargetEdit()->setText(HexOffset(target));
        dialog.OkButton()->click();
        return dialog.result();
    };
    f.Entry("move-level-data")->trigger();

    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Move level data")});
    QCOMPARE(f.prompts.SaveQuestions, 1);
    QVERIFY(optionTwoAtOpening);
    QCOMPARE(offered, HexOffset(from));
    QVERIFY(refusedStayedOpen);
    QCOMPARE(f.prompts.MessageCaptions,
             QStringList{QStringLiteral("Can't move level data there!")});
    QCOMPARE(f.prompts.MessageTexts,
             QStringList{QStringLiteral("Address must be between $101C9 and $1400B.")});
    // Area 0's level pointer in the file now holds the target, and the editor reloaded the area
    // from that offset with an empty history.
    QCOMPARE(f.Table().Level[0], target);
    // The area is read from its new place, as the file holds it, without its history.
    QCOMPARE(f.State().Document.LevelDataOffset, target);
    QVERIFY(!f.GetEditor().HasUnsavedChanges());
    QCOMPARE(f.GetEditor().UndoStack().count(), 0);
    // With CopyAndFree, the option checked at opening, the byte at the old offset becomes 0xFF,
    // and CountFreeSpace finds a free run that covers that offset.
    QCOMPARE(quint8(f.RomBytes()[from]), quint8(0xFF));
    // The total report counts the old place as free room now.
    const FreeSpaceCount count = CountFreeSpace(f.Rom());
    QVERIFY(std::any_of(count.Runs.begin(), count.Runs.end(), [from](const FreeRun &run) {
        return run.Offset <= from && from < run.Offset + run.Length;
    }));
}

void TestDataTools::moveTakesTheSizeFromTheFile()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    // Two more objects in memory: the dialog still shows the size the file holds.
    f.GetEditor().Edit(QStringLiteral("Add"), [](EditorState &s) {
        s.Document.Objects.push_back(Normal(1, 3, 3));
        s.Document.Objects.push_back(Normal(1, 5, 3));
    });
    f.prompts.SaveAnswers = {SaveChangesAnswer::Discard};
    QStringList labels;
    f.prompts.DialogHandlers << [&](QDialog &dialog) {
        labels = LabelTexts(dialog);
        // Rejecting after the labels are read moves nothing. Discard is queued because the unsaved
        // "Add" edit brings up the save question before the dialog opens.
        return int(QDialog::Rejected);
    };
    f.Entry("move-level-data")->trigger();
    QVERIFY(labels.contains(QStringLiteral("Level data size (bytes) :")));
    QVERIFY(labels.contains(QStringLiteral("8")));  // header and two objects
    QVERIFY(labels.contains(QStringLiteral("Current level location :")));
    QVERIFY(labels.contains(QStringLiteral("101C9")));
    QVERIFY(labels.contains(QStringLiteral("(hex) (between 101C9 and 1400B)")));
}

void TestDataTools::findFreeSpaceFillsTheOffset()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    // The expected offset comes from a DataMover over the same file, address table, cartridge
    // variant, enemy kind and area 0, asked for a place under CopyAndFree. Nothing is edited, so
    // no save question comes before the dialog.
    const DataMover mover(f.Rom(), f.Table(), RomVariant::NesCartridge, DataKind::Enemy, 0);
    const qint64 expected = *mover.FindFreePlace(MoveOption::CopyAndFree);
    QString found;
    QStringList options;
    f.prompts.DialogHandlers << [&](QDialog &d) {
        auto &dialog = dynamic_cast<MoveDataDialog &>(d);
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            options << button->text();
        // Find writes the place it found into the target box, and OK moves the enemy data there.
        // The reloaded area's enemy offset then equals that place, and it still reads three
        // enemies.
        dialog.FindButton()->click();
        found = dialog.TargetEdit()->text();
        dialog.OkButton()->click();
        return dialog.result();
    };
    f.Entry("move-enemy-data")->trigger();
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Move enemy data")});
    QCOMPARE(options,
             (QStringList{QStringLiteral("Change pointers only"),
                          QStringLiteral("Change pointers and copy enemy data to new address"),
                          QStringLiteral("Change pointers, copy enemy data to new address, "
                                         "and delete data at actual address to free space")}));
    QCOMPARE(found, HexOffset(expected));
    QCOMPARE(f.State().Document.EnemyDataOffset, expected);
    QCOMPARE(f.State().Document.EnemyCount(), 3);
}

void TestDataTools::sharedDataIsKeptAndNamed()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    // The area whose level data areas 06 to 09 also read, as the SharedWith label and the message
    // below name them.
    f.window->ChangeArea(kSharedLevelArea);
    const qint64 from = f.State().Document.LevelDataOffset;
    const QByteArray before = f.RomBytes();
    QString shared;
    f.prompts.DialogHandlers << [&](QDialog &d) {
        auto &dialog = dynamic_cast<MoveDataDialog &>(d);
        shared = dialog.findChild<QLabel *>(QStringLiteral("SharedWith"))->text();
        dialog.TargetEdit()->setText(QStringLiteral("13100"));
        dialog.OkButton()->click();
        return dialog.result();
    };
    f.Entry("move-level-data")->trigger();
    QCOMPARE(shared, QStringLiteral("This level data is also read by areas 06, 07, 08 and 09."));
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Move level data")});
    QCOMPARE(f.prompts.MessageTexts,
             QStringList{QStringLiteral("The old level data at %1 is still read by areas 06, 07, "
                                        "08 and 09, so the bytes they read were kept. Moving their "
                                        "level data too gives them data of their own.")
                             .arg(HexOffset(from))});
    // The first ten bytes at the old offset are unchanged because other areas still read them.
    // Only the moved area's pointer changes to 0x13100; area 6 keeps the old offset.
    QCOMPARE(f.RomBytes().mid(from, 10), before.mid(from, 10));
    QCOMPARE(f.Table().Level[kSharedLevelArea], qint64(0x13100));
    QCOMPARE(f.Table().Level[6], from);
}

void TestDataTools::cancelledMoveWritesNothing()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    const QByteArray original = f.RomBytes();
    f.ChangeTheArea();
    // Cancel at the question: no dialog; Cancel in the dialog: nothing written, edits kept.
    f.prompts.SaveAnswers = {SaveChangesAnswer::Cancel};
    f.Entry("move-enemy-data")->trigger();
    QCOMPARE(f.prompts.DialogTitles.size(), 0);
    // Undo leaves nothing unsaved, so the second trigger opens the dialog with no save question.
    // Cancel in the dialog writes nothing. The count stays 1 because QUndoStack keeps an undone
    // command until a new one replaces it.
    f.GetEditor().Undo();
    f.prompts.DialogHandlers << [](QDialog &d) {
        auto &dialog = dynamic_cast<MoveDataDialog &>(d);
        dialog.TargetEdit()->setText(QStringLiteral("13100"));
        dialog.CancelButton()->click();
        return dialog.result();
    };
    f.Entry("move-enemy-data")->trigger();
    QCOMPARE(f.prompts.DialogTitles.size(), 1);
    QCOMPARE(f.RomBytes(), original);
    QCOMPARE(f.GetEditor().UndoStack().count(), 1);
}

void TestDataTools::levelFreeSpaceTellsTheCounts()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    // A plain message giving this area's free object and enemy byte counts: 3 and 2 for the test
    // image's area 0.
    f.Entry("free-space-for-level")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Free space for this level")});
    QCOMPARE(f.prompts.MessageTexts,
             QStringList{QStringLiteral("Objects: 3 bytes\nEnemy: 2 bytes")});
    QCOMPARE(f.prompts.MessageKinds, QList<MessageKind>{MessageKind::Plain});
}

void TestDataTools::totalFreeSpaceShowsBarLineAndMap()
{
    DataToolsWindow f;
    QVERIFY(f.Start());
    const FreeSpaceCount count = CountFreeSpace(f.Rom());
    // Two bytes into area 0's level data, a byte in use by the open area. Its map cell is checked
    // against CurrentAreaColour().
    const qint64 offset = f.Table().Level[0] + 2;
    QString result;
    QString hover;
    QImage bar;
    QColor cell;
    f.prompts.DialogHandlers << [&](QDialog &d) {
        auto &dialog = dynamic_cast<TotalFreeSpaceDialog &>(d);
        result = dialog.ResultLine()->text();
        bar = dialog.Bar()->pixmap().toImage();
        // A point just inside the cell that RegionMapCellOrigin gives for the offset. The mouse
        // move with no button pressed fills the hover line, which is read before OK closes the
        // dialog.
        const QPoint at = RegionMapCellOrigin(offset) + QPoint(1, 1);
        cell = dialog.Map()->Map().pixelColor(at);
        SendMouse(dialog.Map(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        hover = dialog.HoverLine()->text();
        dialog.OkButton()->click();
        return dialog.result();
    };
    f.Entry("total-free-space")->trigger();
    QCOMPARE(f.prompts.DialogTitles, QStringList{QStringLiteral("Total free space")});
    // The result line must match what FreeSpaceResultLine gives for the same count, taken from the
    // file before the dialog opened.
    QCOMPARE(result, FreeSpaceResultLine(count));
    QCOMPARE(bar.size(), QSize(301, 33));
    QCOMPARE(bar.pixelColor(0, 0), QColor(255, 240, 0));
    QCOMPARE(bar.pixelColor(300, 0), QColor(0, 0, 85));
    QCOMPARE(cell, CurrentAreaColour());
    QCOMPARE(hover, QStringLiteral("Offset %1, byte 00: level data of area 00 (1-1, beginning)")
                        .arg(HexOffset(offset)));
}

// QTEST_MAIN supplies main(), creates the application object that widgets need, and runs each
// private slot in turn. The .moc include is needed because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(TestDataTools)
#include "test_data_tools.moc"
