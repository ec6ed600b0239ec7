#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <cmath>

// Layout positions, sizes and picture coordinates are twips, 1/1440 inch.
// At 96 dots per inch 15 twips make one device-independent pixel; Qt maps
// those pixels onto the screen's real pixels (device pixel ratio), so this is
// the only conversion the program needs.
namespace twips {

constexpr double PerPixel = 15.0;

constexpr double toPixels(double t) { return t / PerPixel; }
constexpr double fromPixels(double px) { return px * PerPixel; }

// A layout rectangle in twips as a widget geometry in whole pixels.
inline QRect toPixelRect(int left, int top, int width, int height)
{
    return QRect(static_cast<int>(std::lround(toPixels(left))), static_cast<int>(std::lround(toPixels(top))),
                 static_cast<int>(std::lround(toPixels(width))), static_cast<int>(std::lround(toPixels(height))));
}

inline QSizeF fromPixels(const QSizeF &px) { return QSizeF(fromPixels(px.width()), fromPixels(px.height())); }

} // namespace twips
