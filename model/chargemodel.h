#pragma once

#include <QString>

#include <optional>

namespace model {

// The window's state of the experiment. Every value starts empty (nothing
// computed yet) and counts as 0 in arithmetic until it is first set.
struct ChargeModel
{
    std::optional<int> ChargeQ1;   // q1 in nC, as last taken from its scroll bar
    std::optional<int> ChargeQ2;   // q2 in nC
    std::optional<int> CoulombK;   // 9 from the first recalculation on
    std::optional<double> ForceF;  // Coulomb force in uN, signed: > 0 repulsion, < 0 attraction
    std::optional<double> FieldE1; // field of charge 1 at charge 2, sign of q1
    std::optional<double> FieldE2; // field of charge 2 at charge 1, sign of q2

    // Takes q1, q2 (nC, -10..10) and r (cm, 15..100) and recomputes the force
    // and the field strengths. A field keeps its previous value while its
    // charge is 0.
    void recalculate(int q1, int q2, int r);

    int q1() const { return ChargeQ1.value_or(0); }
    int q2() const { return ChargeQ2.value_or(0); }
    double force() const { return ForceF.value_or(0); }
    double fieldE1() const { return FieldE1.value_or(0); }
    double fieldE2() const { return FieldE2.value_or(0); }
};

// Left edges, in twips of the picture's inner area, of the charge labels
// "q1" and "q2" for the distance r: 100 twips left of charge 1's centre, and at
// charge 2's centre.
struct ChargeLabelLefts
{
    float text7;
    float text8;
};
ChargeLabelLefts chargeLabelLefts(float innerWidth, int r);

// Readout texts of the window.
QString chargeReadout(int q);          // " 5нКл", "-10нКл"
QString distanceReadout(int r);        // "r= 45см" (after a change of r)
QString startDistanceReadout(int r);   // " 45см" (at start-up, no prefix)
QString forceReadout(double force);    // magnitude: " .177 мкН"
QString fieldReadout(double field);    // magnitude: " .222 кН/Кл"

} // namespace model
