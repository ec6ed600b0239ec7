// Writes the program's icon for the install tree, at build time.
// Usage: render_icon <size in pixels> <output.png | output.svg>
// A PNG is painted at that size; an SVG gets that size as its nominal size
// and view box, and holds the same drawing as vector paths.

#include "app/icon.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(int size, const QString &path)
{
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    // The generator gives width and height in millimetres; at 96 dpi they
    // come to the view box in CSS pixels.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Закон Кулона"));
    svg.setDescription(QStringLiteral("A white lightning bolt on a blue triangle"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintProgramIcon(painter, size);
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    // Run at build time, where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <size> <output.png|output.svg>\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[1]).toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "%s: bad size '%s'\n", argv[0], argv[1]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool written = out.endsWith(QLatin1String(".svg"))
        ? writeSvg(size, out)
        : programIconImage(size).save(out, "PNG");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
