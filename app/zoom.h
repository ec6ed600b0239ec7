#pragma once

#include <QMargins>
#include <QSize>
#include <QString>

// The zoom of the whole window, in per cent of the layout's size: 100 is the
// layout as it stands, and the zoom goes up to 300 in steps of 25. Nothing
// keeps it between runs.
namespace zoom {

constexpr int Smallest = 100;
constexpr int Largest = 300;
constexpr int Step = 25;

constexpr bool isStep(int percent)
{
    return percent >= Smallest && percent <= Largest && percent % Step == 0;
}

constexpr double factor(int percent) { return percent / 100.0; }

// The window's client area at a zoom: 754 x 484 pixels at 100 %.
QSize clientSize(int percent);

// Whether the client area at `percent` and the window frame around it
// (`frame`: the frame's width and height together) fit into `available`.
bool fits(int percent, const QSize &available, const QSize &frame = QSize(0, 0));

// The largest step that fits (as above). 100 % is always offered, even on a
// screen too small for it.
int largestFitting(const QSize &available, const QSize &frame = QSize(0, 0));

// The frame to count round the client area, given the frame margins that the
// window system reports (none before the window is first shown): those, or
// where none are reported the frame that the window system draws unreported
// (WindowSystem::unreportedFrame, app/platform.h). `windowSystem` is its name.
QMargins countedFrame(const QString &windowSystem, const QMargins &reported);

} // namespace zoom
