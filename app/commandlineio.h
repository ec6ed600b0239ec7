#pragma once

#include <QString>
#include <QStringList>

// Where the command line comes from and where its answer goes, on each
// desktop. Neither needs an application object or a display.

// The program's arguments, its path first: on Linux argv in the locale's
// encoding; on Windows the command line as the system keeps it (UTF-16), so
// that no character is lost to a code page.
QStringList commandLineArguments(int argc, char *argv[]);

// Shows the answer to --help or --version (error false) or a command-line
// error (error true). On Linux: standard output or standard error, in the
// locale's encoding. On Windows, where a windowed program has no console of
// its own: an output redirected to a file or pipe gets UTF-8 with the text's
// own line ends; a console, the one the program has or that of the command
// prompt it was started from, gets the text as Unicode, whatever its code
// page; with neither (started from a shortcut) a message box shows it.
void showCommandLineAnswer(const QString &text, bool error);
