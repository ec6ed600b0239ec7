#include "app/decorationlayer.h"

#include "app/layout.h"
#include "picture/twips.h"

#include <QPainter>

#include <cmath>

DecorationLayer::DecorationLayer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Decorations"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DecorationLayer::paintEvent(QPaintEvent *)
{
    // One device-independent pixel wide, along the middle of the pixel row or
    // column that holds the twips position, so that on a screen with more
    // device pixels per pixel the lines keep their width and fill whole
    // device pixels.
    QPainter painter(this);
    const auto px = [](int t) { return std::floor(twips::toPixels(t)) + 0.5; };
    for (const auto &d : layout::decorations()) {
        painter.setPen(QPen(d.colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (d.shape == layout::Decoration::Shape::Rectangle) {
            const QRect r = twips::toPixelRect(d.x1, d.y1, d.x2, d.y2);
            painter.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            painter.drawLine(QPointF(px(d.x1), px(d.y1)), QPointF(px(d.x2), px(d.y2)));
        }
    }
}
