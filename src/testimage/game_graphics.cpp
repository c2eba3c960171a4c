/*
 * Turns graphics source texts into the byte blocks and palette arrays that a test cartridge image
 * is built from. ParseGameGraphics feeds every text into one shared GraphicsSource, so duplicate
 * checks and the current bank carry across texts. It then copies the palettes into per-world
 * arrays, turns enemy lines into three column tables, appends the fixed tables, derives the quad
 * and pointer tables when metatiles were given, replicates copied CHR banks and packs the tiles
 * into contiguous blocks. The output is assigned only after every step has succeeded.
 */
#include "testimage/game_graphics.h"

#include "testimage/graphics_source.h"

#include "core/common/hex.h"
#include "core/rom/rom_layout.h"
#include "testimage/game_places.h"

#include <QFile>

#include <map>
#include <optional>

namespace reshaper {

namespace {

using namespace places;

void AddBlock(std::vector<ImageBlock> &blocks, const QString &name, qint64 offset,
              std::vector<std::uint8_t> bytes)
{
    blocks.push_back({name, offset, std::move(bytes)});
}

/** The pointers and constant tables that follow from where the others lie. */
void AddPointers(std::vector<ImageBlock> &blocks,
                 const std::map<int, std::array<std::uint8_t, 4>> &quads)
{
    // Each quad table's fixed-bank CPU address, split into a low-byte and a high-byte table. For
    // example, 0x1F801 maps to 0xF7F1, giving F1 and F7.
    std::vector<std::uint8_t> low;
    std::vector<std::uint8_t> high;
    for (qint64 table : kQuadTables) {
        low.push_back(std::uint8_t(FixedBankAddress(table) & 0xFF));
        high.push_back(std::uint8_t(FixedBankAddress(table) >> 8));
    }
    AddBlock(blocks, QStringLiteral("quad pointers, low"), kQuadPointersLow, low);
    AddBlock(blocks, QStringLiteral("quad pointers, high"), kQuadPointersHigh, high);

    // Every quad table as far as its last metatile; a gap reads as the sky's quad.
    const std::array<std::uint8_t, 4> sky =
        quads.contains(0x40) ? quads.at(0x40) : std::array<std::uint8_t, 4>{};
    // A table's block runs from entry 0 to its highest given entry, found by matching the top two
    // bits of each id; a table with no entries writes nothing. For example, quads 0x40 and 0x45
    // give a 24-byte table 1 whose entries 0x41..0x44 repeat 0x40's quad; without 0x40 the gaps
    // are zeros.
    for (int table = 0; table < 4; ++table) {
        int last = -1;
        for (const auto &[id, quad] : quads)
            if (id >> 6 == table)
                last = id & 0x3F;
        if (last < 0)
            continue;
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i <= last; ++i) {
            const auto it = quads.find(table * 0x40 + i);
            const std::array<std::uint8_t, 4> &quad = it != quads.end() ? it->second : sky;
            bytes.insert(bytes.end(), quad.begin(), quad.end());
        }
        AddBlock(blocks, QStringLiteral("quad table %1").arg(table),
                 kQuadTables[std::size_t(table)], bytes);
    }

    // Palette pointers: world w's sets where the editor keeps them (148 bytes a world).
    std::array<std::vector<std::uint8_t>, 4> palettePointers;
    // For each of seven worlds, the pointer is the object-bank CPU address of that world's set-0
    // palettes. The bytes are split into four seven-byte tables, pushed in the same order as the
    // four blocks added below.
    for (int w = 0; w < 7; ++w) {
        const int background = ObjectBankAddress(LevelPaletteOffset(w, 0, 0));
        const int sprite = ObjectBankAddress(EnemyPaletteOffset(w, 0, 0));
        palettePointers[0].push_back(std::uint8_t(background & 0xFF));
        palettePointers[1].push_back(std::uint8_t(sprite & 0xFF));
        palettePointers[2].push_back(std::uint8_t(background >> 8));
        palettePointers[3].push_back(std::uint8_t(sprite >> 8));
    }
    AddBlock(blocks, QStringLiteral("background palette pointers, low"),
             kBackgroundPalettePointersLow, palettePointers[0]);
    AddBlock(blocks, QStringLiteral("sprite palette pointers, low"), kSpritePalettePointersLow,
             palettePointers[1]);
    AddBlock(blocks, QStringLiteral("background palette pointers, high"),
             kBackgroundPalettePointersHigh, palettePointers[2]);
    AddBlock(blocks, QStringLiteral("sprite palette pointers, high"), kSpritePalettePointersHigh,
             palettePointers[3]);

    // Map memory: ten pages of 240 bytes from 0x6000, then the 256-byte scratch page.
    std::vector<std::uint8_t> pagesLow;
    std::vector<std::uint8_t> pagesHigh;
    // Eleven entries: pages 0..9 at 0x6000 + 0xF0 × page (page 9 is 0x6870), and entry 10 at
    // 0x0700.
    for (int page = 0; page <= 10; ++page) {
        const int address = page < 10 ? 0x6000 + page * 0xF0 : 0x0700;
        pagesLow.push_back(std::uint8_t(address & 0xFF));
        pagesHigh.push_back(std::uint8_t(address >> 8));
    }
    AddBlock(blocks, QStringLiteral("map pages, low"), kMapPagesLow, pagesLow);
    AddBlock(blocks, QStringLiteral("map pages, high"), kMapPagesHigh, pagesHigh);
}

/** Tiles drawn, as one block per run of neighbouring tiles. */
void AddTiles(std::vector<ImageBlock> &blocks, const GraphicsSource &state)
{
    // A tile whose offset equals the current run's End() extends the run. Any other tile closes
    // the run and opens a new block named after its own offset. For example, tiles at 0x20010 and
    // 0x20020 form one 32-byte block, and a following tile at 0x20040 starts another.
    ImageBlock run;
    for (const auto &[offset, tile] : state.Tiles) {
        if (run.Bytes.empty() || run.End() != offset) {
            if (!run.Bytes.empty())
                blocks.push_back(run);
            run = {QStringLiteral("tiles at %1").arg(HexOffset(offset)), offset, {}};
        }
        run.Bytes.insert(run.Bytes.end(), tile.first.begin(), tile.first.end());
    }
    if (!run.Bytes.empty())
        blocks.push_back(run);
}

}  // namespace

Outcome ParseGameGraphics(const std::vector<std::pair<QString, QString>> &sources,
                          GameGraphics &graphics)
{
    // One state serves all texts, so a bank line, tile or table from one text is seen by the next.
    // The first failing text returns at once and leaves graphics untouched.
    GraphicsSource state;
    GameGraphics result;
    for (const auto &[name, text] : sources)
        if (Outcome ok = ParseGraphicsSource(text, name, state); !ok)
            return ok;
    // Palettes go to the arrays, not to blocks. A later line for the same world and set overwrites
    // the earlier colours.
    for (const GraphicsSource::Palette &p : state.Palettes) {
        const auto w = std::size_t(p.World);
        const auto s = std::size_t(p.Set);
        if (p.Background) {
            std::copy(p.Colours.begin(), p.Colours.end(), result.BackgroundPalettes[w][s].begin());
            result.HasBackgroundPalette[w][s] = true;
        } else {
            std::copy(p.Colours.begin(), p.Colours.end(), result.SpritePalettes[w][s].begin());
            result.HasSpritePalette[w][s] = true;
        }
    }
    // Enemy lines are all or nothing. Once any type is given, every type 00..46 must be. Each
    // type's three values become one byte in each of the start-index, attribute and flag tables,
    // 71 bytes each.
    bool anyEnemy = false;
    for (const auto &e : state.Enemies)
        anyEnemy = anyEnemy || e.has_value();
    if (anyEnemy) {
        std::array<std::vector<std::uint8_t>, 3> columns;
        for (int t = 0; t < kEnemyTypes; ++t) {
            if (!state.Enemies[std::size_t(t)])
                return Outcome::Failure(
                    QStringLiteral("enemy type %1 has no line: every type from 00 to 46 needs one")
                        .arg(HexByte(t)));
            for (std::size_t c = 0; c < 3; ++c)
                columns[c].push_back((*state.Enemies[std::size_t(t)])[c]);
        }
        AddBlock(result.Blocks, QStringLiteral("enemy start indices"), kEnemyStartIndex,
                 columns[0]);
        AddBlock(result.Blocks, QStringLiteral("enemy attributes"), kEnemyAttributes, columns[1]);
        AddBlock(result.Blocks, QStringLiteral("enemy flags"), kEnemyFlags, columns[2]);
    }
    result.Blocks.insert(result.Blocks.end(), state.Tables.begin(), state.Tables.end());
    if (!state.Quads.empty())
        AddPointers(result.Blocks, state.Quads);
    // Copies of whole 2 KB banks (the animation steps of the animated bank show its still frame).
    // A tile drawn in the target bank itself wins over the copy.
    std::vector<std::pair<qint64, std::pair<std::array<std::uint8_t, 16>, int>>> copies;
    // Each chr-copy repeats every tile drawn in the 2 KB after its source unit at the same
    // distance into each target unit. For example, with source 0x18 and target 0x20, a tile at
    // source base + 0x30 lands at target base + 0x30. All copies are gathered before any is
    // inserted, so a copied tile is never copied again.
    for (const auto &[from, units] : state.ChrCopies) {
        const qint64 base = kChrStart + qint64(from) * kChrUnitSize;
        for (int unit : units) {
            const qint64 to = kChrStart + qint64(unit) * kChrUnitSize;
            for (const auto &[offset, tile] : state.Tiles)
                if (offset >= base && offset < base + 2 * kChrUnitSize)
                    copies.emplace_back(to + (offset - base), tile);
        }
    }
    // try_emplace keeps a tile already drawn at the target. When two copies land on one offset,
    // the first one gathered wins.
    for (const auto &[offset, tile] : copies)
        state.Tiles.try_emplace(offset, tile);
    AddTiles(result.Blocks, state);
    graphics = std::move(result);
    return Outcome::Success();
}

// Every file is read before any is parsed. The first unreadable file fails with its path and Qt's
// error text. Texts are decoded as UTF-8.
Outcome ReadGameGraphics(const QStringList &paths, GameGraphics &graphics)
{
    std::vector<std::pair<QString, QString>> sources;
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return Outcome::Failure(
                QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        sources.emplace_back(path, QString::fromUtf8(file.readAll()));
    }
    return ParseGameGraphics(sources, graphics);
}

}  // namespace reshaper
