// The map of an area as the game builds it, on the command line: tiles.

#include "cli_fixture.h"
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

namespace {

TestImage SampleImage()
{
    TestImage image;
    QFile file(QFINDTESTDATA("../../samples/sample.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the sample description is missing");
    const Outcome made =
        TestImage::FromJson(QJsonDocument::fromJson(file.readAll()).object(), image);
    if (!made)
        qFatal("%s", qPrintable(made.Message));
    return image;
}

/** The tile numbers of the text output, row by row. */
QList<QList<int>> TextRows(const QString &text)
{
    QList<QList<int>> rows;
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
    void tilesOfTheSampleImage_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("lengthNibble");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("the meadow, horizontal") << 0 << -1 << false;
        QTest::newRow("the tower, vertical") << 1 << -1 << true;
        // Sixteen pages: those past the ten of map memory are sky.
        QTest::newRow("sixteen pages") << 0 << 15 << false;
    }

    void tilesOfTheSampleImage()
    {
        QFETCH(int, area);
        QFETCH(int, lengthNibble);
        QFETCH(bool, vertical);
        TestImage image = SampleImage();
        if (lengthNibble >= 0)
            image.Areas[std::size_t(area)].Header[2] =
                std::uint8_t((image.Areas[std::size_t(area)].Header[2] & 0x0F) | lengthNibble << 4);
        ImageFixture f;
        f.Write(image);
        const QByteArray before = f.Bytes();
        const RunResult text = RunCli({QStringLiteral("tiles"), f.path, QString::number(area)});
        const RunResult json = RunCli(
            {QStringLiteral("tiles"), f.path, QString::number(area), QStringLiteral("--json")});
        QCOMPARE(f.Bytes(), before);

        QString reason;
        if (!ReadMapTables(before, &reason)) {
            // The image's tables are refused: so is the command, with the same reason.
            for (const RunResult &r : {text, json}) {
                QCOMPARE(r.status, 1);
                QVERIFY2(r.err.contains(reason), qPrintable(r.err));
                QCOMPARE(r.out, QString());
            }
            return;
        }
        const EditorState state = f.Load(area);
        const int pages = LevelLength(state.Document) + 1;
        QCOMPARE(state.Document.IsVertical != 0, vertical);

        QVERIFY2(text.status == 0, qPrintable(text.err));
        const QRegularExpression line(QStringLiteral("^([0-9A-F]{2} ){15}[0-9A-F]{2}$"));
        const QStringList lines = text.out.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 15 * pages + 1);
        QCOMPARE(lines.last(), QString());
        for (int i = 0; i < 15 * pages; ++i)
            QVERIFY2(line.match(lines[i]).hasMatch(), qPrintable(lines[i]));

        QVERIFY2(json.status == 0, qPrintable(json.err));
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("area")).toInt(-1), area);
        QCOMPARE(object.value(QStringLiteral("vertical")), QJsonValue(vertical));
        QCOMPARE(object.value(QStringLiteral("pages")).toInt(), pages);
        QList<QList<int>> rows;
        for (const QJsonValue &row : object.value(QStringLiteral("tiles")).toArray()) {
            QList<int> numbers;
            for (const QJsonValue &n : row.toArray())
                numbers << n.toInt(-1);
            rows << numbers;
        }
        // The same map in both forms.
        QCOMPARE(rows, TextRows(text.out));
        for (int page = kGameMapPages; page < pages; ++page)
            for (int row = 0; row < kGameMapRows; ++row)
                QCOMPARE(rows[page * kGameMapRows + row], QList<int>(16, kSkyMetatile));
    }

    void tilesRefusesImagesWithoutTheGamesTables()
    {
        ImageFixture f;
        f.Write(TestImage(RomVariant::DiskImage), QStringLiteral("game.fds"));
        const RunResult r = RunCli({QStringLiteral("tiles"), f.path, QStringLiteral("0")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(CartridgeOnlyReason()), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
};

QTEST_MAIN(TestMapCommands)
#include "test_map_commands.moc"
