#pragma once

#include "model/chargemodel.h"

#include <QString>

namespace picture {

// What the picture shows: nothing yet (the state at start-up), or one of the
// two views.
enum class Shown { Nothing, Forces, FieldStrengths };

// The picture's name for a screen reader while nothing is drawn; a drawn
// view is named by its own name, the picture's tooltip.
QString blankPictureName();

// What is drawn, in sentences for a screen reader, in spoken form (numbers
// and units in words, the quantities by their letters' names; the view itself
// is the picture's name), from the values the view was drawn with: q1 (charge
// 1, on the left) and q2 (charge 2, on the right) in nC, r in cm, then for the
// forces their size in uN, whether the charges attract or repel and where
// each force points, and for the field strengths the size (kN/C) and
// direction of each charge's field at the other charge. A charge of 0 has no
// vector, as in the drawing.
QString describe(Shown shown, const model::ChargeModel &model, int r);

} // namespace picture
