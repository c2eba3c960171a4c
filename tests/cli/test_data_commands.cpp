// The level data tools on the command line: dump, insert, move-level, move-enemies and free.

#include "cli_fixture.h"
#include "core/common/hex.h"
#include "core/datatools/data_move.h"
#include "core/datatools/free_space.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"
#include "view/datatools/region_map.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** "@" is the image, "@name" a file beside it. */
QStringList Resolve(QStringList args, const ImageFixture &f)
{
    // Each argument is mapped on its own. An exact "@" becomes the image path. Any other "@name"
    // becomes that name inside the fixture folder, so "@levels.vxl" turns into
    // f.dir.filePath("levels.vxl"). Anything else passes through unchanged. The exact "@" test has
    // to come first, or "@" would fall into the startsWith branch and resolve to the folder
    // itself.
    for (QString &arg : args)
        arg = arg == QLatin1String("@")          ? f.path
              : arg.startsWith(QLatin1Char('@')) ? f.dir.filePath(arg.mid(1))
                                                 : arg;
    return args;
}

}  // namespace

class TestDataCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Round trip: dump the level data, change the image with move-level, then insert the dump and
    // expect the image to match its first bytes again.
    void dumpThenInsert()
    {
        ImageFixture f;
        f.Write(SharedDataImage());
        // Taken before any command runs, so the last comparison shows whether insert put back
        // every byte that move-level changed.
        const QByteArray original = f.Bytes();
        const RunResult dumped = RunCli(Resolve(
            {QStringLiteral("dump"), QStringLiteral("@"), QStringLiteral("@levels.vxl")}, f));
        QCOMPARE(dumped.status, 0);
        QCOMPARE(dumped.out, QStringLiteral("Dump done.\n"));
        QCOMPARE(RunCli(Resolve({QStringLiteral("move-level"), QStringLiteral("@"),
                                 QStringLiteral("0"), QStringLiteral("auto")},
                                f))
                     .status,
                 0);
        // Without this check the closing comparison would pass even if insert wrote nothing at
        // all.
        QVERIFY(f.Bytes() != original);
        const RunResult inserted = RunCli(Resolve(
            {QStringLiteral("insert"), QStringLiteral("@"), QStringLiteral("@levels.vxl")}, f));
        QCOMPARE(inserted.status, 0);
        QCOMPARE(inserted.out, QStringLiteral("Level data insertion done.\n"));
        QCOMPARE(f.Bytes(), original);
    }

    // Covers both kinds of report: a full move of level data that other areas still share, and an
    // enemy move that only rewrites the pointer.
    void movesReportWhatTheyDid()
    {
        ImageFixture f;
        f.Write(SharedDataImage());
        const RunResult shared = RunCli(Resolve({QStringLiteral("move-level"), QStringLiteral("@"),
                                                 QStringLiteral("5"), QStringLiteral("13100")},
                                                f));
        QCOMPARE(shared.status, 0);
        // %1 is filled from the fixture's table, with area 5's level offset before the move,
        // written as the tool prints it. The report names areas 06 to 09 as still reading the old
        // place, so that data stays where it was.
        QCOMPARE(shared.out,
                 QStringLiteral("Moved the level data of area 5 (1-1, boss area) from %1 to 13100 "
                                "(10 bytes).\nThe old level data at %1 is still read by areas 06, "
                                "07, 08 and 09, so the bytes they read were kept. Moving their level "
                                "data too gives them data of their own.\n")
                     .arg(HexOffset(f.table.Level[5])));

        // With --pointers-only, only the enemy pointer of area 6 changes. The report gives the new
        // address and, in parentheses, the old one taken from the table.
        const RunResult pointer = RunCli(
            Resolve({QStringLiteral("move-enemies"), QStringLiteral("@"), QStringLiteral("6"),
                     QStringLiteral("12708"), QStringLiteral("--pointers-only")},
                    f));
        QCOMPARE(pointer.status, 0);
        QCOMPARE(pointer.out,
                 QStringLiteral("Pointed the enemy data of area 6 (1-1, unused (1)) at "
                                "12708 (it was %1).\n")
                     .arg(HexOffset(f.table.Enemy[6])));
        // Reads area 6 back through the separate "area" command. An enemy_data_offset of 0x12708
        // shows that the pointer really reached the image file, and that the typed "12708" was
        // read as hex.
        const QJsonObject area =
            QJsonDocument::fromJson(RunCli({QStringLiteral("area"), f.path, QStringLiteral("6"),
                                            QStringLiteral("--json")})
                                        .out.toUtf8())
                .object();
        QCOMPARE(area.value(QStringLiteral("enemy_data_offset")).toInteger(), qint64(0x12708));
    }

    // Each row holds the arguments, with "@" placeholders for Resolve, and a piece of text that
    // must appear on the error output.
    void refusalsPrintTheDialogsTextAndWriteNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString level = QStringLiteral("move-level");
        const QString enemies = QStringLiteral("move-enemies");
        const QString rom = QStringLiteral("@");
        // Checks that the refusal states the allowed level-data range, $101C9 to $1400B.
        QTest::newRow("1c9") << QStringList{level, rom, QStringLiteral("3"), QStringLiteral("1c9")}
                             << QStringLiteral("Can't move level data there! Address must be "
                                               "between $101C9 and $1400B.");
        QTest::newRow("pointer zone, pointers only")
            << QStringList{enemies, rom, QStringLiteral("3"), QStringLiteral("12600"),
                           QStringLiteral("--pointers-only")}
            << QStringLiteral("Can't move enemy data there! Addresses from $12510 to $12707 are "
                              "used for enemy pointer data. You can't move enemy data there!");
        // 1250A lies six bytes below $12510, where the row above puts the start of the pointer
        // zone, so a copy that long or longer would run into it.
        QTest::newRow("S 20 at 1250A")
            << QStringList{level, rom, QStringLiteral("3"), QStringLiteral("1250A"),
                           QStringLiteral("--copy")}
            << QStringLiteral("Can't move level data there! Level data won't fit there, it "
                              "would overwrite enemy pointer data!");
        // Without --pointers-only the enemy bytes are really written, and at 12708 they would land
        // on data already in use.
        QTest::newRow("onto data")
            << QStringList{enemies, rom, QStringLiteral("3"), QStringLiteral("12708")}
            << QStringLiteral("Enemy data won't fit there, it would overwrite some level or "
                              "enemy data!");
        QTest::newRow("two options") << QStringList{level,
                                                    rom,
                                                    QStringLiteral("3"),
                                                    QStringLiteral("13100"),
                                                    QStringLiteral("--copy"),
                                                    QStringLiteral("--move")}
                                     << QStringLiteral("choose one of");
        QTest::newRow("no such area")
            << QStringList{level, rom, QStringLiteral("210"), QStringLiteral("13100")}
            << QStringLiteral("not an area number");
        // copier.smc is written by the test body as a SnesCopier image, and cartridge-only
        // commands must turn it away.
        QTest::newRow("copier image") << QStringList{level, QStringLiteral("@copier.smc"),
                                                     QStringLiteral("0"), QStringLiteral("auto")}
                                      << QStringLiteral("Only for cartridge images");
        QTest::newRow("dump into the ROM")
            << QStringList{QStringLiteral("dump"), rom, rom}
            << QStringLiteral("Error dumping! Dump file can't be the same as ROM file!");
        // short.vxl is created by the test body as ten zero bytes. none.vxl in the next row is
        // never created.
        QTest::newRow("insert a short file")
            << QStringList{QStringLiteral("insert"), rom, QStringLiteral("@short.vxl")}
            << QStringLiteral("is only 10 bytes long");
        QTest::newRow("insert a missing file")
            << QStringList{QStringLiteral("insert"), rom, QStringLiteral("@none.vxl")}
            << QStringLiteral("is either empty or doesn't exist.");
        QTest::newRow("free of a copier image")
            << QStringList{QStringLiteral("free"), QStringLiteral("@copier.smc"),
                           QStringLiteral("--map"), QStringLiteral("@map.png")}
            << QStringLiteral("Only for cartridge images");
    }

    // Setup is the same for every row: a copier image and a ten-byte dump beside the shared-data
    // image. "before" is taken after all of it, so only writes made by the command itself would
    // show.
    void refusalsPrintTheDialogsTextAndWriteNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        ImageFixture f;
        QVERIFY(
            TestImage(RomVariant::SnesCopier).Write(f.dir.filePath(QStringLiteral("copier.smc"))));
        f.Write(SharedDataImage());
        QFile shortFile(f.dir.filePath(QStringLiteral("short.vxl")));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(QByteArray(10, '\0'));
        shortFile.close();
        const QByteArray before = f.Bytes();
        const RunResult r = RunCli(Resolve(args, f));
        QVERIFY(r.status != 0);
        // The refusal text is expected on stderr. The full stderr goes into the failure message to
        // make a mismatch readable.
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QCOMPARE(f.Bytes(), before);
        // Checked for every row, not only the free row, so that no refusal leaves a map picture
        // behind.
        QVERIFY(!QFile::exists(f.dir.filePath(QStringLiteral("map.png"))));
    }

    // The CLI numbers are compared with CountFreeSpace, run in-process on the same bytes, so the
    // text and JSON reports must agree with the library.
    void freeReportsTotalRunsAndAreas()
    {
        ImageFixture f;
        f.Write(SharedDataImage());
        const FreeSpaceCount count = CountFreeSpace(RomFile::FromBytes(f.Bytes()));
        const RunResult text = RunCli({QStringLiteral("free"), f.path});
        QCOMPARE(text.status, 0);
        // Only the first line of the text report is compared, against the library's own summary
        // line.
        QCOMPARE(text.out.section(QLatin1Char('\n'), 0, 0), FreeSpaceResultLine(count));

        const RunResult json = RunCli({QStringLiteral("free"), f.path, QStringLiteral("--json")});
        const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(report.value(QStringLiteral("free")).toInteger(), count.Free);
        // Unlike "free", the total is pinned to a fixed figure for this fixture image rather than
        // taken from count.
        QCOMPARE(report.value(QStringLiteral("total")).toInteger(), qint64(15439));
        const QJsonArray runs = report.value(QStringLiteral("runs")).toArray();
        QCOMPARE(runs.size(), qsizetype(count.Runs.size()));
        QCOMPARE(runs[0].toObject().value(QStringLiteral("offset")).toInteger(),
                 count.Runs[0].Offset);
        const QJsonObject first = report.value(QStringLiteral("areas")).toArray()[0].toObject();
        // The first area of the fixture has 3 free level bytes and 2 free enemy bytes.
        QCOMPARE(first.value(QStringLiteral("free_level_bytes")).toInt(), 3);
        QCOMPARE(first.value(QStringLiteral("free_enemy_bytes")).toInt(), 2);
    }

    void freeWritesTheMap()
    {
        ImageFixture f;
        f.Write(SharedDataImage());
        const QString map = f.dir.filePath(QStringLiteral("map.png"));
        // --area=5 asks for area 5 to be drawn in the current-area colour, which the first colour
        // check relies on.
        const RunResult r = RunCli({QStringLiteral("free"), f.path, QStringLiteral("--map"), map,
                                    QStringLiteral("--area=5")});
        QCOMPARE(r.status, 0);
        const QImage picture(map);
        // The picture is a grid: kRegionMapColumns by kRegionMapRows cells, each
        // kRegionMapCellSize pixels square.
        QCOMPARE(picture.size(), QSize(kRegionMapColumns * kRegionMapCellSize,
                                       kRegionMapRows * kRegionMapCellSize));
        // Reads the pixel one step right and one step down from the top-left corner of the cell
        // that holds the given offset.
        const auto colourAt = [&picture](qint64 offset) {
            return picture.pixelColor(RegionMapCellOrigin(offset) + QPoint(1, 1));
        };
        QCOMPARE(colourAt(f.table.Level[5]), CurrentAreaColour());
        QCOMPARE(colourAt(f.table.Level[0]), RegionCellColour(RegionCell::LevelData));
        QCOMPARE(colourAt(f.table.Enemy[20]), RegionCellColour(RegionCell::SharedEnemyData));
        // 0x12600 lies inside $12510 to $12707, the pointer range that the refusal rows quote.
        // 0x13000 is expected to be free in this fixture.
        QCOMPARE(colourAt(0x12600), RegionCellColour(RegionCell::PointerZone));
        QCOMPARE(colourAt(0x13000), RegionCellColour(RegionCell::Free));
    }

    // Each row gives a file name and a way of spoiling the image. "whole" keeps the bytes intact
    // and only uses an .fds name.
    void dumpAndInsertRefuseWhatCheckRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shape");
        QTest::newRow("headerless") << QStringLiteral("dump.nes") << QStringLiteral("headerless");
        QTest::newRow("cut short") << QStringLiteral("cut.nes") << QStringLiteral("cut");
        QTest::newRow("garbage behind an iNES header")
            << QStringLiteral("noise.nes") << QStringLiteral("noise");
        QTest::newRow("random bytes") << QStringLiteral("random.nes") << QStringLiteral("random");
        QTest::newRow("cartridge image named .fds")
            << QStringLiteral("game.fds") << QStringLiteral("whole");
    }

    // A real dump is made from the intact image first, so that insert later gets a valid level
    // file. Any refusal must then come from the broken image alone.
    void dumpAndInsertRefuseWhatCheckRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, shape);
        ImageFixture f;
        f.Write(SharedDataImage());
        QByteArray bytes = f.Bytes();
        const QString dump = f.dir.filePath(QStringLiteral("levels.vxl"));
        QCOMPARE(RunCli({QStringLiteral("dump"), f.path, dump}).status, 0);
        // "headerless" drops the 16-byte iNES header. "cut" chops 17 trailing bytes. "noise" keeps
        // the header and fills the rest with 0x3C. "random" computes each byte from its index
        // alone, so the file is the same on every run.
        if (shape == QLatin1String("headerless"))
            bytes = bytes.mid(16);
        else if (shape == QLatin1String("cut"))
            bytes.chop(17);
        else if (shape == QLatin1String("noise"))
            bytes = bytes.left(16) + QByteArray(bytes.size() - 16, '\x3C');
        else if (shape == QLatin1String("random"))
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + (i >> 5) * 104729) & 0xFF);
        // The spoiled copy is written beside the fixture image, not over it.
        const QString path = f.dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        // Whatever check prints becomes the expected output, so the test requires dump and insert
        // to refuse with exactly check's text rather than a wording of their own.
        const RunResult check = RunCli({QStringLiteral("check"), path});
        QCOMPARE(check.status, 1);
        QVERIFY2(check.err.contains(QStringLiteral("Can't open ROM image!")),
                 qPrintable(check.err));
        const QString out = f.dir.filePath(QStringLiteral("out.vxl"));
        // Dump would write out.vxl. Insert would read the intact dump into the broken image.
        for (const QStringList &args : {QStringList{QStringLiteral("dump"), path, out},
                                        QStringList{QStringLiteral("insert"), path, dump}}) {
            const RunResult r = RunCli(args);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.err, check.err);
            // A refusal prints nothing on stdout.
            QCOMPARE(r.out, QString());
        }
        // The refused dump must not create its output file, and the refused insert must leave the
        // broken image byte for byte as written.
        QVERIFY(!QFile::exists(out));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == bytes);
    }
};

// Runs the tests without a GUI application object. The QImage reads in freeWritesTheMap work
// without one.
QTEST_GUILESS_MAIN(TestDataCommands)
#include "test_data_commands.moc"
