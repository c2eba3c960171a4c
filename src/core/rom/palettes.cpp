/*
 * Fills the level and enemy palette tables of every world slot from the image, clamping each byte
 * to 0..63, after checking that the image reaches slot 7's last enemy colour.
 */
#include "core/rom/palettes.h"

#include "core/rom/builtin_tables.h"
#include "core/rom/rom_file.h"
#include "core/rom/rom_layout.h"

#include <algorithm>

namespace reshaper {

Outcome ReadPalettes(RomTables &tables, const RomFile &rom)
{
    if (rom.Size() <= EnemyPaletteOffset(7, 3, 11))
        return Outcome::Failure(
            QStringLiteral("The file is too small to hold the colour palettes."));
    const auto colour = [&rom](qint64 offset) {
        return std::uint8_t(std::min(63, std::max(0, rom.Read(offset))));
    };
    for (int w = 0; w < kWorldSlots; ++w) {
        for (int s = 0; s < 8; ++s)
            for (int c = 0; c < 16; ++c)
                tables.LevelPalettes[w][s][c] = colour(LevelPaletteOffset(w, s, c));
        for (int s = 0; s < 4; ++s)
            for (int c = 0; c < 12; ++c)
                tables.EnemyPalettes[w][s][c] = colour(EnemyPaletteOffset(w, s, c));
    }
    if (tables.Variant != RomVariant::NesCartridge) {
        const LevelPaletteArray &builtIn = BuiltInLevelPalettes();
        // Copier and disk images overwrite slots 0..6 with the built-in palettes; slot 7 keeps
        // what was read.
        std::copy(builtIn.begin(), builtIn.begin() + 7, tables.LevelPalettes.begin());
    }
    return Outcome::Success();
}

}  // namespace reshaper
