// The map of an area as the game builds it, on the command line: tiles.

#include "cli_fixture.h"
#include "game_tables_fixture.h"
#include "image_fixture.h"

#include "core/gamemap/game_map.h"
#include "core/rom/rom_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Checks the tiles command against the map that the game tables fixture builds for one area, and
// checks how the command refuses images it can't read. The main test writes the fixture's bytes as
// an image and runs tiles twice: as text with the area in hex, and as JSON with the area in
// decimal. Both outputs must match each other and the fixture's map cell by cell, pages past map
// memory must show as sky, and the image must stay unchanged. Q_DECLARE_METATYPE lets TestHeader
// serve as a QTest data column.
Q_DECLARE_METATYPE(reshaper::testing::TestHeader)

namespace {

/** The tile numbers of the text output, row by row. */
QList<QList<int>> TextRows(const QString &text)
{
    QList<QList<int>> rows;
    // Blank lines are skipped and each word is read as hex, so a trailing newline adds no row.
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QList<int> row;
        for (const QString &word : line.split(QLatin1Char(' ')))
            row << word.toInt(nullptr, 16);
        rows << row;
    }
    return rows;
}

}  // namespace

class TestMapCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tilesOfAnImageWithMapTables_data()
    {
        QTest::addColumn<TestHeader>("header");
        QTest::addColumn<QString>("records");
        TestHeader horizontal;
        horizontal.Ground = 1;  // rows 12 to 14 of every page
        horizontal.Length = 3;
        // The page count is Length + 1, so 3 gives four pages.
        QTest::newRow("horizontal, four pages") << horizontal << QStringLiteral("F0 21 31 05");
        TestHeader vertical = horizontal;
        vertical.Vertical = true;
        vertical.Length = 2;
        QTest::newRow("vertical, three pages") << vertical << QStringLiteral("F0 21 31 05");
        // Sixteen pages: those past the ten of map memory read as sky.
        TestHeader longest = horizontal;
        longest.Length = 15;
        QTest::newRow("sixteen pages") << longest << QStringLiteral("32 0A");
    }

    void tilesOfAnImageWithMapTables()
    {
        QFETCH(TestHeader, header);
        QFETCH(QString, records);
        const int area = 14;
        GameTablesFixture tables;
        tables.SetArea(area, header, records);
        ImageFixture f;
        f.path = f.dir.filePath(QStringLiteral("tables.nes"));
        {
            // The enclosing braces close the file, flushing it, before any command opens the path.
            QFile file(f.path);
            const QByteArray bytes = tables.Bytes();
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        const QByteArray before = f.Bytes();
        const GameMap expected = tables.Build(area);
        const int pages = header.Length + 1;
        QCOMPARE(expected.Pages, pages);

        // The area is given as 0x0E here and as 14 for --json, so both spellings must name area
        // 14.
        const RunResult text = RunCli({QStringLiteral("tiles"), f.path, QStringLiteral("0x0E")});
        QVERIFY2(text.status == 0, qPrintable(text.err));
        // Each line must hold 16 two-digit upper-case hex numbers separated by single spaces.
        const QRegularExpression line(QStringLiteral("^([0-9A-F]{2} ){15}[0-9A-F]{2}$"));
        const QStringList lines = text.out.split(QLatin1Char('\n'));
        // The output ends with a newline, so splitting leaves one empty string after the 15 *
        // pages lines: 61 parts for four pages.
        QCOMPARE(lines.size(), 15 * pages + 1);
        QCOMPARE(lines.last(), QString());
        for (int i = 0; i < 15 * pages; ++i)
            QVERIFY2(line.match(lines[i]).hasMatch(), qPrintable(lines[i]));

        const RunResult json = RunCli(
            {QStringLiteral("tiles"), f.path, QStringLiteral("14"), QStringLiteral("--json")});
        QVERIFY2(json.status == 0, qPrintable(json.err));
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        // toInt(-1) makes a missing field fail the comparison instead of reading as 0.
        QCOMPARE(object.value(QStringLiteral("area")).toInt(-1), area);
        QCOMPARE(object.value(QStringLiteral("vertical")), QJsonValue(header.Vertical));
        QCOMPARE(object.value(QStringLiteral("pages")).toInt(), pages);
        QList<QList<int>> rows;
        for (const QJsonValue &row : object.value(QStringLiteral("tiles")).toArray()) {
            QList<int> numbers;
            for (const QJsonValue &n : row.toArray())
                numbers << n.toInt(-1);
            rows << numbers;
        }
        // Both forms print the map the game builds, page by page, and nothing else.
        QCOMPARE(rows, TextRows(text.out));
        QCOMPARE(rows.size(), 15 * pages);
        for (int page = 0; page < pages; ++page)
            for (int row = 0; row < kGameMapRows; ++row)
                for (int column = 0; column < kGameMapColumns; ++column)
                    QCOMPARE(rows[page * kGameMapRows + row][column],
                             int(expected.At(page, row, column)));
        // The ground shows: the rows of the map are not all sky.
        QVERIFY(rows.first() != QList<int>(16, kSkyMetatile) ||
                rows[12] != QList<int>(16, kSkyMetatile));
        // This loop runs only when the map has more pages than kGameMapPages, as in the
        // sixteen-page row.
        for (int page = kGameMapPages; page < pages; ++page)
            for (int row = 0; row < kGameMapRows; ++row)
                QCOMPARE(rows[page * kGameMapRows + row], QList<int>(16, kSkyMetatile));
        // tiles only reads, so the image bytes must be exactly as written.
        QCOMPARE(f.Bytes(), before);
    }

    void tilesOfAnImageWhoseTablesAreRefused()
    {
        // An image made without map tables: the command gives the reader's reason.
        ImageFixture f;
        f.Write(TestImage());
        QString reason;
        // The reason the reader gives is the text the command must print.
        QVERIFY(!ReadMapTables(f.Bytes(), &reason));
        // The text and JSON forms must both refuse in the same way, with nothing on standard
        // output.
        for (const QStringList &extra : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
            const RunResult r =
                RunCli(QStringList{QStringLiteral("tiles"), f.path, QStringLiteral("0")} + extra);
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains(reason), qPrintable(r.err));
            QCOMPARE(r.out, QString());
        }
    }

    void tilesRefusesImagesWithoutTheGamesTables()
    {
        ImageFixture f;
        // A disk image saved under an .fds name must be refused with the cartridge-only reason.
        f.Write(TestImage(RomVariant::DiskImage), QStringLiteral("game.fds"));
        const RunResult r = RunCli({QStringLiteral("tiles"), f.path, QStringLiteral("0")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(CartridgeOnlyReason()), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
};

QTEST_MAIN(TestMapCommands)
#include "test_map_commands.moc"
