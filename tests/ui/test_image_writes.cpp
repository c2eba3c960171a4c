// The window's writes go through the one door for writes: a file changed on disk since the
// editor read it is asked about, a second writer's lock refuses the write, and a settings file
// the user can't write is left alone and told about.

#include "core/datatools/level_dump.h"
#include "core/ops/data_ops.h"
#include "core/ops/image_lock.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QSlider>
#include <QTest>

#include <unistd.h>

using namespace reshaper;
using namespace reshaper::testing;

// Registers the answer enum with Qt's meta-type system, which the data column of that type and the
// QFETCH that reads it back both depend on.
Q_DECLARE_METATYPE(reshaper::ChangedOnDiskAnswer)

class TestImageWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nine rows: each of the three writes (save, insert, lives) crossed with each of the three
    // answers to the changed-on-disk question.
    void changedOnDiskIsAsked_data();
    void changedOnDiskIsAsked();
    void aSecondWriterHoldsTheLock();
    void settingsThatCantBeWrittenStay_data();
    void settingsThatCantBeWrittenStay();
};

namespace {

// Succeeds only when the file opened and every byte went out, so a short write counts as a
// failure; WriteOnly truncates whatever the file held before.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/** Another program changes the image: its last byte, which no write of the editor touches. */
QByteArray ChangeBehindTheEditor(const WindowFixture &f)
{
    // Inverting every bit of the last byte makes it differ from the original whatever its value
    // was, and the returned bytes are what later checks compare against.
    QByteArray bytes = f.RomBytes();
    bytes[bytes.size() - 1] = char(~bytes[bytes.size() - 1]);
    // Without this change on disk no question would ever be asked, so the test stops outright
    // rather than pass vacuously.
    if (!WriteBytes(f.romPath, bytes))
        qFatal("The test image could not be changed");
    return bytes;
}

}  // namespace

void TestImageWrites::changedOnDiskIsAsked_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<ChangedOnDiskAnswer>("answer");
    for (const char *write : {"save", "insert", "lives"}) {
        const QString name = QString::fromLatin1(write);
        QTest::addRow("%s, reload", write) << name << ChangedOnDiskAnswer::Reload;
        QTest::addRow("%s, overwrite", write) << name << ChangedOnDiskAnswer::Overwrite;
        QTest::addRow("%s, cancel", write) << name << ChangedOnDiskAnswer::Cancel;
    }
}

void TestImageWrites::changedOnDiskIsAsked()
{
    QFETCH(QString, write);
    QFETCH(ChangedOnDiskAnswer, answer);
    WindowFixture f;
    QVERIFY(f.Start());
    const bool save = write == QLatin1String("save");
    const bool lives = write == QLatin1String("lives");
    const QByteArray original = f.RomBytes();
    const QString dumpPath = f.dir.filePath(QStringLiteral("levels.vxl"));
    if (save) {
        // Keypad 6 moves the selected object one column, which leaves an unsaved edit for the save
        // to write.
        QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
        QVERIFY(f.window->GetEditor().HasUnsavedChanges());
    } else if (lives) {
        // Moving the slider to whichever end it is not at guarantees the accepted value differs,
        // so the lives write has something to change.
        f.prompts.DialogHandlers = {[](QDialog &dialog) {
            auto *count = dialog.findChild<QSlider *>(QStringLiteral("hscr"));
            count->setValue(count->value() == count->minimum() ? count->maximum()
                                                               : count->minimum());
            return int(QDialog::Accepted);
        }};
    } else {
        // A dump whose data differs from the image's: its last byte of the region.
        QVERIFY(DumpLevelDataToFile(f.romPath, dumpPath).Ok);
        // Inverting the dump's last byte makes the inserted data differ from the image's, so an
        // overwrite changes the byte at kDumpFirst + kDumpLength - 1.
        QFile dump(dumpPath);
        QVERIFY(dump.open(QIODevice::ReadWrite));
        QByteArray bytes = dump.readAll();
        bytes[kDumpLength - 1] = char(~bytes[kDumpLength - 1]);
        QVERIFY(dump.seek(0) && dump.write(bytes) == bytes.size());
        dump.close();
        f.prompts.TextAnswers = {dumpPath};
    }
    // The change must come after Start so that it is newer than what the editor read.
    const QByteArray changed = ChangeBehindTheEditor(f);

    f.prompts.ChangedOnDiskAnswers = {answer};
    // Exactly one question is expected, and it names the image file.
    f.Entry(save ? "save" : lives ? "lives" : "insert-level-data")->trigger();
    QCOMPARE(f.prompts.ChangedOnDiskPaths, QStringList{f.romPath});

    const QByteArray now = f.RomBytes();
    // The other program's change survives every answer.
    QCOMPARE(now.back(), changed.back());
    const bool written = answer == ChangedOnDiskAnswer::Overwrite;
    // Only Overwrite writes; after Reload or Cancel the file still equals what the other program
    // left.
    QCOMPARE(now != changed, written);
    if (written && save)
        QCOMPARE(now.size(), original.size());
    if (written && write == QLatin1String("insert"))
        QCOMPARE(now.at(kDumpFirst + kDumpLength - 1),
                 char(~original[kDumpFirst + kDumpLength - 1]));
    // Reloaded, the editor holds the file as it is; cancelled, it keeps its changes.
    if (save)
        QCOMPARE(f.window->GetEditor().HasUnsavedChanges(), answer == ChangedOnDiskAnswer::Cancel);

    // Once overwritten or reloaded, the editor knows the file again: the next save asks nothing.
    if (answer != ChangedOnDiskAnswer::Cancel) {
        // A fresh edit and save after a reload or overwrite must not raise a second question,
        // which the unchanged count of one shows.
        QTest::keyClick(f.window.get(), Qt::Key_4, Qt::KeypadModifier);
        f.Entry("save")->trigger();
        QCOMPARE(f.prompts.ChangedOnDiskPaths.size(), 1);
        QVERIFY(!f.window->GetEditor().HasUnsavedChanges());
    }
}

void TestImageWrites::aSecondWriterHoldsTheLock()
{
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::keyClick(f.window.get(), Qt::Key_6, Qt::KeypadModifier);
    const QByteArray before = f.RomBytes();
    // A second lock in this same process, so the refusal names this process's pid.
    ImageLock other;
    QVERIFY(other.Acquire(f.romPath, 0).Ok);

    f.Entry("save")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't save area!")});
    const QString expected = QStringLiteral("is being written by another process (pid %1)")
                                 .arg(QCoreApplication::applicationPid());
    QVERIFY2(f.prompts.MessageTexts.value(0).contains(expected),
             qPrintable(f.prompts.MessageTexts.value(0)));
    // The refused save writes nothing and leaves the edit unsaved.
    QCOMPARE(f.RomBytes(), before);
    QVERIFY(f.window->GetEditor().HasUnsavedChanges());

    // With the lock released the same save goes through without a further message.
    other.Release();
    f.Entry("save")->trigger();
    QCOMPARE(f.prompts.MessageCaptions.size(), 1);
    QVERIFY(f.RomBytes() != before);
}

void TestImageWrites::settingsThatCantBeWrittenStay_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only") << false << QStringLiteral("is read-only");
    QTest::newRow("another user's") << true << QStringLiteral("belongs to another user");
}

void TestImageWrites::settingsThatCantBeWrittenStay()
{
    QFETCH(bool, foreign);
    QFETCH(QString, reason);
    WindowFixture f;
    SettingsFile settings = f.Settings();
    settings.SetNumber(QStringLiteral("Options"), QStringLiteral("GroundView"), 2);
    QVERIFY(settings.Save().Ok);
    const QByteArray path = QFile::encodeName(f.settingsPath);
    // Giving the file away needs root, so the row is skipped for other users.
    if (foreign) {
        if (::geteuid() != 0)
            QSKIP("Only root can give the settings file to another user");
        QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
    } else {
        // Dropping every write permission, owner's included, makes the settings file read-only.
        QVERIFY(QFile::setPermissions(f.settingsPath, QFile::ReadOwner | QFile::ReadGroup));
    }
    // The bytes are read before the window starts so that quitting can be shown to leave them
    // untouched.
    QFile file(f.settingsPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    QVERIFY(f.Start());
    // Toggling the ground option gives quitting a setting to write, which is when the message
    // appears.
    f.Entry("no-ground")->trigger();
    f.Entry("quit")->trigger();
    QCOMPARE(f.prompts.MessageCaptions, QStringList{QStringLiteral("Can't write settings!")});
    QVERIFY2(f.prompts.MessageTexts.value(0).contains(reason),
             qPrintable(f.prompts.MessageTexts.value(0)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

QTEST_MAIN(TestImageWrites)
#include "test_image_writes.moc"
