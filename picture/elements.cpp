/*
 * Draws the parts of the picture as strokes on a Canvas and computes the left edges of the vector
 * labels. Only plotCentre sets an absolute position; the other drawing calls build on the pen left
 * by the one before, so leaving out or swapping a call shifts what follows.
 */
#include "picture/elements.h"

#include <cstdint>

namespace picture {

namespace {

float tenthOfCentreY(const Frame &frame)
{
    return static_cast<float>(frame.CentreY / 10);
}

std::int16_t fiftyR(const Frame &frame)
{
    return static_cast<std::int16_t>(50 * frame.r);
}

} // namespace

void plotCentre(Canvas &canvas, const Frame &frame, Colour colour)
{
    canvas.plotPoint(frame.CentreX, static_cast<float>(frame.CentreY), colour);
}

void chargeCircle(Canvas &canvas, const Frame &frame, Charge charge, Colour colour)
{
    const float dx = charge == Charge::One ? -static_cast<float>(frame.charge1Offset())
                                           : static_cast<float>(frame.charge2Offset());
    canvas.drawCircle(dx, 0, 100, colour);
}

void plusMark(Canvas &canvas, Colour colour)
{
    canvas.drawLine(-90, 5, 180, 5, colour);
    // The first stroke left the pen at P+(90,10), so (-90,-90) leads to P+(0,-80).
    canvas.drawLine(-90, -90, 0, 180, colour);
}

void minusMark(Canvas &canvas, Colour colour)
{
    canvas.drawLine(-90, 5, 180, 5, colour);
}

void extensionLine(Canvas &canvas, const Frame &frame, After after, Colour colour)
{
    // The start offsets allow for the pen: it is 100 below P after a plus mark, so 110 more gives
    // 210; after a minus mark it is at P+(90,10), so -90 returns under P and 160 gives 170.
    switch (after) {
    case After::Circle:
        canvas.drawLine(0, 160, 0, tenthOfCentreY(frame), colour);
        break;
    case After::PlusMark:
        canvas.drawLine(0, 110, 0, tenthOfCentreY(frame), colour);
        break;
    case After::MinusMark:
        canvas.drawLine(-90, 160, 0, tenthOfCentreY(frame), colour);
        break;
    }
}

void vectorShaft(Canvas &canvas, float startDy, float length, Colour colour)
{
    canvas.drawLine(0, startDy, length, 0, colour);
}

void arrowhead(Canvas &canvas, const Frame &frame, int d, int u1, int u3, Colour colour)
{
    const int a = frame.HeadLength;
    const int b = frame.HeadSpread;
    canvas.drawLine(u1, 0, d * a, b - 20, colour);
    // Ends 20 above the tip whatever b is: b - 20 - b = -20.
    canvas.drawLine(0, 0, -d * a, -b, colour);
    canvas.drawLine(u3, 0, d * a, 20 - b, colour);
}

void rightDistanceShaft(Canvas &canvas, const Frame &frame, Colour colour)
{
    canvas.drawLine(0, tenthOfCentreY(frame), frame.charge2Offset(), 0, colour);
}

void leftDistanceShaft(Canvas &canvas, const Frame &frame, Colour colour)
{
    canvas.drawLine(0, tenthOfCentreY(frame), -frame.charge1Offset(), 0, colour);
}

float leftLabelLeft(const Frame &frame, double v1)
{
    // The 300 is charge 1's extra 120 plus the 180 gap: with CentreX 6000, VectorScale 1000, v1 =
    // 0.222 and r = 45 the tip is at 3408 and the label at 3228.
    return static_cast<float>(frame.CentreX - frame.VectorScale * v1 - fiftyR(frame) - 300);
}

float rightLabelLeft(const Frame &frame, double v2)
{
    return static_cast<float>(frame.CentreX + frame.VectorScale * v2 + fiftyR(frame) + 90);
}

} // namespace picture
