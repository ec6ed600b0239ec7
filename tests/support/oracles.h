#pragma once

#include <QRect>
#include <QString>
#include <QtMath>

#include <cstdlib>

// Values the tests work out on their own, without the program's code.
namespace testsupport {

// A layout rectangle in twips as whole pixels at 96 dpi.
inline QRect pixels(int left, int top, int width, int height)
{
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

// The force rule in thousandths, whole numbers only: floor(90000 p / r^2),
// rounded towards minus infinity.
inline int ruleMilli(int p, int r)
{
    const int n = 90000 * p;
    const int d = r * r;
    int q = n / d;
    if (n % d != 0 && n < 0)
        --q;
    return q;
}

// The number text of a whole number.
inline QString wholeText(int n)
{
    return QLatin1String(n < 0 ? "-" : " ") + QString::number(std::abs(n));
}

// The number text of m thousandths, built digit by digit.
inline QString milliText(int m)
{
    QString s = QLatin1String(m < 0 ? "-" : " ");
    const int a = std::abs(m);
    const int whole = a / 1000;
    int frac = a % 1000;
    if (whole > 0 || frac == 0)
        s += QString::number(whole);
    if (frac != 0) {
        int digits = 3;
        while (frac % 10 == 0) {
            frac /= 10;
            --digits;
        }
        s += QLatin1Char('.') + QString::number(frac).rightJustified(digits, QLatin1Char('0'));
    }
    return s;
}

} // namespace testsupport
