// "Make room..." in the refusals of "Add enemy", the view's "Add enemy here", Paste and Save: on a
// packed image the refusal offers it,
// the data moves only after the user's OK and the addition or the save is then completed; Cancel
// and No change nothing, on disk or in the editor.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/datatools/data_blocks.h"
#include "core/editing/add_delete.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"
#include "main_window_fixture.h"
#include "ui/datatools/make_room.h"
#include "ui/editing/add_enemy_dialog.h"
#include "ui/editing/level_view_widget.h"
#include "view/editor/editor.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

Q_DECLARE_METATYPE(reshaper::ChangedOnDiskAnswer)

namespace {

/** Answers the "Add enemy" dialog: one addition, then Done. */
int AddOneEnemy(QDialog &dialog)
{
    auto *add = qobject_cast<AddEnemyDialog *>(&dialog);
    if (!add)
        return int(QDialog::Rejected);
    add->AddButton()->click();
    add->DoneButton()->click();
    return add->result();
}

/** An area with objects, one free level byte and no room for another enemy. */
constexpr int kGrowingArea = 10;

TestImage GrowingImage()
{
    TestImage builder = SharedDataImage();
    builder.Areas[kGrowingArea].Level = Hex("34 10 52 20");
    return builder;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::vector<AreaDocument> DecodeAll(const QByteArray &bytes)
{
    const RomFile rom = RomFile::FromBytes(bytes);
    RomTables tables;
    FillAreaTables(tables, rom);
    std::vector<AreaDocument> docs;
    for (int a = 0; a < kAreaCount; ++a)
        docs.push_back(DecodeArea(rom, tables.Addresses, a, RomVariant::NesCartridge));
    return docs;
}

int NormalObjectCount(const AreaDocument &doc)
{
    return int(std::count_if(doc.Objects.begin() + 1, doc.Objects.end(),
                             [](const AreaObject &o) { return !o.IsSpecial; }));
}

}  // namespace

class TestMakeRoomCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void refusalsOfferToMakeRoom_data();
    void refusalsOfferToMakeRoom();
    void changedOnDiskIsAskedBeforeTheMove_data();
    void changedOnDiskIsAskedBeforeTheMove();
    void pasteMakesRoomAndLands();
    void roomForNothingElseIsAPlainRefusal();
};

/** What asks for the room: the "Add enemy" dialog, a save, or the view's right-click menu. */
enum class Asker { AddEnemyDialog, Save, RightClick };

void TestMakeRoomCommands::refusalsOfferToMakeRoom_data()
{
    QTest::addColumn<int>("asker");
    QTest::addColumn<bool>("makeRoom");
    QTest::addColumn<bool>("yes");

    const int dialog = int(Asker::AddEnemyDialog), save = int(Asker::Save);
    const int rightClick = int(Asker::RightClick);
    QTest::newRow("add enemy, make room") << dialog << true << true;
    QTest::newRow("add enemy, cancel the offer") << dialog << false << true;
    QTest::newRow("add enemy, no to the move") << dialog << true << false;
    QTest::newRow("save, make room") << save << true << true;
    QTest::newRow("save, cancel the offer") << save << false << true;
    QTest::newRow("save, no to the move") << save << true << false;
    QTest::newRow("add enemy here, make room") << rightClick << true << true;
    QTest::newRow("add enemy here, cancel the offer") << rightClick << false << true;
}

void TestMakeRoomCommands::refusalsOfferToMakeRoom()
{
    QFETCH(int, asker);
    QFETCH(bool, makeRoom);
    QFETCH(bool, yes);
    const bool save = asker == int(Asker::Save);

    WindowFixture fixture(GrowingImage());
    QVERIFY(fixture.Start());
    Editor &editor = fixture.window->GetEditor();
    QVERIFY(editor.GoToArea(kGrowingArea));
    const QByteArray before = FileBytes(fixture.romPath);
    const std::vector<AreaDocument> areasBefore = DecodeAll(before);
    const AreaDocument &loaded = areasBefore[kGrowingArea];

    // Three more objects than the level data's room holds, for the save.
    if (save) {
        editor.Edit(QStringLiteral("Add"), [](EditorState &s) {
            for (int column = 5; column < 8; ++column)
                s.Document.Objects.push_back(Normal(0x30, column, 9));
        });
    }
    const AreaDocument pending = editor.Document();
    const int steps = editor.UndoStack().count();
    if (asker == int(Asker::AddEnemyDialog))
        fixture.prompts.DialogHandlers << AddOneEnemy;
    fixture.prompts.DialogHandlers << [&](QDialog &dialog) {
        auto *offer = qobject_cast<MakeRoomOfferDialog *>(&dialog);
        if (!offer)
            return int(QDialog::Rejected);
        (makeRoom ? offer->MakeRoomButton() : offer->CancelButton())->click();
        return dialog.result();
    };
    fixture.prompts.YesNoAnswers << yes;

    if (save) {
        QCOMPARE(fixture.window->SaveCurrentArea(), makeRoom && yes);
    } else if (asker == int(Asker::AddEnemyDialog)) {
        fixture.Entry("add-enemy")->trigger();
    } else {
        // A right click on an empty cell, and "Add enemy here" with the type typed in.
        SendMouse(fixture.window->ViewArea(), QEvent::MouseButtonPress, TilePixel(6, 3),
                  Qt::RightButton, Qt::RightButton);
        auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("ViewContextMenu"));
        QVERIFY(menu);
        QAction *addEnemy = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Add &enemy here"))
                addEnemy = action;
        QVERIFY(addEnemy);
        fixture.prompts.TextAnswers = {QStringLiteral("01")};
        addEnemy->trigger();
    }

    const QStringList titles =
        save ? QStringList{QStringLiteral("Can't save area!")}
        : asker == int(Asker::AddEnemyDialog)
            ? QStringList{QStringLiteral("Add enemy"), CantAddEnemyCaption()}
            : QStringList{CantAddEnemyCaption()};
    QCOMPARE(fixture.prompts.DialogTitles, titles);
    QCOMPARE(fixture.prompts.YesNoQuestions.size(), makeRoom ? 1 : 0);
    const QByteArray after = FileBytes(fixture.romPath);
    if (!makeRoom || !yes) {
        // Nothing moved, nothing was added, the area is as it was.
        QVERIFY(after == before);
        QCOMPARE(editor.Document(), pending);
        QCOMPARE(editor.UndoStack().count(), steps);
        return;
    }
    QVERIFY(fixture.prompts.YesNoQuestions.front().contains(save ? QStringLiteral("level data")
                                                                 : QStringLiteral("enemy data")));
    // The data moved, the rest of the image reads as before.
    const std::vector<AreaDocument> areasAfter = DecodeAll(after);
    for (int a = 0; a < kAreaCount; ++a)
        if (a != kGrowingArea)
            QVERIFY2(ReadsAsBefore(areasBefore[std::size_t(a)], areasAfter[std::size_t(a)]),
                     qPrintable(AreaLabel(a)));
    const AreaDocument &moved = areasAfter[kGrowingArea];
    if (save) {
        // The save was completed at the new place.
        QVERIFY(moved.LevelDataOffset != loaded.LevelDataOffset);
        QCOMPARE(NormalObjectCount(moved), NormalObjectCount(loaded) + 3);
        QVERIFY(!editor.HasUnsavedChanges());
    } else {
        // The enemy was added as one more step of the area's history, still to be saved.
        QVERIFY(moved.EnemyDataOffset != loaded.EnemyDataOffset);
        QCOMPARE(editor.Document().EnemyDataOffset, moved.EnemyDataOffset);
        QCOMPARE(editor.Document().EnemyCount(), loaded.EnemyCount() + 1);
        QCOMPARE(editor.UndoStack().count(), steps + 1);
        QVERIFY(editor.HasUnsavedChanges());
        QVERIFY(fixture.window->SaveCurrentArea());
        QCOMPARE(DecodeAll(FileBytes(fixture.romPath))[kGrowingArea].EnemyCount(),
                 loaded.EnemyCount() + 1);
    }
}

void TestMakeRoomCommands::changedOnDiskIsAskedBeforeTheMove_data()
{
    QTest::addColumn<ChangedOnDiskAnswer>("answer");
    QTest::newRow("cancel") << ChangedOnDiskAnswer::Cancel;
    QTest::newRow("overwrite") << ChangedOnDiskAnswer::Overwrite;
}

void TestMakeRoomCommands::changedOnDiskIsAskedBeforeTheMove()
{
    QFETCH(ChangedOnDiskAnswer, answer);
    WindowFixture fixture(GrowingImage());
    QVERIFY(fixture.Start());
    Editor &editor = fixture.window->GetEditor();
    QVERIFY(editor.GoToArea(kGrowingArea));
    const AreaDocument loaded = editor.Document();
    // Another program changes the image's last byte behind the editor's back.
    QByteArray changed = FileBytes(fixture.romPath);
    changed[changed.size() - 1] = char(~changed[changed.size() - 1]);
    QVERIFY(WriteBytes(fixture.romPath, changed));

    fixture.prompts.DialogHandlers << AddOneEnemy;
    fixture.prompts.DialogHandlers << [](QDialog &) { return int(QDialog::Accepted); };
    fixture.prompts.YesNoAnswers << true;
    fixture.prompts.ChangedOnDiskAnswers << answer;
    fixture.Entry("add-enemy")->trigger();

    QCOMPARE(fixture.prompts.ChangedOnDiskPaths, QStringList{fixture.romPath});
    const QByteArray now = FileBytes(fixture.romPath);
    QCOMPARE(now.back(), changed.back());
    if (answer == ChangedOnDiskAnswer::Cancel) {
        QVERIFY(now == changed);
        QCOMPARE(editor.Document(), loaded);
    } else {
        QVERIFY(now != changed);
        QCOMPARE(editor.Document().EnemyCount(), loaded.EnemyCount() + 1);
        QVERIFY(editor.Document().EnemyDataOffset != loaded.EnemyDataOffset);
    }
}

void TestMakeRoomCommands::pasteMakesRoomAndLands()
{
    // Both objects copied and pasted back need 4 bytes where 1 is free: the paste's refusal
    // offers to make room, and after the OK the level data moves and the paste lands.
    WindowFixture fixture(GrowingImage());
    QVERIFY(fixture.Start());
    Editor &editor = fixture.window->GetEditor();
    QVERIFY(editor.GoToArea(kGrowingArea));
    const AreaDocument loaded = editor.Document();
    QCOMPARE(loaded.FreeLevelBytes, 1);
    editor.Edit(QStringLiteral("Select"), [](EditorState &s) {
        s.View.SelectedObject = 1;
        s.View.SelectedObjects = {1, 2};
    });
    fixture.Entry("copy")->trigger();
    const int steps = editor.UndoStack().count();
    fixture.prompts.DialogHandlers << [](QDialog &dialog) {
        auto *offer = qobject_cast<MakeRoomOfferDialog *>(&dialog);
        if (!offer)
            return int(QDialog::Rejected);
        offer->MakeRoomButton()->click();
        return dialog.result();
    };
    fixture.prompts.YesNoAnswers << true;
    fixture.Entry("paste")->trigger();

    QCOMPARE(fixture.prompts.DialogTitles, QStringList{CantAddObjectCaption()});
    QCOMPARE(fixture.prompts.YesNoQuestions.size(), 1);
    const AreaDocument moved = DecodeAll(FileBytes(fixture.romPath))[kGrowingArea];
    QVERIFY(moved.LevelDataOffset != loaded.LevelDataOffset);
    QCOMPARE(editor.Document().LevelDataOffset, moved.LevelDataOffset);
    QCOMPARE(NormalObjectCount(editor.Document()), NormalObjectCount(loaded) + 2);
    QCOMPARE(editor.UndoStack().count(), steps + 1);
    QVERIFY(fixture.window->SaveCurrentArea());
    QCOMPARE(NormalObjectCount(DecodeAll(FileBytes(fixture.romPath))[kGrowingArea]),
             NormalObjectCount(loaded) + 2);
}

void TestMakeRoomCommands::roomForNothingElseIsAPlainRefusal()
{
    // An object behind the level data's reach backwards is no matter of room: the save's
    // refusal is shown as it is, without an offer.
    WindowFixture fixture(GrowingImage());
    QVERIFY(fixture.Start());
    Editor &editor = fixture.window->GetEditor();
    QVERIFY(editor.GoToArea(kGrowingArea));
    editor.Edit(QStringLiteral("Off the grid"),
                [](EditorState &s) { s.Document.Objects[1].Y = 20; });
    const QByteArray before = FileBytes(fixture.romPath);
    QVERIFY(!fixture.window->SaveCurrentArea());
    QVERIFY(fixture.prompts.DialogTitles.isEmpty());
    QCOMPARE(fixture.prompts.MessageCaptions, QStringList{QStringLiteral("Can't save area!")});
    QVERIFY(FileBytes(fixture.romPath) == before);
}

QTEST_MAIN(TestMakeRoomCommands)
#include "test_make_room_commands.moc"
