#pragma once

#include "picture/scene.h"

namespace picture {

// A drawing surface with a pen position, in twips of the picture's inner area
// (origin top left, y downwards), single precision. Every operation records
// one primitive with its colour and moves the pen; offsets are relative to
// the pen at the moment of the call.
class Canvas
{
public:
    // Forgets everything drawn; the pen goes back to (0, 0).
    void clear();

    // Plots the point (x, y); the pen moves there.
    void plotPoint(float x, float y, Colour colour);

    // The circle outline of `radius` whose centre is pen + (dx, dy); the pen
    // moves to the centre.
    void drawCircle(float dx, float dy, float radius, Colour colour);

    // The line from start = pen + (dx1, dy1) to end = start + (dx2, dy2); the
    // pen moves to the end.
    void drawLine(float dx1, float dy1, float dx2, float dy2, Colour colour);

    float penX() const { return m_penX; }
    float penY() const { return m_penY; }
    const Primitives &primitives() const { return m_primitives; }
    Primitives takePrimitives() { return std::move(m_primitives); }

private:
    float m_penX = 0;
    float m_penY = 0;
    Primitives m_primitives;
};

} // namespace picture
