/*
 * Checks that saving an area writes it back in the layout the decoder reads. Most cases write a
 * TestImage with ImageFixture, load an area into an EditScene, edit its AreaDocument, call
 * SaveArea, and then inspect the file bytes or reload the area. A save without edits must leave
 * every byte except one marker byte as it was. A refused save must leave both the file and the
 * document untouched. A seeded generator also builds random stream-form areas that must come
 * through load, save and reload unchanged.
 */
#include "edit_scene.h"
#include "image_fixture.h"

#include "core/area/forms.h"

#include <QFileDevice>
#include <QRandomGenerator>

using namespace reshaper;
using namespace reshaper::testing;

Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(reshaper::AreaEnemy)

namespace {

// Builds a normal object in editing form with zero parameters and the given layer.
AreaObject Normal(int type, int x, int y, int layer = 0)
{
    return {type, x, y, 0, 0, false, layer};
}
// Builds a special object in editing form, where X is the first column of x's page plus the kind.
// For example, Special(5, 20, ...) gives X = 16 + 5 = 21.
AreaObject Special(int kind, int x, int y, int p1 = 0, int p2 = 0, int layer = 0)
{
    return {kSpecialTypeCode, (x / 16) * 16 + kind, y, p1, p2, true, layer};
}

/** Differences between two images, the marker byte left out. */
QList<qint64> Differences(const QByteArray &a, const QByteArray &b)
{
    // Compares only up to the shorter image and skips offset 0x12510. That byte's saved value
    // depends on the variant, as unchangedAreaKeepsItsBytes checks.
    QList<qint64> offsets;
    for (qint64 i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i] && i != 0x12510)
            offsets << i;
    return offsets;
}

/** A random area in StreamForm that the encoder can write back exactly. */
AreaDocument RandomArea(QRandomGenerator &rng)
{
    AreaDocument doc;
    const bool vertical = rng.bounded(2) == 0;
    std::array<std::uint8_t, 4> header{};
    for (auto &b : header)
        b = std::uint8_t(rng.bounded(256));
    // The top bit of the first header byte is cleared for vertical and set for horizontal,
    // matching IsVertical.
    header[0] = std::uint8_t(vertical ? header[0] & 0x7F : header[0] | 0x80);
    doc.HeaderBits = UnpackHeader(header);
    doc.IsVertical = vertical;
    // row is the running row, minNext is the lowest row the next normal object may take, and layer
    // rises with each kind 4.
    int row = 0;
    int minNext = 0;
    int layer = 0;
    const int count = 1 + rng.bounded(60);
    for (int i = 0; i < count; ++i) {
        const int pick = rng.bounded(20);
        // Fourteen picks in twenty give a normal object, and the last object is always a normal
        // one.
        if (pick < 14 || i == count - 1) {
            const int low = std::max(row, minNext);
            // y runs from low to row+14, so two normal objects are never 15 rows apart, a gap the
            // encoder refuses without a page-skip object. Example: after minNext = 29 with row 20,
            // y is chosen from 29 to 34.
            const int y = low + rng.bounded(std::max(1, row + 15 - low));
            row = y;
            minNext = 0;
            doc.Objects.push_back(Normal(rng.bounded(256), rng.bounded(16), y, layer));
        } else if (pick == 14) {
            doc.Objects.push_back({kSpecialTypeCode, 5, row, int(rng.bounded(256)),
                                   int(rng.bounded(256)), true, layer});
        } else if (pick == 15) {
            // Kind 4 starts the next layer and restarts rows at 0, as the decoder does.
            doc.Objects.push_back({kSpecialTypeCode, 4, row, 0, 0, true, layer});
            ++layer;
            row = 0;
            minNext = 0;
        } else {
            static constexpr int kKinds[] = {0, 1, 2, 3, 6};
            const int kind = kKinds[pick - 16 < 4 ? rng.bounded(5) : 0];
            doc.Objects.push_back(
                {kSpecialTypeCode, kind, row, int(rng.bounded(256)), 0, true, layer});
            // Kind 2 moves the row to the next page start (7 → 15) and kind 3 one page further (7
            // → 30). Kinds 0, 1 and 6 instead push the next normal object to at least the last row
            // of the current page (row 20 → 29).
            if (kind == 2)
                row = 15 * (row / 15) + 15;
            else if (kind == 3)
                row = 15 * (row / 15) + 30;
            else
                minNext = 15 * (row / 15) + 14;
        }
    }
    int page = 0;
    const int enemies = rng.bounded(40);
    for (int i = 0; i < enemies; ++i) {
        // A quarter of the enemies move on by 1 to 3 pages. Pages never fall, so the list is
        // already in page order.
        page += rng.bounded(4) == 0 ? 1 + rng.bounded(3) : 0;
        const int along = page * 16 + rng.bounded(16);
        const int across = rng.bounded(16);
        // Vertical areas carry the page on Y and horizontal areas carry it on X.
        doc.Enemies.push_back(vertical ? AreaEnemy{int(rng.bounded(256)), across, along}
                                       : AreaEnemy{int(rng.bounded(256)), along, across});
    }
    return doc;
}

}  // namespace

class TestAreaEncoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unchangedAreaKeepsItsBytes_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("cartridge") << int(RomVariant::NesCartridge);
        QTest::newRow("copier") << int(RomVariant::SnesCopier);
    }

    void unchangedAreaKeepsItsBytes()
    {
        QFETCH(int, variant);
        const auto v = RomVariant(variant);
        TestImage image(v);
        AreaDocument doc;
        doc.HeaderBits = UnpackHeader({0x80, 0x10, 0x21, 0x00});
        doc.IsVertical = 0;
        doc.Objects = {{},
                       Normal(0x0A, 3, 10),
                       Normal(0x30, 3, 10),
                       Special(0, 16, 0, 0x25),
                       Normal(0x12, 20, 4),
                       Special(5, 20, 4, 0x1A, 0x03)};
        doc.Enemies = {{}, {1, 4, 10}, {2, 40, 3}};
        // Area 12 is written in the variant's own layout, then loaded and saved without an edit.
        QVERIFY(image.SetArea(12, doc, 10, 6).Ok);
        ImageFixture f;
        f.Write(image,
                v == RomVariant::SnesCopier ? QStringLiteral("t.smc") : QStringLiteral("t.nes"));
        const QByteArray before = f.Bytes();
        EditScene s = f.Load(12, v);
        QVERIFY(SaveArea(s).Ok);
        const QByteArray after = f.Bytes();
        QCOMPARE(Differences(before, after), QList<qint64>{});
        // Only the skipped marker byte may differ after the save. It holds 0xA5 for a cartridge
        // image and 0x00 for a copier image.
        QCOMPARE(quint8(after[0x12510]), quint8(v == RomVariant::NesCartridge ? 0xA5 : 0x00));
    }

    void realImageShapesSaveUnchanged_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QList<int>>("areas");
        QTest::newRow("one-byte enemy region before the next area's data")
            << QStringLiteral("one byte") << QList<int>{34};
        QTest::newRow("four one-byte regions back to back, the last ending at 0")
            << QStringLiteral("four") << QList<int>{206, 207, 208, 209};
        QTest::newRow("enemy pointer after the next area's: end bound below the offset")
            << QStringLiteral("behind") << QList<int>{150};
        QTest::newRow("enemy pointer into the middle of a shared block")
            << QStringLiteral("middle") << QList<int>{120, 121, 122, 123};
    }

    void realImageShapesSaveUnchanged()
    {
        QFETCH(QString, shape);
        QFETCH(QList<int>, areas);
        TestImage image;
        // Every area gets a one-object level stream, so only the enemy layout differs between
        // shapes.
        for (int a = 0; a < kAreaCount; ++a)
            image.Areas[a].Level = Hex("31 02");
        if (shape == QLatin1String("one byte")) {
            image.Areas[34].Enemy = Hex("01");
        } else if (shape == QLatin1String("four")) {
            for (int a = 206; a <= 209; ++a)
                image.Areas[a].Enemy = Hex("01");
        } else if (shape == QLatin1String("behind")) {
            image.Areas[150].Enemy = Hex("01");
            image.Areas[151].ShareEnemyWith = 100;
        } else {
            // Area 120's block of three pages is read by 121 and 122 too; 123 starts three bytes
            // in, at its second page.
            image.Areas[120].Enemy = Hex("03 07 3A 03 05 10 03 0B 22 FF");
            image.Areas[121].ShareEnemyWith = 120;
            image.Areas[122].ShareEnemyWith = 120;
            AreaAddressTable table;
            image.Build(&table);
            // The stored pointer is the file offset less 0x8010. Its high and low bytes are
            // patched separately so that area 123 starts at area 120's second page.
            const qint64 pointer = table.Enemy[120] + 3 - 0x8010;
            image.Patches.push_back({0x12564 + 20 * 12 + 3, std::uint8_t(pointer >> 8)});
            image.Patches.push_back({0x1256E + 20 * 12 + 3, std::uint8_t(pointer & 0xFF)});
        }
        ImageFixture f;
        f.Write(image);
        const QByteArray before = f.Bytes();
        for (int area : areas) {
            EditScene s = f.Load(area);
            // A one-byte region decodes to no enemies and no page at all (-1). The middle shape
            // starts inside occupied pages, so it skips this check.
            if (shape != QLatin1String("middle")) {
                QCOMPARE(s.Document.LastEnemyPage, -1);
                QCOMPARE(s.Document.EnemyCount(), 0);
            }
            const Outcome saved = SaveArea(s);
            QVERIFY2(saved.Ok,
                     qPrintable(QStringLiteral("area %1: %2").arg(area).arg(saved.Message)));
            // Each save is compared with the original image, so later saves also prove the earlier
            // ones changed nothing.
            QCOMPARE(Differences(before, f.Bytes()), QList<qint64>{});
        }
    }

    void finalByteIsKept_data()
    {
        QTest::addColumn<std::vector<std::uint8_t>>("data");
        QTest::addColumn<int>("area");
        QTest::newRow("0xFF after an occupied page") << Hex("03 01 22 FF") << 0;
        QTest::newRow("0x01 at the end bound") << Hex("03 01 22 01") << 0;
        QTest::newRow("last area, whose data ends at offset 0") << Hex("01 FF") << 209;
    }

    void finalByteIsKept()
    {
        QFETCH(std::vector<std::uint8_t>, data);
        QFETCH(int, area);
        TestImage image;
        image.Areas[area].Enemy = data;
        ImageFixture f;
        f.Write(image);
        const QByteArray before = f.Bytes();
        EditScene s = f.Load(area);
        const AreaDocument loaded = s.Document;
        // The same scene is saved twice. Each save must leave the file as it was, and each reload
        // must equal the first loaded document.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(SaveArea(s).Ok);
            QCOMPARE(Differences(before, f.Bytes()), QList<qint64>{});
            QCOMPARE(f.Load(area).Document, loaded);
        }
    }

    void objectsAreWrittenInStreamOrder()
    {
        // (X 20, Y 3) and (X 5, Y 7) of one layer: rows 18 and 7 in the stream.
        TestImage image;
        image.Areas[0].Level = Hex("00 01 00 02");
        // Four bytes of records plus four free bytes give room for the two objects set below.
        image.Areas[0].FreeLevel = 4;
        ImageFixture f;
        f.Write(image);
        EditScene s = f.Load(0);
        s.Document.Objects = {{}, Normal(0x01, 20, 3), Normal(0x02, 5, 7)};
        QVERIFY(SaveArea(s).Ok);
        const QByteArray bytes = f.Bytes();
        // Records start 4 bytes after the level pointer.
        const qint64 p = f.table.Level[0] + 4;
        // Sorting by stream row puts (5, 7) first as 0x75: row 7, column 5. Object (20, 3) is row
        // 18 on page 1, 11 rows later in column 20 - 16 = 4, so it is 0xB4. The end marker follows
        // at p + 4.
        QCOMPARE(quint8(bytes[p]), quint8(0x75));
        QCOMPARE(quint8(bytes[p + 2]), quint8(0xB4));
        QCOMPARE(quint8(bytes[p + 4]), quint8(0xFF));
    }

    void streamOrderKeepsLayersApart()
    {
        // Objects only trade places with neighbours of their own layer: the second run of
        // layer 0 stays behind layer 1. Equal rows keep their order.
        AreaDocument doc;
        doc.IsVertical = 1;
        doc.Objects = {{},
                       Normal(0x01, 0, 9),
                       Normal(0x02, 0, 3),
                       Normal(0x03, 0, 3, 0),
                       Normal(0x04, 0, 20, 1),
                       Normal(0x05, 0, 5, 1),
                       Normal(0x06, 0, 7),
                       Normal(0x07, 0, 1)};
        doc.Enemies = {{}, {0x10, 2, 30}, {0x11, 5, 4}, {0x12, 1, 30}, {0x13, 0, 4}};
        // Sorting works within runs of one layer: {01 y9, 02 y3, 03 y3}, then {04 y20, 05 y5},
        // then {06 y7, 07 y1}.
        SortIntoStreamOrder(doc, false);
        QList<int> objects, enemies;
        for (int n = 1; n <= doc.ObjectCount(); ++n)
            objects << doc.Objects[n].Type;
        for (int n = 1; n <= doc.EnemyCount(); ++n)
            enemies << doc.Enemies[n].Type;
        QCOMPARE(objects, QList<int>({0x02, 0x03, 0x01, 0x05, 0x04, 0x07, 0x06}));
        // This area is vertical, so enemies sort on Y. 0x13 at column 0 stays behind 0x11 at
        // column 5 because only the rows are compared.
        QCOMPARE(enemies, QList<int>({0x11, 0x13, 0x10, 0x12}));
    }

    void specialObjectsMoveToTheEndOfTheirPage()
    {
        TestImage image;
        image.Areas[0].Level = Hex("00 01 00 01 00 01 00 01");
        image.Areas[0].FreeLevel = 8;
        ImageFixture f;
        f.Write(image);
        EditScene s = f.Load(0);
        // A ground setting object at row 3, a door with its kind-5 pointer, one more object.
        s.Document.Objects = {{},
                              Special(0, 0, 3, 0x05),
                              Normal(0x0A, 2, 5),
                              Special(5, 2, 5, 0x1A, 0x03),
                              Normal(0x20, 3, 9)};
        // After the save, the kind 0 object from row 3 sits behind the page's last object (0x20 at
        // row 9). Kind 5 stays right after 0x0A.
        QVERIFY(SaveArea(s).Ok);
        const AreaDocument &d = s.Document;
        QCOMPARE(d.ObjectCount(), 4);
        QCOMPARE(d.Objects[1].Type, 0x0A);
        QVERIFY(d.Objects[2].IsSpecial && d.Objects[2].SpecialKind() == 5);
        QCOMPARE(d.Objects[3].Type, 0x20);
        QVERIFY(d.Objects[4].IsSpecial && d.Objects[4].SpecialKind() == 0);
    }

    void deletingGivesBytesBack()
    {
        TestImage image;
        // Three objects, at rows 3, 5 and 6.
        image.Areas[0].Level = Hex("31 01 22 02 13 03");
        image.Areas[0].FreeLevel = 5;
        // Count byte 07 means three entries on page 0, then 01 is an empty page 1 and FF ends the
        // data.
        image.Areas[0].Enemy = Hex("07 01 11 02 22 03 33 01 FF");
        image.Areas[0].FreeEnemy = 2;
        ImageFixture f;
        f.Write(image);
        EditScene s = f.Load(0);
        QCOMPARE(s.Document.FreeEnemyBytes, 1 + 2);
        // Delete the second object and two enemies, as the delete command does.
        s.Document.Objects.erase(s.Document.Objects.begin() + 2);
        s.Document.FreeLevelBytes += 2;
        s.Document.Enemies.erase(s.Document.Enemies.begin() + 1, s.Document.Enemies.begin() + 3);
        s.Document.FreeEnemyBytes += 4;
        QVERIFY(SaveArea(s).Ok);

        const QByteArray bytes = f.Bytes();
        const qint64 level = f.table.Level[0] + 4;
        // With the row-5 object gone, 13 is rewritten as 33, since row 6 is 3 rows after row 3.
        // The end marker follows.
        QCOMPARE(bytes.mid(level, 5), QByteArray::fromHex("31013303FF"));
        // The end marker is followed by all 7 free bytes, filled with 0xFF.
        QCOMPARE(bytes.mid(level + 4, 8), QByteArray(8, char(0xFF)));
        const AreaDocument &d = s.Document;
        QCOMPARE(d.ObjectCount(), 2);
        QCOMPARE(d.FreeLevelBytes, 7);
        QCOMPARE(d.EnemyCount(), 1);
        // Only entry 33 of type 3 is left, at column 3, row 3.
        QCOMPARE(d.Enemies[1], (AreaEnemy{3, 3, 3}));
        QCOMPARE(d.LastEnemyPage, 1);
        QCOMPARE(d.FreeEnemyBytes, 3 + 4);
    }

    void areaWithoutEnemies()
    {
        TestImage image;
        image.Areas[0].Enemy = Hex("03 05 11 01 01 FF");
        image.Areas[0].FreeEnemy = 1;
        ImageFixture f;
        f.Write(image);
        EditScene s = f.Load(0);
        // resize(1) keeps only the blank slot. The removed entry's 2 bytes are added to the free
        // count.
        s.Document.Enemies.resize(1);
        s.Document.FreeEnemyBytes += 2;
        QVERIFY(SaveArea(s).Ok);
        const qint64 q = f.table.Enemy[0];
        // Page byte, empty trailing pages, the final byte moved forward, freed bytes 0xFF.
        QCOMPARE(f.Bytes().mid(q, 7), QByteArray::fromHex("010101FFFFFFFF"));
        QCOMPARE(s.Document.EnemyCount(), 0);
        QCOMPARE(s.Document.LastEnemyPage, 2);
        QCOMPARE(s.Document.FreeEnemyBytes, 2 + 2 + 1 + 1);
    }

    void refreshWritesNothing()
    {
        TestImage image;
        image.Areas[0].Level = Hex("52 01 31 02");
        ImageFixture f;
        f.Write(image);
        const QByteArray before = f.Bytes();
        EditScene s = f.Load(0);
        s.Document.Objects[1].X = 9;
        s.Document.HeaderBits[0] = 0;  // the direction changes at the refresh
        s.View.ScrollX = 7;
        // RefreshArea only changes the document and view in memory, so the file must stay the same
        // byte for byte.
        RefreshArea(s.Document, s.View);
        QCOMPARE(f.Bytes(), before);
        QCOMPARE(s.Document.IsVertical, 1);
        // Changing to vertical carries the scroll position from X over to Y.
        QCOMPARE(s.View.ScrollY, 7);
        QCOMPARE(s.View.ScrollX, 0);
        QCOMPARE(s.Document.Objects[1].Y, 5);  // sorted: the object of row 3 comes first
        QCOMPARE(s.Document.Objects[1].X, 9);
    }

    void normaliseEnemyCoordinates_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<AreaEnemy>("before");
        QTest::addColumn<AreaEnemy>("after");
        QTest::newRow("horizontal row 14 stays")
            << false << AreaEnemy{1, 37, 14} << AreaEnemy{1, 37, 14};
        // Row 15 belongs to the next page, so X becomes 37 + 16 = 53 and the row becomes 0.
        QTest::newRow("horizontal row 15 goes to the next page")
            << false << AreaEnemy{1, 37, 15} << AreaEnemy{1, 53, 0};
        QTest::newRow("vertical column below 16 stays")
            << true << AreaEnemy{2, 15, 40} << AreaEnemy{2, 15, 40};
        // In a vertical area column 20 wraps to 4 and row 40 becomes 55.
        QTest::newRow("vertical column 20 wraps")
            << true << AreaEnemy{2, 20, 40} << AreaEnemy{2, 4, 55};
    }

    void normaliseEnemyCoordinates()
    {
        QFETCH(bool, vertical);
        QFETCH(AreaEnemy, before);
        QFETCH(AreaEnemy, after);
        AreaDocument doc;
        doc.IsVertical = vertical;
        doc.Enemies.push_back(before);
        NormaliseEnemyCoordinates(doc);
        QCOMPARE(doc.Enemies[1], after);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("message");
        QTest::newRow("level data too long") << 0 << QStringLiteral("more bytes than its room");
        QTest::newRow("gap of 15 rows") << 1 << QStringLiteral("page-skip special object");
        QTest::newRow("enemy beyond page 100") << 2 << QStringLiteral("pages 0 to 100");
        QTest::newRow("enemy data too long") << 3 << QStringLiteral("enemy data needs");
        QTest::newRow("read-only file") << 4 << QStringLiteral("read-only");
        QTest::newRow("end marker inside the stream") << 5 << QStringLiteral("read back");
        QTest::newRow("object below the page's last row") << 6 << QStringLiteral("Object #3");
        QTest::newRow("enemy below row 15")
            << 7 << QStringLiteral("Enemy #001 lies at column 1, row 16");
        // A special object takes effect on the page of the running row; shown on another page,
        // it would move there.
        QTest::newRow("special object on a page without objects")
            << 8 << QStringLiteral("read back");
        QTest::newRow("special object of a later layer on an earlier page")
            << 9 << QStringLiteral("read back");
    }

    void refusals()
    {
        QFETCH(int, edit);
        QFETCH(QString, message);
        TestImage image;
        image.Areas[0].Level = Hex("31 01 22 02");
        image.Areas[0].FreeLevel = 2;
        image.Areas[0].Enemy = Hex("03 01 11 FF");
        ImageFixture f;
        f.Write(image);
        QByteArray before = f.Bytes();
        EditScene s = f.Load(0);
        AreaDocument &d = s.Document;
        // Room for a few more objects.
        const auto roomy = [&] {
            image.Areas[0].FreeLevel = 9;
            f.Write(image);
            before = f.Bytes();
            s = f.Load(0);
        };
        switch (edit) {
        case 0:
            // Two more objects need 4 bytes, but only 2 are free.
            d.Objects.push_back(Normal(1, 20, 3));
            d.Objects.push_back(Normal(1, 21, 3));
            break;
        case 1:
            // The gap is larger than 14 rows, so it needs a page-skip object.
            d.Objects.push_back(Normal(1, 40, 0));  // page 2, row 0: 25 rows after row 5
            break;
        // This puts the enemy on page 101.
        case 2: d.Enemies[1].X = 101 * 16; break;
        // A second enemy needs 2 bytes that the enemy data has no room for.
        case 3: d.Enemies.push_back({1, 2, 2}); break;
        case 4:
            QFile::setPermissions(f.path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
            break;
        // Row 15 lies past row 14, the last row of page 0. The new object is #3.
        case 6: d.Objects.push_back(Normal(1, 9, 15)); break;
        // Enemy 1 comes from entry byte 11, column 1, so the message names column 1, row 16.
        case 7: d.Enemies[1].Y = 16; break;
        case 8:
            roomy();
            // The special object at X 32 is on page 2, where no object sits, while the running row
            // is still on page 0.
            s.Document.Objects.push_back(Special(0, 32, 14, 5));
            break;
        case 9:
            roomy();
            s.Document.Objects.push_back(Normal(1, 20, 3));
            // A layer-1 special object on page 0 follows a layer-0 object on page 1.
            s.Document.Objects.push_back(Special(1, 0, 14, 5, 0, 1));
            break;
        case 5:
            // These first edits go to a scene that is replaced below. The image is then rewritten
            // with 9 free bytes and reloaded, and a kind-15 end marker is placed before a normal
            // object so the read back stops early. before is not renewed here, so the byte check
            // is skipped for edit 5.
            d.Objects.push_back(Special(15, 3, 3));
            d.Objects.push_back(Normal(1, 3, 4));
            d.FreeLevelBytes = 0;
            image.Areas[0].FreeLevel = 9;
            f.Write(image);
            s = f.Load(0);
            s.Document.Objects.push_back(Special(15, 5, 3));
            s.Document.Objects.push_back(Normal(1, 5, 4));
            break;
        }
        const AreaDocument kept = s.Document;
        const Outcome saved = SaveArea(s);
        QVERIFY(!saved.Ok);
        QVERIFY2(saved.Message.contains(message), qPrintable(saved.Message));
        // A refused save leaves the document exactly as it was.
        QCOMPARE(s.Document, kept);
        if (edit != 5)
            QCOMPARE(f.Bytes(), before);
    }

    void savingKeepsViewAndPermissions()
    {
        TestImage image;
        image.Areas[0].Level = Hex("31 01 22 02");
        ImageFixture f;
        f.Write(image);
        QFile::setPermissions(f.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup);
        EditScene s = f.Load(0);
        s.View.ScrollX = 3;
        s.View.SelectedObject = 2;
        QVERIFY(SaveArea(s).Ok);
        QCOMPARE(s.View.ScrollX, 3);
        QCOMPARE(s.View.SelectedObject, 2);
        // The mask 0x7077 keeps Qt's owner, group and other bits and drops its user bits, which
        // describe the current user rather than the file.
        QCOMPARE(QFile::permissions(f.path) & QFileDevice::Permissions(0x7077),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }

    void roundTripOfGeneratedAreas()
    {
        // A fixed seed makes all 150 rounds the same on every run.
        QRandomGenerator rng(20261216);
        for (int round = 0; round < 150; ++round) {
            const AreaDocument generated = RandomArea(rng);
            TestImage image;
            const int area = rng.bounded(kLastAreaIndex);  // area 209 ends its data at offset 0
            QVERIFY(image.SetArea(area, generated, rng.bounded(5), rng.bounded(5)).Ok);
            ImageFixture f;
            f.Write(image);
            const QByteArray before = f.Bytes();
            EditScene s = f.Load(area);
            const AreaDocument decoded = s.Document;
            QVERIFY2(SaveArea(s).Ok, qPrintable(QStringLiteral("round %1").arg(round)));
            const AreaDocument again = f.Load(area).Document;
            // On a mismatch, prints both object lists side by side along with the enemy bounds and
            // counts before the check fails.
            if (!(again == decoded)) {
                for (int n = 1; n <= std::max(again.ObjectCount(), decoded.ObjectCount()); ++n) {
                    const AreaObject a =
                        n <= decoded.ObjectCount() ? decoded.Objects[n] : AreaObject{};
                    const AreaObject b = n <= again.ObjectCount() ? again.Objects[n] : AreaObject{};
                    qWarning("%d: %d %d %d %d %d %d | %d %d %d %d %d %d", n, a.Type, a.X, a.Y,
                             a.Param1, a.Param2, a.Layer, b.Type, b.X, b.Y, b.Param1, b.Param2,
                             b.Layer);
                }
                qWarning("area %d end %lld off %lld bytes %s", area, decoded.EnemyDataEnd,
                         decoded.EnemyDataOffset,
                         before.mid(decoded.EnemyDataOffset, 8).toHex(' ').constData());
                qWarning("free %d %d enemies %d %d pages %d %d fe %d %d", decoded.FreeLevelBytes,
                         again.FreeLevelBytes, decoded.EnemyCount(), again.EnemyCount(),
                         decoded.LastEnemyPage, again.LastEnemyPage, decoded.FreeEnemyBytes,
                         again.FreeEnemyBytes);
            }
            QVERIFY2(again == decoded, qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(Differences(before, f.Bytes()), QList<qint64>{});
        }
    }
};

QTEST_MAIN(TestAreaEncoder)
#include "test_area_encoder.moc"
