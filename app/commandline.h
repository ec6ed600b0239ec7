#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks for. Parsing needs no application
// object and no display, so --help and --version work on a machine without
// a screen (the manual page is made from --help at build time).
struct CommandLine
{
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Fail };

    Action action = Action::OpenWindow;
    // The help text, the version line or the error, each ending in a newline;
    // empty for OpenWindow.
    QString message;
    // --zoom PERCENT: the window's zoom at start, a step of app/zoom.h.
    int zoomPercent = 100;
    // --lang CODE: the language asked for, one of language::available();
    // empty for the desktop's. With Fail too, so that the error is said in it.
    QString language{};
    // --voice: the program's own voice on from the start (MainForm::startVoice).
    bool voice = false;
};

// The program's name on the command line and in its messages.
inline constexpr char ProgramName[] = "zakon-kulona";

// arguments as from QCoreApplication::arguments(), program path first.
// Any option but the program's own and any positional argument fails. The
// messages are in the language the application speaks (language::install);
// without an application object, in Russian, and Qt's own in English.
CommandLine parseCommandLine(const QStringList &arguments);

// The exit code that goes with the action: 0, or 1 for Fail.
int exitCode(const CommandLine &commandLine);
