/*
 * Runs the command-line tool through RunCli on fixture images in temporary folders, and checks its
 * exit status, its output and error text, and the image bytes afterwards. The helpers build images
 * from a few set bytes or from the sample description, write an area's JSON to a file, and read an
 * area back through "area --json". Most tests take a copy of the bytes before a command and
 * compare them after a refusal, so every failure path is shown to write nothing. A write-stage
 * hook, set and cleared around one call, lets a test change the file between the tool taking its
 * lock and writing.
 */
#include "cli_fixture.h"
#include "core/backups/restore_points.h"
#include "core/common/write_stage.h"
#include "image_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

TestImage SampleLikeImage()
{
    // Area 4 gets a header, level and enemy bytes and free room counts; areaJson checks exactly
    // these values as the tool reads them, and other tests change other areas of this image.
    TestImage image;
    image.Areas[4].Header = {0x80, 0x01, 0x20, 0x00};
    image.Areas[4].Level = Hex("F5 12 34 32 0A 03 25");
    image.Areas[4].FreeLevel = 3;
    image.Areas[4].Enemy = Hex("03 07 3A 01 FF");
    image.Areas[4].FreeEnemy = 2;
    return image;
}

/** The sample image the editor opens on a first run, built from its description. */
TestImage SampleImage()
{
    TestImage image;
    QFile file(QFINDTESTDATA("../../samples/sample.json"));
    // qFatal ends the whole run, since no test row can be built without the description.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the sample description is missing");
    const Outcome made =
        TestImage::FromJson(QJsonDocument::fromJson(file.readAll()).object(), image);
    // A failed Outcome tests false, and its Message gives the reason that is printed.
    if (!made)
        qFatal("%s", qPrintable(made.Message));
    return image;
}

/** Writes \a json as a file in \a dir and returns its path. */
QString JsonFile(const QTemporaryDir &dir, const QJsonObject &json)
{
    // The file name is fixed, so a second call on the same folder replaces the file; each put
    // reads the one written just before it.
    const QString path = dir.filePath(QStringLiteral("area.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(json).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QJsonObject AreaFile(const QString &rom, int area)
{
    // A nonzero status aborts the run with the tool's own error text, because every later
    // comparison would rest on an empty object.
    const RunResult r =
        RunCli({QStringLiteral("area"), rom, QString::number(area), QStringLiteral("--json")});
    if (r.status != 0)
        qFatal("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

/** The image that another program changes while a write waits for its lock. */
QString g_changedByAnother;

/** At the moment the lock is taken, changes the image's last byte, as another program could. */
void ChangeTheImageAtLock(WriteStage stage, const QString &)
{
    // The hook is called at every write stage; it acts only once the lock is held, and only once,
    // because the path is cleared before the file is touched.
    if (stage != WriteStage::Locked || g_changedByAnother.isEmpty())
        return;
    QFile file(g_changedByAnother);
    g_changedByAnother.clear();
    // The last byte is set to 0x5A, the same byte the test writes into its expected copy.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() - 1) ||
        file.write("\x5A", 1) != 1)
        qFatal("cannot change the image");
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void areaJson()
    {
        ImageFixture f;
        f.Write(SampleLikeImage());
        const RunResult r =
            RunCli({QStringLiteral("area"), f.path, QStringLiteral("4"), QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("variant")).toString(), QStringLiteral("NesCartridge"));
        QCOMPARE(json.value(QStringLiteral("header")).toArray(),
                 (QJsonArray{0x80, 0x01, 0x20, 0x00}));
        QCOMPARE(json.value(QStringLiteral("is_vertical")).toInt(), 0);
        // The fixture's table lays the areas out back to back, so area 4's enemy data is expected
        // to end where area 5's begins.
        QCOMPARE(json.value(QStringLiteral("level_data_offset")).toInteger(), f.table.Level[4]);
        QCOMPARE(json.value(QStringLiteral("enemy_data_end")).toInteger(), f.table.Enemy[5]);
        QCOMPARE(json.value(QStringLiteral("free_level_bytes")).toInt(), 3);
        // The reported count is one more than the FreeEnemy of 2 that the fixture was given.
        QCOMPARE(json.value(QStringLiteral("free_enemy_bytes")).toInt(), 1 + 2);
        QCOMPARE(json.value(QStringLiteral("last_enemy_page")).toInt(), 1);
        const QJsonArray objects = json.value(QStringLiteral("objects")).toArray();
        QCOMPARE(objects.size(), 3);
        // The first object is compared field by field, so a field that is added, dropped or
        // renamed in the JSON fails here.
        QCOMPARE(objects[0].toObject(), (QJsonObject{{QStringLiteral("type"), 256},
                                                     {QStringLiteral("x"), 5},
                                                     {QStringLiteral("y"), 0},
                                                     {QStringLiteral("param1"), 0x12},
                                                     {QStringLiteral("param2"), 0x34},
                                                     {QStringLiteral("special"), true},
                                                     {QStringLiteral("layer"), 0}}));
        QCOMPARE(objects[1].toObject().value(QStringLiteral("param1")).toInt(), 0);
        QCOMPARE(objects[2].toObject().value(QStringLiteral("y")).toInt(), 3);
        const QJsonArray enemies = json.value(QStringLiteral("enemies")).toArray();
        QCOMPARE(enemies[0].toObject(), (QJsonObject{{QStringLiteral("type"), 7},
                                                     {QStringLiteral("x"), 3},
                                                     {QStringLiteral("y"), 10}}));
    }

    void errorsWriteNothing_data()
    {
        // Arguments use "@" for the image, "@small" for a 4,096-byte image and "@name" for a file
        // beside the image; the test turns these into paths.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file")
            << QStringList{QStringLiteral("info"), QStringLiteral("/nonexistent/x.nes")}
            << QStringLiteral("does not exist");
        // 210 is one past the last area, 209.
        QTest::newRow("bad area") << QStringList{QStringLiteral("resave"), QStringLiteral("@"),
                                                 QStringLiteral("210")}
                                  << QStringLiteral("not an area number");
        // The size in the message is the 0x1000 bytes the small image is given, written 4,096.
        QTest::newRow("too small")
            << QStringList{QStringLiteral("area"), QStringLiteral("@small"), QStringLiteral("0")}
            << QStringLiteral("4,096 bytes: the image is cut short");
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("frobnicate")} << QStringLiteral("unknown command");
        // Area 7 is given more level bytes than an area holds and no free room, so its resave is
        // refused.
        QTest::newRow("refused save")
            << QStringList{QStringLiteral("resave"), QStringLiteral("@"), QStringLiteral("7")}
            << QStringLiteral("Can't save area!");
        QTest::newRow("bad option")
            << QStringList{QStringLiteral("render"), QStringLiteral("@"), QStringLiteral("4"),
                           QStringLiteral("@out.png"), QStringLiteral("--ground=5")}
            << QStringLiteral("--ground takes");
    }

    void errorsWriteNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        TestImage image = SampleLikeImage();
        // The 2100 bytes leave area 7 unable to be saved, which drives the "refused save" row.
        image.Areas[7].Level.assign(2100,
                                    0x00);  // more records than an area holds: no room to save
        image.Areas[7].FreeLevel = 0;
        ImageFixture f;
        f.Write(image);
        TestImage small;
        small.Size = 0x1000;
        const QString smallPath = f.dir.filePath(QStringLiteral("small.nes"));
        QVERIFY(small.Write(smallPath).Ok);
        // "@" and "@small" are matched before the general "@" prefix rule, which would otherwise
        // make "@small" a file named "small" beside the image.
        for (QString &arg : args)
            arg = arg == QLatin1String("@")          ? f.path
                  : arg == QLatin1String("@small")   ? smallPath
                  : arg.startsWith(QLatin1Char('@')) ? f.dir.filePath(arg.mid(1))
                                                     : arg;
        const QByteArray before = f.Bytes();
        const RunResult r = RunCli(args);
        QVERIFY(r.status != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A refusal leaves the image byte for byte unchanged and writes no picture file.
        QCOMPARE(f.Bytes(), before);
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("out.png"))));
    }

    void putOfAnUnchangedFileWritesWhatResaveWrites_data()
    {
        QTest::addColumn<TestImage>("image");
        QTest::newRow("the sample image") << SampleImage();
        // Areas that read another's data, as the unused areas of real levels do.
        TestImage shared = SampleLikeImage();
        // Areas 5, 6 and 7 point at area 4's level and enemy data, so putting any of them back
        // involves data that other areas also read.
        for (int a : {5, 6, 7}) {
            shared.Areas[a].ShareLevelWith = 4;
            shared.Areas[a].ShareEnemyWith = 4;
        }
        QTest::newRow("shared data") << shared;
    }

    void putOfAnUnchangedFileWritesWhatResaveWrites()
    {
        QFETCH(TestImage, image);
        // Two copies of one image: each area's own JSON is put back into one copy and resaved in
        // the other. The bytes are compared after every area, so the first area where the two
        // paths differ is named.
        ImageFixture put;
        put.Write(image);
        ImageFixture resaved;
        resaved.Write(image);
        for (int area = 0; area < kAreaCount; ++area) {
            // The JSON comes from the put copy as it stands after the earlier puts, so each round
            // starts from the current state of that copy.
            const QString file = JsonFile(put.dir, AreaFile(put.path, area));
            const RunResult p =
                RunCli({QStringLiteral("put"), put.path, QString::number(area), file});
            QVERIFY2(p.status == 0, qPrintable(QStringLiteral("area %1: %2").arg(area).arg(p.err)));
            const RunResult r =
                RunCli({QStringLiteral("resave"), resaved.path, QString::number(area)});
            QVERIFY2(r.status == 0, qPrintable(r.err));
            QVERIFY2(put.Bytes() == resaved.Bytes(),
                     qPrintable(QStringLiteral("area %1").arg(area)));
        }
    }

    void putAddsObjectsAndDeletesEnemies()
    {
        ImageFixture f;
        f.Write(SampleImage());
        QJsonObject json = AreaFile(f.path, 0);
        QJsonArray objects = json[QStringLiteral("objects")].toArray();
        QJsonArray enemies = json[QStringLiteral("enemies")].toArray();
        // With at least three enemies, one is still left after the first and last are removed.
        QVERIFY(enemies.size() >= 3);
        // Two objects after the last one (on its row and two rows on), the first and last
        // enemy gone.
        const int lastRow = objects.last()[QStringLiteral("y")].toInt();
        const auto object = [](int type, int x, int y) {
            return QJsonObject{{QStringLiteral("type"), type}, {QStringLiteral("x"), x},
                               {QStringLiteral("y"), y},       {QStringLiteral("param1"), 0},
                               {QStringLiteral("param2"), 0},  {QStringLiteral("special"), false},
                               {QStringLiteral("layer"), 0}};
        };
        // The new objects follow the last one, on its row and two rows further on, so the list
        // stays in row order.
        objects.append(object(0x12, 4, lastRow));
        objects.append(object(0x34, 9, lastRow + 2));
        enemies.removeFirst();
        enemies.removeLast();
        json[QStringLiteral("objects")] = objects;
        json[QStringLiteral("enemies")] = enemies;
        const QByteArray before = f.Bytes();
        const RunResult r =
            RunCli({QStringLiteral("put"), f.path, QStringLiteral("0"), JsonFile(f.dir, json)});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(f.Bytes() != before);
        const QJsonObject back = AreaFile(f.path, 0);
        // Reading back yields exactly the edited arrays, so put keeps the given order and fields.
        QCOMPARE(back[QStringLiteral("objects")].toArray(), objects);
        QCOMPARE(back[QStringLiteral("enemies")].toArray(), enemies);
        // Two added objects use four bytes of level room, two bytes each; removing enemies does
        // not change the level count.
        QCOMPARE(back[QStringLiteral("free_level_bytes")].toInt(),
                 json[QStringLiteral("free_level_bytes")].toInt() - 4);
    }

    void putRefusalsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("malformed")
            << QByteArray("{\"header\": [128, 0,") << QStringLiteral("line 1");
        QTest::newRow("out of range")
            << QByteArray(R"({"header": [128, 0, 0, 0], "objects": [{"type": 1, "x": 99, "y": 0}],
                             "enemies": []})")
            << QStringLiteral("objects[0].x: 99 is out of range");
        // Sixty-one objects, sixty repeated plus a last one without a comma, more than area 4's
        // room can take.
        QTest::newRow("more than the room holds")
            << QByteArray(R"({"header": [128, 0, 0, 0], "enemies": [], "objects": [)" +
                          QByteArray(R"({"type": 1, "x": 1, "y": 0},)").repeated(60) +
                          R"({"type": 1, "x": 1, "y": 0}]})")
            << QStringLiteral("Can't save area! The level data needs");
        // Rows 0 and 20 are expected to be too far apart for two objects next to each other.
        QTest::newRow("objects too far apart")
            << QByteArray(R"({"header": [128, 0, 0, 0], "enemies": [], "objects": [
                             {"type": 1, "x": 1, "y": 0}, {"type": 1, "x": 1, "y": 20}]})")
            << QStringLiteral("lies 20 rows after");
    }

    void putRefusalsWriteNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        ImageFixture f;
        f.Write(SampleLikeImage());
        const QString file = f.dir.filePath(QStringLiteral("area.json"));
        // The text is written raw rather than through JsonFile, so malformed JSON reaches the tool
        // exactly as given.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
        out.close();
        const QByteArray before = f.Bytes();
        const RunResult r = RunCli({QStringLiteral("put"), f.path, QStringLiteral("4"), file});
        QVERIFY(r.status != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(f.Bytes(), before);
        // A file that is not there.
        QVERIFY(RunCli({QStringLiteral("put"), f.path, QStringLiteral("4"),
                        f.dir.filePath(QStringLiteral("none.json"))})
                    .status != 0);
        QCOMPARE(f.Bytes(), before);
    }

    void resaveAndCheck()
    {
        ImageFixture f;
        TestImage image = SampleLikeImage();
        // The comment at the end of this line records the order a save gives these records, which
        // the bytes checked at the end of this test confirm.
        image.Areas[9].Level = Hex("F0 21 31 05");  // the ground object moves behind the object
        image.Areas[9].FreeLevel = 2;
        f.Write(image);
        const RunResult check = RunCli({QStringLiteral("check"), f.path});
        QCOMPARE(check.status, 0);
        // check reports area 9, which a save would change, and not area 4, which saves back
        // unchanged.
        QVERIFY2(check.out.contains(QStringLiteral("Area 9 (1-1, unused (4)): a save changes")),
                 qPrintable(check.out));
        // The space after the number keeps "Area 4 " from matching areas 40 to 49.
        QVERIFY(!check.out.contains(QStringLiteral("Area 4 ")));
        const QByteArray before = f.Bytes();
        // A second check gives the same report and, like the first, leaves the image untouched.
        QCOMPARE(RunCli({QStringLiteral("check"), f.path}).out, check.out);
        QCOMPARE(f.Bytes(), before);

        QCOMPARE(RunCli({QStringLiteral("resave"), f.path, QStringLiteral("9")}).status, 0);
        QVERIFY(!RunCli({QStringLiteral("check"), f.path}).out.contains(QStringLiteral("Area 9 ")));
        // Four bytes into area 9's level data, the resave has put the pair 31 05 before F0 21.
        const qint64 level = f.table.Level[9] + 4;
        QCOMPARE(f.Bytes().mid(level, 5), QByteArray::fromHex("3105F021FF"));
    }

    void checkNamesTheMarkerByte_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("areaChanges");
        QTest::addColumn<QString>("verdict");
        // The note names the marker byte's offset in hex, without a prefix, and the value a save
        // writes there.
        const QString note = QStringLiteral("; a save would set the marker byte at 12510 to A5.\n");
        QTest::newRow("set already")
            << 0xA5 << false << QStringLiteral("All 210 areas save back unchanged.\n");
        // Only the value A5 counts as set; a byte of 00 or A4 both get the note.
        QTest::newRow("not set") << 0x00 << false
                                 << QStringLiteral("All 210 areas save back unchanged") + note;
        QTest::newRow("another value")
            << 0xA4 << false << QStringLiteral("All 210 areas save back unchanged") + note;
        // When an area changes, the count line takes the place of "All 210 areas", and the note
        // still follows when the marker is not set.
        QTest::newRow("not set, and an area changes")
            << 0x00 << true << QStringLiteral("1 areas would change, 0 can't be saved") + note;
        QTest::newRow("set, and an area changes")
            << 0xA5 << true << QStringLiteral("1 areas would change, 0 can't be saved.\n");
    }

    void checkNamesTheMarkerByte()
    {
        QFETCH(int, marker);
        QFETCH(bool, areaChanges);
        QFETCH(QString, verdict);
        TestImage image = SampleLikeImage();
        if (areaChanges) {
            image.Areas[9].Level = Hex("F0 21 31 05");  // a save puts the object first
            image.Areas[9].FreeLevel = 2;
        }
        // The patch puts the row's marker value into the built image at 0x12510.
        image.Patches.push_back({0x12510, std::uint8_t(marker)});
        ImageFixture f;
        f.Write(image);
        const RunResult check = RunCli({QStringLiteral("check"), f.path});
        QCOMPARE(check.status, 0);
        QVERIFY2(check.out.endsWith(verdict), qPrintable(check.out));
        // What check announced is what a save of an unchanged area does, and no more.
        const QByteArray before = f.Bytes();
        // Resaving unchanged area 4 only sets the marker to A5. Where the marker was already A5,
        // the expected bytes equal the bytes before. Area 9 stays as written even when check said
        // it would change, since only area 4 is saved.
        QCOMPARE(RunCli({QStringLiteral("resave"), f.path, QStringLiteral("4")}).status, 0);
        QByteArray expected = before;
        expected[0x12510] = char(0xA5);
        QCOMPARE(f.Bytes(), expected);
    }

    void resaveRefusesAnImageChangedSinceItWasRead()
    {
        ImageFixture f;
        f.Write(SampleLikeImage());
        // The expected bytes are the written image with the hook's change to its last byte.
        QByteArray changed = f.Bytes();
        changed[changed.size() - 1] = '\x5A';
        g_changedByAnother = f.path;
        // The hook is removed straight after the call, so no later test runs with it.
        SetWriteStageHook(ChangeTheImageAtLock);
        const RunResult r = RunCli({QStringLiteral("resave"), f.path, QStringLiteral("4")});
        SetWriteStageHook(nullptr);
        // Status 1 is a refusal rather than a usage error.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QStringLiteral("was changed on disk")), qPrintable(r.err));
        // The other program's change stays, and nothing of the save went in.
        QCOMPARE(f.Bytes(), changed);
        // A refused save records no restore point for the image.
        QCOMPARE(RestorePointStore().List(f.path).size(), std::size_t(0));
    }

    void render_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        // The view is 272 x 272; --scale=2 doubles each side to 544; --full gives three pages of
        // 256 pixels, 768 wide, by 240 high.
        QTest::newRow("view") << QStringList{} << QSize(272, 272);
        QTest::newRow("scaled") << QStringList{QStringLiteral("--scale=2")} << QSize(544, 544);
        QTest::newRow("map of three pages")
            << QStringList{QStringLiteral("--full")} << QSize(768, 240);
    }

    void render()
    {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        ImageFixture f;
        f.Write(SampleLikeImage());
        const QString out = f.dir.filePath(QStringLiteral("out.png"));
        const RunResult r = RunCli(
            QStringList{QStringLiteral("render"), f.path, QStringLiteral("4"), out} + options);
        QCOMPARE(r.status, 0);
        QCOMPARE(QImage(out).size(), size);
    }

    void batchRenderMatchesSingleRenders()
    {
        ImageFixture f;
        f.Write(RealShapesImage());
        const QString folder = f.dir.filePath(QStringLiteral("areas"));
        // The range 3-6 writes one file per area into the folder, named with a three-digit area
        // number.
        RunResult r = RunCli({QStringLiteral("render"), f.path, QStringLiteral("3-6"), folder,
                              QStringLiteral("--marks"), QStringLiteral("--object=1")});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{QStringLiteral("area-003.png"), QStringLiteral("area-004.png"),
                              QStringLiteral("area-005.png"), QStringLiteral("area-006.png")}));
        for (int area = 3; area <= 6; ++area) {
            const QString single = f.dir.filePath(QStringLiteral("single.png"));
            r = RunCli({QStringLiteral("render"), f.path, QString::number(area), single,
                        QStringLiteral("--marks"), QStringLiteral("--object=1")});
            QCOMPARE(r.status, 0);
            // Each batch picture must equal a single render made with the same options; the
            // "area-00%1" name only fits the one-digit areas 3 to 6.
            QCOMPARE(QImage(folder + QStringLiteral("/area-00%1.png").arg(area)), QImage(single));
        }

        // A range that runs backwards, or past the last area: nothing is made.
        const QString other = f.dir.filePath(QStringLiteral("other"));
        // 9-4 runs backwards and 200-210 ends past the last area, 209; both are refused before the
        // folder is made.
        for (const QString &range : {QStringLiteral("9-4"), QStringLiteral("200-210")}) {
            r = RunCli({QStringLiteral("render"), f.path, range, other});
            QVERIFY(r.status != 0);
            QVERIFY(!QFileInfo::exists(other));
        }
    }

    void unknownFlagsAreRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("resave --dry-run") << QStringList{
            QStringLiteral("resave"), QString(), QStringLiteral("4"), QStringLiteral("--dry-run")};
        QTest::newRow("area --jsn") << QStringList{QStringLiteral("area"), QString(),
                                                   QStringLiteral("4"), QStringLiteral("--jsn")};
        QTest::newRow("render --sclae=2")
            << QStringList{QStringLiteral("render"), QString(), QStringLiteral("4"),
                           QStringLiteral("out.png"), QStringLiteral("--sclae=2")};
    }

    void unknownFlagsAreRefusedAndNothingIsWritten()
    {
        QFETCH(QStringList, args);
        ImageFixture f;
        f.Write(SampleLikeImage());
        // The empty second argument stands for the image path and is filled in here.
        args[1] = f.path;
        // Only the render row has an output name at index 3; in the other rows that place holds
        // the flag, which stays as it is.
        if (args.size() > 3 && !args[3].startsWith(QLatin1String("--")))
            args[3] = f.dir.filePath(args[3]);
        const QByteArray before = f.Bytes();
        const RunResult r = RunCli(args);
        // Status 2 is a usage error, and the message quotes the misspelt flag exactly, which is
        // always the last argument.
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(QStringLiteral("unknown option \"%1\"").arg(args.last())),
                 qPrintable(r.err));
        QCOMPARE(f.Bytes(), before);
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("out.png"))));
    }

    void sheetsWriteAllOrNothing()
    {
        QTemporaryDir dir;
        // A folder where one of the pictures belongs: no picture is written.
        const QString out = dir.filePath(QStringLiteral("sheets"));
        // A folder named like one of the pictures is in the way, so the command fails, names it,
        // and writes none of the other pictures either.
        QVERIFY(QDir().mkpath(out + QStringLiteral("/nespal.png")));
        RunResult r = RunCli({QStringLiteral("sheets"), out});
        QVERIFY(r.status != 0);
        QVERIFY2(r.err.contains(QStringLiteral("nespal.png")), qPrintable(r.err));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 0);

        // A ROM that cannot be read: no folder is made.
        const QString fresh = dir.filePath(QStringLiteral("fresh"));
        // With a ROM that cannot be read, the output folder is not even created.
        r = RunCli({QStringLiteral("sheets"), fresh,
                    QStringLiteral("--rom=") + dir.filePath(QStringLiteral("missing.nes"))});
        QVERIFY(r.status != 0);
        QVERIFY(!QFileInfo::exists(fresh));
    }

    void renderRefusesAFolderInTheWay()
    {
        ImageFixture f;
        f.Write(SampleLikeImage());
        const QString target = f.dir.filePath(QStringLiteral("view.png"));
        QVERIFY(QDir().mkpath(target));
        const RunResult r = RunCli({QStringLiteral("render"), f.path, QStringLiteral("4"), target});
        QVERIFY(r.status != 0);
        QVERIFY(QFileInfo(target).isDir());
        // The folder in the way is left alone, and the image is still the only file in the fixture
        // folder.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), 1);  // the image alone
    }

    void filesThatAreNotImagesOfTheGameAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("message");
        // headerless drops the first 16 bytes; noise keeps those 16 and fills the rest with 0x3C;
        // cut drops the last 17 bytes; whole keeps the image but names it .fds.
        QTest::newRow("headerless dump")
            << QStringLiteral("dump.nes") << QStringLiteral("headerless")
            << QStringLiteral("not an iNES image");
        QTest::newRow("cartridge image named .fds")
            << QStringLiteral("game.fds") << QStringLiteral("whole")
            << QStringLiteral("the name says a disk image");
        QTest::newRow("random bytes behind an iNES header")
            << QStringLiteral("noise.nes") << QStringLiteral("noise")
            << QStringLiteral("the area pointers point outside the level data");
        // The size in the message is the built image less the 17 bytes chopped off.
        QTest::newRow("cut short") << QStringLiteral("cut.nes") << QStringLiteral("cut")
                                   << QStringLiteral("262,143 bytes: the image is cut short");
    }

    void filesThatAreNotImagesOfTheGameAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, shape);
        QFETCH(QString, message);
        QByteArray bytes = SampleLikeImage().Build();
        if (shape == QLatin1String("headerless"))
            bytes = bytes.mid(16);
        else if (shape == QLatin1String("noise"))
            bytes = bytes.left(16) + QByteArray(bytes.size() - 16, '\x3C');
        else if (shape == QLatin1String("cut"))
            bytes.chop(17);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // resave, check and info each fail with the same opening line followed by the specific
        // reason.
        for (const QStringList &args :
             {QStringList{QStringLiteral("resave"), path, QStringLiteral("4")},
              QStringList{QStringLiteral("check"), path},
              QStringList{QStringLiteral("info"), path}}) {
            const RunResult r = RunCli(args);
            QVERIFY(r.status != 0);
            QVERIFY2(r.err.contains(QStringLiteral("Can't open ROM image!")), qPrintable(r.err));
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // None of the three commands wrote to the file.
        QCOMPARE(file.readAll(), bytes);
    }

    void everyAreaOfARealShapedImageSavesUnchanged()
    {
        ImageFixture f;
        f.Write(RealShapesImage());
        const QByteArray before = f.Bytes();
        // In an image shaped like a real one, every area saves back unchanged and only the marker
        // byte would differ.
        RunResult r = RunCli({QStringLiteral("check"), f.path});
        QCOMPARE(r.status, 0);
        // Only the marker byte differs, and check says so.
        QCOMPARE(r.out, QStringLiteral("All 210 areas save back unchanged; a save would set the "
                                       "marker byte at 12510 to A5.\n"));
        // Resaving a spread of areas from 4 to 209 leaves every byte but the marker as it was;
        // afterwards check says so without the note.
        for (int area : {4, 7, 34, 123, 150, 206, 209}) {
            r = RunCli({QStringLiteral("resave"), f.path, QString::number(area)});
            QVERIFY2(r.status == 0, qPrintable(r.err));
        }
        QByteArray expected = before;
        expected[0x12510] = char(0xA5);
        QCOMPARE(f.Bytes(), expected);
        r = RunCli({QStringLiteral("check"), f.path});
        QCOMPARE(r.out, QStringLiteral("All 210 areas save back unchanged.\n"));
    }
};

QTEST_MAIN(TestCli)
#include "test_cli.moc"
