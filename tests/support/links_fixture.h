#pragma once

// Shared by the exit tests: a cartridge test image with map tables and link tables of our own,
// and areas written as raw records, so that door pointers and F5 records lie exactly as given.

#include "game_tables_fixture.h"

#include "core/links/image_links.h"
#include "testimage/game_places.h"

namespace reshaper::testing {

/** Link tables of our own: the tiles doors draw, the vine tiles, and warps two worlds on. */
struct LinkTableBytes {
    QString DoorTiles = QStringLiteral("50 51 83 52 56");
    QString ClimbTiles = QStringLiteral("C2 C3 C4 D4 80 81 94 95 17 07");
    QString WarpWorlds = QStringLiteral("02 03 04 05 06 00 01");
};

struct LinksFixture : GameTablesFixture {
    LinkTableBytes Links;

    LinksFixture()
    {
        // Seven worlds of levels 0..19; level 20 belongs to none.
        Tables.WorldFirstLevel = {0, 3, 6, 9, 12, 15, 18, 20};
    }

    /** Area \a area: raw records after the header, and raw enemy data ("" for none). */
    void SetRaw(int area, const TestHeader &header, const QString &records,
                const QString &enemies = QString())
    {
        SetArea(area, header, records);
        Image.Areas[std::size_t(area)].Enemy = HexBytes(enemies);
    }

    QByteArray LinkBytes(AreaAddressTable *addresses = nullptr) const
    {
        LinksFixture copy = *this;
        const auto poke = [&copy](qint64 offset, const QString &text) {
            const std::vector<std::uint8_t> bytes = HexBytes(text);
            for (std::size_t i = 0; i < bytes.size(); ++i)
                copy.Image.Patches.push_back({offset + qint64(i), bytes[i]});
        };
        poke(places::kDoorTiles, Links.DoorTiles);
        poke(places::kClimbTiles, Links.ClimbTiles);
        poke(places::kWarpWorlds, Links.WarpWorlds);
        return copy.Bytes(addresses);
    }

    /** Every area's links as the image gives them. */
    ImageLinks Find() const
    {
        AreaAddressTable addresses;
        const QByteArray bytes = LinkBytes(&addresses);
        QString reason;
        const std::optional<LinkTables> tables = ReadLinkTables(bytes, &reason);
        if (!tables) {
            QTest::qFail(qPrintable(QStringLiteral("link tables refused: ") + reason), __FILE__,
                         __LINE__);
            return {};
        }
        return FindImageLinks(*tables, bytes, addresses, RomVariant::NesCartridge);
    }
};

/** "door p0 c1 r11 -> 2:3 @14:11" for an exit: what the tests compare. */
inline QString ExitSummary(const AreaExit &e)
{
    QString text = QStringLiteral("%1 p%2 c%3 r%4")
                       .arg(ExitKindKey(e.Kind))
                       .arg(e.Page)
                       .arg(e.Column)
                       .arg(e.Row);
    text += e.HasDestination() ? QStringLiteral(" -> %1:%2").arg(e.ToArea).arg(e.ToPage)
                               : QStringLiteral(" -> none");
    if (e.Arrival)
        text += QStringLiteral(" @%1:%2").arg(e.Arrival->Column).arg(e.Arrival->Row);
    for (const ExitWarning &w : e.Warnings)
        text += QStringLiteral(" !") + ExitWarningKey(w.Kind);
    return text;
}

}  // namespace reshaper::testing
