// "Export patch ..." and "Apply patch ..." in the window: a patch of the saved ROM against an
// original gives the ROM back, in both formats; unsaved changes are asked about; a result is never
// written over the image, the patch or the open ROM.

#include "core/patches/patch_files.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

// Returns an empty array when the file can't be opened, so a missing file reads the same as an
// empty one; the tests only compare whole contents with it.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only when the file opens and every byte is written; a short write counts as a failure.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Adds to the window fixture a path for the untouched copy of the image, in the fixture's folder
// beside the ROM, and the steps that drive the two patch commands.
struct PatchWindow : WindowFixture {
    QString original = dir.filePath(QStringLiteral("original.nes"));

    /** Keeps the image as it was, then saves a change of area 0. */
    void SaveAChange()
    {
        // The image must be copied before the change is saved: otherwise the original would
        // already hold the change, and export would have nothing to put into a patch.
        QVERIFY(WriteAll(original, RomBytes()));
        ChangeTheArea();
        QVERIFY(window->SaveCurrentArea());
    }
    void ChangeTheArea()
    {
        // Shifts object 1 two columns as one undo step named "Move". This only changes the
        // editor's state; the ROM file changes only when it is saved.
        window->GetEditor().Edit(QStringLiteral("Move"),
                                 [](EditorState &s) { s.Document.Objects[1].X += 2; });
    }
    QString Path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The answers are handed to the file dialogs in the order the command asks: the original
    // image, then the patch name.
    void Export(const QStringList &answers)
    {
        prompts.FileAnswers = answers;
        WindowEntry(*window, "export-patch")->trigger();
    }
    // Three answers are expected: the patch, the image to patch, then the name for the result.
    void Apply(const QStringList &answers)
    {
        prompts.FileAnswers = answers;
        WindowEntry(*window, "apply-patch")->trigger();
    }
};

}  // namespace

class TestPatchCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportThenApplyGivesTheRom_data();
    void exportThenApplyGivesTheRom();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
};

void TestPatchCommands::exportThenApplyGivesTheRom_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("IPS") << "level.ips"
                         << "Wrote the IPS patch";
    QTest::newRow("BPS") << "level.bps"
                         << "Wrote the BPS patch";
    QTest::newRow("extension in capitals") << "LEVEL.BPS"
                                           << "Wrote the BPS patch";
}

// Export compares the original against the saved ROM. Applying that patch to the original must
// give back the saved ROM byte for byte. The capitals row shows that the format is chosen from the
// extension regardless of case.
void TestPatchCommands::exportThenApplyGivesTheRom()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    PatchWindow f;
    QVERIFY(f.Start());
    f.SaveAChange();
    const QString patch = f.dir.filePath(name);
    f.Export({f.original, patch});
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Export patch")});
    QVERIFY2(f.prompts.MessageTexts.front().startsWith(written),
             qPrintable(f.prompts.MessageTexts.front()));
    QVERIFY(QFileInfo::exists(patch));

    const QString out = f.Path("patched.nes");
    f.Apply({patch, f.original, out});
    QCOMPARE(f.prompts.MessageCaptions.last(), QStringLiteral("Apply patch"));
    QVERIFY(ReadAll(out) == f.RomBytes());
    // All five file dialogs appear in order, export's two and then apply's three, which shows that
    // each answer reached the dialog meant for it.
    QCOMPARE(f.prompts.FileCaptions,
             (QStringList{QStringLiteral("Export patch: the original image"),
                          QStringLiteral("Export patch: save the patch as (.ips or .bps)"),
                          QStringLiteral("Apply patch: the patch"),
                          QStringLiteral("Apply patch: the image to patch"),
                          QStringLiteral("Apply patch: save the patched image as")}));
}

void TestPatchCommands::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("saved first") << true;
    QTest::newRow("the file as it is") << false;
}

// The change is left unsaved, so exporting first asks one yes/no question. Yes saves, then
// exports; no exports the file as it is, which still equals the original and is refused.
void TestPatchCommands::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, save);
    PatchWindow f;
    QVERIFY(f.Start());
    QVERIFY(WriteAll(f.original, f.RomBytes()));
    f.ChangeTheArea();
    // Read after the edit but before any save, so these are still the bytes of the original.
    const QByteArray unsaved = f.RomBytes();
    f.prompts.YesNoAnswers = {save};
    const QString patch = f.Path("level.bps");
    f.Export({f.original, patch});
    QCOMPARE(f.prompts.YesNoQuestions.size(), 1);
    QCOMPARE(f.window->GetEditor().HasUnsavedChanges(), !save);
    // The file on disk differs from these bytes only when the answer was to save.
    QCOMPARE(f.RomBytes() != unsaved, save);
    if (!save) {
        // The file has not changed: there is nothing to put into a patch.
        QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't export patch!")});
        QVERIFY(!QFileInfo::exists(patch));
        return;
    }
    QByteArray result;
    // Checks the written patch with the library call itself, outside the Apply command, against
    // the saved ROM.
    QVERIFY(ApplyPatch(ReadAll(f.original), ReadAll(patch), result).Ok);
    QVERIFY(result == f.RomBytes());
}

void TestPatchCommands::refusalsWriteNothing_data()
{
    QTest::addColumn<bool>("exporting");
    // ROM, ORIGINAL, PATCH (made beforehand), OTHER (another image) and NEW stand for paths.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("message");
    QTest::newRow("export: a name of neither format")
        << true << QStringList{QStringLiteral("ORIGINAL"), QStringLiteral("NEW.txt")}
        << PatchNameText();
    QTest::newRow("export: over the original")
        << true << QStringList{QStringLiteral("ORIGINAL"), QStringLiteral("ORIGINAL")}
        << "is the original image itself";
    QTest::newRow("export: a link to the ROM")
        << true << QStringList{QStringLiteral("ORIGINAL"), QStringLiteral("LINK.ips")}
        << "is the changed image itself";
    QTest::newRow("apply: over the image")
        << false
        << QStringList{QStringLiteral("PATCH"), QStringLiteral("ORIGINAL"),
                       QStringLiteral("ORIGINAL")}
        << "is the image to patch itself";
    QTest::newRow("apply: over the patch")
        << false
        << QStringList{QStringLiteral("PATCH"), QStringLiteral("ORIGINAL"), QStringLiteral("PATCH")}
        << "is the patch itself";
    QTest::newRow("apply: over the open ROM")
        << false
        << QStringList{QStringLiteral("PATCH"), QStringLiteral("ORIGINAL"), QStringLiteral("ROM")}
        << "is the ROM open in the editor";
    QTest::newRow("apply: to another image")
        << false
        << QStringList{QStringLiteral("PATCH"), QStringLiteral("OTHER"), QStringLiteral("NEW.nes")}
        << "source checksum (CRC32) does not match";
    QTest::newRow("apply: no patch at all")
        << false
        << QStringList{QStringLiteral("OTHER"), QStringLiteral("ORIGINAL"),
                       QStringLiteral("NEW.nes")}
        << "neither an IPS nor a BPS patch";
}

// Each row must end in exactly one "Can't ..." message, and the ROM, the original and the patch
// must keep their bytes, with no new file left behind.
void TestPatchCommands::refusalsWriteNothing()
{
    QFETCH(bool, exporting);
    QFETCH(QStringList, answers);
    QFETCH(QString, message);
    PatchWindow f;
    QVERIFY(f.Start());
    f.SaveAChange();
    const QString patch = f.Path("made.bps");
    PatchSummary summary;
    QVERIFY(MakePatchFile(f.original, f.romPath, patch, summary).Ok);
    const QString other = f.Path("other.nes");
    // A copy of the ROM with the byte at offset 0x20 replaced by '?'. It is used both as an image
    // the patch was not made from and as a file that is no patch at all.
    QVERIFY(WriteAll(other, QByteArray(f.RomBytes()).replace(0x20, 1, "?")));
    // A symbolic link to the ROM. The export row names it as the patch, so the refusal shows that
    // the command checks which file a path leads to, not just its name.
    QVERIFY(QFile::link(f.romPath, f.Path("link.ips")));
    // Turns the placeholders into real paths, for example "NEW.txt" into the folder's new.txt and
    // "LINK.ips" into link.ips.
    for (QString &answer : answers)
        answer = answer.replace(QStringLiteral("ROM"), f.romPath)
                     .replace(QStringLiteral("ORIGINAL"), f.original)
                     .replace(QStringLiteral("PATCH"), patch)
                     .replace(QStringLiteral("OTHER"), other)
                     .replace(QStringLiteral("NEW"), f.Path("new"))
                     .replace(QStringLiteral("LINK"), f.Path("link"));
    const QByteArray rom = f.RomBytes();
    const QByteArray original = ReadAll(f.original);
    const QByteArray patchBytes = ReadAll(patch);

    if (exporting)
        f.Export(answers);
    else
        f.Apply(answers);
    QCOMPARE(f.prompts.MessageCaptions.size(), 1);
    QCOMPARE(f.prompts.MessageCaptions.front(), exporting ? QStringLiteral("Can't export patch!")
                                                          : QStringLiteral("Can't apply patch!"));
    QVERIFY2(f.prompts.MessageTexts.front().contains(message),
             qPrintable(f.prompts.MessageTexts.front()));
    QVERIFY(f.RomBytes() == rom);
    QVERIFY(ReadAll(f.original) == original);
    QVERIFY(ReadAll(patch) == patchBytes);
    // Neither output name the rows use may exist afterwards, whichever command ran.
    QVERIFY(!QFileInfo::exists(f.Path("new.nes")) && !QFileInfo::exists(f.Path("new.txt")));
}

void TestPatchCommands::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<int>("answered");  // file dialogs answered before the cancelled one
    QTest::newRow("export: no original") << true << 0;
    QTest::newRow("export: no patch name") << true << 1;
    QTest::newRow("apply: no patch") << false << 0;
    QTest::newRow("apply: no image") << false << 1;
    QTest::newRow("apply: no name for the result") << false << 2;
}

// Cancelling any file dialog must end the command quietly: no message and no file written.
void TestPatchCommands::cancelWritesNothing()
{
    QFETCH(bool, exporting);
    QFETCH(int, answered);
    PatchWindow f;
    QVERIFY(f.Start());
    f.SaveAChange();
    const QString patch = f.Path("made.ips");
    PatchSummary summary;
    QVERIFY(MakePatchFile(f.original, f.romPath, patch, summary).Ok);
    const QStringList answers = exporting ? QStringList{f.original, f.Path("new.bps")}
                                          : QStringList{patch, f.original, f.Path("new.nes")};
    // Keeps the first answered answers and adds an empty answer for the cancelled dialog. For
    // example, answered 1 while applying gives {patch, ""}, so the image dialog is the one
    // cancelled.
    QStringList given = answers.mid(0, answered);
    given << QString();
    if (exporting)
        f.Export(given);
    else
        f.Apply(given);
    // One more dialog than answered shows that the command stopped at the cancel and asked nothing
    // further.
    QCOMPARE(f.prompts.FileCaptions.size(), answered + 1);
    QVERIFY(f.prompts.MessageCaptions.isEmpty());
    QVERIFY(!QFileInfo::exists(f.Path("new.bps")) && !QFileInfo::exists(f.Path("new.nes")));
}

QTEST_MAIN(TestPatchCommands)
#include "test_patch_commands.moc"
