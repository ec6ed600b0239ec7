#pragma once

// What the window tests and benchmarks share: stand-ins for the desktop, and
// an oracle for the readouts that does not use the program's own code.

#include "app/platform.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtMath>

#include <cstdlib>
#include <functional>

namespace testsupport {

// A desktop whose prompt is always cancelled and which never beeps or ends.
inline Platform inertPlatform()
{
    Platform p;
    p.askText = [](QWidget *, const QString &, const PromptPlace &) { return QString(); };
    p.beep = [] {};
    p.endProgram = [] {};
    return p;
}

// Stands in for the desktop: records what the window asked of it, in order,
// and types the queued answers into the prompts.
struct ScriptedDesktop
{
    QStringList log;                 // "prompt", "beep", "end"
    QStringList prompts;
    QList<PromptPlace> places;       // where each prompt was to open
    QStringList answers;             // typed into the prompts in turn
    QString answerWhenNoneLeft;      // "" is a cancel
    std::function<void()> whilePrompting;

    Platform platform()
    {
        Platform p;
        p.askText = [this](QWidget *, const QString &prompt, const PromptPlace &place) {
            log << QStringLiteral("prompt");
            prompts << prompt;
            places << place;
            if (whilePrompting)
                whilePrompting();
            return answers.isEmpty() ? answerWhenNoneLeft : answers.takeFirst();
        };
        p.beep = [this] { log << QStringLiteral("beep"); };
        p.endProgram = [this] { log << QStringLiteral("end"); };
        return p;
    }
};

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
