#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Where the answer prompt opens and what its title bar says.
struct PromptPlace
{
    QString caption; // the prompt's window title; "" for the program's name
    QRect area;      // on the screen: the prompt lies centred at the top of it,
                     // moved inside the screen where it would stick out; empty
                     // leaves the placement to the desktop
};

// What the window asks of the desktop beyond its own controls. Tests pass a
// scripted one.
struct Platform
{
    // Modal input box showing `prompt`; the typed text, or "" when cancelled.
    std::function<QString(QWidget *parent, const QString &prompt, const PromptPlace &place)> askText;
    std::function<void()> beep;
    // Ends the process at once; does not return.
    std::function<void()> endProgram;
};

// The real desktop: QInputDialog, QApplication::beep, immediate exit.
Platform desktopPlatform();
