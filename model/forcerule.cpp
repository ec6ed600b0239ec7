/*
 * Rounds a Coulomb value down to thousandths in two steps.
 */
#include "model/forcerule.h"

#include <cmath>

namespace model {

double forceRule(int coulombK, int p, int r)
{
    const double s = std::pow(static_cast<double>(r), 2);
    double t = static_cast<double>(coulombK * p);
    t = t * 10000000000.0;
    const double u = std::floor(t / s);
    // For p = 4, r = 45: u = 177777777, v = 177.
    const double v = std::floor(u / 1000000.0);
    return v / 1000.0;
}

} // namespace model
