// libFuzzer target: arbitrary bytes as an image for the decoder, and as documents for the
// encoder. The encoder must never write outside an area's room, whatever the document holds.
#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace reshaper;

namespace {

constexpr qint64 kImageSize = 0x40010;
constexpr qint64 kWindow = 0x10010;  // fuzz bytes cover the pointer tables and the data region

/** Every byte outside the rooms and the marker byte is unchanged. */
void CheckOnlyRoomsWritten(const QByteArray &before, const QByteArray &after,
                           const AreaDocument &doc)
{
    const char *a = before.constData();
    const char *b = after.constData();
    for (qint64 i = 0; i < before.size(); ++i) {
        const auto diff = std::mismatch(a + i, a + before.size(), b + i);
        i = diff.first - a;
        if (i >= before.size() || i == kMarkerPatchOffset)
            continue;
        const bool inLevel = i >= doc.LevelDataOffset && i <= doc.LevelRoomEnd;
        const bool inEnemy = i >= doc.EnemyDataOffset && i <= doc.EnemyRoomEnd;
        if (!inLevel && !inEnemy)
            std::abort();
    }
}

/** A document made from the bytes: odd positions, layers, kinds and counts included. */
AreaDocument DocumentFrom(const std::uint8_t *data, std::size_t size, const AreaDocument &room)
{
    AreaDocument doc = room;
    doc.Objects.resize(1);
    doc.Enemies.resize(1);
    std::size_t i = 0;
    const auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    const int objects = next() % 40;
    for (int n = 0; n < objects; ++n) {
        AreaObject o;
        o.IsSpecial = next() % 4 == 0;
        o.Type = o.IsSpecial ? kSpecialTypeCode : next();
        o.X = next() - 16;
        o.Y = next() - 16;
        o.Param1 = next();
        o.Param2 = next();
        o.Layer = next() % 3;
        doc.Objects.push_back(o);
    }
    const int enemies = next() % 40;
    for (int n = 0; n < enemies; ++n)
        doc.Enemies.push_back({next(), next() * 8 - 16, next() - 16});
    doc.LastEnemyPage = next() % 8 - 1;
    return doc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Filled with a byte that is neither an end marker nor a free byte, so that streams stop at
    // the object and enemy capacity instead of running through the whole image; a run of free
    // 0xFF bytes follows the fuzz bytes.
    QByteArray image(kImageSize, char(0xAA));
    const std::size_t used = std::min<std::size_t>(size, kImageSize - kWindow - 64);
    std::memcpy(image.data() + kWindow, data, used);
    std::memset(image.data() + kWindow + used, 0xFF, 64);
    RomFile rom = RomFile::FromBytes(image);
    EditorState state;
    if (!FillAreaTables(state, rom))
        return 0;
    const int area = size > 0 ? data[0] % kAreaCount : 0;
    for (int a : {area, (area + 1) % kAreaCount}) {
        AreaDocument doc = DecodeArea(rom, state.Rom.Addresses, a, RomVariant::NesCartridge);
        if (doc.ObjectCount() > kMaxEntries || doc.EnemyCount() > kMaxEntries)
            std::abort();
        RomFile copy = rom;
        if (EncodeArea(doc, RomVariant::NesCartridge, copy, false))
            CheckOnlyRoomsWritten(image, copy.Bytes(), doc);

        AreaDocument made = DocumentFrom(
            data, size, DecodeArea(rom, state.Rom.Addresses, a, RomVariant::NesCartridge));
        RomFile other = rom;
        if (EncodeArea(made, RomVariant::NesCartridge, other, false))
            CheckOnlyRoomsWritten(image, other.Bytes(), made);
    }
    return 0;
}
