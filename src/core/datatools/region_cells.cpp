/*
 * Classifies every byte of the data region for the region map and describes one offset for its
 * hover line. BuildRegionCells copies the region's bytes and every area's level and enemy blocks,
 * counts per byte how many areas' blocks of each kind cover it, then gives each byte one cell:
 * pointer zone first, then level data, then enemy data, then free. At reads that result, while
 * DescribeRegionOffset searches the stored blocks again so that it can name the areas at an
 * offset.
 */
#include "core/datatools/region_cells.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"

#include <QStringList>

namespace reshaper {

namespace {

// The index of each block that holds \a offset, in block order; a block's index is its area
// number.
std::vector<int> AreasIn(const std::vector<DataBlock> &blocks, qint64 offset)
{
    std::vector<int> areas;
    for (int a = 0; a < int(blocks.size()); ++a)
        if (blocks[std::size_t(a)].Contains(offset))
            areas.push_back(a);
    return areas;
}

// The legend's names, in the order of RegionCell.
// clang-format off
constexpr const char *kCellNames[] = {
    QT_TRANSLATE_NOOP("RegionCell", "Not free"),
    QT_TRANSLATE_NOOP("RegionCell", "Free"),
    QT_TRANSLATE_NOOP("RegionCell", "Level data"),
    QT_TRANSLATE_NOOP("RegionCell", "Shared level data"),
    QT_TRANSLATE_NOOP("RegionCell", "Enemy data"),
    QT_TRANSLATE_NOOP("RegionCell", "Shared enemy data"),
    QT_TRANSLATE_NOOP("RegionCell", "Enemy pointer zone"),
};
// clang-format on

}  // namespace

// kCellNames is indexed by the enum's value, so its entries must stay in RegionCell's declaration
// order; the text is the untranslated key.
QString RegionCellName(RegionCell cell)
{
    return QString::fromLatin1(kCellNames[int(cell)]);
}

RegionCell RegionCells::At(qint64 offset) const
{
    // Both ends of the region are inclusive.
    if (offset < kDataRegionStart || offset > kDataRegionEnd)
        return RegionCell::Unused;
    return Cells[std::size_t(offset - kDataRegionStart)];
}

RegionCells BuildRegionCells(const RomFile &rom, const DataLayout &layout, int currentArea)
{
    RegionCells cells;
    // The length is End - Start + 1 so that the last byte is included; a byte's index in Bytes is
    // its offset minus kDataRegionStart.
    cells.Bytes = rom.Bytes().mid(kDataRegionStart, kDataRegionEnd - kDataRegionStart + 1);
    cells.LevelBlocks = layout.LevelBlocks;
    cells.EnemyBlocks = layout.EnemyBlocks;
    // The bound is the count of level blocks; -1 or any other out-of-range area leaves both
    // current blocks at their defaults.
    if (currentArea >= 0 && currentArea < int(layout.LevelBlocks.size())) {
        cells.CurrentLevel = layout.LevelBlocks[std::size_t(currentArea)];
        cells.CurrentEnemy = layout.EnemyBlocks[std::size_t(currentArea)];
    }

    // How many areas read each byte, per kind.
    const std::size_t count = std::size_t(kDataRegionEnd - kDataRegionStart + 1);
    std::vector<int> levelReaders(count, 0);
    std::vector<int> enemyReaders(count, 0);
    // Each block is clipped to the region, so only its bytes inside are counted; a block wholly
    // outside gives first > last and adds nothing. Example: a block 0x100..0x1FF with the region
    // starting at 0x150 counts 0x150..0x1FF.
    const auto add = [](std::vector<int> &readers, const DataBlock &block) {
        const qint64 first = std::max(block.First, kDataRegionStart);
        const qint64 last = std::min(block.Last, kDataRegionEnd);
        for (qint64 at = first; at <= last; ++at)
            ++readers[std::size_t(at - kDataRegionStart)];
    };
    for (const DataBlock &block : layout.LevelBlocks)
        add(levelReaders, block);
    for (const DataBlock &block : layout.EnemyBlocks)
        add(enemyReaders, block);

    cells.Cells.resize(count, RegionCell::Unused);
    for (std::size_t i = 0; i < count; ++i) {
        const qint64 at = kDataRegionStart + qint64(i);
        RegionCell &cell = cells.Cells[i];
        // Precedence: the pointer zone hides any data there, level data hides enemy data on the
        // same byte, and a byte is Free only when it and the next byte both read 0xFF; anything
        // else keeps Unused.
        if (InPointerZone(at))
            cell = RegionCell::PointerZone;
        else if (levelReaders[i] > 0)
            cell = levelReaders[i] > 1 ? RegionCell::SharedLevelData : RegionCell::LevelData;
        else if (enemyReaders[i] > 0)
            cell = enemyReaders[i] > 1 ? RegionCell::SharedEnemyData : RegionCell::EnemyData;
        else if (rom.Read(at) == 0xFF && rom.Read(at + 1) == 0xFF)
            cell = RegionCell::Free;
    }
    return cells;
}

QString DescribeRegionOffset(const RegionCells &cells, qint64 offset)
{
    if (offset < kDataRegionStart || offset > kDataRegionEnd)
        return {};
    // Cast to unsigned so that the byte shows as 00..FF.
    const int value = std::uint8_t(cells.Bytes[offset - kDataRegionStart]);
    QString text = QStringLiteral("Offset %1, byte %2: ").arg(HexOffset(offset), HexByte(value));
    // Returns before naming areas, matching the pointer zone's precedence in the cells.
    if (InPointerZone(offset))
        return text + QStringLiteral("enemy pointer zone");
    QStringList parts;
    const std::vector<int> level = AreasIn(cells.LevelBlocks, offset);
    const std::vector<int> enemy = AreasIn(cells.EnemyBlocks, offset);
    // A byte read as both level and enemy data names both, joined by "; ".
    if (!level.empty())
        parts << QStringLiteral("level data of ") + AreaListLabel(level);
    if (!enemy.empty())
        parts << QStringLiteral("enemy data of ") + AreaListLabel(enemy);
    // Only when no block holds the byte does the cell decide between free and not free.
    if (parts.isEmpty())
        parts << (cells.At(offset) == RegionCell::Free
                      ? QStringLiteral("free")
                      : QStringLiteral("not free, no area's data"));
    return text + parts.join(QStringLiteral("; "));
}

}  // namespace reshaper
