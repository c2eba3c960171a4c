// Pointing an exit elsewhere: which bytes of the area's records change, and when it is refused.

#include "links_fixture.h"

#include "core/area/area_codec.h"
#include "core/links/destination_edit.h"
#include "core/rom/rom_file.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** The area's links as a save of \a doc would give them. */
AreaLinks LinksOf(const LinkTables &tables, int area, const AreaDocument &doc)
{
    AreaDocument copy = doc;
    SortIntoStreamOrder(copy, true);
    const std::array<std::uint8_t, 4> header = PackHeader(copy.HeaderBits);
    std::vector<std::uint8_t> level(header.begin(), header.end());
    std::vector<std::uint8_t> enemies;
    int lastPage = -1;
    if (!EncodeStreams(copy, level, enemies, lastPage))
        return {};
    return ReadAreaLinks(tables, area, level.data(), level.size(), doc.LevelDataOffset, doc);
}

/** The level data's size as a save writes it. */
int RecordBytes(const AreaDocument &doc)
{
    int bytes = 0;
    for (int i = 1; i <= doc.ObjectCount(); ++i)
        bytes += doc.Objects[std::size_t(i)].RecordLength();
    return bytes;
}

}  // namespace

class TestDestinationEdit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pointsTheExitsPage_data();
    void pointsTheExitsPage();
};

void TestDestinationEdit::pointsTheExitsPage_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("exit");
    QTest::addColumn<int>("toArea");
    QTest::addColumn<int>("toPage");
    QTest::addColumn<int>("freeBytes");
    QTest::addColumn<int>("how");  // PointerWrite, or -1 for a refusal
    QTest::addColumn<QString>("refusal");
    const int door = int(PointerWrite::DoorBytes);
    const int changed = int(PointerWrite::ChangedRecord);
    const int added = int(PointerWrite::AddedRecord);
    // Area 0 (world 1): a door with pointer bytes on page 0 (exit 0), a jar on page 1 without
    // a pointer (exit 1), a vine on page 2 with an F5 record (exit 2), a jar room 07 (exit 3).
    QTest::newRow("door's own bytes") << 0 << 0 << 3 << 4 << 1 << door << QString();
    QTest::newRow("the page's F5 record") << 0 << 2 << 3 << 2 << 1 << changed << QString();
    QTest::newRow("a new F5 record") << 0 << 1 << 5 << 1 << 3 << added << QString();
    // Level 16 would be a row step in the editor's reading of the door's bytes.
    QTest::newRow("a world-7 level: F5 after the door")
        << 0 << 0 << 181 << 0 << 3 << added << QString();
    QTest::newRow("world 6: the door's F5 record")
        << 150 << 0 << 151 << 2 << 1 << changed << QString();
    QTest::newRow("no room for a record")
        << 0 << 1 << 5 << 1 << 1 << -1 << QStringLiteral("needs 3 bytes");
    QTest::newRow("a jar room reads no pointer")
        << 0 << 3 << 5 << 1 << 3 << -1 << QStringLiteral("reads no page pointer");
    QTest::newRow("level 20 is no level")
        << 0 << 0 << 200 << 0 << 3 << -1 << QStringLiteral("no level");
    // Area 10's mask gate (an enemy) stands on page 2, where no object is.
    QTest::newRow("an enemy's page without objects")
        << 10 << 1 << 3 << 0 << 3 << -1 << QStringLiteral("holds no object");
}

void TestDestinationEdit::pointsTheExitsPage()
{
    QFETCH(int, area);
    QFETCH(int, exit);
    QFETCH(int, toArea);
    QFETCH(int, toPage);
    QFETCH(int, freeBytes);
    QFETCH(int, how);
    QFETCH(QString, refusal);
    LinksFixture f;
    BuildLinkScene(f);
    f.Image.Areas[std::size_t(area)].FreeLevel = freeBytes;
    AreaAddressTable addresses;
    const QByteArray bytes = f.LinkBytes(&addresses);
    const std::optional<LinkTables> tables = ReadLinkTables(bytes);
    QVERIFY(tables);
    const AreaDocument original =
        DecodeArea(RomFile::FromBytes(bytes), addresses, area, RomVariant::NesCartridge);
    const AreaLinks before = LinksOf(*tables, area, original);
    QVERIFY(exit < int(before.Exits.size()));

    AreaDocument doc = original;
    PointerWrite written{};
    const Outcome result =
        SetExitDestination(doc, *tables, area, exit, Destination{toArea, toPage}, &written);
    if (how < 0) {
        QVERIFY(!result);
        QVERIFY2(result.Message.contains(refusal), qPrintable(result.Message));
        QCOMPARE(doc, original);
        return;
    }
    QVERIFY2(result, qPrintable(result.Message));
    QCOMPARE(int(written), how);
    const AreaLinks after = LinksOf(*tables, area, doc);
    const AreaExit &e = after.Exits[std::size_t(exit)];
    QCOMPARE(e.ToArea, toArea);
    QCOMPARE(e.ToPage, toPage);
    // One more record of three bytes, or none; every other exit leads where it did.
    const int grown = how == int(PointerWrite::AddedRecord) ? kPointerRecordBytes : 0;
    QCOMPARE(RecordBytes(doc), RecordBytes(original) + grown);
    QCOMPARE(doc.FreeLevelBytes, original.FreeLevelBytes - grown);
    QCOMPARE(after.Exits.size(), before.Exits.size());
    for (std::size_t i = 0; i < after.Exits.size(); ++i) {
        if (after.Exits[i].SlotPage == e.SlotPage)
            continue;  // exits on one page share their pointer
        QCOMPARE(after.Exits[i].ToArea, before.Exits[i].ToArea);
        QCOMPARE(after.Exits[i].Page, before.Exits[i].Page);
    }
    QCOMPARE(doc.Enemies, original.Enemies);
}

QTEST_MAIN(TestDestinationEdit)
#include "test_destination_edit.moc"
