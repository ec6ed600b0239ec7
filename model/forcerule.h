#pragma once

namespace model {

// The factor 9 of Coulomb's constant k = 9e9 N*m^2/C^2.
constexpr int CoulombK = 9;

// The rounding formula shared by the force and the field strengths:
//   floor(floor(k * p * 1e10 / r^2) / 1e6) / 1000
// p is a product of charges in nC (q1*q2 for the force, q1 or q2 alone for a
// field strength), r the distance in cm (15..100). The result is a multiple of
// 0.001: the force in uN, or the force on a +1 nC test charge for a field.
// floor rounds towards minus infinity, so a negative value is rounded away
// from zero: p = 4, r = 45 gives 0.177, p = -4 gives -0.178.
double forceRule(int coulombK, int p, int r);

} // namespace model
