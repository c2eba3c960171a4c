#include "core/area/area_codec.h"

#include "core/area/area_streams.h"
#include "core/area/forms.h"
#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace reshaper {

namespace {

constexpr int kLastEnemyPageIndex = 100;
constexpr int kMaxEnemiesPerPage = 124;

/** Moves every special object except kind 5 to the last row of its page. */
void MoveSpecialsToPageEnd(AreaDocument &doc)
{
    for (int n = 1; n <= doc.ObjectCount(); ++n) {
        AreaObject &o = doc.Objects[n];
        if (o.IsSpecial && o.SpecialKind() != 5)
            o.Y = 15 * (o.Y / 15) + 14;
    }
}

/**
 * Sorts [first, last) by \a less, keeping equal entries in their order. Lists come in nearly
 * sorted (a few entries out of place), where moving each entry back past the greater ones before
 * it is quicker than a merge sort and needs no buffer.
 */
template <typename Iterator, typename Less>
void SortNearlySorted(Iterator first, Iterator last, Less less)
{
    if (first == last)
        return;
    for (Iterator i = first + 1; i != last; ++i) {
        if (!less(*i, *(i - 1)))
            continue;
        auto entry = std::move(*i);
        Iterator j = i;
        do {
            *j = std::move(*(j - 1));
            --j;
        } while (j != first && less(entry, *(j - 1)));
        *j = std::move(entry);
    }
}

/**
 * The stream order: objects of one layer by their row. Objects only trade places with a
 * neighbour of their own layer, so the layers keep their places in the list and each run of
 * neighbours of one layer is sorted on its own; equal rows keep their order.
 */
void SortObjectsIntoStreamOrder(std::vector<AreaObject> &objects)
{
    auto run = objects.begin() + (objects.empty() ? 0 : 1);  // entry 0 is no object
    while (run != objects.end()) {
        const int layer = run->Layer;
        const auto end = std::find_if(run, objects.end(),
                                      [layer](const AreaObject &o) { return o.Layer != layer; });
        SortNearlySorted(run, end,
                         [](const AreaObject &a, const AreaObject &b) { return a.Y < b.Y; });
        run = end;
    }
}

int PagingCoordinate(const AreaDocument &doc, const AreaEnemy &e)
{
    return doc.IsVertical ? e.Y : e.X;
}

QString ObjectLabel(int n, const AreaObject &o)
{
    return o.IsSpecial ? QStringLiteral("Object #%1 (special object of kind %2)")
                             .arg(n)
                             .arg(o.SpecialKind())
                       : QStringLiteral("Object #%1 (type %2)").arg(n).arg(HexByte(o.Type & 255));
}

/** Encoded level-data records and end marker; fails when an object cannot be written as a step. */
Outcome EncodeObjects(const AreaDocument &doc, std::vector<std::uint8_t> &out)
{
    int r = 0;
    for (int n = 1; n <= doc.ObjectCount(); ++n) {
        const AreaObject &o = doc.Objects[n];
        if (o.IsSpecial) {
            const int kind = o.SpecialKind();
            out.push_back(std::uint8_t(0xF0 + kind));
            if (SpecialParamCount[kind] >= 1)
                out.push_back(std::uint8_t(o.Param1));
            if (SpecialParamCount[kind] == 2)
                out.push_back(std::uint8_t(o.Param2));
            if (kind == 2)
                r = 15 * (r / 15) + 15;
            else if (kind == 3)
                r = 15 * (r / 15) + 30;
            else if (kind == 4)
                r = 0;
            continue;
        }
        const int step = o.Y - r;
        if (step < 0 || step > 14) {
            return Outcome::Failure(
                QStringLiteral(
                    "%1 lies %2 rows %3 the object before it in the level data; the "
                    "level data can only step 0 to 14 rows forward.\n\nInsert a page-skip "
                    "special object (kind 2 or 3) before it, or move it closer.")
                    .arg(ObjectLabel(n, o))
                    .arg(std::abs(step))
                    .arg(step < 0 ? QStringLiteral("before") : QStringLiteral("after")));
        }
        out.push_back(std::uint8_t(16 * step + (o.X & 15)));
        out.push_back(std::uint8_t(o.Type));
        r = o.Y;
    }
    out.push_back(0xFF);
    return Outcome::Success();
}

/** Enemy pages and entries, without the final byte. Fails for positions the format cannot hold. */
Outcome EncodeEnemies(const AreaDocument &doc, std::vector<std::uint8_t> &out,
                      int &lastOccupiedPage)
{
    std::array<int, kLastEnemyPageIndex + 1> counter{};
    for (int n = 1; n <= doc.EnemyCount(); ++n) {
        const AreaEnemy &e = doc.Enemies[n];
        const int c = PagingCoordinate(doc, e);
        const QString label = QStringLiteral("Enemy #%1").arg(n, 3, 10, QLatin1Char('0'));
        if (e.X < 0 || e.Y < 0)
            return Outcome::Failure(label +
                                    QStringLiteral(" lies outside the area.\n\nMove it to a "
                                                   "column and row of 0 or more."));
        if (c / 16 > kLastEnemyPageIndex)
            return Outcome::Failure(label +
                                    QStringLiteral(" lies on page %1; enemies can only be on "
                                                   "pages 0 to 100.\n\nMove it to an earlier page.")
                                        .arg(c / 16));
        if (++counter[c / 16] > kMaxEnemiesPerPage)
            return Outcome::Failure(label +
                                    QStringLiteral(" is one enemy too many on page %1; a page "
                                                   "holds at most 124 enemies.\n\nMove some "
                                                   "enemies to another page.")
                                        .arg(c / 16));
    }
    lastOccupiedPage = -1;
    int n = 1;
    int left = 0;
    int page = 0;
    do {
        if (left == 0) {
            out.push_back(std::uint8_t(counter[page] * 2 + 1));
            left = counter[page];
            lastOccupiedPage = page;
            ++page;
        } else {
            const AreaEnemy &e = doc.Enemies[n];
            --left;
            out.push_back(std::uint8_t(e.Type));
            out.push_back(std::uint8_t(16 * (e.X & 15) + (e.Y & 15)));
            ++n;
        }
    } while (n <= doc.EnemyCount());
    return Outcome::Success();
}

/** True when the bytes now in \a rom read back as the document (modulo the bits the format drops). */
bool ReadsBackAs(const RomFile &rom, const AreaDocument &doc)
{
    AreaAddressTable table;
    table.Level[0] = doc.LevelDataOffset;
    table.Enemy[0] = doc.EnemyDataOffset;
    table.Enemy[1] = doc.EnemyDataEnd;  // keeps the end bound the area was loaded with
    AreaDocument back = DecodeAreaStreams(rom, table, 0, RomVariant::NesCartridge);
    // Without objects only the end marker is written, which reads back as a kind-15 object.
    if (doc.ObjectCount() == 0 && back.ObjectCount() == 1 && back.Objects[1].IsSpecial &&
        back.Objects[1].SpecialKind() == 15)
        back.Objects.pop_back();
    if (back.HeaderBits != doc.HeaderBits || back.ObjectCount() != doc.ObjectCount() ||
        back.EnemyCount() != doc.EnemyCount())
        return false;
    for (int n = 1; n <= doc.ObjectCount(); ++n) {
        const AreaObject &a = doc.Objects[n];
        const AreaObject &b = back.Objects[n];
        if (a.IsSpecial != b.IsSpecial || (a.X & 15) != b.X)
            return false;
        if (a.IsSpecial) {
            // A special object has no row of its own: it takes effect on the page of the
            // running row, which must be the page it is shown on.
            if (a.Y / 15 != b.Y / 15)
                return false;
            const int params = SpecialParamCount[a.SpecialKind()];
            if ((params >= 1 && (a.Param1 & 255) != b.Param1) ||
                (params == 2 && (a.Param2 & 255) != b.Param2))
                return false;
        } else if ((a.Type & 255) != b.Type || a.Y != b.Y) {
            return false;
        }
    }
    // Enemies read back at their own positions. When the direction bit was flipped without a
    // refresh the reload takes the other orientation: then they compare as (type, page, column,
    // row), each part whole, so nothing that does not fit its nibble can pass.
    const auto raw = [](const AreaEnemy &e, int vertical) {
        const int page = (vertical ? e.Y : e.X) / 16;
        return std::array<int, 4>{e.Type & 255, page, vertical ? e.X : e.X % 16,
                                  vertical ? e.Y % 16 : e.Y};
    };
    for (int n = 1; n <= doc.EnemyCount(); ++n) {
        const AreaEnemy &a = doc.Enemies[n];
        const AreaEnemy &b = back.Enemies[n];
        if (doc.IsVertical == back.IsVertical ? (a.Type & 255) != b.Type || a.X != b.X || a.Y != b.Y
                                              : raw(a, doc.IsVertical) != raw(b, back.IsVertical))
            return false;
    }
    return true;
}

/** Every object and enemy lies where the streams can hold it (the document in EditingForm). */
Outcome CheckPositions(const AreaDocument &doc)
{
    const bool vertical = doc.IsVertical != 0;
    for (int n = 1; n <= doc.ObjectCount(); ++n) {
        const AreaObject &o = doc.Objects[n];
        if (!FitsTheStreams(o, vertical))
            return Outcome::Failure(
                QStringLiteral("%1 lies at column %2, row %3, where the level data cannot hold it: "
                               "it would be saved somewhere else.\n\nMove it back onto the area.")
                    .arg(ObjectLabel(n, o))
                    .arg(o.X)
                    .arg(o.Y));
    }
    for (int n = 1; n <= doc.EnemyCount(); ++n) {
        const AreaEnemy &e = doc.Enemies[n];
        if (!FitsTheStreams(e, vertical))
            return Outcome::Failure(
                QStringLiteral("Enemy #%1 lies at column %2, row %3, where the enemy data cannot "
                               "hold it: it would be saved somewhere else.\n\nMove it back onto "
                               "the area.")
                    .arg(n, 3, 10, QLatin1Char('0'))
                    .arg(e.X)
                    .arg(e.Y));
    }
    return Outcome::Success();
}

}  // namespace

void SortIntoStreamOrder(AreaDocument &doc, bool moveSpecialsToPageEnd)
{
    ToStreamForm(doc);
    if (moveSpecialsToPageEnd)
        MoveSpecialsToPageEnd(doc);
    SortObjectsIntoStreamOrder(doc.Objects);
    // Enemies by the coordinate their pages run along; equal ones keep their order.
    const auto alongPages = [&doc](const AreaEnemy &a, const AreaEnemy &b) {
        return PagingCoordinate(doc, a) < PagingCoordinate(doc, b);
    };
    if (doc.Enemies.size() > 1)
        SortNearlySorted(doc.Enemies.begin() + 1, doc.Enemies.end(), alongPages);
}

Outcome EncodeStreams(const AreaDocument &doc, std::vector<std::uint8_t> &level,
                      std::vector<std::uint8_t> &enemies, int &lastOccupiedPage)
{
    if (Outcome ok = EncodeObjects(doc, level); !ok)
        return ok;
    return EncodeEnemies(doc, enemies, lastOccupiedPage);
}

Outcome EncodeArea(const AreaDocument &document, RomVariant variant, RomFile &rom)
{
    if (Outcome fits = CheckPositions(document); !fits)
        return fits;
    AreaDocument doc = document;
    SortIntoStreamOrder(doc, true);

    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> enemies;
    int lastOccupiedPage = -1;
    if (Outcome ok = EncodeStreams(doc, level, enemies, lastOccupiedPage); !ok)
        return ok;
    const qint64 levelStart = doc.LevelDataOffset + 4;
    const qint64 marker = levelStart + qint64(level.size()) - 1;
    if (marker > doc.LevelRoomEnd)
        return Outcome::Failure(
            QStringLiteral(
                "The level data needs %1 more bytes than its room at %2 holds.\n\nDelete "
                "objects, or move the level data to a larger free place.")
                .arg(marker - doc.LevelRoomEnd)
                .arg(HexOffset(doc.LevelDataOffset)));

    // An area without enemies and without pages has enemy data that is nothing but its final
    // byte: the region is that one byte, written back as it was (in real images the next area's
    // data follows at once).
    if (doc.EnemyCount() == 0 && doc.LastEnemyPage < 0) {
        enemies.clear();
        lastOccupiedPage = -1;
    }
    // The area keeps its pages 0..LastEnemyPage; the region ends with the final byte.
    const int lastPage = std::max(doc.LastEnemyPage, lastOccupiedPage);
    const qint64 q = doc.EnemyDataOffset + qint64(enemies.size());
    const qint64 regionLast = doc.EnemyDataOffset + lastPage + 1 + 2 * qint64(doc.EnemyCount());
    if (regionLast > doc.EnemyRoomEnd)
        return Outcome::Failure(
            QStringLiteral(
                "The enemy data needs %1 more bytes than its room at %2 holds.\n\nDelete "
                "enemies, or move the enemy data to a larger free place.")
                .arg(regionLast - doc.EnemyRoomEnd)
                .arg(HexOffset(doc.EnemyDataOffset)));

    // Level data: records, end marker, and 0xFF up to the end of the room.
    for (std::size_t i = 0; i < level.size(); ++i)
        rom.Write(levelStart + qint64(i), level[i]);
    for (qint64 p = marker; p <= doc.LevelRoomEnd; ++p)
        rom.Write(p, 0xFF);
    if (LayoutOf(variant).WritesMarkerByte)
        rom.Write(kMarkerPatchOffset, kMarkerPatchByte);
    const std::array<std::uint8_t, 4> header = PackHeader(doc.HeaderBits);
    for (int i = 0; i < 4; ++i)
        rom.Write(doc.LevelDataOffset + i, header[i]);

    // Enemy data: pages and entries, empty trailing pages, then the final byte.
    for (std::size_t i = 0; i < enemies.size(); ++i)
        rom.Write(doc.EnemyDataOffset + qint64(i), enemies[i]);
    for (qint64 p = q; p < regionLast; ++p)
        rom.Write(p, 0x01);
    // The region's last byte is the final byte the area was loaded with, or a free 0xFF byte
    // when enemies were added; either ends the data, so it is left as it is. When enemies were
    // deleted the final byte moves forward and every freed byte becomes a free 0xFF byte.
    for (qint64 p = regionLast; p <= doc.EnemyFinalOffset && regionLast < doc.EnemyFinalOffset; ++p)
        rom.Write(p, 0xFF);

    if (!ReadsBackAs(rom, doc))
        return Outcome::Failure(QStringLiteral(
            "The area would not read back as it is shown, so it was not saved.\n\nCheck the "
            "positions of the objects and enemies, and insert page-skip special objects where "
            "objects are far apart."));
    return Outcome::Success();
}

void NormaliseEnemyCoordinates(AreaDocument &doc)
{
    for (int n = 1; n <= doc.EnemyCount(); ++n) {
        AreaEnemy &e = doc.Enemies[n];
        e.Y = (e.X / 16) * 15 + e.Y;
        e.X &= 15;
        if (!doc.IsVertical) {
            e.X = (e.Y / 15) * 16 + e.X;
            e.Y %= 15;
        }
    }
}

bool RefreshDocument(AreaDocument &doc)
{
    SortIntoStreamOrder(doc, false);
    const int vertical = 1 - doc.HeaderBits[0];
    const bool turned = vertical != doc.IsVertical;
    doc.IsVertical = vertical;
    ToEditingForm(doc);
    NormaliseEnemyCoordinates(doc);
    return turned;
}

}  // namespace reshaper
