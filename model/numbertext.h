#pragma once

#include <QString>

namespace model {

// The one number format of every readout and test text:
//  - "." as decimal point, whatever the desktop's regional settings;
//  - a leading space when x >= 0, a hyphen-minus when x < 0;
//  - whole numbers without a point; others in the shortest form with at most
//    7 (float) or 15 (double) significant digits, no trailing zeros, no zero
//    before the point when |x| < 1, never an exponent.
// 3.6 -> " 3.6", 0.177 -> " .177", -10 -> "-10", 0 -> " 0".
QString numberText(double x);
QString numberText(float x);
QString numberText(int x);

} // namespace model
