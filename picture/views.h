#pragma once

#include "model/chargemodel.h"
#include "picture/scene.h"

#include <QString>

#include <optional>

namespace picture {

// Colour components of the window's state; each view sets them before it
// draws (125, 125, 225 for the forces; 127, 127, 127 for the field strengths).
struct ColourState
{
    std::optional<int> ColorR;
    std::optional<int> ColorG;
    std::optional<int> ColorB;
};

// What a view reads from the window.
struct ViewInput
{
    int q1 = 0;              // value of HScroll1, nC
    int q2 = 0;              // value of HScroll2, nC
    int r = 45;              // value of HScroll3, cm
    float innerWidth = 0;    // inner size of the picture, twips
    float innerHeight = 0;
    Colour fillColour = 0;   // the window's fill colour
};

// Everything one call of a view writes to the window. Every text is written,
// an empty one empties its box; the two labels are moved on every call.
struct View
{
    Primitives primitives; // the whole picture, in drawing order
    QString tooltip;       // "Силы" or "Напряжённости"
    float text10Left = 0;  // left edges of the vector labels, twips
    float text11Left = 0;
    QString text3, text4, text6;          // readouts: force, field E1, field E2
    QString text7, text8, text10, text11; // floating labels
};

// The force view: recalculates `model` from q1, q2 and r, sets `colours` to
// 125, 125, 225, and returns the picture (VectorScale 100 twips per uN), the
// force readout, empty field readouts, and the labels "F12", "F21", "q1", "q2"
// placed at the vectors' tips.
View drawForces(model::ChargeModel &model, ColourState &colours, const ViewInput &in);

// The field-strength view: recalculates `model`, sets `colours` to 127, 127,
// 127, and returns the picture (VectorScale 1000 twips per uN/nC), an empty
// force readout, the field readouts, and the labels "E1", "E2", "q1", "q2".
// A zero charge's label is placed by the field value it kept.
View drawFieldStrength(model::ChargeModel &model, ColourState &colours, const ViewInput &in);

} // namespace picture
