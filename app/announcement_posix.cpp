#include "app/announcement.h"

// AT-SPI's readers hear the notice as it comes into view, and nothing else
// is needed: a value change of a widget that has no value would only make
// Qt's bridge warn.
void Announcement::tellPlatformReaders()
{
}
