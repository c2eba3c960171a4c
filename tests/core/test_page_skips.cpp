// Page skips for objects beyond the level data's reach: how many are added for a far object in
// horizontal and vertical areas, none when the skips are there, and that the area then saves and
// reads back with every object where it was placed.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/editing/page_skips.h"
#include "core/rom/rom_file.h"
#include "editing_fixture.h"

#include <QTest>

#include <algorithm>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** An object on \a page at \a row (horizontal) or column (vertical), as the area takes it. */
AreaObject OnPage(bool vertical, int page, int rowOrColumn, int type = 0x30)
{
    return vertical ? Normal(type, rowOrColumn, page * 15 + rowOrColumn)
                    : Normal(type, page * 16 + rowOrColumn, rowOrColumn);
}

AreaObject SkipOnPage(bool vertical, int page, int kind)
{
    AreaObject o = Special(kind, vertical ? 0 : page * 16, vertical ? page * 15 + 14 : 14);
    return o;
}

/** The normal objects, sorted: what the area shows besides its special objects. */
std::vector<std::pair<int, int>> NormalPlaces(const AreaDocument &doc)
{
    std::vector<std::pair<int, int>> places;
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        if (!doc.Objects[std::size_t(n)].IsSpecial)
            places.emplace_back(doc.Objects[std::size_t(n)].X, doc.Objects[std::size_t(n)].Y);
    std::sort(places.begin(), places.end());
    return places;
}

}  // namespace

class TestPageSkips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void farObjectsGetTheirSkips_data();
    void farObjectsGetTheirSkips();
    void selectionFollowsTheSkips();
    void notes_data();
    void notes();
};

void TestPageSkips::farObjectsGetTheirSkips_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("farPage");
    QTest::addColumn<int>("skipsThere");
    QTest::addColumn<int>("added");

    // The last object lies on page 1; the far object on page 1 + the pages past it.
    for (const bool vertical : {false, true}) {
        const char *area = vertical ? "vertical" : "horizontal";
        QTest::addRow("%s, 1 page past, row within reach", area) << vertical << 2 << 0 << 0;
        QTest::addRow("%s, 2 pages past", area) << vertical << 3 << 0 << 1;
        QTest::addRow("%s, 3 pages past", area) << vertical << 4 << 0 << 2;
        QTest::addRow("%s, 5 pages past", area) << vertical << 6 << 0 << 3;
        QTest::addRow("%s, 5 pages past, the skips there", area) << vertical << 6 << 3 << 0;
        QTest::addRow("%s, 5 pages past, one skip of three there", area) << vertical << 6 << 1 << 2;
    }
}

void TestPageSkips::farObjectsGetTheirSkips()
{
    QFETCH(bool, vertical);
    QFETCH(int, farPage);
    QFETCH(int, skipsThere);
    QFETCH(int, added);

    // Objects on pages 0 (at 10) and 1 (at 5), the far one at 3 on its page: from page 1
    // row 5 a step of 13 rows reaches row 3 of page 2 without a skip.
    AreaDocument doc = MakeDocument(vertical, {OnPage(vertical, 0, 10), OnPage(vertical, 1, 5)});
    // The skips from page 1 on: two pages at a time, as the editor adds them.
    for (int i = 0, page = 1; i < skipsThere; ++i, page += 2)
        doc.Objects.push_back(SkipOnPage(vertical, page, farPage - page >= 2 ? 3 : 2));
    doc.Objects.push_back(OnPage(vertical, farPage, 3));
    doc.FreeLevelBytes = 40;
    const int far = doc.ObjectCount();
    int selected = far;

    QCOMPARE(AddPageSkips(doc, selected), added);
    QCOMPARE(doc.FreeLevelBytes, 40 - added);
    QCOMPARE(doc.Objects[std::size_t(selected)], OnPage(vertical, farPage, 3));

    // The area saves into an image with room, and reads back with every object where it was.
    TestImage builder;
    builder.FreeRoomFilled = true;
    builder.Areas[0].Header = {vertical ? std::uint8_t(0x00) : std::uint8_t(0x80), 0x00, 0xF0,
                               0x00};
    builder.Areas[0].FreeLevel = 40;
    RomFile rom = RomFile::FromBytes(builder.Build());
    RomTables tables;
    QVERIFY(FillAreaTables(tables, rom));
    const AreaDocument loaded = DecodeArea(rom, tables.Addresses, 0, RomVariant::NesCartridge);
    QCOMPARE(loaded.IsVertical, vertical ? 1 : 0);
    AreaDocument placed = doc;
    CopyPlacement(placed, loaded);
    placed.HeaderBits = loaded.HeaderBits;
    placed.LastEnemyPage = loaded.LastEnemyPage;
    const Outcome saved = EncodeArea(placed, RomVariant::NesCartridge, rom);
    QVERIFY2(saved, qPrintable(saved.Message));
    const AreaDocument back = DecodeArea(rom, tables.Addresses, 0, RomVariant::NesCartridge);
    QCOMPARE(NormalPlaces(back), NormalPlaces(doc));
    QCOMPARE(back.ObjectCount(), doc.ObjectCount());
}

void TestPageSkips::selectionFollowsTheSkips()
{
    // Two layers: the far object of the first needs skips at the end of its layer, so every
    // selected object of the second layer moves up the list by as many.
    AreaDocument doc = MakeDocument(false, {Normal(0x30, 3, 10), Normal(0x31, 4 * 16 + 3, 3),
                                            Special(4, 4 * 16, 14), Normal(0x32, 2, 5),
                                            Normal(0x33, 3, 6), Normal(0x34, 4, 7)});
    for (int n = 4; n <= doc.ObjectCount(); ++n)
        doc.Objects[std::size_t(n)].Layer = 1;
    doc.FreeLevelBytes = 40;
    const AreaDocument before = doc;
    int current = 5;
    std::vector<int> selection = {2, 4, 6};

    const int added = AddPageSkips(doc, current, &selection);
    QCOMPARE(added, 2);
    QCOMPARE(doc.Objects[std::size_t(current)], before.Objects[5]);
    QCOMPARE(doc.Objects[std::size_t(selection[0])], before.Objects[2]);
    QCOMPARE(doc.Objects[std::size_t(selection[1])], before.Objects[4]);
    QCOMPARE(doc.Objects[std::size_t(selection[2])], before.Objects[6]);
}

void TestPageSkips::notes_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("note");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1 << QStringLiteral("1 page skip added");
    QTest::newRow("two") << 2 << QStringLiteral("2 page skips added");
}

void TestPageSkips::notes()
{
    QFETCH(int, added);
    QFETCH(QString, note);
    QCOMPARE(PageSkipNote(added), note);
}

QTEST_GUILESS_MAIN(TestPageSkips)
#include "test_page_skips.moc"
