#include "core/gamemap/object_painter.h"

#include <array>

namespace reshaper {

namespace {

// The star sky's tiles, picked by three bits of the game's pseudo-random sequence.
// clang-format off
constexpr std::array<std::uint8_t, 8> kStarTiles = {0x40, 0x88, 0x40, 0x40, 0x40, 0x40, 0x89, 0x40};
// clang-format on
constexpr std::uint8_t kSeedA = 0x31;  // the sequence's two bytes, restarted for every object
constexpr std::uint8_t kSeedB = 0x80;
constexpr int kLastMapPage = kGameMapPages - 1;
constexpr int kStarRows = 3;

/** The game's pseudo-random sequence: a multiply-add byte mixed with a shifted feedback byte. */
class StarSequence {
public:
    std::uint8_t Next()
    {
        m_a = std::uint8_t(5 * m_a + 1);
        const int carry = m_b >> 7;
        m_b = std::uint8_t(m_b << 1);
        if ((carry ^ ((m_b >> 5) & 1)) != 0)
            ++m_b;
        return kStarTiles[std::size_t((m_a ^ m_b) & 7)];
    }

private:
    std::uint8_t m_a = kSeedA;
    std::uint8_t m_b = kSeedB;
};

}  // namespace

void DrawStarSky(MapMemory &memory, int page)
{
    if (page < 0 || page > kLastMapPage)
        return;
    StarSequence stars;
    // The object's own page gets only its last two columns, the first of them from row 1.
    for (int row = 1; row < kStarRows; ++row)
        memory.Write(page, 16 * row + 14, stars.Next());
    for (int row = 0; row < kStarRows; ++row)
        memory.Write(page, 16 * row + 15, stars.Next());
    for (int p = page + 1; p <= kLastMapPage; ++p)
        for (int column = 0; column < 16; ++column)
            for (int row = 0; row < kStarRows; ++row)
                memory.Write(p, 16 * row + column, stars.Next());
}

}  // namespace reshaper
