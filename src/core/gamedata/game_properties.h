#pragma once

#include "core/common/outcome.h"
#include "core/gamedata/character_table.h"
#include "core/gamedata/palette_table.h"
#include "core/rom/rom_tables.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace reshaper {

class RomFile;
struct NameTables;

/**
 * Every game-wide property of an image as its bytes: what the game-wide editors edit, read and
 * written together (the command-line tool's props). Bytes are kept as read, so writing back
 * what was read changes nothing, even where a hand-edited image holds values the editors would
 * never make.
 */
struct GameProperties {
    RomVariant Variant = RomVariant::NesCartridge;
    /** Palettes, enemies, power-ups, lives and title-card time: cartridge images only. */
    bool HasCartridgeTables = true;
    PaletteBytes Palettes;
    CharacterSlots Characters{};
    /** Values of the three enemy dialogs' fields, in the order of their menu entries. */
    std::array<std::vector<std::uint8_t>, 3> Enemies;
    std::vector<std::uint8_t> PowerUps;
    std::uint8_t Lives = 0;
    std::uint8_t TitleCardTime = 0;
    std::array<std::uint8_t, 8> WorldStartBytes{};

    bool operator==(const GameProperties &) const = default;
};

/** Reads every property that images of this kind hold. */
Outcome ReadGameProperties(const RomFile &rom, RomVariant variant, GameProperties &properties);
/** Collects the writes of every property that images of this kind hold. */
void WriteGameProperties(RomFile &rom, const GameProperties &properties);

/** One property as the command-line tool lists it. */
struct PropertyEntry {
    /** The key that --set takes: "lives", "enemies.hits_for_wart", "palettes.world1.level3". */
    QString Key;
    /** The group heading ("Palettes", "Characters", "Enemies", ...). */
    QString Group;
    /** The dialog's caption of the value ("Hits for Wart :", "Jump speed, still : No object"). */
    QString Caption;
    /** Offset of the (first) byte. */
    qint64 Offset = 0;
    /** The byte of a one-byte property; -1 for properties of several bytes. */
    int Byte = -1;
    /** The value as the dialog shows it, which --set takes back. */
    QString Value;
    /** The enemy or sound name, the extra-life text, a note on a world division. */
    QString Description;
};
/** Every property of \a properties in the order of the menus. */
std::vector<PropertyEntry> ListGameProperties(const GameProperties &properties,
                                              const NameTables &names);

/**
 * Sets the property \a key to \a value, written as the dialog shows it; checks it against the
 * dialog's rules. On failure nothing changes and the message names the key and the rule.
 */
Outcome SetGameProperty(GameProperties &properties, const QString &key, const QString &value);

}  // namespace reshaper
