#pragma once

// An image shaped like real ones for the level data tools: areas that share blocks, enemy
// pointers into the middle of another area's data, one-byte enemy regions, free room of 0xFF
// behind the data.

#include "core/datatools/data_region.h"
#include "image_fixture.h"
#include "testimage/test_image.h"

namespace reshaper::testing {

/** Points \a area's enemy data at \a offset through patches of the pointer table. */
inline void PatchEnemyPointer(TestImage &image, int area, qint64 offset)
{
    for (const auto &[at, value] : PointerWrites(DataKind::Enemy, area, offset))
        image.Patches.emplace_back(at, value);
}

// Areas of the shared image and what they show.
inline constexpr int kEmptyPageArea = 0;     ///< an empty enemy page before its last enemy
inline constexpr int kTwentyByteArea = 3;    ///< level data of S = 20
inline constexpr int kAllFfHeaderArea = 4;   ///< level data made of 0xFF bytes
inline constexpr int kSharedLevelArea = 5;   ///< level and enemy data read by areas 6..9 too
inline constexpr int kSharedEnemyArea = 20;  ///< enemy data read by 21..29; 28 points into it
inline constexpr int kMiddlePointerArea = 28;
inline constexpr int kPartlySharedArea = 40;  ///< area 41 reads the second half of its enemy data
inline constexpr int kFinalOneArea = 60;      ///< enemy data ends in a 0x01 before area 61's data
inline constexpr int kOneByteAreas[] = {206, 207, 208, 209};

inline TestImage SharedDataImage()
{
    TestImage image;
    image.FreeRoomFilled = true;
    TestArea &first = image.Areas[kEmptyPageArea];
    first.Level = Hex("34 10 52 20");
    first.FreeLevel = 3;
    // Page 0: two enemies; page 1: none; page 2: one enemy.
    first.Enemy = Hex("05 01 3A 02 4B 01 03 05 2C FF");
    first.FreeEnemy = 2;
    image.Areas[kTwentyByteArea].Level = Hex("10 01 10 02 10 03 10 04 10 05 10 06 10 07 10 08");
    image.Areas[kAllFfHeaderArea].Header = {0xFF, 0xFF, 0xFF, 0xFF};
    image.Areas[kSharedLevelArea].Level = Hex("25 11 F0 03 47 12");
    image.Areas[kSharedLevelArea].Enemy = Hex("03 07 3A FF");
    for (int a = kSharedLevelArea + 1; a <= 9; ++a) {
        image.Areas[a].ShareLevelWith = kSharedLevelArea;
        image.Areas[a].ShareEnemyWith = kSharedLevelArea;
    }
    image.Areas[kSharedEnemyArea].Enemy = Hex("05 01 3A 02 4B 03 05 2C FF");
    for (int a = kSharedEnemyArea + 1; a <= 29; ++a)
        image.Areas[a].ShareEnemyWith = kSharedEnemyArea;
    image.Areas[kPartlySharedArea].Enemy = Hex("05 01 3A 02 4B 03 05 2C FF");
    image.Areas[kFinalOneArea].Enemy = Hex("03 07 3A 01");
    image.Areas[kFinalOneArea + 1].Enemy = Hex("03 08 4B FF");
    for (int a : kOneByteAreas)
        image.Areas[a].Enemy = {0x01};

    AreaAddressTable table;
    image.Build(&table);
    // Into the middle of a block that eight other areas read, the next area pointing before it.
    PatchEnemyPointer(image, kMiddlePointerArea, table.Enemy[kSharedEnemyArea] + 5);
    PatchEnemyPointer(image, kPartlySharedArea + 1, table.Enemy[kPartlySharedArea] + 5);
    return image;
}

}  // namespace reshaper::testing
