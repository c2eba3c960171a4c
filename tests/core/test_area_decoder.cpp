/*
 * Checks that loading an area from a written test image decodes its object stream, enemy pages,
 * header and data bounds as expected. Each case builds a TestImage, writes it with ImageFixture,
 * loads one area and inspects the resulting AreaDocument or EditScene. The data-driven cases pair
 * raw record bytes with the entries they must produce. Object expectations are written in the
 * stream's running rows and go through ToEditingForm before comparison. Both documents keep a
 * blank entry at index 0, so comparisons run from index 1.
 */
#include "core/area/forms.h"
#include "edit_scene.h"
#include "image_fixture.h"

using namespace reshaper;
using namespace reshaper::testing;

Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(std::vector<reshaper::AreaObject>)
Q_DECLARE_METATYPE(std::vector<reshaper::AreaEnemy>)

namespace {

// Builds a normal object in stream form with zero parameters: x is the column inside the record
// and y is the running row.
AreaObject Normal(int type, int x, int y, int layer = 0)
{
    return {type, x, y, 0, 0, false, layer};
}
// Builds a special object in stream form, where X holds the kind. The rows in these cases never
// leave the row the stream has reached.
AreaObject Special(int kind, int y, int p1 = 0, int p2 = 0, int layer = 0)
{
    return {kSpecialTypeCode, kind, y, p1, p2, true, layer};
}

}  // namespace

class TestAreaDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void objects_data()
    {
        QTest::addColumn<std::vector<std::uint8_t>>("records");
        QTest::addColumn<std::vector<AreaObject>>("expected");

        // In 34 10 the high nibble gives row 3 and the low nibble gives column 4, and the type
        // byte follows. In 52 20 the row is relative, so 3 + 5 = 8.
        QTest::newRow("two normal objects")
            << Hex("34 10 52 20")
            << std::vector<AreaObject>{Normal(0x10, 4, 3), Normal(0x20, 2, 8)};
        // A high nibble of F marks a special object, and its low nibble is the kind. Kind 5
        // consumes both following bytes, and 31 07 then lands on row 3 because the special object
        // leaves the row at 0.
        QTest::newRow("kind 5 takes two parameters")
            << Hex("F5 12 34 31 07")
            << std::vector<AreaObject>{Special(5, 0, 0x12, 0x34), Normal(7, 1, 3)};
        // Kind 2 jumps to the start of the next 15-row page, 15*(7/15)+15 = 15, so 00 02 decodes
        // at row 15. The expected p1 is the byte after F2, which also starts the next record.
        QTest::newRow("kind 2 moves to the next page")
            << Hex("70 01 F2 00 02")
            << std::vector<AreaObject>{Normal(1, 0, 7), Special(2, 7, 0x00), Normal(2, 0, 15)};
        // Kind 2 at row 0 moves the row to 15, so 10 01 is at row 16. Kind 3 from row 16 gives
        // 15*(16/15)+30 = 45.
        QTest::newRow("kind 3 skips one more page")
            << Hex("F2 10 01 F3 00 03")
            << std::vector<AreaObject>{Special(2, 0, 0x10), Normal(1, 0, 16), Special(3, 16, 0x00),
                                       Normal(3, 0, 45)};
        // After kind 4 the layer rises to 1 and rows restart at 0, so 21 0B decodes at row 2 of
        // layer 1.
        QTest::newRow("kind 4 starts a new layer at row 0")
            << Hex("51 0A F4 21 0B")
            << std::vector<AreaObject>{Normal(0x0A, 1, 5), Special(4, 5, 0x21),
                                       Normal(0x0B, 1, 2, 1)};
        QTest::newRow("first record 0xFF is a kind-15 special object")
            << Hex("FF 00 05") << std::vector<AreaObject>{Special(15, 0, 0x00), Normal(5, 0, 0)};
        // Kind 0 consumes its parameter byte 0x25, unlike kinds 2 and 3, so the next record starts
        // at 13 01.
        QTest::newRow("kind 0 keeps its one parameter")
            << Hex("F0 25 13 01") << std::vector<AreaObject>{Special(0, 0, 0x25), Normal(1, 3, 1)};
    }

    void objects()
    {
        QFETCH(std::vector<std::uint8_t>, records);
        QFETCH(std::vector<AreaObject>, expected);
        TestImage image;
        image.Areas[0].Level = records;
        // These 7 free bytes after the stream must come back as FreeLevelBytes, checked after the
        // loop.
        image.Areas[0].FreeLevel = 7;
        ImageFixture f;
        f.Write(image);
        const EditScene s = f.Load(0);
        const AreaDocument &d = s.Document;
        QCOMPARE(d.ObjectCount(), int(expected.size()));
        // The rows above run on as the stream counts them; the decoder hands out EditingForm.
        AreaDocument wanted;
        // A horizontal document, so ToEditingForm does the horizontal conversion the decoder
        // applies to this area.
        wanted.IsVertical = 0;
        wanted.Objects.insert(wanted.Objects.end(), expected.begin(), expected.end());
        ToEditingForm(wanted);
        for (int n = 1; n <= d.ObjectCount(); ++n) {
            const AreaObject &want = wanted.Objects[std::size_t(n)];
            AreaObject got = d.Objects[n];
            // The normal expectations carry zero parameters, so only the parameters of special
            // objects are compared.
            if (!want.IsSpecial)
                got.Param1 = got.Param2 = 0;
            QVERIFY2(got == want,
                     qPrintable(QStringLiteral("object %1: type %2 x %3 y %4 p1 %5 p2 %6 layer %7")
                                    .arg(n)
                                    .arg(got.Type)
                                    .arg(got.X)
                                    .arg(got.Y)
                                    .arg(got.Param1)
                                    .arg(got.Param2)
                                    .arg(got.Layer)));
        }
        QCOMPARE(d.FreeLevelBytes, 7);
        // Slot 0 stays blank, and real entries start at index 1.
        QVERIFY(d.Objects[0] == AreaObject{});
    }

    void enemies_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<std::vector<std::uint8_t>>("data");
        QTest::addColumn<int>("freeAfter");
        QTest::addColumn<std::vector<AreaEnemy>>("expected");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<int>("freeBytes");

        // The count byte 05 covers itself and two 2-byte entries. Entry byte 23 gives column 2,
        // row 3. The next 01 is an empty page 1, which becomes the last page. freeBytes is one
        // above freeAfter here and in the no-enemies row; when the last page holds an entry it
        // equals freeAfter.
        QTest::newRow("two entries, an empty page, final 0xFF")
            << false << Hex("05 01 23 02 45 01 FF") << 3
            << std::vector<AreaEnemy>{{1, 2, 3}, {2, 4, 5}} << 1 << 1 + 3;
        // Two empty pages come first, so entry 3A (column 3, row 10) is on page 2 and gains 32
        // along X: X 35.
        QTest::newRow("page 2 horizontal") << false << Hex("01 01 03 07 3A FF") << 0
                                           << std::vector<AreaEnemy>{{7, 35, 10}} << 2 << 0;
        // The same bytes in a vertical area put the page on Y, giving 32 + 10 = 42, while X keeps
        // column 3.
        QTest::newRow("page 2 vertical") << true << Hex("01 01 03 07 3A FF") << 0
                                         << std::vector<AreaEnemy>{{7, 3, 42}} << 2 << 0;
        // Both 00 and FA count as empty pages, so 03 09 11 lands on page 2: X 33, Y 1.
        QTest::newRow("count bytes 0 and 250 are empty pages")
            << false << Hex("00 FA 03 09 11 FF") << 0 << std::vector<AreaEnemy>{{9, 33, 1}} << 2
            << 0;
        // The 01 is taken as the entry's position byte (column 0, row 1), not as a page byte.
        QTest::newRow("an entry byte 0x01 before the final byte is not free")
            << false << Hex("03 05 01 FF") << 2 << std::vector<AreaEnemy>{{5, 0, 1}} << 0 << 2;
        QTest::newRow("no enemies")
            << false << Hex("01 FF") << 4 << std::vector<AreaEnemy>{} << 0 << 1 + 4;
    }

    void enemies()
    {
        QFETCH(bool, vertical);
        QFETCH(std::vector<std::uint8_t>, data);
        QFETCH(int, freeAfter);
        QFETCH(std::vector<AreaEnemy>, expected);
        QFETCH(int, lastPage);
        QFETCH(int, freeBytes);
        TestImage image;
        // A first header byte of 0x80 gives a horizontal area and 0x00 a vertical one, as
        // IsVertical confirms.
        image.Areas[0].Header = {std::uint8_t(vertical ? 0x00 : 0x80), 0, 0, 0};
        image.Areas[0].Enemy = data;
        image.Areas[0].FreeEnemy = freeAfter;
        ImageFixture f;
        f.Write(image);
        const AreaDocument d = f.Load(0).Document;
        QCOMPARE(d.IsVertical, vertical ? 1 : 0);
        QCOMPARE(d.EnemyCount(), int(expected.size()));
        for (int n = 1; n <= d.EnemyCount(); ++n)
            QVERIFY2(d.Enemies[n] == expected[n - 1],
                     qPrintable(QStringLiteral("enemy %1: %2 %3 %4")
                                    .arg(n)
                                    .arg(d.Enemies[n].Type)
                                    .arg(d.Enemies[n].X)
                                    .arg(d.Enemies[n].Y)));
        QCOMPARE(d.LastEnemyPage, lastPage);
        QCOMPARE(d.FreeEnemyBytes, freeBytes);
    }

    void finalOneAtTheEndBound()
    {
        // 0x03, one entry, 0x01 directly before the next area's data: the 0x01 ends the data.
        TestImage image;
        image.Areas[0].Enemy = Hex("03 04 21 01");
        image.Areas[1].Enemy = Hex("03 06 55 FF");
        ImageFixture f;
        f.Write(image);
        const AreaDocument d = f.Load(0).Document;
        // The data ends where area 1 starts. The 01 just before that point is the final byte, so
        // EnemyFinalOffset is one less.
        QCOMPARE(d.EnemyDataEnd, f.table.Enemy[1]);
        QCOMPARE(d.EnemyCount(), 1);
        QCOMPARE(d.LastEnemyPage, 0);
        QCOMPARE(d.FreeEnemyBytes, 0);
        QCOMPARE(d.EnemyFinalOffset, f.table.Enemy[1] - 1);
    }

    void sharedEnemyDataEndsAtTheNextGreaterOffset()
    {
        TestImage image;
        // Areas 6 and 7 get area 5's enemy pointer. Area 5's data must therefore end at area 8's
        // offset, the next strictly greater one, not at an equal one.
        image.Areas[6].ShareEnemyWith = 5;
        image.Areas[7].ShareEnemyWith = 5;
        ImageFixture f;
        f.Write(image);
        const AreaDocument d = f.Load(5).Document;
        QCOMPARE(f.table.Enemy[6], f.table.Enemy[5]);
        QCOMPARE(d.EnemyDataEnd, f.table.Enemy[8]);
        // The last area ends at entry 210, which is 0.
        QCOMPARE(f.Load(209).Document.EnemyDataEnd, qint64(0));
    }

    void headerBitsAndOrientation()
    {
        TestImage image;
        image.Areas[3].Header = {0x1A, 0x2B, 0x3C, 0x2C};
        ImageFixture f;
        f.Write(image);
        const EditScene s = f.Load(3);
        // The four header bytes survive an unpack and pack, and the getters below read their
        // fields from HeaderBits.
        QCOMPARE(PackHeader(s.Document.HeaderBits),
                 (std::array<std::uint8_t, 4>{0x1A, 0x2B, 0x3C, 0x2C}));
        QCOMPARE(s.Document.IsVertical, 1);       // bit 0 clear
        QCOMPARE(LevelColourSet(s.Document), 3);  // bits 2..4 of 0x1A = 011
        QCOMPARE(GroundSetting(s.Document), 0x0B);
        QCOMPARE(ObjectSet(s.Document), 0x0C);
        QCOMPARE(LevelLength(s.Document), 3);
        QCOMPARE(GroundType(s.Document), 5);
        // An area without records reads its end marker as a kind-15 special object.
        QCOMPARE(s.Document.ObjectCount(), 1);
        QVERIFY(s.Document.Objects[1].IsSpecial && s.Document.Objects[1].SpecialKind() == 15);
        // A fresh scene selects object 1, no enemy, and starts unscrolled.
        QCOMPARE(s.View.SelectedObject, 1);
        QCOMPARE(s.View.SelectedEnemy, 0);
        QCOMPARE(s.View.ScrollX, 0);
    }

    void capacityAndEndOfFileStopTheDecoder()
    {
        TestImage image;
        // These bytes form 1500 records 00 00, all on the running row, with no end marker.
        // Decoding stops at kMaxEntries and reports no free bytes.
        image.Areas[0].Level.assign(3000, 0x00);  // 1500 records without an end marker
        ImageFixture f;
        f.Write(image);
        const AreaDocument d = f.Load(0).Document;
        QCOMPARE(d.ObjectCount(), kMaxEntries);
        QCOMPARE(d.FreeLevelBytes, 0);

        // A pointer beyond the end of the file decodes to an empty area.
        TestImage copier(RomVariant::SnesCopier);
        // With these patches the level offset becomes 0xFFF0 + 0x80200 = 0x901F0, past the 0x8F900
        // image size. Both lists must come out empty.
        copier.Size = 0x8F900;
        copier.Patches = {{0x8D37F, 0xFF}, {0x8D2AD, 0xF0}};
        f.Write(copier, QStringLiteral("short.smc"));
        const AreaDocument far = f.Load(0, RomVariant::SnesCopier).Document;
        QCOMPARE(far.LevelDataOffset, qint64(0xFFF0 + 0x80200));
        QCOMPARE(far.ObjectCount(), 0);
        QCOMPARE(far.EnemyCount(), 0);
    }
};

QTEST_MAIN(TestAreaDecoder)
#include "test_area_decoder.moc"
