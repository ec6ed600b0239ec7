/*
 * Turns the two charges and their distance into a finished picture, one function for the forces
 * and one for the field strengths. Both follow the same path: recalculate the model, read the
 * values back, build a frame, set the shared colour state, draw on a local canvas, then hand its
 * primitives over in the returned View together with the texts. Drawing order is part of the
 * result, because the primitives keep it and charges are drawn over more than once. The canvas
 * also carries the position from step to step, so each group starts with plotCentre and its calls
 * can't be reordered.
 */
#include "picture/views.h"

#include "picture/canvas.h"
#include "picture/colours.h"
#include "picture/elements.h"
#include "picture/frame.h"

#include <QCoreApplication>

namespace picture {

namespace {

constexpr Colour Black = rgb(0, 0, 0);

// Each comparison yields 0 or 1, so the difference is exactly -1, 0 or 1 and can be matched
// against the signs in FieldRows: q = -5 gives 0 - 1 = -1.
int sign(int q)
{
    return (q > 0) - (q < 0);
}

// The colours named after the colour state (set just before they are taken).
struct StateColours
{
    Colour state;   // RGB(R, G, B)
    Colour gb;      // RGB(0, G, B): blue in the force view, teal in the field view
    Colour darkRed; // RGB(R, 0, 0)
    Colour pale;    // RGB(0, 2G, B)
};

// Stores the components first and then derives all four colours from the stored values, so the
// optionals hold a value when they are dereferenced. The state outlives the call. With 125, 125,
// 225 the results are (125, 125, 225), (0, 125, 225), (125, 0, 0) and (0, 250, 225); a green above
// 127 would push the doubled component past 255.
StateColours setColourState(ColourState &colours, int red, int green, int blue)
{
    colours.ColorR = red;
    colours.ColorG = green;
    colours.ColorB = blue;
    const double r = *colours.ColorR, g = *colours.ColorG, b = *colours.ColorB;
    return {stateRgb(r, g, b), stateRgb(0, g, b), stateRgb(r, 0, 0), stateRgb(0, 2 * g, b)};
}

// One charge drawn with its mark: plot the centre point, circle, mark,
// extension line after the mark.
void chargeWithMark(Canvas &canvas, const Frame &frame, Charge charge, bool positive, Colour centre,
                    Colour circle, Colour mark, Colour extension)
{
    plotCentre(canvas, frame, centre);
    chargeCircle(canvas, frame, charge, circle);
    // The mark functions receive neither frame nor charge: they rely on the canvas as chargeCircle
    // left it. The After value must name the mark just drawn, since the extension line continues
    // from there.
    if (positive) {
        plusMark(canvas, mark);
        extensionLine(canvas, frame, After::PlusMark, extension);
    } else {
        minusMark(canvas, mark);
        extensionLine(canvas, frame, After::MinusMark, extension);
    }
}

// Symbolic because the table is constexpr, while teal and the fill colour are known only once a
// view runs.
enum class CircleColour { InBlack, InTeal, InFill };
enum class Vector { E1, E2 };

// The rows of field-strength vectors, in drawing order; a row is drawn when
// the signs of q1 and q2 are its own.
struct FieldRow
{
    int sign1, sign2;    // -1, 0, +1
    Charge at;           // where the vector is drawn, with its circle
    CircleColour circle;
    Vector vector;
    int d, u1, u3;       // of its arrowhead
};

// E1 is drawn at charge Two and E2 at charge One, as each charge's field is shown where the other
// one stands. Two non-zero charges match two rows, a single one matches one row, and two zeros
// match none. For signs 1, -1 rows 9 and 11 are drawn, in that order.
constexpr FieldRow FieldRows[] = {
    {0, -1, Charge::One, CircleColour::InBlack, Vector::E2, -1, -15, 15},   // 1
    {-1, -1, Charge::One, CircleColour::InTeal, Vector::E2, -1, -15, 15},   // 2
    {-1, -1, Charge::Two, CircleColour::InTeal, Vector::E1, 1, 15, -15},    // 3
    {-1, 0, Charge::Two, CircleColour::InBlack, Vector::E1, 1, 15, 15},     // 4
    {1, 0, Charge::Two, CircleColour::InBlack, Vector::E1, -1, -15, -15},   // 5
    {1, 1, Charge::Two, CircleColour::InFill, Vector::E1, -1, -15, -15},    // 6
    {1, 1, Charge::One, CircleColour::InFill, Vector::E2, 1, 15, 15},       // 7
    {0, 1, Charge::One, CircleColour::InBlack, Vector::E2, 1, 15, 15},      // 8
    {1, -1, Charge::One, CircleColour::InFill, Vector::E2, -1, -15, 15},    // 9
    {-1, 1, Charge::One, CircleColour::InBlack, Vector::E2, 1, 15, 15},     // 10
    {1, -1, Charge::Two, CircleColour::InBlack, Vector::E1, -1, -15, 15},   // 11
    {-1, 1, Charge::Two, CircleColour::InFill, Vector::E1, 1, -15, 15},     // 12
};

} // namespace

View drawForces(model::ChargeModel &model, ColourState &colours, const ViewInput &in)
{
    View view;
    // Must come before the getters below, which return what this call computed.
    model.recalculate(in.q1, in.q2, in.r);
    const int q1 = model.q1();
    const int q2 = model.q2();
    const double force = model.force();

    view.text3 = model::forceReadout(force);

    const Frame frame = makeFrame(in.innerWidth, in.innerHeight, in.r, 100);
    Canvas canvas;
    canvas.clear();
    const StateColours c = setColourState(colours, 125, 125, 225);
    const Colour fill = in.fillColour;
    // The scale given to makeFrame turns the force into twips: 3.6 uN * 100 = 360.
    const float length = static_cast<float>(frame.VectorScale * force);

    // Like signs. With a zero charge neither this branch nor the next is taken, so no force vector
    // is drawn.
    if ((q1 > 0 && q2 > 0) || (q1 < 0 && q2 < 0)) {
        plotCentre(canvas, frame, c.state);
        chargeCircle(canvas, frame, Charge::One, fill);
        vectorShaft(canvas, 0, -length, fill);
        arrowhead(canvas, frame, 1, 15, 0, fill);
        plotCentre(canvas, frame, c.state);
        chargeCircle(canvas, frame, Charge::Two, fill);
        vectorShaft(canvas, 0, length, fill);
        arrowhead(canvas, frame, -1, -15, 0, fill);
    } else if ((q1 > 0 && q2 < 0) || (q1 < 0 && q2 > 0)) {
        plotCentre(canvas, frame, Black);
        chargeCircle(canvas, frame, Charge::One, fill);
        vectorShaft(canvas, 0, -length, fill);
        arrowhead(canvas, frame, -1, -15, 15, fill);
        plotCentre(canvas, frame, Black);
        chargeCircle(canvas, frame, Charge::Two, fill);
        vectorShaft(canvas, 0, length, fill);
        arrowhead(canvas, frame, 1, 15, 0, fill);
    }

    const Colour blue = c.gb;
    // Runs after the vectors, so the circles lie over them. Both charges first get a plain blue
    // circle and line; a non-zero one is then drawn again with its mark, in the fill colour if
    // positive. A zero charge keeps the plain circle.
    for (Charge charge : {Charge::One, Charge::Two}) {
        const int q = charge == Charge::One ? q1 : q2;
        plotCentre(canvas, frame, Black);
        chargeCircle(canvas, frame, charge, blue);
        extensionLine(canvas, frame, After::Circle, blue);
        if (q > 0)
            chargeWithMark(canvas, frame, charge, true, Black, fill, c.darkRed, blue);
        else if (q < 0)
            chargeWithMark(canvas, frame, charge, false, Black, blue, blue, blue);
    }

    plotCentre(canvas, frame, c.state);
    rightDistanceShaft(canvas, frame, c.pale);
    arrowhead(canvas, frame, -1, -15, 15, blue);
    plotCentre(canvas, frame, Black);
    leftDistanceShaft(canvas, frame, c.pale);
    arrowhead(canvas, frame, 1, -15, 15, blue);

    view.tooltip = QCoreApplication::translate("PictureViews", "Силы");
    // Set whatever the charges are, since the labels are moved even when their texts stay empty.
    view.text10Left = leftLabelLeft(frame, force);
    view.text11Left = rightLabelLeft(frame, force);
    // A force needs both charges, so F12 and F21 appear together or not at all. A lone charge
    // shows just its own name. Texts left unset here, text4 and text6 among them, stay empty and
    // clear their boxes.
    if (q1 != 0 && q2 != 0) {
        view.text10 = QStringLiteral("F12");
        view.text11 = QStringLiteral("F21");
        view.text7 = QStringLiteral("q1");
        view.text8 = QStringLiteral("q2");
    } else if (q1 != 0) {
        view.text7 = QStringLiteral("q1");
    } else if (q2 != 0) {
        view.text8 = QStringLiteral("q2");
    }
    view.primitives = canvas.takePrimitives();
    return view;
}

View drawFieldStrength(model::ChargeModel &model, ColourState &colours, const ViewInput &in)
{
    View view;
    model.recalculate(in.q1, in.q2, in.r);
    const int q1 = model.q1();
    const int q2 = model.q2();
    const double fieldE1 = model.fieldE1();
    const double fieldE2 = model.fieldE2();

    // Ten times the scale of the force view: a field of 0.36 uN/nC gives a vector of 360 twips.
    const Frame frame = makeFrame(in.innerWidth, in.innerHeight, in.r, 1000);
    Canvas canvas;
    canvas.clear();
    const StateColours c = setColourState(colours, 127, 127, 127);
    const Colour teal = c.gb;
    const Colour fill = in.fillColour;

    plotCentre(canvas, frame, Black);
    rightDistanceShaft(canvas, frame, teal);
    arrowhead(canvas, frame, -1, -15, -15, teal);
    plotCentre(canvas, frame, Black);
    leftDistanceShaft(canvas, frame, teal);
    arrowhead(canvas, frame, 1, 15, 15, teal);

    // Goes through the whole table without stopping at a match, because two non-zero charges need
    // two rows.
    for (const FieldRow &row : FieldRows) {
        if (row.sign1 != sign(q1) || row.sign2 != sign(q2))
            continue;
        const Colour circle = row.circle == CircleColour::InBlack ? Black
                              : row.circle == CircleColour::InTeal ? teal
                                                                 : fill;
        const bool e1 = row.vector == Vector::E1;
        const Colour colour = e1 ? E1Colour : E2Colour;
        // E2 is negated because it is drawn at charge One, on the opposite side from E1. Equal
        // fields of 0.36 give lengths of 360 for E1 and -360 for E2. The product is formed in
        // double and narrowed to float at the shaft.
        const double length = e1 ? frame.VectorScale * fieldE1 : -frame.VectorScale * fieldE2;
        plotCentre(canvas, frame, Black);
        chargeCircle(canvas, frame, row.at, circle);
        vectorShaft(canvas, 5, static_cast<float>(length), colour);
        arrowhead(canvas, frame, row.d, row.u1, row.u3, colour);
    }

    // Drawn over the circles of the rows above for both charges; a zero charge gets nothing
    // further and keeps this black circle.
    for (Charge charge : {Charge::One, Charge::Two}) {
        plotCentre(canvas, frame, Black);
        chargeCircle(canvas, frame, charge, Black);
        extensionLine(canvas, frame, After::Circle, teal);
    }

    // Crosswise, like the vectors: the left label names E2 and the right one E1, so each is placed
    // by the other charge's field.
    view.text10Left = leftLabelLeft(frame, fieldE2);
    view.text11Left = rightLabelLeft(frame, fieldE1);

    // The centre point takes the state colour for a negative q1 and a positive q2, and black in
    // the other two cases.
    if (q1 > 0)
        chargeWithMark(canvas, frame, Charge::One, true, Black, fill, c.darkRed, teal);
    if (q1 < 0)
        chargeWithMark(canvas, frame, Charge::One, false, c.state, teal, c.darkRed, teal);
    if (q2 > 0)
        chargeWithMark(canvas, frame, Charge::Two, true, c.state, fill, c.darkRed, teal);
    if (q2 < 0)
        chargeWithMark(canvas, frame, Charge::Two, false, Black, teal, c.darkRed, teal);

    // Unlike the force labels, each charge brings its own readout, field label and name
    // independently of the other. text3 stays empty, which clears the force readout.
    if (q1 != 0) {
        view.text4 = model::fieldReadout(fieldE1);
        view.text11 = QStringLiteral("E1");
        view.text7 = QStringLiteral("q1");
    }
    if (q2 != 0) {
        view.text6 = model::fieldReadout(fieldE2);
        view.text10 = QStringLiteral("E2");
        view.text8 = QStringLiteral("q2");
    }
    view.tooltip = QCoreApplication::translate("PictureViews", "Напряжённости");
    view.primitives = canvas.takePrimitives();
    return view;
}

} // namespace picture
