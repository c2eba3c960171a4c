#pragma once

// The bytes of the game's new-game code that the play-test copy expects and changes, put into a
// test image, and the bytes each changed place holds afterwards.

#include "testimage/test_image.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace reshaper::testing {

struct CodeBytes {
    qint64 At;
    std::vector<std::uint8_t> Bytes;
};

/** The game's code and free room where the copy changes them, as an unchanged image holds them. */
inline std::vector<CodeBytes> NewGameCodeAsShipped()
{
    return {
        {0x1E429, {0xAE, 0x35, 0x06, 0xBC, 0x12, 0xE0, 0x8C, 0x31, 0x05, 0x8C, 0xE7, 0x04}},
        {0x1E438, {0x20, 0xFA, 0xE1}},
        {0x1E20A,
         {0xA9, 0x00, 0x8D, 0x32, 0x05, 0x8D, 0xE8, 0x04, 0x8D, 0x33, 0x05, 0x8D, 0xE9, 0x04}},
        {0x1ED5D, std::vector<std::uint8_t>(0x1F010 - 0x1ED5D, 0xFF)},
    };
}

/** The four changed places of a copy that starts world \a w, level \a l, area \a k, page \a p. */
inline std::vector<CodeBytes> NewGameCodeChanged(int w, int l, int k, int p)
{
    const auto b = [](int v) { return std::uint8_t(v); };
    return {
        {0x1E429, {0x20, 0x4D, 0xED, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA, 0xEA}},
        {0x1E438, {0x20, 0x5B, 0xED}},
        {0x1ED5D,
         {0xA2, b(w), 0x8E, 0x35, 0x06, 0xA0, b(l), 0x8C, 0x31, 0x05, 0x8C, 0xE7, 0x04, 0x60}},
        {0x1ED6B, {0x20, 0xFA, 0xE1, 0xA9, b(k), 0x8D, 0x32, 0x05, 0x8D, 0xE8,
                   0x04, 0xA9, b(p), 0x8D, 0x33, 0x05, 0x8D, 0xE9, 0x04, 0x60}},
    };
}

/** Puts the shipped code into \a image, with the world starts of an unchanged image. */
inline void AddNewGameCode(TestImage &image)
{
    image.WorldStartBytes = {0, 3, 6, 9, 12, 15, 18, 20};
    for (const CodeBytes &place : NewGameCodeAsShipped())
        for (std::size_t i = 0; i < place.Bytes.size(); ++i)
            image.Patches.push_back({place.At + qint64(i), place.Bytes[i]});
}

/** True when \a bytes hold \a place. */
inline bool HoldsCode(const QByteArray &bytes, const CodeBytes &place)
{
    for (std::size_t i = 0; i < place.Bytes.size(); ++i)
        if (place.At + qint64(i) >= bytes.size() ||
            std::uint8_t(bytes[place.At + qint64(i)]) != place.Bytes[i])
            return false;
    return true;
}

}  // namespace reshaper::testing
