/*
 * Tests how the link finder reads exits, per-page slots, reached areas and entries from one image
 * that BuildLinkScene sets up in a LinksFixture. Most tests build a fresh fixture and scene, call
 * Find or FindImageLinks, and compare ExitSummary text or the ImageLinks fields. One test decodes
 * area 0 into an AreaDocument, edits it and passes it as the edited area. Others change the
 * door-tile and warp-world tables before the bytes are built, or check how areas map to
 * world-level labels.
 */
#include "links_fixture.h"

#include "core/rom/rom_file.h"

using namespace reshaper;
using namespace reshaper::testing;

// One image of our own holds every case (BuildLinkScene): doors, F5 records, jars and vines in
// worlds 1, 6 and 7.

namespace {

// Keeps the finder's order of exits, so a row's expected text also checks that order.
QStringList Summaries(const AreaLinks &area)
{
    QStringList lines;
    for (const AreaExit &e : area.Exits)
        lines << ExitSummary(e);
    return lines;
}

}  // namespace

class ImageLinksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitsOfEachArea_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("exits");  // ExitSummary lines joined by "; "

        // After each summary, "!" marks a problem the finder found with that exit, and "-> none"
        // marks an exit that has no destination.
        QTest::newRow("world 1: door, jars, warp, vines")
            << 0
            << QStringLiteral("door p0 c1 r11 -> 2:3 @14:11; jar p1 c5 r3 -> none !stale_slot; "
                              "vine p2 c4 r0 -> 5:1 @11:14; jar_room p3 c10 r3 -> 4:-1 @7:0; "
                              "warp_jar p4 c5 r3 -> 60:0; vine p5 c8 r3 -> none !stale_slot; "
                              "vine p6 c8 r6 -> none");
        // In area 2 one door finds its partner and two find none, and the last of those also sits
        // on a page past the area's length.
        QTest::newRow("partner door found; no partner; page past the end")
            << 2
            << QStringLiteral("door p3 c14 r11 -> 0:0 @1:11; "
                              "dark_door p5 c3 r5 -> 1:0 @7:1 !no_partner_door; "
                              "dark_door p6 c3 r5 -> 1:2 @7:1 !no_partner_door "
                              "!page_beyond_length");
        QTest::newRow("door into an unused area")
            << 6
            << QStringLiteral("door p0 c5 r3 -> 7:0 @7:1 !no_partner_door !unused_destination");
        QTest::newRow("door into an area that shares its data; gates without pointers")
            << 10
            << QStringLiteral("door p0 c5 r3 -> 12:0 @10:3 !shared_destination; "
                              "mask_gate p2 c8 r10 -> none !stale_slot; "
                              "entrance_gate p3 c4 r11 -> none");
        // Area 12 shares area 11's data, so its exits are the ones that data holds.
        QTest::newRow("the duplicate reads the same exits")
            << 12 << QStringLiteral("door p0 c10 r3 -> 10:0 @5:3");
        QTest::newRow("third level: the gate searches for a door")
            << 20 << QStringLiteral("mask_gate p0 c4 r11 -> 3:0 @11:9");
        // Area 21 writes page 0 twice, and only the later write's destination, area 3, shows.
        QTest::newRow("the last writer of a page wins")
            << 21 << QStringLiteral("door p0 c5 r3 -> 3:0 @7:1 !no_partner_door");
        QTest::newRow("world 6: door with an F5 pointer")
            << 150 << QStringLiteral("door p0 c5 r3 -> 151:0 @10:3");
        QTest::newRow("world 6: staircase on a page without a pointer")
            << 151
            << QStringLiteral(
                   "door p0 c10 r3 -> 150:0 @5:3; staircase p1 c2 r4 -> none !stale_slot");
        QTest::newRow("world 7: doorway, gate that ends the level, rocket")
            << 180
            << QStringLiteral("doorway p0 c2 r5 -> 181:0 @7:1 !no_partner_door; "
                              "mask_gate p0 c6 r12 -> 181:0; rocket p0 c3 r10 -> 181:0 @7:6");
    }
    void exitsOfEachArea()
    {
        QFETCH(int, area);
        QFETCH(QString, exits);
        LinksFixture f;
        BuildLinkScene(f);
        // Every row builds the whole scene and finds the links of all areas, then compares one of
        // them.
        const ImageLinks links = f.Find();
        QCOMPARE(Summaries(links.Areas[std::size_t(area)]).join(QStringLiteral("; ")), exits);
    }

    void slotsNameTheirWriters()
    {
        LinksFixture f;
        BuildLinkScene(f);
        AreaAddressTable addresses;
        // LinkBytes fills addresses with each area's offsets, and the offsets checked below are
        // taken from it.
        f.LinkBytes(&addresses);
        const ImageLinks links = f.Find();

        const AreaLinks &first = links.Areas[0];
        // Area 0 has two slots: the door pointer on page 0 and the F5 record on page 2.
        QCOMPARE(first.Slots.size(), std::size_t(2));
        const SlotWrite &door = first.Slots[0];
        QCOMPARE(door.Page, 0);
        QCOMPARE(door.Source, SlotSource::DoorPointer);
        QCOMPARE(door.ToArea(), 2);
        QCOMPARE(door.ToPage(), 3);
        // The door's record starts 4 bytes into area 0's level data, and its pointer bytes start 2
        // bytes later, at +6.
        QCOMPARE(door.RecordOffset, addresses.Level[0] + 4);
        QCOMPARE(door.BytesOffset, addresses.Level[0] + 6);
        QCOMPARE(door.Record, 1);
        const SlotWrite &record = first.Slots[1];
        QCOMPARE(record.Page, 2);
        QCOMPARE(record.Source, SlotSource::F5Record);
        // 4 + 4 + 3 + 3 + 1 = 15 bytes into area 0's level data.
        QCOMPARE(record.BytesOffset, addresses.Level[0] + 4 + 4 + 3 + 3 + 1);

        // Both writes of page 0 are kept in data order; the slot holds the later one.
        const AreaLinks &twice = links.Areas[21];
        // Writes keeps every write in data order, while Slots keeps one write per page, so area
        // 21's door pointer loses its slot to the F5 record.
        QCOMPARE(twice.Writes.size(), std::size_t(2));
        QCOMPARE(twice.Writes[0].Source, SlotSource::DoorPointer);
        QCOMPARE(twice.Slots.size(), std::size_t(1));
        QCOMPARE(twice.Slots[0].Source, SlotSource::F5Record);
        QCOMPARE(twice.Slots[0].ToArea(), 3);
    }

    void reachedAreasAndEntries()
    {
        LinksFixture f;
        BuildLinkScene(f);
        const ImageLinks links = f.Find();
        QList<int> reached;
        // Collects the reached areas in ascending order, so the whole list compares in one step.
        for (int a = 0; a < kAreaCount; ++a)
            if (links.Reached[std::size_t(a)])
                reached << a;
        // The twenty level starts, and what their pointers and 07 jars lead into: not area 8
        // (a copy of area 0's data), 6 and 7 (only each other), 21 or level 20.
        const QList<int> expected = {0,   1,   2,   3,   4,   5,   10,  11,  12,  20,
                                     30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
                                     130, 140, 150, 151, 160, 170, 180, 181, 190};
        // 29 areas: the twenty starts from 0 to 190 in steps of 10, plus 1 to 5, 11, 12, 151 and
        // 181.
        QCOMPARE(reached, expected);
        QCOMPARE(links.ReachedCount(), int(expected.size()));

        // Duplicates are named by the areas whose data they read.
        QCOMPARE(links.SharesData[8], QList<int>{0});
        QCOMPARE(links.SharesData[12], QList<int>{11});

        // Entries[a] lists the (area, page) exits that lead into area a, and area 10 is entered
        // from page 0 of both 11 and 12.
        QCOMPARE(links.Entries[0], (std::vector<ExitRef>{{2, 0}}));
        QCOMPARE(links.Entries[10], (std::vector<ExitRef>{{11, 0}, {12, 0}}));
        // ExitAt turns an ExitRef back into its exit, here area 11's door into area 10.
        QCOMPARE(links.ExitAt({11, 0}).ToArea, 10);
    }

    void anEditedAreaIsReadFromItsDocument()
    {
        LinksFixture f;
        BuildLinkScene(f);
        AreaAddressTable addresses;
        const QByteArray bytes = f.LinkBytes(&addresses);
        // ReadLinkTables takes the door tiles and warp worlds from the bytes, and FindImageLinks
        // needs both.
        const std::optional<LinkTables> tables = ReadLinkTables(bytes);
        QVERIFY(tables);
        // Decoded from the same bytes and offsets, so the edit below starts from what the image
        // holds.
        AreaDocument doc =
            DecodeArea(RomFile::FromBytes(bytes), addresses, 0, RomVariant::NesCartridge);
        // The door's pointer, decoded as the object after it: now area 1, page 0.
        QCOMPARE(doc.Objects[2].Type, 0x23);
        doc.Objects[2].Type = 0x10;
        // EditedArea{0, &doc} has the finder read area 0 from doc, while every other area is still
        // read from the bytes.
        ImageLinks links = FindImageLinks(*tables, bytes, addresses, RomVariant::NesCartridge,
                                          EditedArea{0, &doc});
        QCOMPARE(ExitSummary(links.Areas[0].Exits[0]),
                 QStringLiteral("door p0 c1 r11 -> 1:0 @7:1 !no_partner_door"));
        QCOMPARE(links.Entries[1].front(), (ExitRef{0, 0}));
        // Area 2 is still entered from area 8, which reads area 0's data from the image and so
        // keeps the old door.
        QCOMPARE(links.Entries[2], (std::vector<ExitRef>{{3, 0}, {8, 0}}));

        // A document a save would refuse: the exits stay those of the image, with a note.
        doc.Objects[1].Y = -1;
        links = FindImageLinks(*tables, bytes, addresses, RomVariant::NesCartridge,
                               EditedArea{0, &doc});
        QCOMPARE(ExitSummary(links.Areas[0].Exits[0]),
                 QStringLiteral("door p0 c1 r11 -> 2:3 @14:11"));
        QCOMPARE(links.Areas[0].Notes.size(), 1);
        QVERIFY(links.Areas[0].Notes[0].contains(QStringLiteral("can't be saved")));
    }

    void tablesComeFromTheImage_data()
    {
        // Hex byte strings assigned to the fixture's Links; Find reads the tables back from the
        // bytes it builds.
        QTest::addColumn<QString>("doorTiles");
        QTest::addColumn<QString>("warpWorlds");
        QTest::addColumn<QString>("door");  // area 0's first exit
        QTest::addColumn<QString>("warp");  // area 0's warp jar

        QTest::newRow("our tables")
            << QStringLiteral("50 51 83 52 56") << QStringLiteral("02 03 04 05 06 00 01")
            << QStringLiteral("door p0 c1 r11 -> 2:3 @14:11")
            << QStringLiteral("warp_jar p4 c5 r3 -> 60:0");
        // Without the door's bottom tile the search finds no door; warps lead elsewhere.
        QTest::newRow("other tables")
            << QStringLiteral("50 83 52 56 56") << QStringLiteral("06 03 04 05 06 00 01")
            << QStringLiteral("door p0 c1 r11 -> 2:3 @7:1 !no_partner_door")
            << QStringLiteral("warp_jar p4 c5 r3 -> 180:0");
    }
    void tablesComeFromTheImage()
    {
        QFETCH(QString, doorTiles);
        QFETCH(QString, warpWorlds);
        QFETCH(QString, door);
        QFETCH(QString, warp);
        LinksFixture f;
        BuildLinkScene(f);
        // Assigned after BuildLinkScene and before Find, so the built bytes carry these tables.
        f.Links.DoorTiles = doorTiles;
        f.Links.WarpWorlds = warpWorlds;
        const ImageLinks links = f.Find();
        QCOMPARE(ExitSummary(links.Areas[0].Exits[0]), door);
        // Exits[4] is area 0's warp jar, the fifth exit in world 1's summary in exitsOfEachArea.
        QCOMPARE(ExitSummary(links.Areas[0].Exits[4]), warp);
    }

    void destinationLabels_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("label");
        // World and level by the world starts (0, 30, 60, ... here; world 2 starts at level 3),
        // the area's number as the editor shows it (hexadecimal).
        QTest::newRow("first area") << 0 << 3 << QStringLiteral("→ 1-1 area 00, page 3");
        QTest::newRow("a jar room") << 14 << 0 << QStringLiteral("→ 1-2 area 0E, page 0");
        QTest::newRow("second world") << 42 << 9 << QStringLiteral("→ 2-2 area 2A, page 9");
    }
    void destinationLabels()
    {
        QFETCH(int, area);
        QFETCH(int, page);
        QFETCH(QString, label);
        // Area 42 is at or past 30 and below 60, and its label puts it in world 2; in hexadecimal
        // 42 is 2A and 14 is 0E.
        const WorldStartTable starts = {0, 0, 30, 60, 90, 120, 150, 180, 200};
        QCOMPARE(DestinationLabel(starts, area, page), label);
    }

    void imagesWithoutTheTablesAreRefused_data()
    {
        QTest::addColumn<QString>("doorTiles");
        QTest::addColumn<QString>("warpWorlds");
        QTest::addColumn<QString>("reason");

        QTest::newRow("no door tiles")
            << QStringLiteral("00 00 00 00 00") << QStringLiteral("02 03 04 05 06 00 01")
            << QStringLiteral("no door tiles");
        // An entry of 07 reads as world 8, which the message says does not exist.
        QTest::newRow("a warp to no world")
            << QStringLiteral("50 51 83 52 56") << QStringLiteral("02 03 04 05 06 00 07")
            << QStringLiteral("world 8, which does not exist");
    }
    void imagesWithoutTheTablesAreRefused()
    {
        QFETCH(QString, doorTiles);
        QFETCH(QString, warpWorlds);
        QFETCH(QString, reason);
        LinksFixture f;
        // No scene is built, so the refusal comes from the two tables alone.
        f.Links.DoorTiles = doorTiles;
        f.Links.WarpWorlds = warpWorlds;
        QString why;
        // A refusal is an empty optional, and the reason is written to why.
        QVERIFY(!ReadLinkTables(f.LinkBytes(), &why));
        QVERIFY2(why.contains(reason), qPrintable(why));
    }
};

QTEST_GUILESS_MAIN(ImageLinksTest)
#include "test_image_links.moc"
