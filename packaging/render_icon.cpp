// Writes the program's icon at one size as a PNG, for the install tree.
// Usage: render_icon <size in pixels> <output.png>

#include "app/icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Run at build time, where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <size> <output.png>\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "%s: bad size '%s'\n", argv[0], argv[1]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!programIconImage(size).save(out, "PNG")) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
