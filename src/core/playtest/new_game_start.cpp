#include "core/playtest/new_game_start.h"

#include "core/common/hex.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace reshaper {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr qint64 kCartridgeImageSize = 262160;
constexpr int kProgramBanks = 8;
constexpr int kCharacterBanks = 16;

// All offsets are file offsets of a cartridge image; the last program bank, always mapped at CPU
// $C000, starts at 0x1C010.

// clang-format off
/**
 * The new-game sequence (also run by "continue"): world from RAM $0635, its first level from the
 * world-start table, stored as the level ($0531) and the level to restart from ($04E7).
 */
constexpr qint64 kNewGameAt = 0x1E429;
constexpr std::array<std::uint8_t, 12> kNewGameCode = {
    0xAE, 0x35, 0x06, 0xBC, 0x12, 0xE0, 0x8C, 0x31, 0x05, 0x8C, 0xE7, 0x04};
/** ... becomes a call of our world-and-level routine ($ED4D) and nine no-ops. */
constexpr std::array<std::uint8_t, 12> kNewGameCall = {
    0x20, 0x4D, 0xED, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA};

/** After character select, the call of the game's reset of area and page ($E1FA) ... */
constexpr qint64 kResetCallAt = 0x1E438;
constexpr std::array<std::uint8_t, 3> kResetCall = {0x20, 0xFA, 0xE1};
/** ... becomes a call of our area-and-page routine ($ED5B), which runs that reset first. */
constexpr std::array<std::uint8_t, 3> kAreaPageCall = {0x20, 0x5B, 0xED};

/**
 * The game's reset at $E1FA that our area-and-page routine runs: area ($0532) and its restart copy
 * ($04E8), page ($0533) and its restart copy ($04E9) := 0. It must be there as the game has it.
 */
constexpr qint64 kResetRoutineAt = 0x1E20A;
constexpr std::array<std::uint8_t, 14> kResetRoutine = {
    0xA9, 0x00, 0x8D, 0x32, 0x05, 0x8D, 0xE8, 0x04, 0x8D, 0x33, 0x05, 0x8D, 0xE9, 0x04};

/**
 * Our world-and-level routine at $ED4D: LDX #world, STX $0635 (the world and its tileset);
 * LDY #level, STY $0531, STY $04E7 (the level and the level to restart from); RTS.
 */
constexpr qint64 kWorldLevelRoutineAt = 0x1ED5D;
constexpr std::array<std::uint8_t, 14> kWorldLevelRoutine = {
    0xA2, 0x00, 0x8E, 0x35, 0x06, 0xA0, 0x00, 0x8C, 0x31, 0x05, 0x8C, 0xE7, 0x04, 0x60};
constexpr int kWorldOperand = 1;
constexpr int kLevelOperand = 6;

/**
 * Our area-and-page routine at $ED5B: JSR $E1FA (the game's reset); LDA #area, STA $0532,
 * STA $04E8 (area and its restart copy); LDA #page, STA $0533, STA $04E9 (entry page and its
 * restart copy); RTS. The restart copies make every death restart at the chosen area and page.
 */
constexpr qint64 kAreaPageRoutineAt = 0x1ED6B;
constexpr std::array<std::uint8_t, 20> kAreaPageRoutine = {
    0x20, 0xFA, 0xE1, 0xA9, 0x00, 0x8D, 0x32, 0x05, 0x8D, 0xE8, 0x04,
    0xA9, 0x00, 0x8D, 0x33, 0x05, 0x8D, 0xE9, 0x04, 0x60};
constexpr int kAreaOperand = 4;
constexpr int kPageOperand = 12;
// clang-format on

/** Our two routines take the first 34 bytes of a run of unused 0xFF bytes in the last bank. */
constexpr qint64 kRoutinesFirst = kWorldLevelRoutineAt;
constexpr qint64 kRoutinesEnd = kAreaPageRoutineAt + qint64(kAreaPageRoutine.size());
constexpr std::uint8_t kUnusedByte = 0xFF;

/** The third byte of an area's header: its last page in the high four bits. */
constexpr int kLastPageByte = 2;

bool Holds(const QByteArray &image, qint64 at, Bytes expected)
{
    if (at < 0 || at + qint64(expected.size()) > image.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (std::uint8_t(image[at + qint64(i)]) != expected[i])
            return false;
    return true;
}

int ByteAt(const QByteArray &image, qint64 at)
{
    return at >= 0 && at < image.size() ? std::uint8_t(image[at]) : -1;
}

/** The world-start byte of world slot \a slot (0..7); slot 7 is the end, behind the last world. */
int WorldStart(const QByteArray &image, int slot)
{
    return ByteAt(image, LayoutOf(RomVariant::NesCartridge).WorldStarts + slot);
}

void Put(RomFile &rom, qint64 at, Bytes bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        rom.Write(at + qint64(i), bytes[i]);
}

}  // namespace

Outcome CheckCartridgeShape(const QByteArray &image)
{
    const bool header = image.startsWith(QByteArrayLiteral("NES\x1A"));
    if (image.size() == kCartridgeImageSize && header && ByteAt(image, 4) == kProgramBanks &&
        ByteAt(image, 5) == kCharacterBanks)
        return Outcome::Success();
    const QString found = !header
                              ? QStringLiteral("it has no iNES header")
                              : QStringLiteral("it has %1 bytes, %2 program and %3 character banks")
                                    .arg(image.size())
                                    .arg(ByteAt(image, 4))
                                    .arg(ByteAt(image, 5));
    return Outcome::Failure(
        QStringLiteral("The image is not a cartridge image of the usual shape (262160 bytes, 8 "
                       "program and 16 character banks): %1. No play-test copy was made.")
            .arg(found));
}

QString NewGameObstacle(const QByteArray &image, int area)
{
    const auto changed = [](qint64 at, const char *what) {
        return QStringLiteral("the %1 at %2 is not as expected")
            .arg(QString::fromLatin1(what), HexOffset(at));
    };
    if (!Holds(image, kNewGameAt, kNewGameCode))
        return changed(kNewGameAt, "new-game code");
    if (!Holds(image, kResetCallAt, kResetCall))
        return changed(kResetCallAt, "call after character select");
    if (!Holds(image, kResetRoutineAt, kResetRoutine))
        return changed(kResetRoutineAt, "area reset routine");
    for (qint64 at = kRoutinesFirst; at < kRoutinesEnd; ++at)
        if (ByteAt(image, at) != kUnusedByte)
            return QStringLiteral("the unused bytes %1..%2 that the start needs are taken (%3 "
                                  "holds %4)")
                .arg(HexOffset(kRoutinesFirst), HexOffset(kRoutinesEnd - 1), HexOffset(at),
                     HexByte(ByteAt(image, at)));
    for (int slot = 1; slot < 7; ++slot)
        if (WorldStart(image, slot + 1) <= WorldStart(image, slot))
            return QStringLiteral("the world starts are not in ascending order (world %1 starts "
                                  "at level %2, world %3 at level %4)")
                .arg(slot + 1)
                .arg(WorldStart(image, slot))
                .arg(slot + 2)
                .arg(WorldStart(image, slot + 1));
    const int level = area / 10;
    const int end = WorldStart(image, 7);
    if (level >= end)
        return QStringLiteral("level %1 (areas %2 to %3) belongs to no world (the last world ends "
                              "before level %4)")
            .arg(level)
            .arg(HexByte(10 * level), HexByte(10 * level + 9))
            .arg(end);
    return {};
}

NewGameStart NewGameStartOf(const QByteArray &image, int area, int page)
{
    NewGameStart start;
    start.Level = area / 10;
    start.AreaInLevel = area % 10;
    start.Page = page;
    // As the game finds the world after each level: the last world that starts at or before it.
    for (int world = 1; world < 7; ++world)
        if (WorldStart(image, world) <= start.Level)
            start.World = world;
    start.LevelInWorld = std::max(1, start.Level - WorldStart(image, start.World) + 1);
    return start;
}

int AreaLastPage(const QByteArray &image, int area)
{
    const RomLayout &layout = LayoutOf(RomVariant::NesCartridge);
    const int low = ByteAt(image, layout.LevelPointerLow + area);
    const int high = ByteAt(image, layout.LevelPointerHigh + area);
    if (low < 0 || high < 0)
        return -1;
    const int third = ByteAt(image, layout.PointerBase + (high << 8 | low) + kLastPageByte);
    return third < 0 ? -1 : third >> 4;
}

void WriteNewGameStart(RomFile &rom, const NewGameStart &start)
{
    std::array<std::uint8_t, kWorldLevelRoutine.size()> worldLevel = kWorldLevelRoutine;
    worldLevel[kWorldOperand] = std::uint8_t(start.World);
    worldLevel[kLevelOperand] = std::uint8_t(start.Level);
    std::array<std::uint8_t, kAreaPageRoutine.size()> areaPage = kAreaPageRoutine;
    areaPage[kAreaOperand] = std::uint8_t(start.AreaInLevel);
    areaPage[kPageOperand] = std::uint8_t(start.Page);
    Put(rom, kNewGameAt, kNewGameCall);
    Put(rom, kResetCallAt, kAreaPageCall);
    Put(rom, kWorldLevelRoutineAt, worldLevel);
    Put(rom, kAreaPageRoutineAt, areaPage);
}

}  // namespace reshaper
