// On Windows the window looks as on Linux, so that a classroom's PCs show
// what the tests measured, whatever fonts, font settings and colours each PC
// has:
// - the layout's faces come with the program: the Liberation fonts in the
//   fonts folder beside it, registered before any window is made, drawn by
//   Qt's own FreeType (the windows platform's FreeType engine, which qt.conf
//   beside the program chooses);
// - hinted vertically only, as Debian's fontconfig has them hinted, so that
//   every letter keeps its own width and a caption is as wide as on Linux;
// - the toolkit's own colours are those of the Fusion style, as on a Linux
//   desktop that gives none, not the PC's system colours (the buttons'
//   faces, the scroll bars, the frames); the layout's colours are its own
//   everywhere.
// The tests, run under Wine, start the same way.
//
// At the start of every QGuiApplication, from Qt's start-up hook, before
// main() makes the window; a command-line answer without a window is left
// alone.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace {

void lookAsOnLinux()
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
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        if (const std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))})
            QApplication::setPalette(fusion->standardPalette());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(lookAsOnLinux)
