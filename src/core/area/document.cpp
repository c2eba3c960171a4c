/*
 * Converts between the 32-entry header bit array and header fields or bytes, always most
 * significant bit first, and copies the placement fields from one document to another.
 */
#include "core/area/document.h"

namespace reshaper {

int HeaderField(const HeaderBitArray &bits, int firstBit, int bitCount)
{
    int value = 0;
    // Bits are gathered most significant first: bits 1, 0, 1 give 5.
    for (int k = firstBit; k < firstBit + bitCount; ++k)
        value = value * 2 + (bits[k] ? 1 : 0);
    return value;
}

void SetHeaderField(HeaderBitArray &bits, int firstBit, int bitCount, int value)
{
    // Writing runs from the last bit backwards, so only the low bitCount bits of value are kept: 5
    // written into 2 bits stores 0 then 1.
    for (int k = firstBit + bitCount - 1; k >= firstBit; --k) {
        bits[k] = std::uint8_t(value & 1);
        value >>= 1;
    }
}

std::array<std::uint8_t, 4> PackHeader(const HeaderBitArray &bits)
{
    std::array<std::uint8_t, 4> bytes{};
    // Byte i is made from bits 8*i .. 8*i+7, so bit 0 is the top bit of byte 0.
    for (int i = 0; i < 4; ++i)
        bytes[i] = std::uint8_t(HeaderField(bits, 8 * i, 8));
    return bytes;
}

HeaderBitArray UnpackHeader(const std::array<std::uint8_t, 4> &bytes)
{
    HeaderBitArray bits{};
    for (int i = 0; i < 4; ++i)
        SetHeaderField(bits, 8 * i, 8, bytes[i]);
    return bits;
}

void CopyPlacement(AreaDocument &to, const AreaDocument &from)
{
    // FreeLevelBytes, FreeEnemyBytes and LastEnemyPage are not among the copied fields.
    to.LevelDataOffset = from.LevelDataOffset;
    to.EnemyDataOffset = from.EnemyDataOffset;
    to.EnemyDataEnd = from.EnemyDataEnd;
    to.LevelRoomEnd = from.LevelRoomEnd;
    to.EnemyFinalOffset = from.EnemyFinalOffset;
    to.EnemyRoomEnd = from.EnemyRoomEnd;
}

}  // namespace reshaper
