/*
 * Tests how map tables are read from a cartridge image and how a game map is built from them.
 * ReadMapTables is checked for reading every table back, for the images it refuses and for the
 * reason it reports. GameWorldOfArea is checked for mapping area numbers to worlds. BuildGameMap
 * is checked for matching a document against its saved bytes, for refusing a document that cannot
 * be saved, and for the cells and warnings it gives from level bytes that end early. Normal and
 * Special build the area objects the document tests use.
 */
#include "game_tables_fixture.h"

#include "core/area/forms.h"

using namespace reshaper;
using namespace reshaper::testing;

namespace {

AreaObject Normal(int type, int x, int y)
{
    // Only the type and the two coordinates are set; the remaining fields stay zero or false.
    return {type, x, y, 0, 0, false, 0};
}
AreaObject Special(int kind, int page, int row, int param = 0)
{
    // A special object packs its page and kind into one coordinate. For example, Special(0, 1, 3,
    // 0x40) gives x = 16, row 3, param 0x40 and the flag set.
    return {kSpecialTypeCode, 16 * page + kind, row, param, 0, true, 0};
}

}  // namespace

class GameMapTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsEveryTableWhereACartridgeKeepsIt()
    {
        GameTablesFixture f;
        // Each table gets one distinctive byte near its end, so reading from a wrong offset or
        // with a short length shows up as a mismatch.
        f.Tables.HorizontalGroundTiles[3][17] = 0x5A;
        f.Tables.VerticalGroundTiles[6][31] = 0x5B;
        f.Tables.WorldObjectTiles[6][35] = 0x5C;
        f.Tables.SingleObjects[15] = 0x5D;  // the byte after the 2X table, read for 2F
        f.Tables.VerticalGroundBits[0] = {0x12, 0x34, 0x56, 0x78};
        QString reason;
        const std::optional<MapTables> read = ReadMapTables(f.Bytes(), &reason);
        QVERIFY2(read, qPrintable(reason));
        // The horizontal table's 32nd setting is the vertical table's first.
        MapTables expected = f.Tables;
        expected.HorizontalGroundBits[31] = expected.VerticalGroundBits[0];
        QVERIFY(*read == expected);
        // A successful read must also leave the reason empty.
        QVERIFY(reason.isEmpty());
    }

    void refusesImagesItCannotDrawFrom_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");  // a part of it; empty: accepted
        QTest::newRow("our own tables") << QString() << QString();
        QTest::newRow("image without tables")
            << QStringLiteral("blank") << QStringLiteral("no ground settings");
        QTest::newRow("ground settings of one value")
            << QStringLiteral("flat ground") << QStringLiteral("no ground settings");
        QTest::newRow("one vertical ground setting byte differs")
            << QStringLiteral("one ground byte") << QString();
        QTest::newRow("object tiles of one value")
            << QStringLiteral("flat objects") << QStringLiteral("no world object tiles");
        QTest::newRow("one object tile differs") << QStringLiteral("one object tile") << QString();
        QTest::newRow("cut before the world starts")
            << QStringLiteral("short") << QStringLiteral("before the map tables end");
        QTest::newRow("just long enough") << QStringLiteral("just long enough") << QString();
        QTest::newRow("copier image")
            << QStringLiteral("copier") << QStringLiteral("not a cartridge image");
        QTest::newRow("trainer") << QStringLiteral("trainer") << QStringLiteral("trainer");
        QTest::newRow("world 7 past level 20")
            << QStringLiteral("world 7 at 21") << QStringLiteral("world 7 starts beyond");
        QTest::newRow("world starts descending")
            << QStringLiteral("descending") << QStringLiteral("ascending");
        QTest::newRow("two worlds starting together") << QStringLiteral("empty world") << QString();
        QTest::newRow("end byte 20") << QStringLiteral("end 20") << QString();
    }

    void refusesImagesItCannotDrawFrom()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        GameTablesFixture f;
        // Both ground tables filled with one value must be refused. Changing a single byte of the
        // vertical table's setting 30 is enough for the image to be accepted.
        if (change == QLatin1String("flat ground") || change == QLatin1String("one ground byte")) {
            for (std::size_t s = 0; s < 32; ++s) {
                f.Tables.HorizontalGroundBits[s].fill(0x55);
                f.Tables.VerticalGroundBits[s].fill(0x55);
            }
            if (change == QLatin1String("one ground byte"))
                f.Tables.VerticalGroundBits[30][3] = 0x56;
        }
        // The same holds for object tiles: every world filled with one value is refused, while one
        // differing tile is accepted.
        if (change == QLatin1String("flat objects") || change == QLatin1String("one object tile"))
            for (auto &world : f.Tables.WorldObjectTiles)
                world.fill(0x31);
        if (change == QLatin1String("one object tile"))
            f.Tables.WorldObjectTiles[6][35] = 0x32;
        // World starts: the seventh world starting at 21 is refused, and a start lower than the
        // one before it is refused. Two equal starts are accepted, and an eighth entry of 20 is
        // accepted.
        if (change == QLatin1String("world 7 at 21"))
            f.Tables.WorldFirstLevel[6] = 21;
        if (change == QLatin1String("descending"))
            f.Tables.WorldFirstLevel[3] = 5;
        if (change == QLatin1String("empty world"))
            f.Tables.WorldFirstLevel = {0, 3, 3, 9, 12, 15, 18, 21};
        if (change == QLatin1String("end 20"))
            f.Tables.WorldFirstLevel[7] = 20;
        QByteArray bytes = f.Bytes();
        // Image-level changes are made after the tables are written. The blank case replaces the
        // whole image with one that holds no tables.
        if (change == QLatin1String("blank"))
            bytes = TestImage().Build();
        // Cutting at 0x1E022 + 7 bytes is refused and at 0x1E022 + 8 is accepted, so the reader
        // needs exactly that length.
        if (change == QLatin1String("short"))
            bytes.truncate(0x1E022 + 7);
        if (change == QLatin1String("just long enough"))
            bytes.truncate(0x1E022 + 8);
        // Dropping the first four bytes, or setting bit 0x04 of byte 6, must each be refused with
        // the reason listed in the data row.
        if (change == QLatin1String("copier"))
            bytes.remove(0, 4);
        if (change == QLatin1String("trainer"))
            bytes[6] = char(bytes[6] | 0x04);

        // Starting from a non-empty reason proves that a successful read clears it rather than
        // leaving it unchanged.
        QString why = QStringLiteral("not set");
        const std::optional<MapTables> read = ReadMapTables(bytes, &why);
        if (reason.isEmpty()) {
            QVERIFY2(read, qPrintable(why));
            QVERIFY(why.isEmpty());
        } else {
            // On refusal no tables are returned, and the reason must contain the row's text.
            QVERIFY(!read);
            QVERIFY2(why.contains(reason), qPrintable(why));
        }
    }

    void worldOfArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("world");
        QTest::newRow("first area") << 0 << 0;
        QTest::newRow("last area of world 1") << 19 << 0;
        QTest::newRow("first area of world 2") << 20 << 1;
        QTest::newRow("world without levels is passed over") << 50 << 3;
        QTest::newRow("level 20") << 209 << 6;
    }

    void worldOfArea()
    {
        QFETCH(int, area);
        QFETCH(int, world);
        MapTables tables;
        // The expected worlds match taking area / 10 as a level and choosing the last index whose
        // start does not exceed it, with the eighth entry only closing the range. Area 50 is level
        // 5, where indices 2 and 3 both start, so the answer is 3; area 209 is level 20, which is
        // still index 6.
        tables.WorldFirstLevel = {0, 2, 5, 5, 8, 11, 17, 20};  // world 3 holds no level
        QCOMPARE(GameWorldOfArea(tables, area), world);
    }

    void documentBuildsAsItsSavedBytes()
    {
        // Out of stream order, with a ground change that a save moves to its page's last row.
        AreaDocument doc;
        doc.IsVertical = 0;
        doc.HeaderBits = UnpackHeader(TestHeader{false, 1, 0, 3}.Bytes());
        doc.Objects.push_back(Normal(0x36, 20, 9));
        doc.Objects.push_back(Normal(0x06, 3, 4));
        doc.Objects.push_back(Special(0, 1, 3, 0x40));
        doc.Objects.push_back(Normal(0x0C, 18, 2));

        GameTablesFixture f;
        // The document is saved into area 30 with 4 and 0 and then built from the image. A second
        // build works straight from the document as area 30, so anything saving changes would show
        // up as unequal cells or ground flags.
        QVERIFY(f.Image.SetArea(30, doc, 4, 0).Ok);
        const GameMap fromImage = f.Build(30);
        const std::optional<MapTables> tables = ReadMapTables(f.Bytes());
        QVERIFY(tables);
        GameMap fromDoc;
        const Outcome built = BuildGameMap(*tables, 1, doc, fromDoc, GameMapStart{30, 0});
        QVERIFY2(built.Ok, qPrintable(built.Message));
        QVERIFY(fromDoc.Cells == fromImage.Cells);
        QVERIFY(fromDoc.FromGround == fromImage.FromGround);
        QVERIFY(!fromDoc.Vertical);
        QCOMPARE(fromDoc.Pages, 4);
        // The ground ends at the change's column 2 of page 1, so the vine there reaches row 14.
        QVERIFY(fromDoc.At(1, 14, 1) != kSkyMetatile);
        QCOMPARE(fromDoc.At(1, 14, 2), std::uint8_t(0xC2));
        QCOMPARE(fromDoc.At(1, 14, 3), kSkyMetatile);
    }

    void documentThatCannotBeSavedFails()
    {
        AreaDocument doc;
        doc.IsVertical = 1;
        doc.HeaderBits = UnpackHeader(TestHeader{true}.Bytes());
        doc.Objects.push_back(Normal(0x06, 3, 2));
        doc.Objects.push_back(Normal(0x06, 3, 40));  // 38 rows on: more than one step can hold
        GameMap map;
        // A preset page count lets the test see that a failed build leaves the map as it was.
        map.Pages = 7;
        // The message must name the page-skip that the save cannot write.
        const Outcome built = BuildGameMap(OwnMapTables(), 0, doc, map);
        QVERIFY(!built.Ok);
        QVERIFY(built.Message.contains(QStringLiteral("page-skip")));
        QCOMPARE(map.Pages, 7);  // untouched
    }

    void levelBytesThatEndEarly_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("warning");
        // Without an end marker, the records that are present are still drawn and no warning is
        // raised. A record, ground change or door pointer that is cut off also gives no warning.
        QTest::newRow("no end marker") << QStringLiteral("80 01 90 00 35 06")
                                       << QStringLiteral("0:3:5=6F 0:B:5=71 9:C:F=E1") << QString();
        QTest::newRow("record cut short")
            << QStringLiteral("80 01 90 00 35") << QStringLiteral("0:3:5=-- 0:C:5=E1 9:C:F=E1")
            << QString();
        QTest::newRow("ground change cut short")
            << QStringLiteral("80 01 90 00 F0") << QStringLiteral("0:C:5=E1 9:C:F=E1") << QString();
        QTest::newRow("door pointer cut short") << QStringLiteral("80 01 90 00 35 09 F2")
                                                << QStringLiteral("0:3:5=4F 9:C:F=E1") << QString();
        QTest::newRow("header only")
            << QStringLiteral("80 01 90 00") << QStringLiteral("0:0:0=-- 9:C:F=E1") << QString();
        // Only input that ends inside the header raises a warning. In that case even the last
        // checked cell is expected as -- rather than E1.
        QTest::newRow("header cut short")
            << QStringLiteral("80 01") << QStringLiteral("0:0:0=-- 0:C:0=-- 9:C:F=--")
            << QStringLiteral("inside its header");
        QTest::newRow("nothing") << QString() << QStringLiteral("0:0:0=-- 9:C:F=--")
                                 << QStringLiteral("inside its header");
    }

    void levelBytesThatEndEarly()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, cells);
        QFETCH(QString, warning);
        const std::vector<std::uint8_t> data = HexBytes(bytes);
        // Empty input is passed as a null pointer with size 0, so the nothing row exercises the
        // null path.
        const GameMap map =
            BuildGameMap(OwnMapTables(), 0, data.empty() ? nullptr : data.data(), data.size());
        const QStringList wrong = WrongCells(map, cells);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        if (warning.isEmpty())
            QVERIFY2(map.Warning.isEmpty(), qPrintable(map.Warning));
        else
            QVERIFY2(map.Warning.contains(warning), qPrintable(map.Warning));
    }
};

QTEST_MAIN(GameMapTablesTest)
#include "test_game_map_tables.moc"
