#include "app/commandline.h"
#include "app/commandlineio.h"
#include "app/fontfaces.h"
#include "app/language.h"
#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>

#include <cstdio>

namespace {

// The language asked for on the command line, else the desktop's.
QString spokenLanguage(const CommandLine &commandLine)
{
    return commandLine.language.isEmpty() ? language::choose(QLocale::system().uiLanguages()) : commandLine.language;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line first, before anything needs a display.
    const CommandLine commandLine = parseCommandLine(commandLineArguments(argc, argv));
    if (commandLine.action != CommandLine::Action::OpenWindow) {
        // Its answer in the language it asks for, which takes an
        // application object, though not one with a display.
        QCoreApplication app(argc, argv);
        language::install(spokenLanguage(commandLine));
        const CommandLine answer = parseCommandLine(commandLineArguments(argc, argv));
        showCommandLineAnswer(answer.message, answer.action == CommandLine::Action::Fail);
        return exitCode(answer);
    }

    QApplication app(argc, argv);
    // Qt's own texts (context menus, the prompt's buttons) in the same
    // language as the window's; without them those are in English.
    const QString textsWarning = language::install(spokenLanguage(commandLine));
    if (!textsWarning.isEmpty())
        std::fputs(textsWarning.toLocal8Bit().constData(), stderr);
    QApplication::setApplicationDisplayName(QCoreApplication::translate("MainForm", "Закон Кулона"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramName));
    // Without the layout's metric twins the captions do not fit their boxes.
    // The minimal platform, which shows nothing, lists no fonts at all,
    // whatever is installed (unless told to: minimal:enable_fonts).
    const bool fontsListed = !(QGuiApplication::platformName() == QLatin1String("minimal")
                               && QFontDatabase::families().isEmpty());
    const QString fontsWarning =
        fontsListed ? missingFontsWarning(QFontDatabase::families(QFontDatabase::Cyrillic)) : QString();
    if (!fontsWarning.isEmpty())
        std::fputs(fontsWarning.toLocal8Bit().constData(), stderr);
    MainForm form(desktopPlatform());
    // A zoom too big for the screen opens at the largest that fits, and one
    // that no longer fits steps down; either is said on stderr, and so is a
    // screen too small for the window at any zoom.
    const auto say = [](const QString &text) { std::fputs(text.toLocal8Bit().constData(), stderr); };
    QObject::connect(&form, &MainForm::openedSmaller, [say](int asked, int fits) {
        //: On the terminal: %1 is the program's name (zakon-kulona), %2 the zoom asked for with --zoom and %3
        //: the largest zoom that fits the screen, both in per cent.
        say(QCoreApplication::translate("MainForm", "%1: --zoom %2 не помещается на этом экране; окно "
                                                    "открывается в %3 %.\n")
                .arg(QString::fromLatin1(ProgramName))
                .arg(asked)
                .arg(fits));
    });
    QObject::connect(&form, &MainForm::steppedDown, [say](int from, int to) {
        //: On the terminal, when the screen has become smaller under the window: %1 is the program's name
        //: (zakon-kulona), %2 the zoom the window had and %3 the one it has now, both in per cent.
        say(QCoreApplication::translate("MainForm", "%1: окно в %2 % больше не помещается на экране; теперь "
                                                    "оно в %3 %.\n")
                .arg(QString::fromLatin1(ProgramName))
                .arg(from)
                .arg(to));
    });
    QObject::connect(&form, &MainForm::doesNotFit, [say] {
        //: On the terminal, when even the smallest window is larger than the screen: %1 is the program's name
        //: (zakon-kulona).
        say(QCoreApplication::translate("MainForm", "%1: окно не помещается на этом экране даже в 100 %, и часть "
                                                    "его не видна.\n")
                .arg(QString::fromLatin1(ProgramName)));
    });
    // The voice's troubles are said on stderr too.
    QObject::connect(&form, &MainForm::voiceUnavailable, [say](const QString &why) {
        //: On the terminal, once, when the voice cannot be had: %1 is the program's name (zakon-kulona), %2 the
        //: reason as the speech service gives it, in English, without a full stop.
        say(QCoreApplication::translate("MainForm", "%1: озвучивание недоступно: %2.\n")
                .arg(QString::fromLatin1(ProgramName), why));
    });
    QObject::connect(&form, &MainForm::voiceLeftToKey, [say] {
        //: On the terminal, when --voice is given while a screen reader runs: %1 is the program's name
        //: (zakon-kulona).
        say(QCoreApplication::translate("MainForm", "%1: работает программа экранного доступа; озвучивание "
                                                    "включает F2.\n")
                .arg(QString::fromLatin1(ProgramName)));
    });
    if (commandLine.voice)
        form.startVoice();
    form.showAtZoom(commandLine.zoomPercent);
    return app.exec();
}
