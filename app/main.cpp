#include "app/mainform.h"
#include "app/platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Закон Кулона"));
    QGuiApplication::setDesktopFileName(QStringLiteral("zakon-kulona"));
    MainForm form(desktopPlatform());
    form.show();
    return app.exec();
}
