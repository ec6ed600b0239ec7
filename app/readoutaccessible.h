#pragma once

#include <QAccessible>

// The one-line text boxes of the main window (the readouts and the
// labels inside the picture) as screen readers read them: the toolkit's own
// text interface for a line edit tells every character as a text run of its
// own and no run for the last one, and Orca, which reads a line run by run,
// then leaves off the last letter (" 0нКл" was read as " 0нК"). Here the whole
// text is one run, with no attributes. A factory for QAccessible::installFactory.
QAccessibleInterface *readoutAccessible(const QString &className, QObject *object);
