/*
 * Reads, writes and carries through JSON the four tables of four-tile blocks that lie in the
 * image's last 16 KiB bank. ReadLayout turns each table's split low/high pointer into a file
 * offset and sizes the table up to the next table's start. ReadQuadTables and WriteQuadTables both
 * rely on it, so a write first checks the given tables against the image's current layout and
 * changes no byte when they differ. QuadTablesFromJson takes Offset and Entries from the tables it
 * is given and replaces only the tiles, so those tables should come from ReadQuadTables of the
 * same image.
 */
#include "core/graphics/tile_quads.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

#include <QJsonArray>

#include <algorithm>

namespace reshaper {

namespace {

// The pointers and the bank they lead into (file offsets, the 16-byte header counted).
constexpr qint64 kQuadPointerLow = 0x1F7F9;
// Low and high bytes lie in two arrays: table q's pointer is at kQuadPointerLow + q and
// kQuadPointerHigh + q, four bytes apart, one per table.
constexpr qint64 kQuadPointerHigh = 0x1F7FD;
// A pointer p maps to kFixedBankFile + p - 0xC000; for example the pointer $F7F1 gives 0x1C010 +
// 0x37F1 = 0x1F801.
constexpr qint64 kFixedBankFile = 0x1C010;  // CPU $C000
// 0x20010 - 0x1C010 = 0x4000 bytes, so a 16-bit pointer from $C000 up always lands before this
// end.
constexpr qint64 kFixedBankEnd = 0x20010;   // past CPU $FFFF

// Sets the reason only when the caller asked for one, and returns false so callers can end with
// return Fail(...).
bool Fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

/** The offsets and entry counts of the tables, from the pointers of \a image. */
bool ReadLayout(const QByteArray &image, QuadTables &tables, QString *reason)
{
    // This one check covers every later read: the pointer bytes lie below the bank's end, and each
    // table's entries are cut off at that end.
    if (image.size() < kFixedBankEnd)
        return Fail(reason, QStringLiteral("the image ends before the block tables' bank"));
    // The cast through uint8_t keeps a byte such as 0xF7 at 247 instead of a negative char, so the
    // OR with the shifted high byte is not sign-extended.
    const auto at = [&](qint64 offset) { return int(std::uint8_t(image[offset])); };
    for (int q = 0; q < kQuadTableCount; ++q) {
        const int pointer = at(kQuadPointerLow + q) | (at(kQuadPointerHigh + q) << 8);
        // Only the lower bound needs a check, since a value built from two bytes can't pass $FFFF.
        if (pointer < 0xC000)
            return Fail(reason,
                        QStringLiteral("block table %1 lies outside its bank (pointer %2)")
                            .arg(q)
                            .arg(HexOffset(pointer)));
        tables[std::size_t(q)].Offset = kFixedBankFile + pointer - 0xC000;
    }
    // Runs after all offsets are set, because each table's size depends on every other table's
    // start.
    for (QuadTable &table : tables) {
        // A table owns the bytes up to the next table (tables sharing a start share them too).
        qint64 limit = kFixedBankEnd;
        // Only strictly later offsets count, so two tables that start at one offset both reach the
        // next distinct start and get equal counts.
        for (const QuadTable &other : tables)
            if (other.Offset > table.Offset)
                limit = std::min(limit, other.Offset);
        // A table at 0x1F801 followed by one at 0x1F881 gets 0x80 / 4 = 32 entries; 256 or more
        // bytes give the cap of 64, and fewer than 4 give 0.
        table.Entries = int(std::min<qint64>(kQuadTableMaxEntries, (limit - table.Offset) / 4));
    }
    return true;
}

/** A tile number as exported ("3A") or as a plain number; -1 when it is neither or off 0..255. */
int TileNumber(const QJsonValue &value)
{
    // JSON numbers arrive as doubles: only whole values 0..255 pass, so 3.5 or 256 gives -1.
    if (value.isDouble()) {
        const double d = value.toDouble();
        return d >= 0 && d <= 255 && d == double(int(d)) ? int(d) : -1;
    }
    if (!value.isString())
        return -1;
    // "3A", "0x3A" and "3Ah" all reach toInt as "3A"; only one prefix or suffix is removed.
    QString text = value.toString().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    else if (text.endsWith(QLatin1Char('h'), Qt::CaseInsensitive))
        text.chop(1);
    bool ok = false;
    // toInt would accept a leading sign, so "-0" or "+1" would otherwise pass; such text is
    // refused before parsing.
    const int number = text.isEmpty() || text.startsWith(QLatin1Char('-')) ||
                               text.startsWith(QLatin1Char('+'))
                           ? -1
                           : text.toInt(&ok, 16);
    // "1FF" parses as 511 and fails the range; text that isn't hexadecimal leaves ok false.
    return ok && number >= 0 && number <= 255 ? number : -1;
}

}  // namespace

// Entries past a table's Entries stay zero; each tile read lies below the bank's end that
// ReadLayout checked.
std::optional<QuadTables> ReadQuadTables(const QByteArray &image, QString *reason)
{
    QuadTables tables;
    if (!ReadLayout(image, tables, reason))
        return std::nullopt;
    for (QuadTable &table : tables)
        for (int e = 0; e < table.Entries; ++e)
            for (int i = 0; i < 4; ++i)
                table.Tiles[std::size_t(e)][std::size_t(i)] =
                    std::uint8_t(image[table.Offset + 4 * e + i]);
    return tables;
}

Outcome WriteQuadTables(RomFile &rom, const QuadTables &tables)
{
    // The layout is taken again from the ROM's current bytes, so tables read from another image,
    // or edited in Offset or Entries, are refused.
    QuadTables layout;
    QString reason;
    if (!ReadLayout(rom.Bytes(), layout, &reason))
        return Outcome::Failure(QStringLiteral("Can't write the block tables: %1.").arg(reason));
    // All tables are checked before the first write, so a failure leaves the ROM unchanged.
    for (int q = 0; q < kQuadTableCount; ++q) {
        const QuadTable &table = tables[std::size_t(q)];
        if (table.Offset != layout[std::size_t(q)].Offset ||
            table.Entries != layout[std::size_t(q)].Entries)
            return Outcome::Failure(
                QStringLiteral("Block table %1 lies at %2 with %3 blocks in this image, not at %4 "
                               "with %5; nothing was written.")
                    .arg(q)
                    .arg(HexOffset(layout[std::size_t(q)].Offset))
                    .arg(layout[std::size_t(q)].Entries)
                    .arg(HexOffset(table.Offset))
                    .arg(table.Entries));
        // Two pointers may lead to one table: its bytes can hold only one set of tiles.
        for (int p = 0; p < q; ++p)
            if (tables[std::size_t(p)].Offset == table.Offset &&
                tables[std::size_t(p)].Tiles != table.Tiles)
                return Outcome::Failure(
                    QStringLiteral("Block tables %1 and %2 are the same bytes of the image but "
                                   "were given different tiles; nothing was written.")
                        .arg(p)
                        .arg(q));
    }
    // Tables that share an offset write the same bytes again with the same values, which the check
    // above ensured.
    for (const QuadTable &table : tables)
        for (int e = 0; e < table.Entries; ++e)
            for (int i = 0; i < 4; ++i)
                rom.Write(table.Offset + 4 * e + i, table.Tiles[std::size_t(e)][std::size_t(i)]);
    return Outcome::Success();
}

// Each table exports exactly its Entries blocks; first_id is 64 * q, the block id of the table's
// entry 0, so table 2 starts at 128.
QJsonObject QuadTablesToJson(const QuadTables &tables)
{
    QJsonArray list;
    for (int q = 0; q < kQuadTableCount; ++q) {
        const QuadTable &table = tables[std::size_t(q)];
        QJsonArray blocks;
        for (int e = 0; e < table.Entries; ++e) {
            QJsonArray tiles;
            for (std::uint8_t tile : table.Tiles[std::size_t(e)])
                tiles.append(HexByte(tile));
            blocks.append(tiles);
        }
        list.append(QJsonObject{{QStringLiteral("table"), q},
                                {QStringLiteral("offset"), HexOffset(table.Offset)},
                                {QStringLiteral("first_id"), HexByte(64 * q)},
                                {QStringLiteral("blocks"), blocks}});
    }
    return {{QStringLiteral("quad_tables"), list}};
}

Outcome QuadTablesFromJson(const QJsonObject &json, QuadTables &tables)
{
    const QJsonValue listValue = json.value(QStringLiteral("quad_tables"));
    // The list must have exactly four items; their order, not their "table" field, decides which
    // table each fills.
    if (!listValue.isArray() || listValue.toArray().size() != kQuadTableCount)
        return Outcome::Failure(QStringLiteral("The file needs \"quad_tables\": a list of the %1 "
                                               "block tables, as quads export writes it.")
                                    .arg(kQuadTableCount));
    const QJsonArray list = listValue.toArray();
    // Work goes into a copy, so any failure below leaves the caller's tables unchanged.
    QuadTables read = tables;
    for (int q = 0; q < kQuadTableCount; ++q) {
        QuadTable &table = read[std::size_t(q)];
        const QJsonArray blocks =
            list[q].toObject().value(QStringLiteral("blocks")).toArray();
        if (blocks.size() != table.Entries)
            return Outcome::Failure(QStringLiteral("Block table %1 has %2 blocks in this image; "
                                                   "the file gives %3.")
                                        .arg(q)
                                        .arg(table.Entries)
                                        .arg(blocks.size()));
        for (int e = 0; e < table.Entries; ++e) {
            const QJsonArray tiles = blocks[e].toArray();
            // The id matches the exported first_id plus the entry, as the error messages show it.
            const int id = 64 * q + e;
            if (tiles.size() != 4)
                return Outcome::Failure(QStringLiteral("Block %1 (table %2, entry %3) needs four "
                                                       "tile numbers: top-left, top-right, "
                                                       "bottom-left, bottom-right.")
                                            .arg(HexByte(id))
                                            .arg(q)
                                            .arg(e));
            for (int i = 0; i < 4; ++i) {
                const int tile = TileNumber(tiles[i]);
                if (tile < 0)
                    return Outcome::Failure(
                        QStringLiteral("Block %1 (table %2, entry %3): \"%4\" is not a tile "
                                       "number; tiles are numbered 00 to FF.")
                            .arg(HexByte(id))
                            .arg(q)
                            .arg(e)
                            .arg(tiles[i].isString() ? tiles[i].toString()
                                                     : QString::number(tiles[i].toDouble())));
                table.Tiles[std::size_t(e)][std::size_t(i)] = std::uint8_t(tile);
            }
        }
    }
    // The caller's tables change only after every table and tile has passed.
    tables = read;
    return Outcome::Success();
}

}  // namespace reshaper
