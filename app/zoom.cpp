/*
 * Turns a zoom percentage into pixels and measures it against the room available; largestFitting
 * steps through fits, which adds the frame to clientSize.
 */
#include "app/zoom.h"

#include "app/layout.h"
#include "app/platform.h"
#include "picture/twips.h"

namespace zoom {

QSize clientSize(int percent)
{
    // The layout's client area in twips, at the zoom.
    return twips::Scale(factor(percent)).toPixelRect(0, 0, layout::ClientWidth, layout::ClientHeight).size();
}

bool fits(int percent, const QSize &available, const QSize &frame)
{
    const QSize window = clientSize(percent) + frame;
    return window.width() <= available.width() && window.height() <= available.height();
}

int largestFitting(const QSize &available, const QSize &frame)
{
    int largest = Smallest;
    // The size grows with the percentage, so the first step that does not fit ends the search; if
    // 125 fails, 100 is returned unchecked.
    for (int percent = Smallest + Step; percent <= Largest && fits(percent, available, frame); percent += Step)
        largest = percent;
    return largest;
}

QMargins countedFrame(const QString &windowSystem, const QMargins &reported)
{
    // Null only when all four margins are 0.
    return reported.isNull() ? windowSystemNamed(windowSystem).unreportedFrame : reported;
}

} // namespace zoom
