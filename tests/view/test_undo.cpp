// Undo and redo: one step per edit, drags and held keys merged, a history per area, the saved
// state, and random edit sequences that undo back to the loaded area and the loaded bytes.

#include "view_keys_fixture.h"
#include "core/editing/page_skips.h"
#include "core/rom/rom_layout.h"
#include "editing_fixture.h"
#include "view/editor/editor.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

constexpr auto kPad = Qt::KeypadModifier;

/** A pixel in the middle of tile (column, row) of the view. */
QPointF TileCentre(int column, int row)
{
    return {16.0 * column + 8, 16.0 * row + 8};
}

/** The image with the marker byte a save writes, as an unchanged save leaves it. */
QByteArray WithMarkerByte(QByteArray bytes)
{
    bytes[kMarkerPatchOffset] = char(kMarkerPatchByte);
    return bytes;
}

struct StartedEditor {
    ImageOnDisk image;
    Editor editor{image.settingsPath};
    explicit StartedEditor(const TestImage &testImage = WindowTestImage()) : image(testImage)
    {
        if (!editor.StartUp(image.romPath).Ok)
            qFatal("the test image does not open");
    }
    const AreaDocument &Doc() const { return editor.State().Document; }
};

}  // namespace

class TestUndo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachEditIsOneNamedStep_data();
    void eachEditIsOneNamedStep();
    void aDragIsOneStep();
    void heldKeyRepeatsMergeButPressesDoNot();
    void savedStateFollowsTheHistory();
    void historyBelongsToItsArea();
    void reloadAndDroppingForgetTheHistory();
    void farObjectGetsItsSkipsInTheSameStep();
    void aFarDragGetsItsSkipsWhenItEnds();
    void randomEditsUndoToTheLoadedBytes_data();
    void randomEditsUndoToTheLoadedBytes();
};

void TestUndo::eachEditIsOneNamedStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::newRow("keypad move") << QStringLiteral("keypad 6") << QStringLiteral("Move object 1");
    QTest::newRow("type change") << QStringLiteral("keypad +")
                                 << QStringLiteral("Change type of object 1");
    QTest::newRow("enemy move") << QStringLiteral("enemy keypad 2")
                                << QStringLiteral("Move enemy 1");
    QTest::newRow("header bit") << QStringLiteral("header 30")
                                << QStringLiteral("Change header bit 30");
    QTest::newRow("door with its pointer")
        << QStringLiteral("door keypad 8") << QStringLiteral("Move object 2");
    QTest::newRow("refresh") << QStringLiteral("refresh") << QStringLiteral("Refresh");
}

void TestUndo::eachEditIsOneNamedStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, name);
    StartedEditor e;
    Editor &editor = e.editor;
    // Preparations that are not the step under test.
    if (edit == QLatin1String("enemy keypad 2"))
        PressKey(editor, Qt::Key_Space, Qt::NoModifier);
    if (edit == QLatin1String("door keypad 8"))
        PressKey(editor, Qt::Key_Down, Qt::NoModifier);  // selects the door; its pointer follows it
    if (edit == QLatin1String("refresh")) {
        for (int i = 0; i < 6; ++i)
            PressKey(editor, Qt::Key_2, kPad);  // the block goes below the door: out of stream order
        editor.UndoStack().clear();
    }
    const AreaDocument before = e.Doc();

    if (edit == QLatin1String("keypad 6"))
        PressKey(editor, Qt::Key_6, kPad);
    else if (edit == QLatin1String("keypad +"))
        PressKey(editor, Qt::Key_Plus, kPad);
    else if (edit == QLatin1String("enemy keypad 2"))
        PressKey(editor, Qt::Key_2, kPad);
    else if (edit == QLatin1String("header 30"))
        editor.FlipHeaderBit(30);
    else if (edit == QLatin1String("door keypad 8")) {
        PressKey(editor, Qt::Key_8, kPad);
        QCOMPARE(e.Doc().Objects[3].Y, e.Doc().Objects[2].Y);
    } else if (edit == QLatin1String("refresh"))
        editor.Refresh();
    const AreaDocument after = e.Doc();
    QVERIFY(!(after == before));
    QCOMPARE(editor.UndoStack().count(), 1);
    QCOMPARE(editor.UndoStack().undoText(), name);
    editor.Undo();
    QCOMPARE(e.Doc(), before);
    editor.Redo();
    QCOMPARE(e.Doc(), after);
}

void TestUndo::aDragIsOneStep()
{
    StartedEditor e;
    Editor &editor = e.editor;
    const AreaDocument loaded = e.Doc();
    // The block at (3, 5): grab it, drag it over three tiles, let go.
    editor.MousePress(TileCentre(3, 5));
    for (int column = 4; column <= 6; ++column)
        editor.MouseMove(TileCentre(column, 5), Qt::LeftButton);
    editor.MouseRelease();
    QCOMPARE(e.Doc().Objects[1].X, 6);
    QCOMPARE(editor.UndoStack().count(), 1);
    QCOMPARE(editor.UndoStack().undoText(), QStringLiteral("Move object 1"));

    // A second drag is a step of its own; a drag back to the start leaves no step at all.
    editor.MousePress(TileCentre(6, 5));
    editor.MouseMove(TileCentre(7, 5), Qt::LeftButton);
    editor.MouseMove(TileCentre(6, 5), Qt::LeftButton);
    editor.MouseRelease();
    QCOMPARE(editor.UndoStack().count(), 1);
    editor.MousePress(TileCentre(6, 5));
    editor.MouseMove(TileCentre(7, 5), Qt::LeftButton);
    editor.MouseRelease();
    QCOMPARE(editor.UndoStack().count(), 2);

    editor.Undo();
    editor.Undo();
    QCOMPARE(e.Doc(), loaded);
    QVERIFY(!editor.HasUnsavedChanges());
}

void TestUndo::heldKeyRepeatsMergeButPressesDoNot()
{
    StartedEditor e;
    Editor &editor = e.editor;
    PressKey(editor, Qt::Key_6, kPad, false);
    PressKey(editor, Qt::Key_6, kPad, true);
    PressKey(editor, Qt::Key_6, kPad, true);
    QCOMPARE(editor.UndoStack().count(), 1);
    QCOMPARE(e.Doc().Objects[1].X, 6);
    PressKey(editor, Qt::Key_6, kPad, false);  // a new press
    PressKey(editor, Qt::Key_2, kPad, true);   // another key, even repeating
    QCOMPARE(editor.UndoStack().count(), 3);
    editor.Undo();
    editor.Undo();
    QCOMPARE(e.Doc().Objects[1].X, 6);
    QCOMPARE(e.Doc().Objects[1].Y, 5);
}

void TestUndo::savedStateFollowsTheHistory()
{
    StartedEditor e;
    Editor &editor = e.editor;
    const QByteArray original = e.image.RomBytes();
    PressKey(editor, Qt::Key_6, kPad);
    QVERIFY(editor.HasUnsavedChanges());
    QVERIFY(editor.Save().Ok);
    QVERIFY(!editor.HasUnsavedChanges());
    const QByteArray saved = e.image.RomBytes();
    QVERIFY(saved != WithMarkerByte(original));

    editor.Undo();  // back before the save: unsaved again
    QVERIFY(editor.HasUnsavedChanges());
    editor.Redo();  // at the saved state: clean
    QVERIFY(!editor.HasUnsavedChanges());
    editor.Undo();
    QVERIFY(editor.Save().Ok);
    QCOMPARE(e.image.RomBytes(), WithMarkerByte(original));
    QVERIFY(editor.UndoStack().canRedo());  // the move can still be redone
}

void TestUndo::historyBelongsToItsArea()
{
    StartedEditor e;
    Editor &editor = e.editor;
    PressKey(editor, Qt::Key_6, kPad);
    QVERIFY(editor.Save().Ok);
    PressKey(editor, Qt::Key_6, kPad);  // not saved

    QVERIFY(editor.GoToArea(1).Ok);
    QVERIFY(!editor.UndoStack().canUndo());
    PressKey(editor, Qt::Key_4, kPad);
    QCOMPARE(editor.UndoStack().undoText(), QStringLiteral("Move object 1"));

    // Back in area 0: the file holds the saved move, the history stands there, and the change
    // that was left unsaved can be redone.
    QVERIFY(editor.GoToArea(0).Ok);
    QCOMPARE(e.Doc().Objects[1].X, 4);
    QVERIFY(!editor.HasUnsavedChanges());
    QVERIFY(editor.UndoStack().canRedo());
    editor.Redo();
    QCOMPARE(e.Doc().Objects[1].X, 5);
    editor.Undo();
    editor.Undo();
    QCOMPARE(e.Doc().Objects[1].X, 3);
    QVERIFY(editor.HasUnsavedChanges());
}

void TestUndo::reloadAndDroppingForgetTheHistory()
{
    StartedEditor e;
    Editor &editor = e.editor;
    PressKey(editor, Qt::Key_6, kPad);
    QVERIFY(editor.StartUp(e.image.romPath).Ok);
    QVERIFY(!editor.UndoStack().canUndo());
    QVERIFY(!editor.UndoStack().canRedo());
    PressKey(editor, Qt::Key_6, kPad);
    editor.DropHistory(0);
    QVERIFY(!editor.UndoStack().canUndo());
    QCOMPARE(e.Doc().Objects[1].X, 4);  // the area itself stays as it is
}

void TestUndo::farObjectGetsItsSkipsInTheSameStep()
{
    StartedEditor e;
    Editor &editor = e.editor;
    const AreaDocument loaded = e.Doc();
    const bool vertical = loaded.IsVertical != 0;
    int lastPage = 0;
    for (int n = 1; n <= loaded.ObjectCount(); ++n) {
        const AreaObject &o = loaded.Objects[std::size_t(n)];
        lastPage = std::max(lastPage, vertical ? o.Y / 15 : o.X / 16);
    }
    QSignalSpy notes(&editor, &Editor::StatusNote);
    const int steps = editor.UndoStack().count();

    // Five pages past the furthest object: two "skip two pages" and one "skip one page".
    const int page = lastPage + 5;
    const AreaObject far =
        vertical ? Normal(0x30, 3, page * 15 + 3) : Normal(0x30, page * 16 + 3, 3);
    editor.Edit(QStringLiteral("Place object"), [&](EditorState &s) {
        s.Document.Objects.push_back(far);
        s.View.SelectedObject = s.Document.ObjectCount();
    });
    QCOMPARE(editor.UndoStack().count(), steps + 1);
    QCOMPARE(e.Doc().ObjectCount(), loaded.ObjectCount() + 4);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.front().front().toString(), QStringLiteral("3 page skips added"));
    // The selection stays on the placed object.
    QCOMPARE(e.Doc().Objects[std::size_t(editor.State().View.SelectedObject)], far);

    // A move that needs none says nothing; undo takes the skips back with the placement.
    editor.Edit(QStringLiteral("Flip"), [](EditorState &s) { s.Document.HeaderBits[30] ^= 1; });
    QCOMPARE(notes.size(), 1);
    editor.Undo();
    editor.Undo();
    QCOMPARE(e.Doc(), loaded);
}

void TestUndo::aFarDragGetsItsSkipsWhenItEnds()
{
    StartedEditor e;
    Editor &editor = e.editor;
    const AreaDocument loaded = e.Doc();
    QSignalSpy notes(&editor, &Editor::StatusNote);
    // The block at (3, 5) dragged a page at a time while the view scrolls along, eight pages on.
    editor.MousePress(TileCentre(3, 5));
    for (int page = 1; page <= 8; ++page) {
        editor.State().View.ScrollX = 16 * page;
        editor.MouseMove(TileCentre(3, 5), Qt::LeftButton);
    }
    QCOMPARE(e.Doc().Objects[1].X, 16 * 8 + 3);
    // No skips while the drag lasts: one for every page passed would be too many.
    QCOMPARE(e.Doc().ObjectCount(), loaded.ObjectCount());
    QVERIFY(notes.isEmpty());
    AreaDocument probe = e.Doc();
    int selection = 1;
    const int needed = AddPageSkips(probe, selection);
    QVERIFY(needed > 0);

    editor.MouseRelease();
    QCOMPARE(e.Doc().ObjectCount(), loaded.ObjectCount() + needed);
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.front().front().toString(), PageSkipNote(needed));
    QCOMPARE(editor.UndoStack().count(), 1);
    editor.Undo();
    QCOMPARE(e.Doc(), loaded);
}

void TestUndo::randomEditsUndoToTheLoadedBytes_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("vertical");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed << (seed % 3 == 0);
}

void TestUndo::randomEditsUndoToTheLoadedBytes()
{
    QFETCH(quint32, seed);
    QFETCH(bool, vertical);
    QRandomGenerator rng(seed);

    // A generated area: a few objects a page over four pages, enemies on the same pages.
    QList<AreaObject> objects;
    QList<AreaEnemy> enemies;
    for (int page = 0; page < 4; ++page) {
        for (int i = 0; i < 3; ++i) {
            const int column = int(rng.bounded(16));
            const int row = 4 * i + int(rng.bounded(4));
            const int type = int(rng.bounded(0x30));
            objects << (vertical ? Normal(type, column, 15 * page + row)
                                 : Normal(type, 16 * page + column, row));
        }
        const int column = int(rng.bounded(16));
        const int row = int(rng.bounded(14));
        enemies << (vertical ? AreaEnemy{int(rng.bounded(40)), column, 16 * page + row}
                             : AreaEnemy{int(rng.bounded(40)), 16 * page + column, row});
    }
    AreaDocument doc = MakeDocument(vertical, {}, {});
    doc.Objects.insert(doc.Objects.end(), objects.begin(), objects.end());
    doc.Enemies.insert(doc.Enemies.end(), enemies.begin(), enemies.end());
    TestImage image;
    QVERIFY(image.SetArea(0, doc, 6, 6).Ok);
    StartedEditor e(image);
    Editor &editor = e.editor;
    const AreaDocument loaded = e.Doc();
    const QByteArray original = e.image.RomBytes();

    const int keys[] = {Qt::Key_2, Qt::Key_4, Qt::Key_6, Qt::Key_8, Qt::Key_Plus, Qt::Key_Minus};
    const int selectKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
    for (int step = 0; step < 60; ++step) {
        switch (rng.bounded(6)) {
        case 0: PressKey(editor, selectKeys[rng.bounded(4)], Qt::NoModifier); break;
        case 1: PressKey(editor, Qt::Key_Space, Qt::NoModifier); break;
        case 2: {
            const int count = 1 + int(rng.bounded(4));
            const int key = keys[rng.bounded(6)];
            for (int i = 0; i < count; ++i)
                PressKey(editor, key, kPad, i > 0);
            break;
        }
        case 3: {
            // Grab whatever lies under a random tile and drag it a few tiles.
            QPointF at = TileCentre(int(rng.bounded(16)), int(rng.bounded(15)));
            editor.MousePress(at);
            for (int i = 0; i < 3; ++i) {
                at += QPointF(16.0 * (int(rng.bounded(3)) - 1), 16.0 * (int(rng.bounded(3)) - 1));
                editor.MouseMove(at, Qt::LeftButton);
            }
            editor.MouseRelease();
            break;
        }
        case 4: editor.FlipHeaderBit(1 + int(rng.bounded(31))); break;  // the direction stays
        default: editor.MouseMove(TileCentre(int(rng.bounded(16)), 3), Qt::NoButton); break;
        }
    }
    const AreaDocument final = e.Doc();

    while (editor.UndoStack().canUndo())
        editor.Undo();
    QCOMPARE(e.Doc(), loaded);
    QVERIFY(!editor.HasUnsavedChanges());
    while (editor.UndoStack().canRedo())
        editor.Redo();
    QCOMPARE(e.Doc(), final);

    while (editor.UndoStack().canUndo())
        editor.Undo();
    QVERIFY(editor.Save().Ok);
    QCOMPARE(e.image.RomBytes(), WithMarkerByte(original));
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
