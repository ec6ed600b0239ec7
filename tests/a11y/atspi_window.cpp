// The program's window for the AT-SPI tests: the same MainForm as the program,
// made the active window (a bare Xvfb has no window manager to do that), with
// the program's own answer prompt, a desktop whose exit leaves the event loop
// instead of ending the process at once, and a watchdog so that it never
// outlives a test that lost it.
//
//     atspi_window [SECONDS]    gives up after SECONDS (default 60), exit code 3

#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("coulomb-atspi-window"));
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 60;

    Platform desktop = desktopPlatform();
    desktop.beep = [] {};
    desktop.endProgram = [] { QCoreApplication::exit(0); };

    MainForm form(desktop);
    form.show();
    form.activateWindow();
    QTimer::singleShot(seconds * 1000, [] {
        std::fputs("atspi_window: watchdog, nobody ended the window\n", stderr);
        QCoreApplication::exit(3);
    });
    return app.exec();
}
