#pragma once

// The busy area the window benchmarks edit: area 0 of a test image, horizontal, \a pages pages
// of twelve objects and four enemies each.

#include "testimage/test_image.h"

#include <QtGlobal>

inline reshaper::TestImage BusyAreaImage(int pages, int freeLevelBytes, int freeEnemyBytes)
{
    using namespace reshaper;
    TestImage image;
    AreaDocument doc;
    doc.IsVertical = 0;
    SetHeaderField(doc.HeaderBits, 0, 1, 1);
    SetHeaderField(doc.HeaderBits, 11, 5, 3);
    SetHeaderField(doc.HeaderBits, 16, 4, pages - 1);
    const int types[] = {0, 6, 0x12, 12, 0x35, 0x47, 0x83, 0x95, 0xA4, 0xB3, 0xC5, 0x20};
    for (int page = 0; page < pages; ++page) {
        for (int i = 0; i < 12; ++i) {
            AreaObject o;
            o.Type = types[i];
            o.X = 16 * page + (i * 5) % 16;
            o.Y = i;
            doc.Objects.push_back(o);
        }
        for (int i = 0; i < 4; ++i)
            doc.Enemies.push_back(AreaEnemy{1 + i, 16 * page + 3 * i, 2 + 3 * i});
    }
    if (!image.SetArea(0, doc, freeLevelBytes, freeEnemyBytes))
        qFatal("the benchmark's area does not encode");
    return image;
}
