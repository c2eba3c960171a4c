/*
 * Parses the line-based graphics source language into a GraphicsSource. Each non-blank line, with
 * '#' comments cut off, is a directive "HEAD: DATA" dispatched on its first word. "bank" sets the
 * CHR unit and the first tile number that later pictures use. "tiles" and "sprites" read a pixel
 * picture from the lines that follow. The remaining words fill metatile quads, enemy entries, CHR
 * copies, fixed tables, ground tables, palettes and enemy lists. Parsing stops at the first fault,
 * reported as "NAME:LINE: reason" with a one-based line. The parser shares its line cursor with
 * Picture, which moves it past the picture.
 */
#include "testimage/graphics_source.h"

#include "core/common/hex.h"

#include <QRegularExpression>
#include <QStringList>

namespace reshaper {

namespace {

using namespace places;

/** One line's failure, or success. */
using LineOutcome = std::optional<QString>;

// The whole text is read as hexadecimal and must lie in 0..limit. With limit 255, "FF" gives 255,
// while "100" and "-1" give nothing.
std::optional<int> HexNumber(const QString &text, int limit)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    if (!ok || value < 0 || value > limit)
        return std::nullopt;
    return value;
}

/** "0A 1B ..." as bytes; "|" separates groups for the reader only. */
LineOutcome HexBytes(const QString &text, std::vector<std::uint8_t> &bytes)
{
    // Splits on any run of whitespace or '|', skipping empty parts, so "0A|1B" and "0A | 1B" both
    // give two bytes. Bytes are appended, so a failing line leaves the earlier ones in place.
    for (const QString &part :
         text.split(QRegularExpression(QStringLiteral("[\\s|]+")), Qt::SkipEmptyParts)) {
        const std::optional<int> value = HexNumber(part, 255);
        // The length check also rejects values that fit, such as "0FF".
        if (!value || part.size() > 2)
            return QStringLiteral("\"%1\" is not a hexadecimal byte").arg(part);
        bytes.push_back(std::uint8_t(*value));
    }
    return std::nullopt;
}

// Counts after appending, so the caller passes an empty vector; otherwise bytes already there
// would count toward the total.
LineOutcome ExactBytes(const QString &text, std::size_t count, std::vector<std::uint8_t> &bytes)
{
    if (LineOutcome bad = HexBytes(text, bytes))
        return bad;
    if (bytes.size() != count)
        return QStringLiteral("%1 bytes expected, found %2").arg(count).arg(bytes.size());
    return std::nullopt;
}

/** A ground setting written as 16 fields: '.' or '0' for none, '1'..'3' for the cell kinds. */
LineOutcome GroundBits(const QString &pattern, std::vector<std::uint8_t> &bytes)
{
    if (pattern.size() != 16)
        return QStringLiteral("a ground setting has 16 fields, found %1").arg(pattern.size());
    // Four fields per byte, with the first field in the top two bits. For example,
    // "1230............" packs 0x40 | 0x20 | 0x0C into byte 0, giving 0x6C, and zeros elsewhere.
    bytes.assign(4, 0);
    for (int i = 0; i < 16; ++i) {
        const QChar c = pattern[i];
        // '.' and '0' both mean 0. digitValue() returns -1 for non-digits, which the range check
        // then rejects.
        const int field = c == QLatin1Char('.') ? 0 : c.digitValue();
        if (field < 0 || field > 3)
            return QStringLiteral("'%1' is not a ground field (. 1 2 3)").arg(c);
        bytes[std::size_t(i / 4)] |= std::uint8_t(field << (6 - 2 * (i % 4)));
    }
    return std::nullopt;
}

// Maps a picture character to its two-bit value; -1 marks an invalid character.
int PixelValue(QChar c)
{
    if (c == QLatin1Char('.'))
        return 0;
    const int v = c.digitValue();
    return v >= 0 && v <= 3 ? v : -1;
}

/** Reads the tile numbers of a "tiles" or "sprites" heading: rows of numbers split by '/'. */
LineOutcome TileGrid(const QString &text, bool sprites, std::vector<std::vector<int>> &grid)
{
    // Rows are split by '/' and numbers by single spaces, and every row must be as wide as the
    // first. An empty row, as from a trailing '/', fails.
    for (const QString &row : text.split(QLatin1Char('/'))) {
        std::vector<int> numbers;
        for (const QString &part : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<int> t = HexNumber(part, 255);
            if (!t)
                return QStringLiteral("\"%1\" is not a tile number").arg(part);
            if (sprites && (*t & 1))
                return QStringLiteral("sprite %1 is odd: a sprite is an even tile and the one "
                                      "after it")
                    .arg(part);
            numbers.push_back(*t);
        }
        if (numbers.empty() || (!grid.empty() && numbers.size() != grid.front().size()))
            return QStringLiteral("every row of tiles needs the same number of tiles");
        // Each sprite row becomes two grid rows, the second holding each tile number plus 1, so
        // the pair stack vertically. For example, "sprites 00 02" gives rows {00 02} and {01 03}.
        if (sprites) {
            std::vector<int> lower = numbers;
            for (int &t : lower)
                ++t;
            grid.push_back(numbers);
            grid.push_back(lower);
        } else {
            grid.push_back(numbers);
        }
    }
    return std::nullopt;
}

class Parser {
public:
    Parser(GraphicsSource &state, const QString &name) : m_state(state), m_name(name) {}

    Outcome Parse(const QString &text)
    {
        // m_at is a member so that Picture can consume the picture lines. The loop's increment
        // then moves past them.
        m_lines = text.split(QLatin1Char('\n'));
        for (m_at = 0; m_at < m_lines.size(); ++m_at) {
            const QString line = Stripped(m_lines[m_at]);
            if (line.isEmpty())
                continue;
            if (LineOutcome bad = Directive(line))
                return Outcome::Failure(
                    QStringLiteral("%1:%2: %3").arg(m_name).arg(m_at + 1).arg(*bad));
        }
        return Outcome::Success();
    }

private:
    static QString Stripped(const QString &line)
    {
        // Everything from the first '#' onward is dropped. Picture lines are read separately and
        // never pass through here.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        return (hash >= 0 ? line.left(hash) : line).trimmed();
    }

    int LineNumber() const { return m_at + 1; }

    LineOutcome Directive(const QString &line)
    {
        // The head is the text before the first colon and the data is the text after it. A line
        // without a colon has empty data.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString head = colon >= 0 ? line.left(colon).trimmed() : line;
        const QString data = colon >= 0 ? line.mid(colon + 1).trimmed() : QString();
        QStringList words = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString keyword = words.takeFirst();
        if (keyword == QLatin1String("bank"))
            return Bank(words);
        // Picture gets the heading text after the keyword, which holds the tile numbers.
        if (keyword == QLatin1String("tiles") || keyword == QLatin1String("sprites"))
            return Picture(head.mid(keyword.size()), keyword == QLatin1String("sprites"));
        if (keyword == QLatin1String("metatile"))
            return Metatile(words, data);
        if (keyword == QLatin1String("enemy"))
            return Enemy(words, data);
        if (keyword == QLatin1String("chr-copy"))
            return ChrCopy(words, data);
        // Any other keyword goes to Table, which reports unknown directives.
        return Table(keyword, words, data);
    }

    LineOutcome Bank(const QStringList &words)
    {
        // A bank spans 128 tiles of 16 bytes, which is two 1 KB units. The limit 0x7E keeps the
        // bank's second unit inside the 128 units.
        const std::optional<int> unit =
            words.size() == 2 ? HexNumber(words[0], kChrUnits - 2) : std::nullopt;
        const std::optional<int> first =
            words.size() == 2 ? HexNumber(words[1], 255) : std::nullopt;
        if (!unit || !first)
            return QStringLiteral("\"bank UNIT FIRST\" needs a CHR unit (00..7E) and the number "
                                  "of its first tile, both hexadecimal");
        // These persist in the shared state, so they apply to every later picture, including
        // pictures in later texts, until the next bank line.
        m_state.BankUnit = *unit;
        m_state.BankFirst = *first;
        return std::nullopt;
    }

    LineOutcome Picture(const QString &numbers, bool sprites)
    {
        if (m_state.BankUnit < 0)
            return QStringLiteral("tiles before any \"bank\" line");
        const qsizetype colon = numbers.indexOf(QLatin1Char(':'));
        std::vector<std::vector<int>> grid;
        if (LineOutcome bad = TileGrid(colon >= 0 ? numbers.left(colon) : numbers, sprites, grid))
            return bad;
        const int heading = m_at;
        // Each grid column is 8 pixels wide, and each grid row needs 8 picture lines.
        const int width = int(grid.front().size()) * 8;
        std::vector<QString> rows;
        for (std::size_t r = 0; r < grid.size() * 8; ++r) {
            // Picture lines are only trimmed, so a '#' in them is rejected as an invalid pixel.
            const QString row = m_at + 1 < m_lines.size() ? m_lines[m_at + 1].trimmed() : QString();
            if (row.isEmpty()) {
                // A blank line or the end of the text: the fault is the heading's.
                m_at = heading;
                return QStringLiteral("the picture ends after %1 of its %2 lines")
                    .arg(rows.size())
                    .arg(grid.size() * 8);
            }
            // The cursor moves before the checks below, so a faulty picture line is reported at
            // its own line number.
            ++m_at;
            if (row.size() != width)
                return QStringLiteral("a picture line needs %1 pixels, found %2")
                    .arg(width)
                    .arg(row.size());
            for (QChar c : row)
                if (PixelValue(c) < 0)
                    return QStringLiteral("'%1' is not a pixel value (. 0 1 2 3)").arg(c);
            rows.push_back(row);
        }
        // Faults of the tile numbers belong to the heading.
        const int end = m_at;
        // Tile-number faults are reported on the heading. The cursor is set back to the picture's
        // last line before returning, so Parse continues after it.
        m_at = heading;
        for (std::size_t gr = 0; gr < grid.size(); ++gr) {
            for (std::size_t gc = 0; gc < grid[gr].size(); ++gc) {
                // Tile numbers count from BankFirst. For example, after "bank 18 80" tile 85 has
                // index 5 and lands at kChrStart + 0x18 × 0x400 + 0x50; tile 7F or 100 and beyond
                // fails.
                const int index = grid[gr][gc] - m_state.BankFirst;
                if (index < 0 || index >= 128)
                    return QStringLiteral("tile %1 lies outside bank %2, which holds %3..%4")
                        .arg(HexByte(grid[gr][gc]), HexByte(m_state.BankUnit),
                             HexByte(m_state.BankFirst), HexByte(m_state.BankFirst + 127));
                std::array<std::uint8_t, 16> bytes{};
                // Two bit planes: the low bit of each pixel goes into bytes 0..7 and the high bit
                // into bytes 8..15, with the leftmost pixel in bit 7. For example, the row
                // "3.1....." gives 0xA0 in the low plane and 0x80 in the high plane.
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        const int v = PixelValue(rows[gr * 8 + std::size_t(y)][int(gc) * 8 + x]);
                        bytes[std::size_t(y)] |= std::uint8_t((v & 1) << (7 - x));
                        bytes[std::size_t(y + 8)] |= std::uint8_t((v >> 1) << (7 - x));
                    }
                const qint64 offset =
                    kChrStart + qint64(m_state.BankUnit) * kChrUnitSize + index * 16;
                // Each tile stores its bytes with the heading's one-based line. Because the map is
                // shared, a tile drawn twice is caught across texts, although the message names
                // only the line.
                const auto [it, added] = m_state.Tiles.try_emplace(offset, bytes, heading + 1);
                if (!added)
                    return QStringLiteral("tile %1 of bank %2 is drawn twice (first on line %3)")
                        .arg(HexByte(grid[gr][gc]), HexByte(m_state.BankUnit))
                        .arg(it->second.second);
            }
        }
        m_at = end;
        return std::nullopt;
    }

    LineOutcome Metatile(const QStringList &words, const QString &data)
    {
        const std::optional<int> id = words.size() == 1 ? HexNumber(words[0], 255) : std::nullopt;
        if (!id)
            return QStringLiteral("\"metatile ID: TL TR BL BR\" needs a metatile number");
        // The top two bits of the id pick the quad table and the low six bits pick the entry,
        // which must be below that table's count. For example, 0x62 is entry 34 of table 1 (59
        // entries) and is accepted, while 0x23 is entry 35 of table 0 (35 entries) and fails.
        const int table = *id >> 6;
        if ((*id & 0x3F) >= kQuadTableEntries[std::size_t(table)])
            return QStringLiteral("metatile %1 lies past the end of quad table %2 (%3 entries)")
                .arg(HexByte(*id))
                .arg(table)
                .arg(kQuadTableEntries[std::size_t(table)]);
        std::vector<std::uint8_t> bytes;
        if (LineOutcome bad = ExactBytes(data, 4, bytes))
            return bad;
        // QuadLines records where each id was first given, for the duplicate message. The data
        // bytes are checked before this.
        if (const auto it = m_state.QuadLines.find(*id); it != m_state.QuadLines.end())
            return QStringLiteral("metatile %1 is given twice (first on line %2)")
                .arg(HexByte(*id))
                .arg(it->second);
        m_state.Quads[*id] = {bytes[0], bytes[1], bytes[2], bytes[3]};
        m_state.QuadLines[*id] = LineNumber();
        return std::nullopt;
    }

    LineOutcome Enemy(const QStringList &words, const QString &data)
    {
        // Types run from 0 to kEnemyTypes - 1, which is 00..46 in hexadecimal. The three data
        // bytes are the start index, the attribute and the flags.
        const std::optional<int> type =
            words.size() == 1 ? HexNumber(words[0], kEnemyTypes - 1) : std::nullopt;
        if (!type)
            return QStringLiteral("\"enemy TYPE: START ATTRIBUTE FLAGS\" needs a type 00..46");
        std::vector<std::uint8_t> bytes;
        if (LineOutcome bad = ExactBytes(data, 3, bytes))
            return bad;
        if (m_state.Enemies[std::size_t(*type)])
            return QStringLiteral("enemy type %1 is given twice").arg(HexByte(*type));
        m_state.Enemies[std::size_t(*type)] =
            std::array<std::uint8_t, 3>{bytes[0], bytes[1], bytes[2]};
        return std::nullopt;
    }

    LineOutcome ChrCopy(const QStringList &words, const QString &data)
    {
        const std::optional<int> from =
            words.size() == 1 ? HexNumber(words[0], kChrUnits - 2) : std::nullopt;
        std::vector<std::uint8_t> to;
        // The data must list at least one target unit, each as a hexadecimal byte. Source and
        // targets are both capped at 0x7E because a copy spans two units. Several lines may name
        // the same source.
        if (!from || HexBytes(data, to) || to.empty())
            return QStringLiteral("\"chr-copy UNIT: UNIT ...\" copies a 2 KB bank to others");
        std::vector<int> units;
        for (std::uint8_t u : to) {
            if (u > kChrUnits - 2)
                return QStringLiteral("CHR unit %1 does not exist").arg(HexByte(u));
            units.push_back(u);
        }
        m_state.ChrCopies.emplace_back(*from, units);
        return std::nullopt;
    }

    /** A table of fixed size at a fixed place, given on one line. */
    LineOutcome Table(const QString &keyword, const QStringList &words, const QString &data)
    {
        // Indices is 0 or 1; with 1, one hexadecimal index up to IndexLimit selects Offset +
        // Stride × index. For example, "object-tiles 3" writes 36 bytes at 0xC91F + 0x6C, which is
        // 0xC98B, and "player-palette 2" writes at 0x14449.
        struct Shape {
            const char *Keyword;
            int Indices;     // words after the keyword (orientation counts as one)
            int IndexLimit;  // highest index
            qint64 Offset;
            qint64 Stride;
            std::size_t Size;
        };
        // clang-format off
        static constexpr Shape kShapes[] = {
            {"background-units", 0, 0, kBackgroundUnits, 0, 7},
            {"enemy-units", 0, 0, kEnemyUnits, 0, 7},
            {"player-units", 0, 0, kPlayerUnits, 0, 8},
            {"single-objects", 0, 0, kSingleObjects, 0, 16},
            {"door-tiles", 0, 0, kDoorTiles, 0, 5},
            {"climb-tiles", 0, 0, kClimbTiles, 0, 10},
            {"warp-worlds", 0, 0, kWarpWorlds, 0, 7},
            {"player-palette", 1, 3, kPlayerPalettes, 4, 4},
            {"object-tiles", 1, 6, kWorldObjectTiles, kWorldObjectTilesStride, 36},
        };
        // clang-format on
        std::vector<std::uint8_t> bytes;
        QString name = keyword;
        qint64 offset = -1;
        for (const Shape &shape : kShapes) {
            if (keyword != QLatin1String(shape.Keyword))
                continue;
            int index = 0;
            if (shape.Indices == 1) {
                const std::optional<int> i =
                    words.size() == 1 ? HexNumber(words[0], shape.IndexLimit) : std::nullopt;
                if (!i)
                    return QStringLiteral("\"%1\" needs one number 0..%2")
                        .arg(keyword)
                        .arg(shape.IndexLimit);
                index = *i;
                // The index word is appended to the name as written, and the name is the key for
                // the duplicate check below.
                name += QLatin1Char(' ') + words[0];
            } else if (!words.isEmpty()) {
                return QStringLiteral("\"%1\" takes no number").arg(keyword);
            }
            if (LineOutcome bad = ExactBytes(data, shape.Size, bytes))
                return bad;
            offset = shape.Offset + shape.Stride * index;
        }
        // offset works as a marker. -1 means no handler has claimed the keyword yet, so the next
        // one is tried; -2 means a palette was stored apart from the tables.
        if (offset < 0) {
            if (LineOutcome bad = OrientedTable(keyword, words, data, name, offset, bytes))
                return bad;
        }
        if (offset < 0) {
            if (LineOutcome bad = PaletteOrList(keyword, words, data, name, offset, bytes))
                return bad;
            if (offset == -2)
                return std::nullopt;  // a palette: kept apart
        }
        if (offset < 0)
            return QStringLiteral("unknown directive \"%1\"").arg(keyword);
        // Names are keyed across all texts, so repeating a table in another file is also refused.
        if (const auto it = m_state.TableLines.find(name); it != m_state.TableLines.end())
            return QStringLiteral("%1 is given twice (first on line %2)").arg(name).arg(it->second);
        m_state.TableLines[name] = LineNumber();
        // Tables keep the order of their lines, and ParseGameGraphics appends them in that order.
        m_state.Tables.push_back({name, offset, bytes});
        return std::nullopt;
    }

    /** Ground settings and ground tiles, one of each orientation. */
    LineOutcome OrientedTable(const QString &keyword, const QStringList &words, const QString &data,
                              QString &name, qint64 &offset, std::vector<std::uint8_t> &bytes)
    {
        const bool setting = keyword == QLatin1String("ground-setting");
        const bool tiles = keyword == QLatin1String("ground-tiles");
        // Other keywords return with no error and offset still -1, so the chain in Table goes on.
        if (!setting && !tiles)
            return std::nullopt;
        const bool horizontal = !words.isEmpty() && words[0] == QLatin1String("horizontal");
        const bool vertical = !words.isEmpty() && words[0] == QLatin1String("vertical");
        const int limit = setting ? 30 : 6;
        bool ok = false;
        // Unlike most numbers in this language, the index is decimal.
        const int index = words.size() == 2 ? words[1].toInt(&ok) : -1;
        if ((!horizontal && !vertical) || !ok || index < 0 || index > limit)
            return QStringLiteral("\"%1 horizontal|vertical N\" needs N in 0..%2 (decimal)")
                .arg(keyword)
                .arg(limit);
        name = keyword + QLatin1Char(' ') + words[0] + QLatin1Char(' ') + words[1];
        if (setting) {
            if (LineOutcome bad = GroundBits(data, bytes))
                return bad;
            // Four bytes per setting. The 31 horizontal settings end exactly where the vertical
            // ones begin: 0xD210 + 0x7C = 0xD28C.
            offset = (horizontal ? kHorizontalGroundBits : kVerticalGroundBits) + 4 * index;
            return std::nullopt;
        }
        // Eight ground types of three tiles; the game never reads the entry before each three.
        std::vector<std::uint8_t> triples;
        if (LineOutcome bad = ExactBytes(data, 24, triples))
            return bad;
        // The 24 data bytes become 32 bytes, each triple preceded by the filler 0x40. Horizontal
        // and vertical tables of one world sit 0x20 apart within a 0x40 stride; for example,
        // "ground-tiles vertical 2" lands at 0xC474 + 0x80 = 0xC4F4.
        for (int t = 0; t < 8; ++t) {
            bytes.push_back(0x40);
            bytes.insert(bytes.end(), triples.begin() + 3 * t, triples.begin() + 3 * t + 3);
        }
        offset = (horizontal ? kHorizontalGroundTiles : kVerticalGroundTiles) +
                 kGroundTilesWorldStride * index;
        return std::nullopt;
    }

    /** Palettes (kept apart, offset -2) and the two enemy tile lists. */
    LineOutcome PaletteOrList(const QString &keyword, const QStringList &words, const QString &data,
                              QString &name, qint64 &offset, std::vector<std::uint8_t> &bytes)
    {
        const bool background = keyword == QLatin1String("background-palette");
        const bool sprite = keyword == QLatin1String("sprite-palette");
        if (background || sprite) {
            bool okW = false;
            bool okS = false;
            // World and set are decimal. Backgrounds have sets 0..6 with 16 colours; sprites have
            // sets 0..2 with 12 colours. Every colour must be at most 0x3F.
            const int w = words.size() == 2 ? words[0].toInt(&okW) : -1;
            const int s = words.size() == 2 ? words[1].toInt(&okS) : -1;
            const int sets = background ? 7 : 3;
            if (!okW || !okS || w < 0 || w > 6 || s < 0 || s >= sets)
                return QStringLiteral("\"%1 WORLD SET\" needs a world 0..6 and a set 0..%2")
                    .arg(keyword)
                    .arg(sets - 1);
            if (LineOutcome bad = ExactBytes(data, background ? 16 : 12, bytes))
                return bad;
            for (std::uint8_t b : bytes)
                if (b > 0x3F)
                    return QStringLiteral("%1 is not a colour (00..3F)").arg(HexByte(b));
            m_state.Palettes.push_back({background, w, s, bytes});
            // Palettes are not tables, so -2 makes Table return before the duplicate check and
            // before storing a block.
            offset = -2;
            return std::nullopt;
        }
        if (keyword != QLatin1String("enemy-list"))
            return std::nullopt;
        // The list number is read in hexadecimal, capped at 2, and 0 is then refused, which leaves
        // 1 or 2.
        const std::optional<int> list = words.size() == 2 ? HexNumber(words[0], 2) : std::nullopt;
        const std::optional<int> start =
            words.size() == 2 ? HexNumber(words[1], 255) : std::nullopt;
        if (!list || *list < 1 || !start)
            return QStringLiteral("\"enemy-list 1|2 START: TILES\" needs a list and a start");
        if (LineOutcome bad = HexBytes(data, bytes))
            return bad;
        const int size = *list == 1 ? kEnemyList1Size : kEnemyList2Size;
        // The bytes must fit from start to the list's end. List 1 holds kEnemyStartIndex -
        // kEnemyList1 entries, which is 0xBA; list 2 holds 256. For example, list 2 at F0 accepts
        // 16 bytes but not 17.
        if (bytes.empty() || *start + int(bytes.size()) > size)
            return QStringLiteral("list %1 holds %2 entries").arg(*list).arg(size);
        name = QStringLiteral("enemy list %1 at %2").arg(*list).arg(HexByte(*start));
        offset = (*list == 1 ? kEnemyList1 : kEnemyList2) + *start;
        return std::nullopt;
    }

    // The caller's source, written directly. It outlives the parser, which lasts one Parse call.
    GraphicsSource &m_state;
    QString m_name;
    QStringList m_lines;
    // Zero-based index of the line being read; reported as m_at + 1.
    int m_at = 0;
};

}  // namespace

Outcome ParseGraphicsSource(const QString &text, const QString &name, GraphicsSource &source)
{
    // Each text gets a fresh parser, but the shared source keeps the bank, tiles and line records
    // from earlier texts.
    return Parser(source, name).Parse(text);
}

}  // namespace reshaper
