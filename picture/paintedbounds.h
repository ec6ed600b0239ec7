#pragma once

#include "picture/scene.h"
#include "picture/twips.h"

#include <QRect>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace picture {

// Points, lines and circles are drawn 2 pixels wide at 100 %; given in twips,
// the pen grows with the zoom.
inline constexpr qreal PenWidthTwips = twips::fromPixels(2.0);

// The widget pixels a primitive may paint, pen included. `toWidget` maps
// twips to widget pixels by a scale and a shift, so the edges keep their
// order.
inline QRect paintedBounds(const Primitive &p, const QTransform &toWidget)
{
    qreal left = p.x1;
    qreal top = p.y1;
    qreal right = p.x1;
    qreal bottom = p.y1;
    switch (p.kind) {
    case Primitive::Kind::Point:
        break;
    case Primitive::Kind::Circle:
        left -= p.radius;
        top -= p.radius;
        right += p.radius;
        bottom += p.radius;
        break;
    case Primitive::Kind::Line:
        left = std::min(p.x1, p.x2);
        top = std::min(p.y1, p.y2);
        right = std::max(p.x1, p.x2);
        bottom = std::max(p.y1, p.y2);
        break;
    }
    // Half the pen on every side, and as much again for the pixels that the
    // pen's round ends and the rounding to whole device pixels may touch.
    const qreal margin = PenWidthTwips;
    const int x0 = qFloor((left - margin) * toWidget.m11() + toWidget.dx());
    const int y0 = qFloor((top - margin) * toWidget.m22() + toWidget.dy());
    const int x1 = qCeil((right + margin) * toWidget.m11() + toWidget.dx());
    const int y1 = qCeil((bottom + margin) * toWidget.m22() + toWidget.dy());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace picture
