#include "app/announcement.h"

#include <QAccessible>

// Qt's UI Automation bridge raises a UIA notification (ImportantMostRecent,
// so that a new notice cuts the one still being read) for a value change
// whose value is a string, once a screen reader has asked for the window and
// while one listens; Narrator and NVDA speak it wherever the focus is. The
// notice coming into view alone says nothing to them.
void Announcement::tellPlatformReaders()
{
    QAccessibleValueChangeEvent event(this, m_text);
    QAccessible::updateAccessibility(&event);
}
