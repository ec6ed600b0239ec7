#include "app/commandline.h"
#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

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
    MainForm form(desktopPlatform());
    // A zoom too big for the screen opens at the largest that fits, and one
    // that no longer fits steps down; either is said on stderr.
    QObject::connect(&form, &MainForm::openedSmaller, [](int asked, int fits) {
        std::fprintf(stderr, "%s: --zoom %d does not fit on this screen; the window opens at %d %%.\n", ProgramName,
                     asked, fits);
    });
    QObject::connect(&form, &MainForm::steppedDown, [](int from, int to) {
        std::fprintf(stderr, "%s: the screen no longer holds the window at %d %%; it is now at %d %%.\n",
                     ProgramName, from, to);
    });
    form.showAtZoom(commandLine.zoomPercent);
    return app.exec();
}
