#pragma once

#include "picture/scene.h"

#include <QImage>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <vector>

namespace picture {

// Circles and lines drawn once and copied after that. A wide pen costs the
// toolkit a path stroked and filled for every circle and line, and most of
// them stand still while a charge changes. Without smoothing every pixel is
// the pen's colour or untouched, and a shift by whole device pixels changes
// none of them: so a stamp, drawn with the same pen and the same mapping to
// device pixels into an image of its own on whole device pixels, copied to
// its place, paints exactly the pixels the pen would.
//
// A circle gets a stamp at once; a line once it is drawn in two paint events
// in a row (a new line may be gone at the next step). Holds the 32 last made,
// enough for the circles and the lines that stay in both views.
class Stamps
{
public:
    // A primitive's pixels at one scale of the device: drawn where it lies,
    // inside `bounds` (widget pixels, paintedBounds).
    struct Stamp
    {
        Primitive primitive;
        QTransform toDevice;
        QRect bounds;
        QImage pixels;
    };

    // At the start of each paint event: the lines drawn in the last one are
    // the ones that may get a stamp now.
    void startPaint();

    // The stamp for circle or line `p` drawn with `pen` through `toWidget`
    // (twips to widget pixels) and `widgetToDevice`; made now if need be.
    // Null where `p` is to be drawn with the pen (the device scale is no whole
    // number, or the line is new), which is noted for the next paint event.
    const Stamp *stampFor(const Primitive &p, const QPen &pen, const QTransform &toWidget,
                          const QTransform &widgetToDevice);

private:
    std::vector<Stamp> m_stamps; // the oldest first
    Primitives m_drawnLines;     // drawn with the pen in this paint event
    Primitives m_linesBefore;    // drawn with the pen in the last one
};

} // namespace picture
