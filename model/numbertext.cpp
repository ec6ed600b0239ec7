#include "model/numbertext.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace model {

namespace {

// Plain decimal digits of |x| rounded to `digits` significant digits.
std::string plainDigits(double magnitude, int digits)
{
    // Exponent form first, because it gives exactly the rounded significand
    // and its power of ten; then lay the digits out without an exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, digits - 1);
    std::string sci(buffer, result.ptr);
    const auto ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string mantissa;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    const int pointPos = exponent + 1; // digits before the point
    std::string out;
    if (pointPos <= 0) {
        out = "." + std::string(static_cast<size_t>(-pointPos), '0') + mantissa;
    } else if (pointPos >= static_cast<int>(mantissa.size())) {
        out = mantissa + std::string(static_cast<size_t>(pointPos) - mantissa.size(), '0');
    } else {
        out = mantissa.substr(0, static_cast<size_t>(pointPos)) + "."
              + mantissa.substr(static_cast<size_t>(pointPos));
    }
    return out;
}

QString format(double x, int digits)
{
    if (std::isnan(x))
        return QStringLiteral(" NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral(" Inf") : QStringLiteral("-Inf");
    if (x == 0)
        return QStringLiteral(" 0"); // also for -0
    const std::string digitsText = plainDigits(std::fabs(x), digits);
    if (digitsText == "0" || digitsText.find_first_not_of("0.") == std::string::npos)
        return QStringLiteral(" 0");
    return QString::fromLatin1(x < 0 ? "-" : " ") + QString::fromStdString(digitsText);
}

} // namespace

QString numberText(double x)
{
    return format(x, 15);
}

QString numberText(float x)
{
    return format(static_cast<double>(x), 7);
}

QString numberText(int x)
{
    return (x < 0 ? QString() : QStringLiteral(" ")) + QString::number(x);
}

} // namespace model
