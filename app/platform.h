#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the window asks of the desktop beyond its own controls. Tests pass a
// scripted one.
struct Platform
{
    // Modal input box showing `prompt`; the typed text, or "" when cancelled.
    std::function<QString(QWidget *parent, const QString &prompt)> askText;
    std::function<void()> beep;
    // Ends the process at once; does not return.
    std::function<void()> endProgram;
};

// The real desktop: QInputDialog, QApplication::beep, immediate exit.
Platform desktopPlatform();
