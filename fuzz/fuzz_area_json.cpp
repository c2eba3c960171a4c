// libFuzzer target: arbitrary bytes as an area file for `reshaper-cli put`. The reader must
// never crash and must refuse what it cannot hold; what it accepts goes into an area and through
// the encoder, which must never write outside the area's rooms.
#include "core/area/area_codec.h"
#include "core/editing/area_json.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <cstdlib>

using namespace reshaper;

namespace {

constexpr qint64 kImageSize = 0x40010;
constexpr qint64 kLevelAt = 0x101C9;
constexpr qint64 kLevelRoom = 96;
constexpr qint64 kEnemyAt = 0x12708;
constexpr qint64 kEnemyRoom = 48;

/** An area with an empty level and enemy data, and free bytes behind both. */
AreaDocument EmptyAreaIn(QByteArray &image)
{
    image.fill(char(0xAA));
    for (qint64 i = kLevelAt + 4; i < kLevelAt + kLevelRoom; ++i)
        image[i] = char(0xFF);
    image[kEnemyAt] = 0x01;
    for (qint64 i = kEnemyAt + 1; i < kEnemyAt + kEnemyRoom; ++i)
        image[i] = char(0xFF);
    AreaAddressTable table;
    table.Level[0] = kLevelAt;
    table.Enemy[0] = kEnemyAt;
    table.Enemy[1] = kEnemyAt + kEnemyRoom;
    return DecodeArea(RomFile::FromBytes(image), table, 0, RomVariant::NesCartridge);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    AreaContent content;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!ReadAreaJson(text, content))
        return 0;
    if (content.Objects.size() > std::size_t(kMaxEntries) ||
        content.Enemies.size() > std::size_t(kMaxEntries))
        std::abort();
    QByteArray image(kImageSize, 0);
    AreaDocument doc = EmptyAreaIn(image);
    PutAreaContent(doc, content);
    RomFile rom = RomFile::FromBytes(image);
    if (!EncodeArea(doc, RomVariant::NesCartridge, rom))
        return 0;
    for (qint64 i = 0; i < image.size(); ++i) {
        if (image[i] == rom.Bytes()[i] || i == kMarkerPatchOffset)
            continue;
        const bool inLevel = i >= doc.LevelDataOffset && i <= doc.LevelRoomEnd;
        const bool inEnemy = i >= doc.EnemyDataOffset && i <= doc.EnemyRoomEnd;
        if (!inLevel && !inEnemy)
            std::abort();
    }
    return 0;
}
