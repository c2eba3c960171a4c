#include "core/area/area_codec.h"

#include "core/area/area_streams.h"
#include "core/area/forms.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

namespace reshaper {

qint64 EnemyDataEndOf(const AreaAddressTable &table, int area, RomVariant variant)
{
    const qint64 own = table.Enemy[area];
    const qint64 next = table.Enemy[area + 1];
    if (next != own)
        return next;
    // Areas that share their enemy data end where the next data of any area begins.
    const qint64 limit = LayoutOf(variant).EnemyDataLimit;
    qint64 end = limit;
    for (int a = 0; a < kAreaCount; ++a)
        if (table.Enemy[a] > own && table.Enemy[a] < end)
            end = table.Enemy[a];
    return end;
}

namespace {

/** Object records from LevelDataOffset + 4 up to the end marker; sets the level room. */
void DecodeObjects(const RomFile &rom, AreaDocument &doc)
{
    qint64 p = doc.LevelDataOffset + 4;
    int row = 0;
    int layer = 0;
    bool marker = false;
    while (rom.Contains(p) && doc.ObjectCount() < kMaxEntries) {
        const int b1 = rom.Read(p);
        const int b2 = rom.Read(p + 1);  // -1 past the end: stored as 0 below
        AreaObject o;
        o.X = b1 & 15;
        o.Layer = layer;
        if (b1 / 16 < 15) {
            row += b1 / 16;
            o.Type = b2 < 0 ? 0 : b2;
            o.Y = row;
        } else {
            const int kind = b1 & 15;
            o.IsSpecial = true;
            o.Type = kSpecialTypeCode;
            o.Y = row;
            o.Param1 = b2 < 0 ? 0 : b2;
            if (SpecialParamCount[kind] == 2) {
                o.Param2 = std::max(0, rom.Read(p + 2));
                ++p;
            } else if (SpecialParamCount[kind] == 0) {
                --p;
            }
            if (kind == 2)
                row = 15 * (row / 15) + 15;
            else if (kind == 3)
                row = 15 * (row / 15) + 30;
            else if (kind == 4) {
                row = 0;
                ++layer;
            }
        }
        doc.Objects.push_back(o);
        p += 2;
        if (rom.Read(p) == 0xFF) {
            marker = true;
            break;
        }
    }
    if (!marker) {
        // No end marker inside the file or the capacity: there is no room beyond what was read.
        doc.FreeLevelBytes = 0;
        doc.LevelRoomEnd = std::min(p, rom.Size()) - 1;
        return;
    }
    qint64 free = 0;
    while (rom.Read(p + 1 + free) == 0xFF)
        ++free;
    doc.FreeLevelBytes = int(free);
    doc.LevelRoomEnd = p + free;
}

void DecodeEnemies(const RomFile &rom, AreaDocument &doc)
{
    qint64 q = doc.EnemyDataOffset;
    int c = 0;
    int trailingEmptyPages = 0;  // empty pages (0x01) directly before the final byte
    doc.LastEnemyPage = -1;
    while (rom.Contains(q)) {
        if (c >= 1 && c <= 249) {
            const int t = rom.Read(q);
            const int v = rom.Read(q + 1);
            c = (c - 2) & 255;
            if (c >= 1 && c <= 250) {
                if (v < 0 || doc.EnemyCount() >= kMaxEntries)
                    break;
                const int page = doc.LastEnemyPage;
                AreaEnemy e;
                e.Type = t;
                if (doc.IsVertical) {
                    e.X = v / 16;
                    e.Y = page * 16 + (v & 15);
                } else {
                    e.X = page * 16 + v / 16;
                    e.Y = v & 15;
                }
                doc.Enemies.push_back(e);
                trailingEmptyPages = 0;
                q += 2;
            }
        } else {
            c = rom.Read(q);
            if (c == 0xFF || (c == 0x01 && q >= doc.EnemyDataEnd - 1))
                break;
            trailingEmptyPages = c == 0x01 ? trailingEmptyPages + 1 : 0;
            ++q;
            ++doc.LastEnemyPage;
        }
    }
    doc.EnemyFinalOffset = q;
    doc.FreeEnemyBytes = 0;
    qint64 after = 0;
    while (rom.Read(q + 1 + after) == 0xFF)
        ++after;
    doc.EnemyRoomEnd = rom.Contains(q) ? q + after : q - 1;
    // Free are the empty pages before the final byte and the 0xFF bytes after it. Only page
    // bytes count: an entry byte that happens to be 0x01 is not free.
    if (rom.Read(q) == 0xFF || rom.Read(q + 1) == 0xFF)
        doc.FreeEnemyBytes = int(trailingEmptyPages + after);
}

}  // namespace

AreaDocument DecodeAreaStreams(const RomFile &rom, const AreaAddressTable &table, int area,
                               RomVariant variant)
{
    AreaDocument doc;
    doc.LevelDataOffset = table.Level[area];
    doc.EnemyDataOffset = table.Enemy[area];
    doc.EnemyDataEnd = EnemyDataEndOf(table, area, variant);
    std::array<std::uint8_t, 4> header{};
    for (int i = 0; i < 4; ++i)
        header[i] = std::uint8_t(std::max(0, rom.Read(doc.LevelDataOffset + i)));
    doc.HeaderBits = UnpackHeader(header);
    doc.IsVertical = 1 - doc.HeaderBits[0];
    DecodeObjects(rom, doc);
    DecodeEnemies(rom, doc);
    return doc;
}

AreaDocument DecodeArea(const RomFile &rom, const AreaAddressTable &table, int area,
                        RomVariant variant)
{
    AreaDocument doc = DecodeAreaStreams(rom, table, area, variant);
    ToEditingForm(doc);
    return doc;
}

}  // namespace reshaper
