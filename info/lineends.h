#pragma once

#include <QChar>
#include <QString>

namespace info {

// A text of the program as a widget shows it: the program ends its lines with
// a carriage return alone (character 13), which a text field, a label or a
// screen reader would not take for a line break.
inline QString withLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace info
