#pragma once

#include "core/common/outcome.h"
#include "testimage/game_graphics.h"
#include "testimage/game_places.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace reshaper {

/** What the source texts have said so far; turned into blocks once every text is read. */
struct GraphicsSource {
    /** 16 bytes of each tile drawn, by file offset, with the line that drew it. */
    std::map<qint64, std::pair<std::array<std::uint8_t, 16>, int>> Tiles;
    std::map<int, std::array<std::uint8_t, 4>> Quads;
    std::map<int, int> QuadLines;
    std::vector<ImageBlock> Tables;
    std::map<QString, int> TableLines;
    std::array<std::optional<std::array<std::uint8_t, 3>>, places::kEnemyTypes> Enemies;
    std::vector<std::pair<int, std::vector<int>>> ChrCopies;
    struct Palette {
        bool Background;
        int World;
        int Set;
        std::vector<std::uint8_t> Colours;
    };
    std::vector<Palette> Palettes;
    // The bank that "tiles" and "sprites" blocks draw into.
    int BankUnit = -1;
    int BankFirst = 0;
};

/**
 * Reads one source text into \a source: tile pictures, metatile quads and tables, line by line.
 * Fails with "NAME:LINE: reason" at the first faulty line.
 */
Outcome ParseGraphicsSource(const QString &text, const QString &name, GraphicsSource &source);

}  // namespace reshaper
