#pragma once

// Shared by the test programs: writes a test image into a temporary folder and loads areas.

#include "core/area/area_codec.h"
#include "core/editing/area_io.h"
#include "core/rom/rom_file.h"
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
    EditorState Load(int area, RomVariant variant = RomVariant::NesCartridge)
    {
        EditorState state;
        state.Rom.RomPath = path;
        state.Rom.Variant = variant;
        state.View.AreaIndex = area;
        const Outcome loaded = LoadArea(state);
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

}  // namespace reshaper::testing
