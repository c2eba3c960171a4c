// libFuzzer target for the area codec: one area's pointers and bytes placed into an image of the
// game (fuzz_input.h), decoded with its neighbours, and encoded back both as decoded and as a
// document made from the rest of the input. Every stream stops at its bounds, and a save never
// writes outside the area's rooms. The data may lie anywhere in the data region, up to its last
// byte, and beyond it up to the last byte a pointer reaches. (A cartridge image that holds the
// tables is longer than any pointer reaches, so no area's data can end with the file.)

#include "core/area/area_codec.h"
#include "core/area/area_tables.h"
#include "core/rom/rom_file.h"
#include "fuzz_input.h"
#include "testimage/test_image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

using namespace reshaper;

namespace {

/** The image every run places its area into; the smallest that holds the tables. */
QByteArray &Image()
{
    static QByteArray image = [] {
        TestImage test;
        test.FreeRoomFilled = true;
        test.Size = RequiredImageSize(RomVariant::NesCartridge);
        return test.Build();
    }();
    return image;
}

/** Every byte outside the rooms and the marker byte is unchanged. */
void CheckOnlyRoomsWritten(const QByteArray &before, const QByteArray &after,
                           const AreaDocument &doc)
{
    if (before.size() != after.size())
        std::abort();
    // The ranges between the rooms and the marker byte, compared in whole blocks.
    std::vector<std::pair<qint64, qint64>> rooms = {{doc.LevelDataOffset, doc.LevelRoomEnd},
                                                    {doc.EnemyDataOffset, doc.EnemyRoomEnd},
                                                    {kMarkerPatchOffset, kMarkerPatchOffset}};
    std::sort(rooms.begin(), rooms.end());
    qint64 from = 0;
    for (const auto &[first, last] : rooms) {
        if (first > from && std::memcmp(before.constData() + from, after.constData() + from,
                                        std::size_t(first - from)))
            std::abort();
        from = std::max(from, last + 1);
    }
    if (from < before.size() && std::memcmp(before.constData() + from, after.constData() + from,
                                            std::size_t(before.size() - from)))
        std::abort();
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
    doc.FreeEnemyBytes = next() % 8;
    return doc;
}

}  // namespace

namespace {

void Run(const QByteArray &before, const fuzzing::Placed &placed, const std::uint8_t *data,
         std::size_t size)
{
    const RomFile rom = RomFile::FromBytes(before);
    RomTables tables;
    if (!FillAreaTables(tables, rom))
        std::abort();  // the base image holds every table
    for (int a = std::max(0, placed.Area - 1); a <= std::min(kLastAreaIndex, placed.Area + 1);
         ++a) {
        const AreaDocument doc = DecodeArea(rom, tables.Addresses, a, RomVariant::NesCartridge);
        if (doc.ObjectCount() > kMaxEntries || doc.EnemyCount() > kMaxEntries)
            std::abort();
        if (a != placed.Area)
            continue;
        RomFile copy = rom;
        if (EncodeArea(doc, RomVariant::NesCartridge, copy))
            CheckOnlyRoomsWritten(before, copy.Bytes(), doc);
        const AreaDocument made = DocumentFrom(data + placed.Rest, size - placed.Rest, doc);
        RomFile other = rom;
        if (EncodeArea(made, RomVariant::NesCartridge, other))
            CheckOnlyRoomsWritten(before, other.Bytes(), made);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray &image = Image();
    const fuzzing::Placed placed = fuzzing::Place(image, data, size);
    Run(image, placed, data, size);  // the copies it makes are its own: the image is not shared
    fuzzing::Restore(image, placed);
    return 0;
}
