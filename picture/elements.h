#pragma once

#include "picture/canvas.h"
#include "picture/frame.h"

namespace picture {

// The elements both views are built from. Each one draws with the pen where
// the previous element left it, so the order of the calls is part of the
// geometry. P is a charge centre, T a vector's tip; offsets in twips.

enum class Charge { One, Two };

// Plots the centre point (CentreX, CentreY); the pen moves there.
void plotCentre(Canvas &canvas, const Frame &frame, Colour colour);

// With the pen at the centre point: the circle of radius 100 round the
// charge's centre (Charge1X or Charge2X, CentreY); the pen is left there.
void chargeCircle(Canvas &canvas, const Frame &frame, Charge charge, Colour colour);

// With the pen at P. Plus: P+(-90,5)..P+(90,10), then P+(0,-80)..P+(0,100);
// the pen ends at P+(0,100). Minus: the first stroke alone; the pen ends at
// P+(90,10).
void plusMark(Canvas &canvas, Colour colour);
void minusMark(Canvas &canvas, Colour colour);

// The vertical line of length CentreY/10 below a charge, drawn right after
// the circle (from P+(0,160)), a plus mark (from P+(0,210)) or a minus mark
// (from P+(0,170)).
enum class After { Circle, PlusMark, MinusMark };
void extensionLine(Canvas &canvas, const Frame &frame, After after, Colour colour);

// With the pen at P: the horizontal line from P+(0,startDy) of signed length
// `length` (> 0 points right); the pen ends at the tip T.
void vectorShaft(Canvas &canvas, float startDy, float length, Colour colour);

// Three lines at the tip T, a = HeadLength, b = HeadSpread: d = +1 for a head
// pointing left, -1 pointing right; u1 offsets the first line's start from T,
// u3 adds an offset before the third line.
//   T+(u1,0) .. T+(u1+d*a, b-20) .. T+(u1,-20);  T+(u1+u3,-20) .. T+(u1+u3+d*a, -b)
// The pen ends at the end of the third line.
void arrowhead(Canvas &canvas, const Frame &frame, int d, int u1, int u3, Colour colour);

// With the pen at the centre point: a half of the distance arrow, from
// straight below it at height CentreY + CentreY/10 to below charge 2 (right)
// or charge 1 (left); the pen ends at the outer end.
void rightDistanceShaft(Canvas &canvas, const Frame &frame, Colour colour);
void leftDistanceShaft(Canvas &canvas, const Frame &frame, Colour colour);

// Left edges of the vector labels, in twips, for the values v1 (drawn at
// charge 1 with length -VectorScale*v1) and v2 (at charge 2, +VectorScale*v2):
//   Text10: CentreX - VectorScale*v1 - 50 r - 300, 180 twips left of the left tip
//   Text11: CentreX + VectorScale*v2 + 50 r + 90, at the right tip
float leftLabelLeft(const Frame &frame, double v1);
float rightLabelLeft(const Frame &frame, double v2);

} // namespace picture
