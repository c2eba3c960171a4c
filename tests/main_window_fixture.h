#pragma once

// A main window on a test image and its own settings file, with boxes answered by the test.

#include "core/settings_file.h"
#include "editing/main_window.h"
#include "editing_fixture.h"
#include "testimage/test_image.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace reshaper::testing {

inline constexpr int kDoorType = 0x0A;

/** Area 0: horizontal, a block, a door with its pointer, two enemies. Area 1: one block. */
inline TestImage WindowTestImage()
{
    TestImage image;
    AreaDocument first = MakeDocument(false, {Normal(1, 3, 5), Normal(kDoorType, 8, 8), Normal(0x25, 8, 9)},
                                      {{1, 12, 10}, {2, 20, 4}});
    AreaDocument second = MakeDocument(false, {Normal(2, 6, 6)});
    image.SetArea(0, first, 8, 4);
    image.SetArea(1, second, 8, 4);
    return image;
}

struct WindowFixture {
    QTemporaryDir dir;
    QString romPath = dir.filePath(QStringLiteral("test.nes"));
    QString settingsPath = dir.filePath(QStringLiteral("VEXAed.ini"));
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    explicit WindowFixture(const TestImage &image = WindowTestImage()) { image.Write(romPath); }

    SettingsFile Settings() const { return SettingsFile(settingsPath); }

    /** Makes the window (with \a commandLinePath) and runs StartUp with \a answers. */
    bool Start(const QStringList &answers, const QString &commandLinePath = {})
    {
        prompts.RomPathAnswers = answers;
        window = std::make_unique<MainWindow>(prompts, commandLinePath, settingsPath);
        return window->StartUp();
    }
    bool Start() { return Start({romPath}); }

    EditorState &State() { return window->GetEditor().State(); }

    QByteArray RomBytes() const
    {
        QFile file(romPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

/** A mouse event with the given buttons held, delivered to \a widget. */
inline void SendMouse(QWidget *widget, QEvent::Type type, QPoint position, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

/** Pixel at the middle of tile (column, row) of the level view at zoom \a zoom. */
inline QPoint TilePixel(int column, int row, int zoom = 1)
{
    return {zoom * (16 * column + 8), zoom * (16 * row + 8)};
}

}  // namespace reshaper::testing
