#pragma once

// Shared by the exit tests: a cartridge test image with map tables and link tables of our own,
// and areas written as raw records, so that door pointers and F5 records lie exactly as given.

#include "game_tables_fixture.h"

#include "core/links/exit_names.h"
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

/**
 * One image of our own with every kind of link: doors, F5 records, jars and vines in worlds 1, 6
 * and 7. Areas are horizontal, ten pages, without ground. Level starts are area 0 of levels
 * 0..19.
 */
inline void BuildLinkScene(LinksFixture &f)
{
    const TestHeader plain;
    TestHeader onePage;
    onePage.Length = 0;
    // World 1, level 0. Page 0: door 0A (row 11, column 1) with pointer 00 23 (area 2, page 3).
    // Page 1: jar 06 with no pointer on its page. Page 2: vine 0D from row 0 and an F5 record
    // for the page (area 5, page 1). Page 3: jar 07. Page 4: warp jar 08. Page 5: vine 0C down
    // to row 14, no pointer. Page 6: vine 12 under a block, reaching neither edge.
    f.SetRaw(0, plain,
             QStringLiteral("B1 0A 00 23 F2 35 06 F2 04 0D F5 00 51 F2 3A 07 F2 35 08 F2 38 0C "
                            "F2 38 00 38 12"));
    f.SetRaw(1, onePage, QString());
    // Page 3: the partner door in column 14, back to area 0 page 0. Pages 5 and 6: dark doors
    // into one-page area 1, pages 0 and 2.
    f.SetRaw(2, plain, QStringLiteral("F3 F2 BE 0A 00 00 F2 F2 53 0B 00 10 F2 53 0B 00 12"));
    f.SetRaw(3, plain, QStringLiteral("9B 0A 00 20"));
    f.SetRaw(4, plain, QString());
    f.SetRaw(5, plain, QString());
    // Unused: a door into area 7, which nothing reaches either.
    f.SetRaw(6, plain, QStringLiteral("35 0A 00 70"));
    f.SetRaw(7, plain, QString());
    f.Image.Areas[8].ShareLevelWith = 0;
    // Level 1: a door into area 12, which reads area 11's data; an F5 record on page 1 alone
    // leads into area 11. A mask gate on page 2 (no pointer) and an entrance gate on page 3.
    f.SetRaw(10, plain, QStringLiteral("35 0A 01 20 F2 F5 01 10"),
             QStringLiteral("01 01 03 43 8A 03 42 4B FF"));
    f.SetRaw(11, plain, QStringLiteral("3A 0A 01 00"));
    f.Image.Areas[12].ShareLevelWith = 11;
    // Level 2, a world's third level: its mask gate leads within the level, to area 3.
    f.SetRaw(20, plain, QStringLiteral("F5 00 30"), QStringLiteral("03 43 4B FF"));
    // A door pointer, then an F5 record for the same page: the record is written last and wins.
    f.SetRaw(21, plain, QStringLiteral("35 0A 00 20 F5 00 30"));
    // World 6: doors carry no pointer bytes; F5 records give the pages' pointers.
    f.SetRaw(150, plain, QStringLiteral("35 0A F5 0F 10"));
    f.SetRaw(151, plain, QStringLiteral("3A 0A F5 0F 00 F2 42 13"));
    // World 7, level 18: a doorway, a mask gate that ends the level and a rocket, all on page 0.
    f.SetRaw(180, plain, QStringLiteral("52 1C F5 12 10"), QStringLiteral("05 43 6C 38 3A FF"));
    f.SetRaw(181, plain, QString());
}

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
