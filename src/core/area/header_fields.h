#pragma once

#include <array>
#include <cstdint>

namespace reshaper {

/** The 32 header bits, bit 0 = most significant bit of header byte 0. */
using HeaderBitArray = std::array<std::uint8_t, 32>;

/** A named field of the 4-byte area header: its first bit and width (first bit most significant). */
struct HeaderFieldSpec {
    int FirstBit;
    int BitCount;
};

/** The header's fields, by first bit. */
namespace HeaderFields {
inline constexpr HeaderFieldSpec Scrolling = {0, 1};  ///< 1 horizontal, 0 vertical
inline constexpr HeaderFieldSpec LevelColours = {2, 3};
inline constexpr HeaderFieldSpec EnemyColours = {6, 2};
inline constexpr HeaderFieldSpec Ground = {11, 5};
inline constexpr HeaderFieldSpec LevelLength = {16, 4};
inline constexpr HeaderFieldSpec ObjectType = {20, 4};
inline constexpr HeaderFieldSpec GroundType = {26, 3};
inline constexpr HeaderFieldSpec Music = {30, 2};
}  // namespace HeaderFields

/** Value of the \a bitCount bits from \a firstBit on. */
int HeaderField(const HeaderBitArray &bits, int firstBit, int bitCount);
void SetHeaderField(HeaderBitArray &bits, int firstBit, int bitCount, int value);
inline int HeaderField(const HeaderBitArray &bits, HeaderFieldSpec field)
{
    return HeaderField(bits, field.FirstBit, field.BitCount);
}
inline void SetHeaderField(HeaderBitArray &bits, HeaderFieldSpec field, int value)
{
    SetHeaderField(bits, field.FirstBit, field.BitCount, value);
}
/** True when header bit \a bit belongs to \a field. */
constexpr bool InHeaderField(HeaderFieldSpec field, int bit)
{
    return bit >= field.FirstBit && bit < field.FirstBit + field.BitCount;
}

std::array<std::uint8_t, 4> PackHeader(const HeaderBitArray &bits);
HeaderBitArray UnpackHeader(const std::array<std::uint8_t, 4> &bytes);

}  // namespace reshaper
