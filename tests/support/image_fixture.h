#pragma once

// Shared by the test programs: writes a test image into a temporary folder and loads areas.

#include "core/area/area_codec.h"
#include "core/editing/area_io.h"
#include "core/ops/area_ops.h"
#include "core/rom/rom_file.h"
#include "edit_scene.h"
#include "testimage/test_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace reshaper::testing {

struct ImageFixture {
    QTemporaryDir dir;
    QString path;
    AreaAddressTable table;

    /** Writes \a image as \a name in the temporary folder. */
    void Write(const TestImage &image, const QString &name = QStringLiteral("test.nes"))
    {
        path = dir.filePath(name);
        QVERIFY(image.Write(path, &table).Ok);
    }

    /** A state whose ROM is the written image, with \a area loaded. */
    EditScene Load(int area, RomVariant variant = RomVariant::NesCartridge)
    {
        EditScene state;
        state.Rom.RomPath = path;
        state.Rom.Variant = variant;
        state.Index = area;
        const Outcome loaded = LoadArea(state, state.View);
        if (!loaded)
            qWarning("%s", qPrintable(loaded.Message));
        return state;
    }

    QByteArray Bytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

inline std::vector<std::uint8_t> Hex(const char *text)
{
    std::vector<std::uint8_t> bytes;
    for (const QByteArray &part : QByteArray(text).split(' '))
        if (!part.isEmpty())
            bytes.push_back(std::uint8_t(part.toUInt(nullptr, 16)));
    return bytes;
}

/**
 * An image with the shapes real images have: data packed without free bytes, unused areas that
 * read a neighbour's level and enemy data, enemy data that is only its final byte (four of them
 * back to back up to area 209, whose end bound is 0), an enemy pointer behind the next area's,
 * and one into the middle of a block that other areas read.
 */
inline TestImage RealShapesImage()
{
    TestImage image;
    for (int a = 0; a < kAreaCount; ++a) {
        image.Areas[a].Level = Hex("31 02 52 0A 13 25");
        image.Areas[a].FreeLevel = 0;
        image.Areas[a].Enemy = Hex("03 07 3A 01 05 03 0B 22 01");
        image.Areas[a].FreeEnemy = 0;
    }
    for (int level = 0; level < 21; ++level)
        for (int k = 5; k < 10; ++k) {  // the unused areas of each level
            image.Areas[10 * level + k].ShareLevelWith = 10 * level + 4;
            image.Areas[10 * level + k].ShareEnemyWith = 10 * level + 4;
        }
    for (int a : {34, 206, 207, 208, 209})
        image.Areas[a].Enemy = Hex("01");
    for (int a : {205, 206, 207, 208, 209})
        image.Areas[a].ShareEnemyWith = -1;
    image.Areas[150].Enemy = Hex("01");
    image.Areas[151].ShareEnemyWith = 100;
    image.Areas[120].Enemy = Hex("03 07 3A 03 05 10 03 0B 22 01");
    AreaAddressTable table;
    image.Build(&table);
    const qint64 pointer = table.Enemy[120] + 3 - 0x8010;  // area 123: its second page on
    image.Patches.push_back({0x12564 + 20 * 12 + 3, std::uint8_t(pointer >> 8)});
    image.Patches.push_back({0x1256E + 20 * 12 + 3, std::uint8_t(pointer & 0xFF)});
    image.Areas[123].ShareEnemyWith = 120;
    return image;
}

}  // namespace reshaper::testing
