#pragma once

#include "core/common/outcome.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace reshaper {

class RomFile;

/** Metatile id >> 6 picks one of four quad tables; id & 63 is the entry. */
inline constexpr int kQuadTableCount = 4;
inline constexpr int kQuadTableMaxEntries = 64;

/**
 * One quad table of a cartridge image: where its pointer leads, how many entries it owns, and
 * each entry's four tile numbers (top-left, top-right, bottom-left, bottom-right).
 */
struct QuadTable {
    qint64 Offset = 0;
    /**
     * Entries up to the next table's start or the end of the fixed bank, at most 64. The game
     * reads further entries on into what follows; those bytes belong to the next table (or to
     * no table) and are neither exported nor written here.
     */
    int Entries = 0;
    std::array<std::array<std::uint8_t, 4>, kQuadTableMaxEntries> Tiles{};
    bool operator==(const QuadTable &) const = default;
};

using QuadTables = std::array<QuadTable, kQuadTableCount>;

/**
 * Reads the four quad tables through their pointers. Fails with the reason when a pointer leads
 * outside the fixed bank or the image is too short.
 */
std::optional<QuadTables> ReadQuadTables(const QByteArray &image, QString *reason = nullptr);

/**
 * Writes the entries of \a tables where their offsets say; only those bytes can change. Fails,
 * writing nothing, when a table does not lie where the image's pointers lead (the tables were
 * read from another image) or lies outside the file.
 */
Outcome WriteQuadTables(RomFile &rom, const QuadTables &tables);

/**
 * The tables as JSON: {"quad_tables": [{"table": 0, "offset": "1F801", "first_id": "00",
 * "blocks": [["A0", "A1", "A2", "A3"], ...]}, ...]}, tile numbers in hexadecimal as the editor
 * shows them.
 */
QJsonObject QuadTablesToJson(const QuadTables &tables);

/**
 * Reads tables written by QuadTablesToJson into \a tables, which holds the image's own layout:
 * each table must have the image's number of entries; every tile number must be 0..255
 * (hexadecimal text as exported, or a plain number). Fails with the first fault found, naming
 * the table and the block; \a tables is unchanged then.
 */
Outcome QuadTablesFromJson(const QJsonObject &json, QuadTables &tables);

}  // namespace reshaper
