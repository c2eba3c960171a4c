#pragma once

// A main window on a test image and its own settings file, with boxes answered by the test.

#include "core/settings/settings_file.h"
#include "editing_fixture.h"
#include "scripted_prompts.h"
#include "testimage/test_image.h"
#include "ui/main/main_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

namespace reshaper::testing {

/** \a window's menu entry called \a id; a name that is not there ends the test run. */
inline QAction *WindowEntry(const MainWindow &window, const char *id)
{
    QAction *action = window.Action(QLatin1String(id));
    if (!action)
        qFatal("The window has no menu entry called %s", id);
    return action;
}

struct WindowFixture : ImageOnDisk {
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;

    explicit WindowFixture(const TestImage &image = WindowTestImage()) : ImageOnDisk(image) {}

    /** Makes the window (with \a commandLinePath) and runs StartUp with \a answers. */
    bool Start(const QStringList &answers, const QString &commandLinePath = {})
    {
        prompts.RomPathAnswers = answers;
        window = std::make_unique<MainWindow>(prompts, commandLinePath, settingsPath);
        return window->StartUp();
    }
    bool Start() { return Start({romPath}); }

    EditorState &State() { return window->GetEditor().State(); }
    /** The window's menu entry called \a id; a name that is not there ends the test run. */
    QAction *Entry(const char *id) const { return WindowEntry(*window, id); }
};

/** A mouse event with the given buttons held, delivered to \a widget. */
inline void SendMouse(QWidget *widget, QEvent::Type type, QPoint position, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(position), widget->mapToGlobal(QPointF(position)), button,
                      buttons, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

/** Pixel at the middle of tile (column, row) of the level view at zoom \a zoom. */
inline QPoint TilePixel(int column, int row, int zoom = 1)
{
    return {zoom * (16 * column + 8), zoom * (16 * row + 8)};
}

}  // namespace reshaper::testing
