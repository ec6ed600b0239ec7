/*
 * Draws the icon from fractions of one side length, so programIcon gets its 16 and 32 pixel images
 * each drawn at its own size, not scaled.
 */
#include "app/icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

void paintProgramIcon(QPainter &p, qreal s)
{
    p.save();

    QPainterPath triangle;
    triangle.moveTo(s * 0.5, s * 0.03);
    triangle.lineTo(s * 0.97, s * 0.95);
    triangle.lineTo(s * 0.03, s * 0.95);
    triangle.closeSubpath();
    QLinearGradient shade(0, s * 0.03, 0, s * 0.95);
    shade.setColorAt(0, QColor(150, 210, 255));
    shade.setColorAt(1, QColor(0, 0, 140));
    p.fillPath(triangle, shade);
    // The width follows the side: 1 pixel at 32, half a pixel at 16. Half of it falls outside the
    // path, within the 3 % margin.
    p.setPen(QPen(QColor(0, 0, 90), s / 32.0));
    p.drawPath(triangle);

    QPainterPath bolt;
    bolt.moveTo(s * 0.56, s * 0.25);
    bolt.lineTo(s * 0.36, s * 0.62);
    bolt.lineTo(s * 0.50, s * 0.60);
    bolt.lineTo(s * 0.42, s * 0.90);
    bolt.lineTo(s * 0.66, s * 0.50);
    bolt.lineTo(s * 0.52, s * 0.52);
    bolt.closeSubpath();
    p.fillPath(bolt, Qt::white);
    p.restore();
}

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the triangle is painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintProgramIcon(p, size);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}
