/*
 * Turns drawing calls into a list of coloured primitives, in call order. A pen position runs
 * through the calls: circles and lines are placed relative to it, so each depends on where the one
 * before ended.
 */
#include "picture/canvas.h"

namespace picture {

void Canvas::clear()
{
    m_primitives.clear();
    m_penX = 0;
    m_penY = 0;
}

void Canvas::plotPoint(float x, float y, Colour colour)
{
    Primitive p;
    p.kind = Primitive::Kind::Point;
    p.x1 = x;
    p.y1 = y;
    p.colour = colour;
    m_primitives.push_back(p);
    m_penX = x;
    m_penY = y;
}

void Canvas::drawCircle(float dx, float dy, float radius, Colour colour)
{
    Primitive p;
    p.kind = Primitive::Kind::Circle;
    p.x1 = m_penX + dx;
    p.y1 = m_penY + dy;
    p.radius = radius;
    p.colour = colour;
    m_primitives.push_back(p);
    m_penX = p.x1;
    m_penY = p.y1;
}

void Canvas::drawLine(float dx1, float dy1, float dx2, float dy2, Colour colour)
{
    Primitive p;
    p.kind = Primitive::Kind::Line;
    p.x1 = m_penX + dx1;
    p.y1 = m_penY + dy1;
    // The end counts from the line's start, not from the pen.
    p.x2 = p.x1 + dx2;
    p.y2 = p.y1 + dy2;
    p.colour = colour;
    m_primitives.push_back(p);
    m_penX = p.x2;
    m_penY = p.y2;
}

} // namespace picture
