#pragma once

#include <QString>
#include <QStringList>

// The faces that stand in for the layout's two: its metric twins, which have
// the same widths as Times New Roman and as Arial (for MS Sans Serif), so the
// captions fit their boxes. The first installed one of each list is used.
QStringList serifStandIns(); // for Times New Roman
QStringList sansStandIns();  // for MS Sans Serif

// The one warning to print at start-up when `installed` (the font families
// with Cyrillic letters that the font system knows) has no stand-in for a
// face of the layout, or is empty, naming the Debian package that brings them; empty when
// nothing is missing. One line, ending in a newline.
QString missingFontsWarning(const QStringList &installed);
