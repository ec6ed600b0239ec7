// Draws the program's icon into the files that the tree keeps under
// packaging/icons/ (scripts/render-icons.sh), and checks that they still hold
// what the icon code draws.
// Usage: render_icon <size in pixels> <output.png | output.svg>
//        render_icon --check <size> <file.png | file.svg>
//        render_icon --check-ico <file.ico>
// A PNG is painted at that size; an SVG gets that size as its nominal size
// and view box, and holds the same drawing as vector paths. --check exits 1
// when the file differs from the drawing: a PNG pixel for pixel, an SVG byte
// for byte; --check-ico checks every image of a Windows icon so.

#include "app/icon.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(int size, QIODevice *device)
{
    QSvgGenerator svg;
    svg.setOutputDevice(device);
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

bool writeSvg(int size, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && writeSvg(size, &file) && file.flush();
}

bool sameImage(const QImage &file, int size)
{
    return !file.isNull()
        && file.convertToFormat(QImage::Format_ARGB32) == programIconImage(size).convertToFormat(QImage::Format_ARGB32);
}

// 0 when `path` holds the drawing at `size`, 1 when it differs.
int check(int size, const QString &path)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QFile file(path);
        QBuffer drawn;
        if (!file.open(QIODevice::ReadOnly) || !drawn.open(QIODevice::WriteOnly) || !writeSvg(size, &drawn))
            return 1;
        return file.readAll() == drawn.data() ? 0 : 1;
    }
    return sameImage(QImage(path), size) ? 0 : 1;
}

int checkIco(const QString &path)
{
    QImageReader reader(path, "ico");
    int images = 0;
    do {
        const QImage image = reader.read();
        if (image.isNull() || image.width() != image.height() || !sameImage(image, image.width())) {
            std::fprintf(stderr, "%s: image %d differs from the drawing\n", qPrintable(path), images + 1);
            return 1;
        }
        ++images;
    } while (reader.jumpToNextImage());
    return images > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Run at build time, where there may be no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--check-ico"))
        return checkIco(args[1]);
    const bool checking = !args.isEmpty() && args[0] == QLatin1String("--check");
    if (args.size() != (checking ? 3 : 2)) {
        std::fprintf(stderr, "usage: %s [--check] <size> <file.png|file.svg> | --check-ico <file.ico>\n", argv[0]);
        return 2;
    }
    bool ok = false;
    const int size = args[checking ? 1 : 0].toInt(&ok);
    if (!ok || size <= 0) {
        std::fprintf(stderr, "%s: bad size '%s'\n", argv[0], qPrintable(args[checking ? 1 : 0]));
        return 2;
    }
    const QString out = args[checking ? 2 : 1];
    if (checking) {
        const int differs = check(size, out);
        if (differs)
            std::fprintf(stderr, "%s differs from what the icon code draws at %d pixels\n", qPrintable(out), size);
        return differs;
    }
    const bool written = out.endsWith(QLatin1String(".svg"))
        ? writeSvg(size, out)
        : programIconImage(size).save(out, "PNG");
    if (!written) {
        std::fprintf(stderr, "%s: cannot write '%s'\n", argv[0], qPrintable(out));
        return 1;
    }
    return 0;
}
