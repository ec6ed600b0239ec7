#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Закон Кулона"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zakon-kulona"));
    // Every text of the window is Russian, so the toolkit's own (context
    // menus, the prompt's buttons) are too, whatever the desktop's language.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitTexts);
    MainForm form(desktopPlatform());
    form.show();
    return app.exec();
}
