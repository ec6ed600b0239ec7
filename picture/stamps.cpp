/*
 * Keeps images of circles and lines across paint events. stampFor() finds a matching stamp, makes
 * one, or returns null and notes a line for the pen. startPaint() must come before the calls of
 * each paint event, as it hands those notes on as the lines now eligible.
 */
#include "picture/stamps.h"

#include "picture/paintedbounds.h"
#include "picture/primitivediff.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace picture {

namespace {

constexpr size_t MaxStamps = 32;

} // namespace

void Stamps::startPaint()
{
    std::swap(m_linesBefore, m_drawnLines);
    m_drawnLines.clear();
}

const Stamps::Stamp *Stamps::stampFor(const Primitive &p, const QPen &pen, const QTransform &toWidget,
                                      const QTransform &widgetToDevice)
{
    const bool line = p.kind == Primitive::Kind::Line;
    const auto withPen = [this, &p, line]() -> const Stamp * {
        if (line)
            m_drawnLines.push_back(p);
        return nullptr;
    };
    const QTransform toDevice = toWidget * widgetToDevice;
    const qreal dpr = widgetToDevice.m11();
    // Rotation, shear, unequal scales and fractions go to the pen: a scale of 2 passes, 1.25 does
    // not.
    if (widgetToDevice.type() > QTransform::TxScale || widgetToDevice.m22() != dpr || dpr != std::floor(dpr)
        || dpr < 1)
        return withPen();
    const QRect bounds = paintedBounds(p, toWidget);
    auto stamp = std::find_if(m_stamps.begin(), m_stamps.end(), [&](const Stamp &s) {
        // Only the fractions of the offsets count: dx 10.25 matches 13.25, not 13.5.
        return samePrimitive(s.primitive, p) && s.toDevice.m11() == toDevice.m11()
               && s.toDevice.m22() == toDevice.m22()
               && s.toDevice.dx() - std::floor(s.toDevice.dx()) == toDevice.dx() - std::floor(toDevice.dx())
               && s.toDevice.dy() - std::floor(s.toDevice.dy()) == toDevice.dy() - std::floor(toDevice.dy())
               && s.pixels.devicePixelRatio() == dpr && s.bounds == bounds;
    });
    if (stamp != m_stamps.end())
        return &*stamp;
    if (line && std::none_of(m_linesBefore.begin(), m_linesBefore.end(),
                             [&p](const Primitive &l) { return samePrimitive(l, p); }))
        return withPen();
    // A hit does not reorder the list. Erasing and appending move elements, so a returned pointer
    // holds only until another stamp is made.
    if (m_stamps.size() >= MaxStamps)
        m_stamps.erase(m_stamps.begin());
    Stamp made{p, toDevice, bounds, QImage(bounds.size() * dpr, QImage::Format_ARGB32_Premultiplied)};
    made.pixels.setDevicePixelRatio(dpr);
    made.pixels.fill(Qt::transparent);
    QPainter painter(&made.pixels);
    // The true below combines the twips mapping with this shift instead of replacing it, which
    // puts bounds.topLeft() at the image's corner.
    painter.translate(-bounds.topLeft());
    painter.setTransform(toWidget, true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (p.kind == Primitive::Kind::Circle)
        painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
    else
        painter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
    // The painter must let go of the image before it is moved.
    painter.end();
    m_stamps.push_back(std::move(made));
    return &m_stamps.back();
}

} // namespace picture
