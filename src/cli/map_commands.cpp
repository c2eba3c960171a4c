// The command that prints an area's map as the game builds it: tiles.
#include "cli/cli_support.h"
#include "cli/command_line.h"

#include "core/area/area_tables.h"
#include "core/gamemap/game_map.h"
#include "core/rom/rom_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace reshaper::cli {

namespace {

int Tiles(const Arguments &a, QTextStream &out, QTextStream &err)
{
    int area = 0;
    if (Outcome ok = ParseArea(a.Positional[1], area); !ok)
        return UsageError(err, ok.Message);
    RomTables image;
    RomFile rom;
    if (Outcome ok = OpenImage(a.Positional[0], image, rom); !ok)
        return Fail(err, ok.Message);
    // The game's map tables are read where a cartridge holds them; other kinds hold them elsewhere.
    if (image.Variant != RomVariant::NesCartridge)
        return Fail(err, CartridgeOnlyReason());
    if (Outcome ok = FillAreaTables(image, rom); !ok)
        return Fail(err, ok.Message);
    QString reason;
    const std::optional<MapTables> tables = ReadMapTables(rom.Bytes(), &reason);
    if (!tables)
        return Fail(err,
                    QStringLiteral("Can't build the map of area %1: %2").arg(area).arg(reason));

    // The level data as it lies in the image, read by the builder up to its end marker.
    const QByteArray &bytes = rom.Bytes();
    const qint64 offset = image.Addresses.Level[std::size_t(area)];
    if (offset < 0 || offset >= bytes.size())
        return Fail(err, QStringLiteral("The level data of area %1 lies at %2, outside the file.")
                             .arg(area)
                             .arg(HexOffset(offset)));
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData()) + offset;
    // The counter the game leaves from before is unknown here; a fresh start counts from 0.
    const GameMap map = BuildGameMap(*tables, GameWorldOfArea(*tables, area), data,
                                     std::size_t(bytes.size() - offset), GameMapStart{area, 0});

    QJsonArray rows;
    for (int page = 0; page < map.Pages; ++page) {
        for (int row = 0; row < kGameMapRows; ++row) {
            QJsonArray numbers;
            QStringList words;
            for (int column = 0; column < kGameMapColumns; ++column) {
                const int tile = map.At(page, row, column);
                numbers.append(tile);
                words << HexByte(tile);
            }
            if (a.Has("json"))
                rows.append(numbers);
            else
                out << words.join(QLatin1Char(' ')) << '\n';
        }
    }
    if (a.Has("json"))
        out << QJsonDocument(QJsonObject{{QStringLiteral("area"), area},
                                         {QStringLiteral("vertical"), map.Vertical},
                                         {QStringLiteral("pages"), map.Pages},
                                         {QStringLiteral("tiles"), rows}})
                   .toJson(QJsonDocument::Indented);
    return kExitDone;
}

}  // namespace

std::vector<CommandSpec> MapCommands()
{
    return {
        {.Name = QStringLiteral("tiles"),
         .Summary = QStringLiteral(
             "Prints an area's map as the game builds it: 15 rows of 16 tiles a page."),
         .Forms = {QStringLiteral("ROM AREA [--json]")},
         .Parameters = {RomArgument(), AreaArgument()},
         .Options = {JsonOption()},
         .MinPositional = 2,
         .MaxPositional = 2,
         .Expected = QStringLiteral("expected ROM AREA"),
         .Run = Tiles},
    };
}

}  // namespace reshaper::cli
