#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

/** Kind of image file; decides which offsets the core reads. */
enum class RomVariant { NesCartridge, SnesCopier, DiskImage };

inline constexpr int kAreaCount = 210;
inline constexpr int kLastAreaIndex = 209;
inline constexpr int kWorldSlots = 8;
/** Capacity of the object and enemy lists (entries 1..1000). */
inline constexpr int kMaxEntries = 1000;
/** Type code that every special object carries. */
inline constexpr int kSpecialTypeCode = 256;

/** Parameter bytes after a special object's first byte, by special kind 0..15. */
inline constexpr std::array<int, 16> SpecialParamCount = {1, 1, 0, 0, 0, 2, 1, 1,
                                                          1, 1, 1, 1, 1, 1, 1, 0};

/** Length in bytes of a special record of kind \a kind. */
constexpr int SpecialRecordLength(int kind) { return 1 + SpecialParamCount[kind & 15]; }

/** One entry of the level data. Coordinates are in StreamForm or EditingForm. */
struct AreaObject {
    int Type = 0;  ///< 0..255, or 256 for a special object
    int X = 0;     ///< for a special object X mod 16 is its kind
    int Y = 0;
    int Param1 = 0;
    int Param2 = 0;
    bool IsSpecial = false;
    int Layer = 0;

    int SpecialKind() const { return X & 15; }
    /** Bytes the record takes in the level-data stream. */
    int RecordLength() const { return IsSpecial ? SpecialRecordLength(SpecialKind()) : 2; }
    bool operator==(const AreaObject &) const = default;
};

/** One entry of the enemy data. */
struct AreaEnemy {
    int Type = 0;
    int X = 0;  ///< horizontal area: page * 16 + column; vertical: column
    int Y = 0;  ///< horizontal area: row; vertical: page * 16 + row
    bool operator==(const AreaEnemy &) const = default;
};

/** The 32 header bits, bit 0 = most significant bit of header byte 0. */
using HeaderBitArray = std::array<std::uint8_t, 32>;

/** The decoded current area. Entry 0 of both lists always stays all zero. */
struct AreaDocument {
    HeaderBitArray HeaderBits{};
    int IsVertical = 1;
    std::vector<AreaObject> Objects = std::vector<AreaObject>(1);
    std::vector<AreaEnemy> Enemies = std::vector<AreaEnemy>(1);
    qint64 LevelDataOffset = 0;
    qint64 EnemyDataOffset = 0;
    qint64 EnemyDataEnd = 0;
    int FreeLevelBytes = 0;
    int FreeEnemyBytes = 0;
    int LastEnemyPage = -1;

    /** Room the decoder found: the last byte the level data may use (end of the 0xFF run). */
    qint64 LevelRoomEnd = 0;
    /** Offset of the enemy data's final byte as decoded. */
    qint64 EnemyFinalOffset = 0;
    /** Last byte the enemy data may use: the final byte plus the 0xFF bytes after it. */
    qint64 EnemyRoomEnd = 0;

    int ObjectCount() const { return int(Objects.size()) - 1; }
    int EnemyCount() const { return int(Enemies.size()) - 1; }
    bool operator==(const AreaDocument &) const = default;
};

/** Header fields, bit numbering as above (first bit most significant). */
int HeaderField(const HeaderBitArray &bits, int firstBit, int bitCount);
void SetHeaderField(HeaderBitArray &bits, int firstBit, int bitCount, int value);
std::array<std::uint8_t, 4> PackHeader(const HeaderBitArray &bits);
HeaderBitArray UnpackHeader(const std::array<std::uint8_t, 4> &bytes);

inline int LevelColourSet(const AreaDocument &d) { return HeaderField(d.HeaderBits, 2, 3); }
inline int EnemyColourSet(const AreaDocument &d) { return HeaderField(d.HeaderBits, 6, 2); }
inline int GroundSetting(const AreaDocument &d) { return HeaderField(d.HeaderBits, 11, 5); }
inline int LevelLength(const AreaDocument &d) { return HeaderField(d.HeaderBits, 16, 4); }
inline int ObjectSet(const AreaDocument &d) { return HeaderField(d.HeaderBits, 20, 4); }
inline int GroundType(const AreaDocument &d) { return HeaderField(d.HeaderBits, 26, 3); }

/** Display settings. */
struct ViewOptions {
    int GroundView = 1;  ///< 0 none, 1 above objects, 2 behind objects
    int PageView = 0;
    int ObjectMarks = 0;
    bool PointersFollowDoors = true;
    bool ShowPointersAsObjects = false;
    bool ShowLevelNumbersInLevelAreaFormat = false;
    int GuideLines = 0;
    bool operator==(const ViewOptions &) const = default;
};

/** [world slot][set][colour] NES colour numbers 0..63. */
using LevelPaletteArray = std::array<std::array<std::array<std::uint8_t, 16>, 8>, kWorldSlots>;
/** [world slot][set][colour] NES colour numbers 0..63. */
using EnemyPaletteArray = std::array<std::array<std::array<std::uint8_t, 12>, 4>, kWorldSlots>;
/** Screen colour (0xAARRGGBB) of each NES colour number. */
using NesColourArray = std::array<std::uint32_t, 64>;
/** Entry i (1..8) is the first area of world slot i - 1; entry 0 is unused. */
using WorldStartTable = std::array<int, 9>;

/** Level and enemy data offsets per area; the enemy column has an extra entry 210 (always 0). */
struct AreaAddressTable {
    std::array<qint64, kAreaCount> Level{};
    std::array<qint64, kAreaCount + 1> Enemy{};
    bool operator==(const AreaAddressTable &) const = default;
};

/** Everything the editor shows or changes. One instance per editor, passed by reference. */
struct EditorState {
    QString RomPath;
    RomVariant Variant = RomVariant::NesCartridge;
    int AreaIndex = 0;
    int ScrollX = 0;
    int ScrollY = 0;
    int SelectedObject = 1;
    int SelectedEnemy = 1;
    int EditTarget = 0;  ///< 0 objects, 1 enemies
    bool RefreshOnly = false;

    AreaDocument Document;
    ViewOptions Options;
    LevelPaletteArray LevelPalettes{};
    EnemyPaletteArray EnemyPalettes{};
    NesColourArray NesColourTable{};
    WorldStartTable WorldStarts{};
    AreaAddressTable Addresses;

    /** Check marks of the eight "&INI file" items: which settings are written at exit. */
    std::array<bool, 8> SaveSettingMarks{true, true, true, true, true, true, true, true};
};

}  // namespace reshaper
