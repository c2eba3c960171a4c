#pragma once

// The cartridge image the move, insert and edit fuzzers start from: the shapes real images of
// the game have, in our own bytes. Data packed without free bytes and the free room behind it;
// unused areas that read a neighbour's level and enemy data; enemy data that is only its final
// byte, four such areas back to back up to the last area (whose end bound is 0); an enemy
// pointer behind the next area's, and one into the middle of a block that other areas read.

#include "testimage/test_image.h"

#include <QByteArray>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace reshaper::fuzzing {

inline TestImage RealShapesImage()
{
    using Bytes = std::vector<std::uint8_t>;
    TestImage image;
    image.FreeRoomFilled = true;
    for (int a = 0; a < kAreaCount; ++a) {
        // Objects of both kinds, a page skip and a pointer: every record length occurs.
        image.Areas[a].Level =
            a % 3 == 0 ? Bytes{0x31, 0x02, 0x52, 0x0A, 0x13, 0x25}
                       : Bytes{0x31, 0x02, 0xF2, 0x52, 0x0A, 0xF5, 0x03, 0x01, 0x13, 0x25};
        image.Areas[a].FreeLevel = 0;
        image.Areas[a].Enemy = Bytes{0x03, 0x07, 0x3A, 0x01, 0x05, 0x03, 0x0B, 0x22, 0x01};
        image.Areas[a].FreeEnemy = 0;
        image.Areas[a].Header = {std::uint8_t(a % 5 == 0 ? 0x00 : 0x80), 0x00, 0x00, 0x00};
    }
    for (int level = 0; level < 21; ++level)
        for (int k = 5; k < 10; ++k) {  // the unused areas of each level
            image.Areas[10 * level + k].ShareLevelWith = 10 * level + 4;
            image.Areas[10 * level + k].ShareEnemyWith = 10 * level + 4;
        }
    for (int a : {34, 206, 207, 208, 209})
        image.Areas[a].Enemy = Bytes{0x01};
    for (int a : {205, 206, 207, 208, 209})
        image.Areas[a].ShareEnemyWith = -1;
    image.Areas[150].Enemy = Bytes{0x01};
    image.Areas[151].ShareEnemyWith = 100;
    image.Areas[120].Enemy = Bytes{0x03, 0x07, 0x3A, 0x03, 0x05, 0x10, 0x03, 0x0B, 0x22, 0x01};
    AreaAddressTable table;
    image.Build(&table);
    // Area 123 reads area 120's enemy data from its second page on.
    const qint64 pointer = table.Enemy[120] + 3 - 0x8010;
    image.Patches.push_back({0x12564 + 20 * 12 + 3, std::uint8_t(pointer >> 8)});
    image.Patches.push_back({0x1256E + 20 * 12 + 3, std::uint8_t(pointer & 0xFF)});
    image.Areas[123].ShareEnemyWith = 120;
    return image;
}

}  // namespace reshaper::fuzzing
