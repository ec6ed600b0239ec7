// On Windows the program brings the layout's faces with it and draws them as
// on Linux, so that a classroom's PCs show what the tests measured, whatever
// fonts and font settings each PC has: the Liberation fonts in the fonts
// folder beside the program, registered before any window is made, drawn by
// Qt's own FreeType (the windows platform's FreeType engine, which qt.conf
// beside the program chooses), hinted vertically only, as Debian's
// fontconfig has them hinted, so that every letter keeps its own width and
// a caption has the width it has on Linux. The tests, run under Wine, start
// the same way.
//
// At the start of every QGuiApplication, from Qt's start-up hook, before
// main() makes the window; a command-line answer without a window is left
// alone.

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

void useShippedFaces()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QDir fonts(QCoreApplication::applicationDirPath() + QLatin1String("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    // Every font of the window takes what it does not set itself from the
    // application's font.
    QFont font = QGuiApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(font);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useShippedFaces)
