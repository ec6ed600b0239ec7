#pragma once

#include "app/voice.h"

#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Where the answer prompt opens and what its title bar says.
struct PromptPlace
{
    QString caption; // the prompt's window title; "" for the program's name
    QRect area;      // on the screen: the prompt's frame lies centred at the
                     // top of it, moved inside the screen's available area
                     // where it would stick out; empty leaves the placement
                     // to the desktop
    QMargins frame;  // the frame that the desktop puts round a window, as
                     // round the main window: counted until the prompt's own
                     // is known
};

// What the window asks of the desktop beyond its own controls. Tests pass a
// scripted one.
struct Platform
{
    // Modal input box showing `prompt`; the typed text, or "" when cancelled.
    std::function<QString(QWidget *parent, const QString &prompt, const PromptPlace &place)> askText;
    // Fits the open prompt, if there is one, to its window once more: the
    // window's font, and `place`. The window calls it whenever its zoom, size
    // or place changes while it waits in the prompt. May be left empty.
    std::function<void(const PromptPlace &place)> refitPrompt;
    std::function<void()> beep;
    // Ends the process at once; does not return.
    std::function<void()> endProgram;

    // The window system as the zoom sees it (app/zoom.h): its name, and the
    // frame that it has put round a window so far. Left empty, they are
    // Qt's: QGuiApplication::platformName() and QWindow::frameMargins().
    std::function<QString()> windowSystem;
    std::function<QMargins(const QWidget *window)> frameMargins;

    // The program's own voice (app/voice.h), asked for when the pupil first
    // turns it on: a voice, or null with what is missing in `why`. Left
    // empty, there is none.
    std::function<std::unique_ptr<Voice>(QString *why)> makeVoice;
    // Whether a screen reader runs on the desktop; left empty, none does.
    std::function<bool()> screenReaderRunning;
};

// How the window systems that the program runs under differ, told apart by
// their names as QGuiApplication::platformName() gives them ("xcb",
// "wayland", "windows", "offscreen"...; Platform::windowSystem stands in for
// it in tests): the one place that reads the name (docs/platforms.md).
struct WindowSystem
{
    // "wayland", and the plugin's variants "wayland-egl", "wayland-brcm"...
    bool wayland = false;
    // Whether the program can move its own window: not on Wayland, where the
    // compositor alone places windows and keeps no position that the program
    // could read.
    bool movesWindows = true;
    // The frame to count round a window whose frame the window system reports
    // as none. On Wayland a compositor that draws the title bar itself tells
    // the program nothing of it: counted as Qt's own title bar, 3 pixels at
    // the sides and the foot and 30 at the top (AssumedWaylandFrame), which is
    // as much as or more than the compositors draw. Elsewhere none.
    QMargins unreportedFrame;
};
inline constexpr QMargins AssumedWaylandFrame{3, 30, 3, 3};
WindowSystem windowSystemNamed(const QString &name);

// The real desktop: QInputDialog, QApplication::beep, immediate exit, the
// platform's voice (systemVoice) and its word on a screen reader.
Platform desktopPlatform();
