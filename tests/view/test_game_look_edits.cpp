// A graphics edit taken into a game look that is open: the pictures it redraws are exactly
// those a look read afresh from the edited image makes, whichever tile or block changed.

#include "core/graphics/chr_unit.h"
#include "game_graphics_fixture.h"
#include "view/gamelook/game_look.h"

#include <QTest>

using namespace reshaper;
using namespace reshaper::testing;

namespace {

/** Tiles and blocks of our own everywhere, and enemies that show background and sprite tiles. */
GraphicsImage BusyGraphics()
{
    GraphicsImage image;
    FillEveryTile(image);
    for (int id = 0; id < 256; ++id)
        image.Quad(id, {std::uint8_t(id), std::uint8_t(id + 1), std::uint8_t(id + 7),
                        std::uint8_t(id * 3)});
    for (int type = 0; type < kSpriteTypes; ++type)
        image.SpriteType(type, (2 * type) % 0x70, type % 0x80, type % 0x40);
    for (int i = 0; i < 0x80; ++i)
        image.TileList(1, i, {std::uint8_t(i * 3)});
    return image;
}

NesColourArray Colours()
{
    NesColourArray nes{};
    for (int n = 0; n < 64; ++n)
        nes[std::size_t(n)] = qRgb(n * 4, 255 - n * 3, n * 2);
    return nes;
}

/** The pictures a look holds for the worlds and sets the test draws. */
void CompareLooks(GameLook &edited, GameLook &fresh)
{
    const NesColourArray nes = Colours();
    for (int world : {0, 3})
        for (int set : {0, 2}) {
            const MetatilePictures &a = edited.Metatiles(world, set, nes);
            const MetatilePictures &b = fresh.Metatiles(world, set, nes);
            QVERIFY(a.Sheet == b.Sheet);
            for (int id = 0; id < 256; ++id)
                QVERIFY(std::equal(a.Block(id), a.Block(id) + 16, b.Block(id)));
            const EnemyPictures &ea = edited.Enemies(world, set, nes);
            const EnemyPictures &eb = fresh.Enemies(world, set, nes);
            for (int type = 0; type < kSpriteTypes; ++type)
                QVERIFY2(ea.Types[std::size_t(type)].Image == eb.Types[std::size_t(type)].Image,
                         qPrintable(QStringLiteral("enemy %1 of world %2").arg(type).arg(world)));
            for (int column = 0; column < 16; ++column)
                QVERIFY(ea.EggBoss[std::size_t(column)].Image ==
                        eb.EggBoss[std::size_t(column)].Image);
        }
}

}  // namespace

class TestGameLookEdits : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takenBytesDrawAsAFreshLook_data();
    void takenBytesDrawAsAFreshLook();
    void bytesOutsideTheGraphicsChangeNothing();
};

void TestGameLookEdits::takenBytesDrawAsAFreshLook_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<int>("value");
    // World 1 (index 0) draws its background from units 20 and 21, world 4 from 26 and 27.
    QTest::newRow("a background tile of world 1") << ChrUnitOffset(0x20) + 16 * 7 + 3 << 0xA5;
    QTest::newRow("a background tile of world 4, second unit")
        << ChrUnitOffset(0x27) + 16 * 60 + 12 << 0x0F;
    QTest::newRow("a tile of the still frame, every world")
        << ChrUnitOffset(kStillAnimatedUnit + 1) + 16 * 2 << 0xFF;
    QTest::newRow("a sprite tile of world 4's enemies") << ChrUnitOffset(0x43) + 16 * 6 + 1 << 0x81;
    QTest::newRow("a sprite tile every world shares") << ChrUnitOffset(0x08) + 16 * 12 << 0x3C;
    QTest::newRow("a block's top-right tile number")
        << GraphicsImage::FixedBank(GraphicsImage::kQuadCpu + 0x100) + 4 * 9 + 1 << 0x42;
    QTest::newRow("a block of the last table")
        << GraphicsImage::FixedBank(GraphicsImage::kQuadCpu + 0x300) + 4 * 63 + 3 << 0xC7;
}

void TestGameLookEdits::takenBytesDrawAsAFreshLook()
{
    QFETCH(qint64, offset);
    QFETCH(int, value);
    QByteArray image = BusyGraphics().BytesWithMapTables();
    std::shared_ptr<GameLook> edited = GameLook::Load(image, RomVariant::NesCartridge);
    QVERIFY2(edited->Usable(), qPrintable(edited->Reason()));
    // Pictures made before the edit, which the edit must bring up to date.
    const NesColourArray nes = Colours();
    for (int world : {0, 3})
        for (int set : {0, 2}) {
            edited->Metatiles(world, set, nes);
            edited->Enemies(world, set, nes);
        }
    QVERIFY(quint8(image[offset]) != value);
    image[offset] = char(value);
    QVERIFY(edited->TakeImageBytes(image, offset - 5, offset + 9));
    std::shared_ptr<GameLook> fresh = GameLook::Load(image, RomVariant::NesCartridge);
    CompareLooks(*edited, *fresh);
}

void TestGameLookEdits::bytesOutsideTheGraphicsChangeNothing()
{
    QByteArray image = BusyGraphics().BytesWithMapTables();
    std::shared_ptr<GameLook> look = GameLook::Load(image, RomVariant::NesCartridge);
    const QImage before = look->Metatiles(0, 0, Colours()).Sheet;
    image[0x10030] = char(image[0x10030] ^ 0xFF);  // level data, not graphics
    QVERIFY(!look->TakeImageBytes(image, 0x10030, 0x10031));
    QVERIFY(look->Metatiles(0, 0, Colours()).Sheet == before);
}

QTEST_MAIN(TestGameLookEdits)
#include "test_game_look_edits.moc"
