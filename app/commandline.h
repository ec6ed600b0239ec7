#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. Parsing needs no application
// object and no display, so a bad option is reported on a machine without a
// screen too.
struct CommandLine
{
    enum class Action { OpenWindow, Fail };

    Action action = Action::OpenWindow;
    // The error, ending in a newline; empty for OpenWindow.
    QString message;
    // --zoom PERCENT: the window's zoom at start, a step of app/zoom.h.
    int zoomPercent = 100;
};

// The program's name on the command line and in its messages.
inline constexpr char ProgramName[] = "zakon-kulona";

// arguments as from QCoreApplication::arguments(), program path first.
// Any option but the program's own and any positional argument fails.
CommandLine parseCommandLine(const QStringList &arguments);

// The exit code that goes with the action: 0, or 1 for Fail.
int exitCode(const CommandLine &commandLine);
