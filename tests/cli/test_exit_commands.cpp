// Where the exits lead, on the command line: exits and map.

#include "cli_fixture.h"
#include "file_fixture.h"
#include "links_fixture.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** An exit of the JSON output in the form the tests compare: "door p0 c1 r11 -> 2:3 @14:11". */
QString JsonExit(const QJsonObject &e)
{
    // Builds the "kind pN cN rN" head of the line from the exit's kind, page, column and row.
    QString text = QStringLiteral("%1 p%2 c%3 r%4")
                       .arg(e[QStringLiteral("kind")].toString())
                       .arg(e[QStringLiteral("page")].toInt())
                       .arg(e[QStringLiteral("column")].toInt())
                       .arg(e[QStringLiteral("row")].toInt());
    const QJsonValue to = e[QStringLiteral("to_area")];
    const QJsonValue page = e[QStringLiteral("to_page")];
    // A null to_area gives " -> none". Otherwise the line shows area:page, with "none" for a null
    // to_page, as in "jar_room p3 c10 r3 -> 4:none @7:0".
    text += to.isNull()
                ? QStringLiteral(" -> none")
                : QStringLiteral(" -> %1:%2")
                      .arg(to.toInt())
                      .arg(page.isNull() ? QStringLiteral("none") : QString::number(page.toInt()));
    const QJsonValue arrival = e[QStringLiteral("arrival")];
    // The "@column:row" tail appears only when arrival is not null. Each warning then adds "
    // !kind" in array order, so the expected strings follow the JSON order.
    if (!arrival.isNull())
        text += QStringLiteral(" @%1:%2")
                    .arg(arrival[QStringLiteral("column")].toInt())
                    .arg(arrival[QStringLiteral("row")].toInt());
    for (const QJsonValue &w : e[QStringLiteral("warnings")].toArray())
        text += QStringLiteral(" !") + w[QStringLiteral("kind")].toString();
    return text;
}

/** The node names and the edges ("a0->a2") of a graph written as text. */
void GraphParts(const QString &text, QStringList &nodes, QStringList &edges)
{
    // MultilineOption lets ^ match at the start of every line. Node lines are "aN [", and edge
    // lines, "aN -> aM [", never match the node pattern, because " ->" follows the first name
    // instead of " [".
    static const QRegularExpression node(QStringLiteral("^\\s*(a\\d+) \\["),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression edge(QStringLiteral("^\\s*(a\\d+) -> (a\\d+) \\["),
                                         QRegularExpression::MultilineOption);
    for (auto it = node.globalMatch(text); it.hasNext();)
        nodes << it.next().captured(1);
    // Edges are gathered in file order, and repeats are kept. The map test expects a2->a1 twice.
    for (auto it = edge.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        edges << m.captured(1) + QStringLiteral("->") + m.captured(2);
    }
}

}  // namespace

// Every test reads one image, built in initTestCase inside a temporary folder that is removed when
// the test object goes away.
class ExitCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by initTestCase, which QTest runs before the other slots. Every test passes this path to
    // the CLI.
    QString m_image;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        LinksFixture f;
        BuildLinkScene(f);
        m_image = m_dir.filePath(QStringLiteral("links.nes"));
        // The link scene's bytes become links.nes. This is the only image file the shared tests
        // read.
        WriteText(m_image, f.LinkBytes());
    }

    // Each row gives an area number and the JsonExit lines expected for it, joined with "; " in
    // output order.
    void exitsAsJson_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("exits");  // JsonExit lines joined by "; "

        // Doors with their partner's arrival, a jar on a page without a pointer, a vine with an
        // F5 pointer, the 07 jar into area 4 and the 08 jar into world 3's first level.
        QTest::newRow("world 1")
            << 0
            << QStringLiteral("door p0 c1 r11 -> 2:3 @14:11; jar p1 c5 r3 -> none !stale_slot; "
                              "vine p2 c4 r0 -> 5:1 @11:14; jar_room p3 c10 r3 -> 4:none @7:0; "
                              "warp_jar p4 c5 r3 -> 60:0; vine p5 c8 r3 -> none !stale_slot; "
                              "vine p6 c8 r6 -> none");
        // Area 2: both dark doors lead to area 1 without a partner door there, and the one on page
        // 6 also gets page_beyond_length.
        QTest::newRow("no partner door")
            << 2
            << QStringLiteral("door p3 c14 r11 -> 0:0 @1:11; "
                              "dark_door p5 c3 r5 -> 1:0 @7:1 !no_partner_door; "
                              "dark_door p6 c3 r5 -> 1:2 @7:1 !no_partner_door "
                              "!page_beyond_length");
        QTest::newRow("world 6") << 151
                                 << QStringLiteral("door p0 c10 r3 -> 150:0 @5:3; "
                                                   "staircase p1 c2 r4 -> none !stale_slot");
        QTest::newRow("world 7")
            << 180
            << QStringLiteral("doorway p0 c2 r5 -> 181:0 @7:1 !no_partner_door; "
                              "mask_gate p0 c6 r12 -> 181:0; rocket p0 c3 r10 -> 181:0 @7:6");
    }
    // With a single area number, "exits --json" must return an "areas" array of exactly one entry,
    // for that area.
    void exitsAsJson()
    {
        QFETCH(int, area);
        QFETCH(QString, exits);
        const RunResult r = RunCli(
            {QStringLiteral("exits"), m_image, QString::number(area), QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonArray areas =
            QJsonDocument::fromJson(r.out.toUtf8()).object()[QStringLiteral("areas")].toArray();
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas[0][QStringLiteral("area")].toInt(), area);
        QStringList lines;
        for (const QJsonValue &e : areas[0][QStringLiteral("exits")].toArray())
            lines << JsonExit(e.toObject());
        QCOMPARE(lines.join(QStringLiteral("; ")), exits);
    }

    // Area 0 has two slots: page 0 set by a door, and page 2 set by an F5 record.
    void slotsAsJson()
    {
        const RunResult r = RunCli(
            {QStringLiteral("exits"), m_image, QStringLiteral("0"), QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonArray slots = QJsonDocument::fromJson(r.out.toUtf8())
                                     .object()[QStringLiteral("areas")][0][QStringLiteral("slots")]
                                     .toArray();
        QCOMPARE(slots.size(), 2);
        QCOMPARE(slots[0][QStringLiteral("page")].toInt(), 0);
        QCOMPARE(slots[0][QStringLiteral("to_area")].toInt(), 2);
        QCOMPARE(slots[0][QStringLiteral("to_page")].toInt(), 3);
        QCOMPARE(slots[0][QStringLiteral("source")].toString(), QStringLiteral("door"));
        QCOMPARE(slots[1][QStringLiteral("page")].toInt(), 2);
        QCOMPARE(slots[1][QStringLiteral("source")].toString(), QStringLiteral("F5"));
        // The offset names the two bytes themselves: the F5 record's first byte is one before.
        QCOMPARE(slots[1][QStringLiteral("offset")].toInteger(),
                 slots[1][QStringLiteral("record_offset")].toInteger() + 1);
        // The slot's raw bytes come out as a JSON array of integers.
        QCOMPARE(slots[1][QStringLiteral("bytes")].toArray(), (QJsonArray{0x00, 0x51}));
    }

    // With "all" there is one entry per area, kAreaCount in total, and "reached" counts 29 areas
    // for this scene.
    void everyAreaAsJson()
    {
        const RunResult r = RunCli(
            {QStringLiteral("exits"), m_image, QStringLiteral("all"), QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonArray areas = json[QStringLiteral("areas")].toArray();
        QCOMPARE(areas.size(), kAreaCount);
        QCOMPARE(json[QStringLiteral("reached")].toInt(), 29);
        // Area 8 reads area 0's data and nothing leads into it; area 12 reads area 11's and a
        // door leads into it.
        QCOMPARE(areas[8][QStringLiteral("reachable")].toBool(), false);
        QCOMPARE(areas[8][QStringLiteral("shares_data_with")].toArray(), QJsonArray{0});
        QCOMPARE(areas[12][QStringLiteral("reachable")].toBool(), true);
        QCOMPARE(areas[12][QStringLiteral("shares_data_with")].toArray(), QJsonArray{11});
        const QJsonArray entries = areas[12][QStringLiteral("entries")].toArray();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0][QStringLiteral("area")].toInt(), 10);
        QCOMPARE(entries[0][QStringLiteral("kind")].toString(), QStringLiteral("door"));
    }

    // The text form is checked by substrings: one exit line, one warning about a missing door, and
    // the "Entered from" list with its "unused" mark.
    void exitsAsText()
    {
        const RunResult r = RunCli({QStringLiteral("exits"), m_image, QStringLiteral("2")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("door 0A (object 3) on page 3, column 14, row 11: "
                                               "to area 0, page 0; arrives at column 1, row 11")),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("warning: column 12 of page 0 of area 1 has no "
                                               "door: the player falls in from the top of the "
                                               "page")),
                 qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Entered from: area 0 (door, page 0), area 3 "
                                               "(door, page 0), area 8 (door, page 0; unused)")),
                 qPrintable(r.out));
    }

    // map picks its output format from the file extension. The same level is written as .dot, .png
    // and .svg.
    void mapOfALevel()
    {
        const QString dot = m_dir.filePath(QStringLiteral("level0.dot"));
        RunResult r = RunCli({QStringLiteral("map"), m_image, QStringLiteral("0"), dot});
        QCOMPARE(r.status, 0);
        QStringList nodes;
        QStringList edges;
        // Nodes and edges are compared in the order they appear in the dot file, so a change of
        // order fails the test.
        GraphParts(QString::fromUtf8(ReadText(dot)), nodes, edges);
        // The level's ten areas, and area 60 that its warp jar leads to.
        QCOMPARE(
            nodes,
            QString(QStringLiteral("a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 a60")).split(QLatin1Char(' ')));
        // The used areas' exits: not those of area 6 or 8, which nothing reaches.
        QCOMPARE(edges, QString(QStringLiteral("a0->a2 a0->a5 a0->a4 a0->a60 a2->a0 a2->a1 "
                                               "a2->a1 a3->a2"))
                            .split(QLatin1Char(' ')));

        const QString png = m_dir.filePath(QStringLiteral("level0.png"));
        r = RunCli({QStringLiteral("map"), m_image, QStringLiteral("0"), png});
        QCOMPARE(r.status, 0);
        QImage picture;
        QVERIFY(picture.load(png, "PNG"));
        // Only that the PNG loads and is larger than 100 by 100 pixels is checked, not its
        // content.
        QVERIFY(picture.width() > 100 && picture.height() > 100);

        const QString svg = m_dir.filePath(QStringLiteral("level0.svg"));
        r = RunCli({QStringLiteral("map"), m_image, QStringLiteral("0"), svg});
        QCOMPARE(r.status, 0);
        const QByteArray text = ReadText(svg);
        QVERIFY(text.contains("<svg"));
        // The pictures travel inside the file, not as paths to a folder that is gone.
        QVERIFY(text.contains("data:image/png;base64,"));
        QVERIFY(!text.contains(".png\""));
    }

    // The words leave out the image path, which refusals inserts. "status" is the expected exit
    // code: 2 here, unlike the 1 of the missing link tables.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("no such level")
            << QStringList{QStringLiteral("map"), QStringLiteral("21"), QStringLiteral("out.png")}
            << 2 << QStringLiteral("levels are numbered 0 to 20");
        QTest::newRow("unknown picture kind")
            << QStringList{QStringLiteral("map"), QStringLiteral("0"), QStringLiteral("out.gif")}
            << 2 << QStringLiteral(".png, .svg or .dot");
        QTest::newRow("no such area") << QStringList{QStringLiteral("exits"), QStringLiteral("210")}
                                      << 2 << QStringLiteral("not an area number");
    }
    void refusals()
    {
        QFETCH(QStringList, words);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The image is inserted after the command word. For map, the fourth argument, the output
        // file, is moved into the temporary folder. "exits 210" has only three arguments and no
        // output file.
        QStringList args = words;
        args.insert(1, m_image);
        if (args.size() > 3)
            args[3] = m_dir.filePath(args[3]);
        const RunResult r = RunCli(args);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // A refused map must not leave its output file behind.
        if (args.size() > 3)
            QVERIFY(!QFile::exists(args[3]));
    }

    void theLinkedSampleReadsAsDescribed()
    {
        // samples/links.json, the example of the exits page: its tables come from the sample's
        // graphics sources, its links from raw records.
        TestImage image;
        // The sample JSON is turned into an image in memory, and Outcome carries the reason when
        // that fails.
        const Outcome made = TestImage::FromFile(QFINDTESTDATA("../../samples/links.json"), image);
        QVERIFY2(made.Ok, qPrintable(made.Message));
        const QString path = m_dir.filePath(QStringLiteral("sample-links.nes"));
        WriteText(path, image.Build());
        const RunResult r = RunCli(
            {QStringLiteral("exits"), path, QStringLiteral("all"), QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonArray areas = json[QStringLiteral("areas")].toArray();
        QStringList level;
        // The first six areas' exits, each prefixed with its area number. An area without exits,
        // such as area 4 here, adds no line.
        for (int a = 0; a < 6; ++a)
            for (const QJsonValue &e : areas[a][QStringLiteral("exits")].toArray())
                level << QStringLiteral("%1: %2").arg(a).arg(JsonExit(e.toObject()));
        QCOMPARE(level, (QStringList{
                            QStringLiteral("0: jar_room p0 c3 r9 -> 4:none @7:0"),
                            QStringLiteral("0: door p1 c6 r9 -> 2:0 @9:9"),
                            QStringLiteral("0: jar p2 c8 r8 -> 3:0 @7:0"),
                            QStringLiteral("0: vine p3 c12 r0 -> 1:0 @3:14"),
                            QStringLiteral("1: vine p0 c3 r0 -> 0:3 @12:14"),
                            QStringLiteral("1: door p2 c8 r9 -> 2:1 @7:9"),
                            QStringLiteral("2: door p0 c9 r9 -> 0:1 @6:9"),
                            QStringLiteral("2: dark_door p1 c7 r9 -> 1:2 @8:9"),
                            QStringLiteral("3: door p0 c2 r9 -> 0:0 @7:1 !no_partner_door"),
                            QStringLiteral("5: door p0 c5 r9 -> 6:0 @7:1 !no_partner_door "
                                           "!unused_destination"),
                        }));
        // The twenty level starts and areas 1 to 4.
        QCOMPARE(json[QStringLiteral("reached")].toInt(), 24);
    }

    // Both exits and map must fail with status 1 and name the missing door tiles. The map must
    // write no picture.
    void imagesWithoutLinkTablesAreRefused()
    {
        // The sample tables of the map tests, but none of the link tables.
        GameTablesFixture f;
        const QString path = m_dir.filePath(QStringLiteral("nolinks.nes"));
        WriteText(path, f.Bytes());
        const QString out = m_dir.filePath(QStringLiteral("nolinks.png"));
        for (const QStringList &args :
             {QStringList{QStringLiteral("exits"), path, QStringLiteral("all")},
              QStringList{QStringLiteral("map"), path, QStringLiteral("0"), out}}) {
            const RunResult r = RunCli(args);
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.contains(QStringLiteral("Can't follow the exits: the image holds no "
                                                   "door tiles")),
                     qPrintable(r.err));
        }
        QVERIFY(!QFile::exists(out));
    }
};

// Unlike the data commands test, this one runs under a full application object.
QTEST_MAIN(ExitCommandsTest)
#include "test_exit_commands.moc"
