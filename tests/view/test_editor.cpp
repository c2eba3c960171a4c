// The editor without its window: start-up on each kind of image, area changes, and how it tells
// that the area has changes that were not saved.

#include "view_keys_fixture.h"
#include "editing_fixture.h"
#include "view/editor/editor.h"

#include <QFile>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Each *_data slot supplies rows for the test of the same name.
class TestEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpDecidesTheKindOfImage_data();
    void startUpDecidesTheKindOfImage();
    void startUpTwiceMasksTheSheetsOnce();
    void failedStartUpChangesNothing();
    void failedAreaChangeKeepsTheArea();
    void savesOnlyIntoTheFileItRead_data();
    void savesOnlyIntoTheFileItRead();
    void changesAreWhatDiffersFromTheLoadedArea();
};

void TestEditor::startUpDecidesTheKindOfImage_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("writable");
    // Each row gives the image variant, the file name to save it under, and whether the editor
    // should allow writing the ROM tables. Only the cartridge row allows it.
    QTest::newRow("cartridge") << int(RomVariant::NesCartridge) << QStringLiteral("game.nes")
                               << true;
    QTest::newRow("copier, upper case .SFC")
        << int(RomVariant::SnesCopier) << QStringLiteral("game.SFC") << false;
    QTest::newRow("disk") << int(RomVariant::DiskImage) << QStringLiteral("game.fds") << false;
}

void TestEditor::startUpDecidesTheKindOfImage()
{
    QFETCH(int, variant);
    QFETCH(QString, name);
    QFETCH(bool, writable);
    TestImage image{RomVariant(variant)};
    // The test later finds this object at Objects[1] of area 0.
    image.SetArea(0, MakeDocument(false, {Normal(1, 3, 5)}), 4, 4);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(image.Write(path).Ok);
    QVERIFY(Editor::CheckRomImage(path).Ok);
    // The settings file lives in the temporary directory next to the image.
    Editor editor(dir.filePath(QStringLiteral("VEXAed.ini")));
    QVERIFY(editor.StartUp(path).Ok);
    QCOMPARE(int(editor.State().Rom.Variant), variant);
    QCOMPARE(editor.RomTablesWritable(), writable);
    QCOMPARE(editor.State().Document.Objects[1], Normal(1, 3, 5));
    // An area just loaded has nothing to save.
    QVERIFY(!editor.HasUnsavedChanges());
}

void TestEditor::startUpTwiceMasksTheSheetsOnce()
{
    ImageOnDisk f;
    Editor editor(f.settingsPath);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    // Keeps the enemy sheets after the first start-up. Two more start-ups must leave them equal,
    // so masking is not applied again.
    const auto once = editor.Sheets().EnemySheets;
    QVERIFY(editor.StartUp(f.romPath).Ok);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    QVERIFY(editor.Sheets().EnemySheets == once);
}

void TestEditor::failedStartUpChangesNothing()
{
    ImageOnDisk f;
    Editor editor(f.settingsPath);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    // Makes an edit, so the test can see that a failed start-up keeps it.
    PressKey(editor, Qt::Key_6, Qt::KeypadModifier);
    const AreaDocument edited = editor.State().Document;
    // The file does not exist, so this start-up must fail and leave the path and the edited
    // document as they were.
    QVERIFY(!editor.StartUp(f.dir.filePath(QStringLiteral("gone.nes"))).Ok);
    QCOMPARE(editor.State().Rom.RomPath, f.romPath);
    QCOMPARE(editor.State().Document, edited);
}

void TestEditor::failedAreaChangeKeepsTheArea()
{
    ImageOnDisk f;
    Editor editor(f.settingsPath);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    QVERIFY(editor.GoToArea(1).Ok);
    // Area 210 fails, and the editor stays on area 1.
    QVERIFY(!editor.GoToArea(210).Ok);
    QCOMPARE(editor.State().Index, 1);
    // Deletes the image, so reading area 0 fails too. The index and the loaded document of area 1
    // must stay.
    QVERIFY(QFile::remove(f.romPath));
    QVERIFY(!editor.GoToArea(0).Ok);
    QCOMPARE(editor.State().Index, 1);
    QCOMPARE(editor.State().Document.Objects[1], Normal(2, 6, 6));
}

void TestEditor::savesOnlyIntoTheFileItRead_data()
{
    QTest::addColumn<bool>("otherBytes");
    QTest::addColumn<bool>("reload");
    QTest::addColumn<bool>("saved");
    QTest::newRow("written back unchanged") << false << false << true;
    QTest::newRow("changed by another program") << true << false << false;
    QTest::newRow("changed, then reloaded") << true << true << true;
}

void TestEditor::savesOnlyIntoTheFileItRead()
{
    QFETCH(bool, otherBytes);
    QFETCH(bool, reload);
    QFETCH(bool, saved);
    ImageOnDisk f;
    Editor editor(f.settingsPath);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    // The file's bytes as the editor read them.
    QByteArray bytes = f.RomBytes();
    if (otherBytes)
        bytes[bytes.size() - 1] = char(~bytes[bytes.size() - 1]);
    {
        // Another program writes the file: a new file in its place, as an atomic save makes.
        QVERIFY(QFile::remove(f.romPath));
        QFile file(f.romPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    if (reload)
        QVERIFY(editor.ReloadImage().Ok);
    PressKey(editor, Qt::Key_6, Qt::KeypadModifier);
    QVERIFY(editor.HasUnsavedChanges());

    const WriteResult result = editor.Save(editor.WriteOptions());
    // A file that differs from the one read is refused with ChangedOnDisk, and the edit stays
    // unsaved.
    QCOMPARE(result.Status, saved ? WriteStatus::Written : WriteStatus::ChangedOnDisk);
    QCOMPARE(editor.HasUnsavedChanges(), !saved);
    // A save writes the edit, so the file differs from bytes. A refused save leaves the file as
    // the other program wrote it.
    QCOMPARE(f.RomBytes() != bytes, saved);
    QCOMPARE(f.RomBytes().back(), bytes.back());  // the other program's byte stays either way
    if (saved)
        QCOMPARE(editor.ReadFingerprint(), result.Now);
}

void TestEditor::changesAreWhatDiffersFromTheLoadedArea()
{
    ImageOnDisk f;
    Editor editor(f.settingsPath);
    QVERIFY(editor.StartUp(f.romPath).Ok);
    PressKey(editor, Qt::Key_6, Qt::KeypadModifier);
    // Unsaved changes are found by comparing with the loaded area, so undoing a move by hand
    // clears them.
    QVERIFY(editor.HasUnsavedChanges());
    PressKey(editor, Qt::Key_4, Qt::KeypadModifier);
    QVERIFY(!editor.HasUnsavedChanges());  // moved back: nothing to save

    // Flipping header bit 30 twice restores the loaded header.
    editor.FlipHeaderBit(30);
    QVERIFY(editor.HasUnsavedChanges());
    editor.FlipHeaderBit(30);
    QVERIFY(!editor.HasUnsavedChanges());

    // Refresh puts the moved block after the door; moved back it is the loaded area again,
    // though the list is in another order now.
    for (int i = 0; i < 8; ++i)
        PressKey(editor, Qt::Key_2, Qt::KeypadModifier);
    // Refresh reorders the object list, and the moved block ends up at index 3.
    editor.Refresh();
    QCOMPARE(editor.State().Document.Objects[3], Normal(1, 3, 13));
    // Selects the block at its new index before it is moved back.
    editor.State().View.SelectedObject = 3;
    for (int i = 0; i < 8; ++i)
        PressKey(editor, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(editor.State().Document.Objects[3], Normal(1, 3, 5));
    QVERIFY(!editor.HasUnsavedChanges());

    editor.MouseMove(QPointF(60, 60), Qt::NoButton);  // hovering changes nothing
    QVERIFY(!editor.HasUnsavedChanges());
}

// QTEST_MAIN supplies main() and an application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestEditor)
#include "test_editor.moc"
