#include "app/commandline.h"
#include "app/commandlineio.h"
#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The command line first, before anything needs a display.
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    if (commandLine.action != CommandLine::Action::OpenWindow) {
        showCommandLineAnswer(commandLine.message, commandLine.action == CommandLine::Action::Fail);
        return exitCode(commandLine);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Закон Кулона"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramName));
    // Every text of the window is Russian, so the toolkit's own (context
    // menus, the prompt's buttons) are too, whatever the desktop's language.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    MainForm form(desktopPlatform());
    // A zoom too big for the screen opens at the largest that fits.
    const int fits = form.largestZoom();
    if (commandLine.zoomPercent > fits)
        std::fprintf(stderr, "%s: --zoom %d does not fit on this screen; the window opens at %d %%.\n", ProgramName,
                     commandLine.zoomPercent, fits);
    form.setZoom(std::min(commandLine.zoomPercent, fits));
    form.show();
    return app.exec();
}
