#pragma once

// Shared by the editing tests: areas built in code, and test images on disk.

#include "core/area/open_area.h"
#include "core/editing/view_state.h"
#include "core/settings/settings_file.h"
#include "edit_scene.h"
#include "testimage/test_image.h"

#include <QFile>
#include <QTemporaryDir>

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QTest>

#include <initializer_list>

namespace reshaper {

// Readable values in failed comparisons.
inline char *toString(const AreaObject &o)
{
    return QTest::toString(QStringLiteral("{type %1, x %2, y %3, p1 %4, p2 %5%6}")
                               .arg(o.Type)
                               .arg(o.X)
                               .arg(o.Y)
                               .arg(o.Param1)
                               .arg(o.Param2)
                               .arg(o.IsSpecial ? QStringLiteral(", special") : QString()));
}

inline char *toString(const AreaEnemy &e)
{
    return QTest::toString(QStringLiteral("{type %1, x %2, y %3}").arg(e.Type).arg(e.X).arg(e.Y));
}

}  // namespace reshaper

Q_DECLARE_METATYPE(reshaper::AreaObject)
Q_DECLARE_METATYPE(reshaper::AreaEnemy)

namespace reshaper::testing {

inline AreaObject Normal(int type, int x, int y)
{
    AreaObject o;
    o.Type = type;
    o.X = x;
    o.Y = y;
    return o;
}

/** A special object of \a kind in the page that starts at column \a pageStart (horizontal). */
inline AreaObject Special(int kind, int pageStart, int y, int param1 = 0, int param2 = 0)
{
    AreaObject o;
    o.Type = kSpecialTypeCode;
    o.IsSpecial = true;
    o.X = pageStart + kind;
    o.Y = y;
    o.Param1 = param1;
    o.Param2 = param2;
    return o;
}

/** A document in EditingForm with the given direction, objects and enemies. */
inline AreaDocument MakeDocument(bool vertical, std::initializer_list<AreaObject> objects,
                                 std::initializer_list<AreaEnemy> enemies = {}, int objectSet = 0)
{
    AreaDocument doc;
    doc.IsVertical = vertical ? 1 : 0;
    SetHeaderField(doc.HeaderBits, 0, 1, vertical ? 0 : 1);
    SetHeaderField(doc.HeaderBits, 16, 4, 15);  // level length: 16 pages
    SetHeaderField(doc.HeaderBits, 20, 4, objectSet);
    doc.Objects.insert(doc.Objects.end(), objects);
    doc.Enemies.insert(doc.Enemies.end(), enemies);
    doc.LastEnemyPage = 3;
    return doc;
}

inline EditScene MakeEditingState(const AreaDocument &doc)
{
    EditScene state;
    state.Document = doc;
    state.View.SelectedObject = doc.ObjectCount() > 0 ? 1 : 0;
    state.View.SelectedEnemy = doc.EnemyCount() > 0 ? 1 : 0;
    return state;
}

inline constexpr int kDoorType = 0x0A;

/** Area 0: horizontal, a block, a door with its pointer, two enemies. Area 1: one block. */
inline TestImage WindowTestImage()
{
    TestImage image;
    AreaDocument first =
        MakeDocument(false, {Normal(1, 3, 5), Normal(kDoorType, 8, 8), Normal(0x25, 8, 9)},
                     {{1, 12, 10}, {2, 20, 4}});
    AreaDocument second = MakeDocument(false, {Normal(2, 6, 6)});
    image.SetArea(0, first, 8, 4);
    image.SetArea(1, second, 8, 4);
    return image;
}
/** A test image written into a temporary folder, beside a settings file of its own. */
struct ImageOnDisk {
    QTemporaryDir dir;
    QString romPath = dir.filePath(QStringLiteral("test.nes"));
    QString settingsPath = dir.filePath(QStringLiteral("VEXAed.ini"));
    /** $XDG_DATA_HOME of the editors made from here on: their restore points stay in here. */
    QString dataHome = dir.filePath(QStringLiteral("data"));

    explicit ImageOnDisk(const TestImage &image = WindowTestImage())
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        image.Write(romPath);
    }

    QString BackupFolder() const { return dataHome + QStringLiteral("/reshaper/backups"); }

    SettingsFile Settings() const { return SettingsFile(settingsPath); }

    QByteArray RomBytes() const
    {
        QFile file(romPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace reshaper::testing
