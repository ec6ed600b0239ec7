#include "app/commandline.h"
#include "app/fontfaces.h"
#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The command line first, before anything needs a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action != CommandLine::Action::OpenWindow) {
        std::FILE *stream = commandLine.action == CommandLine::Action::Fail ? stderr : stdout;
        std::fputs(commandLine.message.toLocal8Bit().constData(), stream);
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
    // Without the layout's metric twins the captions do not fit their boxes.
    const QString fontsWarning = missingFontsWarning(QFontDatabase::families(QFontDatabase::Cyrillic));
    if (!fontsWarning.isEmpty())
        std::fputs(fontsWarning.toLocal8Bit().constData(), stderr);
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
