/*
 * Checks how an area's ground is worked out. BuildGroundTables gives fixed pattern and tile
 * tables, and ComputeGroundMap turns the header's ground setting and ground type, together with
 * special objects, into a setting and a type for each probed position. CollectGroundChanges gives
 * the same changes as capped lists, and HasHorizontalGroundAt combines tables and map for one
 * cell. ToEditingForm and ToStreamForm convert object positions between the two forms. The helpers
 * build AreaDocuments from a direction, a setting in header bits 11..15, a type in bits 26..28 and
 * an object list.
 */
#include "core/area/forms.h"
#include "core/area/ground.h"
#include "core/area/ground_tables.h"

#include <QTest>

using namespace reshaper;

namespace {

/** A special object in EditingForm: horizontal areas keep page * 16 + kind in X. */
AreaObject Special(int page, int kind, int param, bool vertical, int row = 0)
{
    AreaObject o;
    o.Type = kSpecialTypeCode;
    o.IsSpecial = true;
    // Horizontal: page 3, kind 6 gives X = 54. Vertical: X keeps the kind and Y = 15 * page + row,
    // so page 1, row 3 gives Y = 18.
    o.X = vertical ? kind : 16 * page + kind;
    o.Y = vertical ? 15 * page + row : row;
    o.Param1 = param;
    return o;
}

AreaObject Normal(int type, int x, int y)
{
    AreaObject o;
    o.Type = type;
    o.X = x;
    o.Y = y;
    return o;
}

AreaDocument Area(bool vertical, int setting, int type, const QList<AreaObject> &objects)
{
    AreaDocument doc;
    doc.IsVertical = vertical ? 1 : 0;
    // Header bit 0 is set for horizontal and cleared for vertical, the opposite of IsVertical.
    SetHeaderField(doc.HeaderBits, 0, 1, vertical ? 0 : 1);
    SetHeaderField(doc.HeaderBits, 11, 5, setting);
    SetHeaderField(doc.HeaderBits, 26, 3, type);
    for (const AreaObject &o : objects)
        doc.Objects.push_back(o);
    return doc;
}

using Probes = QList<QPair<int, int>>;  // (position, expected value)

}  // namespace

Q_DECLARE_METATYPE(AreaDocument)
Q_DECLARE_METATYPE(AreaObject)

class GroundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row lists the ground kind, 0 to 3, of every cell for one setting: 15 cells in
    // horizontal patterns and 16 in vertical ones.
    void patternsAndTiles_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QList<int>>("kinds");
        QTest::newRow("h 0") << false << 0
                             << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
        QTest::newRow("h 3") << false << 3
                             << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 2, 2, 2};
        QTest::newRow("h 8") << false << 8 << QList<int>(15, 0);
        QTest::newRow("h 26") << false << 26
                              << QList<int>{3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 1, 2};
        QTest::newRow("v 8") << true << 8
                             << QList<int>{3, 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3};
        QTest::newRow("v 16") << true << 16
                              << QList<int>{2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 2};
        QTest::newRow("v 30") << true << 30
                              << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2};
    }

    void patternsAndTiles()
    {
        QFETCH(bool, vertical);
        QFETCH(int, setting);
        QFETCH(QList<int>, kinds);
        const GroundTables tables = BuildGroundTables();
        for (int cell = 0; cell < kinds.size(); ++cell) {
            const int kind = vertical ? tables.VerticalGroundPatterns[setting][cell]
                                      : tables.HorizontalGroundPatterns[setting][cell];
            QCOMPARE(kind, kinds[cell]);
        }
    }

    // Tiles are looked up as [world][type][kind]. The same world, type and kind can give different
    // tiles in the two directions.
    void groundTiles_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("world");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("tile");
        QTest::newRow("h x world 0 type 0") << false << 0 << 0 << 1 << 43;
        QTest::newRow("h x world 3 type 1") << false << 3 << 1 << 1 << 45;
        QTest::newRow("h X world 6 type 1") << false << 6 << 1 << 2 << 76;
        QTest::newRow("h . world 3 type 5") << false << 3 << 5 << 3 << 46;
        QTest::newRow("h . world 0 type 7") << false << 0 << 7 << 3 << 60;
        QTest::newRow("v B world 4 type 2") << true << 4 << 2 << 1 << 40;
        QTest::newRow("v X world 4 type 2") << true << 4 << 2 << 2 << 15;
        QTest::newRow("v X world 6 type 4") << true << 6 << 4 << 2 << 51;
        QTest::newRow("v . world 3 type 0") << true << 3 << 0 << 3 << 22;
        QTest::newRow("v . world 6 type 5") << true << 6 << 5 << 3 << 75;
    }

    void groundTiles()
    {
        QFETCH(bool, vertical);
        QFETCH(int, world);
        QFETCH(int, type);
        QFETCH(int, kind);
        QFETCH(int, tile);
        const GroundTables tables = BuildGroundTables();
        QCOMPARE(vertical ? tables.VerticalGroundTiles[world][type][kind]
                          : tables.HorizontalGroundTiles[world][type][kind],
                 tile);
    }

    // A setting object's parameter holds the new setting in its low five bits and an offset in the
    // bits above them. For example, 0x25 gives setting 5 with offset 1, and 0x63 gives setting 3
    // with offset 3. Horizontally the change takes effect at 16 * page + offset, plus 8 for kind
    // 1, and a change at raw position 0 moves to 8. Vertically the change takes effect at 15 *
    // page + offset.
    void settingMap_data()
    {
        QTest::addColumn<AreaDocument>("doc");
        QTest::addColumn<Probes>("settings");  // GroundSettingAt probes

        QTest::newRow("header only") << Area(false, 8, 0, {}) << Probes{{0, 8}, {1, 8}, {255, 8}};
        QTest::newRow("h offset 1 takes effect at column 1")
            << Area(false, 0, 0, {Special(0, 0, 0x25, false)}) << Probes{{0, 0}, {1, 5}, {200, 5}};
        QTest::newRow("h raw position 0 moves to 8")
            << Area(false, 0, 0, {Special(0, 0, 0x05, false)}) << Probes{{0, 0}, {7, 0}, {8, 5}};
        // Page 3, kind 1 with 0x63 gives 48 + 8 + 3 = 59; position 58 still has the header's 2.
        QTest::newRow("h kind 1 adds 8 and the offset")
            << Area(false, 2, 0, {Special(3, 1, 0x63, false)})
            << Probes{{48 + 8 + 3, 3}, {48 + 8 + 2, 2}};
        QTest::newRow("h kind 0 right after kind 1 is 8 later")
            << Area(false, 0, 0, {Special(0, 1, 0x03, false), Special(0, 0, 0x24, false)})
            << Probes{{1, 0}, {8, 3}, {9, 4}};
        // The kind 0 object lands at 1 and sets 4, but the kind 1 object moved to 8 still sets 3
        // from 8 on, because the map is filled by position.
        QTest::newRow("h kind 0 after a normal object is not moved")
            << Area(false, 0, 0,
                    {Special(0, 1, 0x03, false), Normal(5, 2, 3), Special(0, 0, 0x24, false)})
            << Probes{{0, 0}, {1, 4}, {8, 3}};
        QTest::newRow("h same position: the last entry wins")
            << Area(false, 0, 0, {Special(1, 0, 0x21, false), Special(1, 0, 0x22, false)})
            << Probes{{16, 0}, {17, 2}};
        // The page 1 change (setting 4) covers 16..31 even though it is listed after the page 2
        // change (setting 3).
        QTest::newRow("h positions need not ascend")
            << Area(false, 0, 0, {Special(2, 0, 0x03, false), Special(1, 0, 0x04, false)})
            << Probes{{16, 4}, {31, 4}, {32, 3}};
        QTest::newRow("h parameter takes setting mod 32")
            << Area(false, 0, 0, {Special(0, 0, 0xFF, false)}) << Probes{{6, 0}, {7, 31}};
        QTest::newRow("v page 1") << Area(true, 0, 0, {Special(1, 0, 0x27, true, 3)})
                                  << Probes{{15, 0}, {16, 7}};
        QTest::newRow("v raw position 0 never takes effect")
            << Area(true, 4, 0, {Special(0, 0, 0x07, true)}) << Probes{{0, 4}, {8, 4}, {255, 4}};
        // Page 1 sets 1 at 15. The second object at 15 has no effect, and neither does the one at
        // page 3, position 45.
        QTest::newRow("v same position: the second and every later have no effect")
            << Area(true, 0, 0,
                    {Special(1, 0, 0x01, true), Special(1, 0, 0x02, true),
                     Special(3, 0, 0x03, true)})
            << Probes{{15, 1}, {16, 1}, {45, 1}, {255, 1}};
        // The page 1 object at 15 comes after one at 30, so it is skipped and 15 keeps the
        // header's 0.
        QTest::newRow("v positions must ascend")
            << Area(true, 0, 0, {Special(2, 0, 0x01, true), Special(1, 0, 0x02, true)})
            << Probes{{15, 0}, {30, 1}, {255, 1}};
        QTest::newRow("v kind 0 after kind 1 is not moved")
            << Area(true, 0, 0, {Special(1, 1, 0x03, true), Special(2, 0, 0x04, true)})
            << Probes{{23, 3}, {30, 4}};
    }

    void settingMap()
    {
        QFETCH(AreaDocument, doc);
        QFETCH(Probes, settings);
        GroundMap map;
        ComputeGroundMap(doc, map);
        for (const auto &[position, value] : settings)
            QCOMPARE(int(map.GroundSettingAt[position]), value);
    }

    // A type object (kind 6) takes its type from the parameter's low four bits, so 0x1C gives 12.
    // It takes effect at the raw position of the setting object before it: for page 1 with 0x80
    // that is 16 + 4 = 20. In the vertical row, page 2, kind 1 with 0x20 gives 30 + 8 + 1 = 39.
    void typeMap_data()
    {
        QTest::addColumn<AreaDocument>("doc");
        QTest::addColumn<Probes>("types");  // GroundTypeAt probes
        QTest::newRow("header type") << Area(false, 0, 5, {}) << Probes{{0, 5}, {255, 5}};
        QTest::newRow("after a setting object at raw 20")
            << Area(false, 0, 2, {Special(1, 0, 0x80, false), Special(1, 6, 9, false)})
            << Probes{{19, 2}, {20, 9}, {100, 9}};
        QTest::newRow("no setting object before it: no effect")
            << Area(false, 0, 2, {Special(1, 6, 3, false), Special(1, 0, 0x80, false)})
            << Probes{{0, 2}, {20, 2}, {255, 2}};
        // The setting object before the type object sits at raw 0 + 1 = 1, so type 4 starts at 1,
        // not at the moved position 9.
        QTest::newRow("raw position without the adjustments")
            << Area(false, 0, 1,
                    {Special(0, 1, 0x03, false), Special(0, 0, 0x24, false),
                     Special(0, 6, 4, false)})
            << Probes{{0, 1}, {1, 4}, {9, 4}};
        QTest::newRow("parameter mod 16")
            << Area(false, 0, 1, {Special(2, 0, 0x00, false), Special(2, 6, 0x1C, false)})
            << Probes{{31, 1}, {32, 12}};
        QTest::newRow("vertical") << Area(true, 0, 1,
                                          {Special(2, 1, 0x20, true), Special(2, 6, 3, true)})
                                  << Probes{{38, 1}, {39, 3}};
    }

    void typeMap()
    {
        QFETCH(AreaDocument, doc);
        QFETCH(Probes, types);
        GroundMap map;
        ComputeGroundMap(doc, map);
        for (const auto &[position, value] : types)
            QCOMPARE(int(map.GroundTypeAt[position]), value);
    }

    // 2400 objects give far more changes than fit. Both lists still begin with the header's
    // setting 7 and type 3 at position 0, and both stop at kMaxGroundChanges entries.
    void changeListsStartWithTheHeaderAndAreCapped()
    {
        QList<AreaObject> objects;
        for (int i = 0; i < 1200; ++i)
            objects << Special(1, 0, 0x21, false) << Special(1, 6, 2, false);
        const GroundChangeLists lists = CollectGroundChanges(Area(false, 7, 3, objects));
        QCOMPARE(lists.SettingChanges.front(), (GroundChange{0, 7}));
        QCOMPARE(lists.TypeChanges.front(), (GroundChange{0, 3}));
        QCOMPARE(int(lists.SettingChanges.size()), kMaxGroundChanges);
        QCOMPARE(int(lists.TypeChanges.size()), kMaxGroundChanges);
    }

    // With setting 0, the "h 0" pattern has kind 0 in cells 0..12 and kinds 1 and 2 in cells 13
    // and 14. This matches row 12 having no ground and row 13 having it. Columns outside 0..255
    // have no ground at all.
    void groundCutLookup_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ground");
        QTest::newRow("row 12 above ground") << 5 << 12 << false;
        QTest::newRow("row 13") << 5 << 13 << true;
        QTest::newRow("rows below 14 test as 14") << 5 << 40 << true;
        QTest::newRow("column 255") << 255 << 14 << true;
        QTest::newRow("column 256 has no ground") << 256 << 14 << false;
        QTest::newRow("negative column") << -1 << 14 << false;
    }

    void groundCutLookup()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, ground);
        const GroundTables tables = BuildGroundTables();
        GroundMap map;
        ComputeGroundMap(Area(false, 0, 0, {}), map);
        QCOMPARE(HasHorizontalGroundAt(tables, map, column, row), ground);
    }

    // Stream rows of a horizontal area run past 14 onto later pages: row 17 is page 1, row 2, so X
    // becomes 3 + 16 = 19. Row 47 is page 3, row 2, so the special's X becomes 48 + 6 = 54.
    // Vertical areas keep the rows.
    void objectForms_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<AreaObject>("stream");
        QTest::addColumn<AreaObject>("editing");
        QTest::newRow("h row 17 is page 1 row 2") << false << Normal(5, 3, 17) << Normal(5, 19, 2);
        QTest::newRow("h page 0") << false << Normal(5, 15, 14) << Normal(5, 15, 14);
        QTest::newRow("h special keeps its kind")
            << false << Special(0, 6, 0, false, 47) << Special(3, 6, 0, false, 2);
        QTest::newRow("v keeps rows") << true << Normal(5, 7, 47) << Normal(5, 7, 47);
    }

    // Converting twice must give the same result as converting once. Converting back must give the
    // stream object again, and the object at index 0 stays default-built throughout.
    void objectForms()
    {
        QFETCH(bool, vertical);
        QFETCH(AreaObject, stream);
        QFETCH(AreaObject, editing);
        AreaDocument doc = Area(vertical, 0, 0, {stream});
        ToEditingForm(doc);
        QCOMPARE(doc.Objects[1], editing);
        ToEditingForm(doc);
        QCOMPARE(doc.Objects[1], editing);
        QCOMPARE(doc.Objects[0], AreaObject{});
        ToStreamForm(doc);
        QCOMPARE(doc.Objects[1], stream);
    }

    // Only the low four bits of X are kept, so 0x17 becomes 7.
    void verticalEditingFormMasksTheColumn()
    {
        AreaDocument doc = Area(true, 0, 0, {Normal(5, 0x17, 3)});
        ToEditingForm(doc);
        QCOMPARE(doc.Objects[1].X, 7);
    }
};

QTEST_APPLESS_MAIN(GroundTest)
#include "test_ground.moc"
