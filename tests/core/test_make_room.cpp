// Making room for data that grew beyond its room: what the encoder says is missing, the plan of
// the moves on an image packed as real ones are (shared blocks, pointers into other areas' data,
// one-byte enemy regions), and that the grown area then saves there with every other area
// reading as before.

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/area/forms.h"
#include "core/datatools/data_move.h"
#include "core/datatools/make_room.h"
#include "core/rom/rom_file.h"
#include "data_tools_fixture.h"
#include "editing_fixture.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

// Registers DataKind with Qt's meta-type system so it can be carried in a QVariant.
Q_DECLARE_METATYPE(reshaper::DataKind)

namespace {

/** An area with one free level byte and no free enemy byte, its data shared with none. */
constexpr int kGrowingArea = 10;

// Pairs the ROM with the address table read from it. The table must be rebuilt whenever the ROM's
// data moves.
struct Image {
    RomFile Rom;
    AreaAddressTable Table;
};

/** The shared image, with area 10 given objects of its own. */
TestImage GrowingImage()
{
    TestImage builder = SharedDataImage();
    // Gives area 10 four level bytes of its own; the test checks that this leaves it with one free
    // level byte.
    builder.Areas[kGrowingArea].Level = Hex("34 10 52 20");
    return builder;
}

Image LoadImage(const TestImage &builder)
{
    // The table starts empty and is filled from tables built over the ROM; only their Addresses
    // part is kept.
    Image image{RomFile::FromBytes(builder.Build()), {}};
    RomTables tables;
    FillAreaTables(tables, image.Rom);
    image.Table = tables.Addresses;
    return image;
}

std::vector<AreaObject> NormalObjects(const AreaDocument &doc)
{
    std::vector<AreaObject> objects;
    // Objects are read from index 1 through ObjectCount inclusive, so index 0 is skipped. Special
    // objects are left out.
    for (int n = 1; n <= doc.ObjectCount(); ++n)
        if (!doc.Objects[std::size_t(n)].IsSpecial)
            objects.push_back(doc.Objects[std::size_t(n)]);
    return objects;
}

AreaDocument Decode(const Image &image, int area)
{
    return DecodeArea(image.Rom, image.Table, area, RomVariant::NesCartridge);
}

/** \a doc grown by \a objects objects (2 bytes each) and \a enemies enemies on page 0. */
AreaDocument Grown(AreaDocument doc, int objects, int enemies)
{
    // Each added object lowers FreeLevelBytes by 2. Vertical areas keep the column within 2..11
    // through i % 10, while horizontal areas go right one column per object.
    for (int i = 0; i < objects; ++i) {
        doc.Objects.push_back(doc.IsVertical ? Normal(0x30, 2 + i % 10, 5)
                                             : Normal(0x30, 2 + i, 5));
        doc.FreeLevelBytes -= 2;
    }
    // Each enemy costs 2 enemy bytes and stands on row 4 at column 1 + i. LastEnemyPage is raised
    // to at least page 0.
    for (int i = 0; i < enemies; ++i) {
        doc.Enemies.push_back({7, 1 + i, 4});
        doc.LastEnemyPage = std::max(doc.LastEnemyPage, 0);
        doc.FreeEnemyBytes -= 2;
    }
    return doc;
}

}  // namespace

class TestMakeRoom : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void needsAsTheEncoderReckons_data();
    void needsAsTheEncoderReckons();
    void grownAreaSavesAtThePlannedPlace_data();
    void grownAreaSavesAtThePlannedPlace();
    void noFreePlaceWritesNothing();
};

void TestMakeRoom::needsAsTheEncoderReckons_data()
{
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("enemies");
    QTest::addColumn<int>("levelBeyond");
    QTest::addColumn<int>("enemyBeyond");

    // The area starts with 1 free level byte and 0 free enemy bytes. Three objects give 1 - 6 =
    // -5, so 5 bytes are missing; one object gives 1 byte missing. One enemy gives 2 missing, and
    // two objects with two enemies give 3 and 4.
    QTest::newRow("nothing added") << 0 << 0 << 0 << 0;
    QTest::newRow("one object: one byte short") << 1 << 0 << 1 << 0;
    QTest::newRow("three objects") << 3 << 0 << 5 << 0;
    QTest::newRow("one enemy") << 0 << 1 << 0 << 2;
    QTest::newRow("both") << 2 << 2 << 3 << 4;
}

void TestMakeRoom::needsAsTheEncoderReckons()
{
    QFETCH(int, objects);
    QFETCH(int, enemies);
    QFETCH(int, levelBeyond);
    QFETCH(int, enemyBeyond);

    const Image image = LoadImage(GrowingImage());
    const AreaDocument loaded = Decode(image, kGrowingArea);
    QCOMPARE(loaded.FreeLevelBytes, 1);
    const AreaDocument doc = Grown(loaded, objects, enemies);
    std::vector<RoomNeed> expected;
    // Needs are listed level first, then enemy, each with the grown size and the shortfall; the
    // comparison depends on that order.
    if (levelBeyond > 0)
        expected.push_back({DataKind::Level, DataSize(doc, DataKind::Level), levelBeyond});
    if (enemyBeyond > 0)
        expected.push_back({DataKind::Enemy, DataSize(doc, DataKind::Enemy), enemyBeyond});
    QCOMPARE(RoomNeeds(doc), expected);
    // The save refuses exactly then.
    RomFile rom = image.Rom;
    // The encode uses a separate RomFile variable because image is const. It must succeed exactly
    // when no room is missing.
    QCOMPARE(EncodeArea(doc, RomVariant::NesCartridge, rom).Ok, expected.empty());
}

void TestMakeRoom::grownAreaSavesAtThePlannedPlace_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("objects");
    QTest::addColumn<int>("enemies");

    QTest::newRow("level data of its own") << kGrowingArea << 4 << 0;
    QTest::newRow("level and enemy data of its own") << kGrowingArea << 4 << 3;
    QTest::newRow("level and enemy data five other areas read") << kSharedLevelArea << 3 << 2;
    QTest::newRow("enemy data others point into") << kSharedEnemyArea << 0 << 3;
    QTest::newRow("a one-byte enemy region") << kOneByteAreas[1] << 0 << 2;
}

void TestMakeRoom::grownAreaSavesAtThePlannedPlace()
{
    QFETCH(int, area);
    QFETCH(int, objects);
    QFETCH(int, enemies);

    Image image = LoadImage(GrowingImage());
    std::vector<AreaDocument> before;
    // Every area is decoded beforehand, so the test can later check that no other area changed.
    for (int a = 0; a < kAreaCount; ++a)
        before.push_back(Decode(image, a));
    AreaDocument doc = Grown(before[std::size_t(area)], objects, enemies);
    QVERIFY(!RoomNeeds(doc).empty());

    std::vector<RoomPlan> plans;
    const Outcome planned =
        PlanMakeRoom(image.Rom, image.Table, RomVariant::NesCartridge, area, doc, plans);
    QVERIFY2(planned, qPrintable(planned.Message));
    // There must be one plan for each kind of data that lacks room.
    QCOMPARE(int(plans.size()), int(RoomNeeds(doc).size()));
    const QByteArray unmoved = image.Rom.Bytes();
    QVERIFY(!MakeRoomQuestion(plans).isEmpty());

    // The moves as the window makes them, one after the other, then the save.
    for (const RoomPlan &plan : plans) {
        const MoveResult moved =
            MoveData(image.Rom, image.Table, RomVariant::NesCartridge, plan.Need.Kind, area,
                     plan.Target, MoveOption::CopyAndFree);
        QVERIFY2(moved.Verdict, qPrintable(moved.Verdict.Message));
        RomTables tables;
        FillAreaTables(tables, image.Rom);
        image.Table = tables.Addresses;
    }
    QVERIFY(image.Rom.Bytes() != unmoved);
    // The document is updated from the area as decoded at its new place. After that it must lack
    // no room, and neither free count may be negative.
    TakeNewPlace(doc, Decode(image, area));
    QVERIFY(RoomNeeds(doc).empty());
    QVERIFY(doc.FreeLevelBytes >= 0 && doc.FreeEnemyBytes >= 0);
    const Outcome saved = EncodeArea(doc, RomVariant::NesCartridge, image.Rom);
    QVERIFY2(saved, qPrintable(saved.Message));

    // The area reads back as shown, in the encoder's order.
    const AreaDocument back = Decode(image, area);
    // The expected view is put into stream order and editing form, since that is how the encoder
    // writes the area and how decoding returns it.
    AreaDocument shown = doc;
    SortIntoStreamOrder(shown, true);
    ToEditingForm(shown);
    QCOMPARE(NormalObjects(back), NormalObjects(shown));
    QCOMPARE(back.Enemies, shown.Enemies);
    for (int a = 0; a < kAreaCount; ++a) {
        if (a == area)
            continue;
        const AreaDocument now = Decode(image, a);
        // The failure message names the area that no longer reads as before.
        QVERIFY2(ReadsAsBefore(before[std::size_t(a)], now), qPrintable(AreaLabel(a)));
    }
}

void TestMakeRoom::noFreePlaceWritesNothing()
{
    TestImage builder = GrowingImage();
    // With free room not filled in, planning must fail with the no-free-place text for the level
    // data's size and must produce no plans.
    builder.FreeRoomFilled = false;
    const Image image = LoadImage(builder);
    const AreaDocument doc = Grown(Decode(image, kGrowingArea), 3, 0);
    std::vector<RoomPlan> plans;
    const Outcome planned =
        PlanMakeRoom(image.Rom, image.Table, RomVariant::NesCartridge, kGrowingArea, doc, plans);
    QCOMPARE(planned.Message, NoFreePlaceText(DataKind::Level, DataSize(doc, DataKind::Level)));
    QVERIFY(plans.empty());
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestMakeRoom)
#include "test_make_room.moc"
