#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <cmath>

// Layout positions, sizes and picture coordinates are twips, 1/1440 inch.
// At 96 dots per inch 15 twips make one device-independent pixel; Qt maps
// those pixels onto the screen's real pixels (device pixel ratio). The
// window's zoom multiplies the pixels: at 200 % a twip is 2/15 pixel. This is
// the only place that converts between the two.
namespace twips {

constexpr double PerPixel = 15.0;

constexpr double toPixels(double t) { return t / PerPixel; }
constexpr double fromPixels(double px) { return px * PerPixel; }

inline QSizeF fromPixels(const QSizeF &px) { return QSizeF(fromPixels(px.width()), fromPixels(px.height())); }

// Twips to pixels at a zoom: 1 is 100 %, 15 twips to a pixel; 2 is 200 %.
class Scale
{
public:
    constexpr Scale() = default;
    constexpr explicit Scale(double zoom)
        : m_zoom(zoom)
    {
    }

    constexpr double zoom() const { return m_zoom; }
    // Pixels per twip, zoom / 15.
    constexpr double factor() const { return m_zoom / PerPixel; }
    constexpr double toPixels(double t) const { return t * factor(); }

    // Each of left, top, width and height to the nearest whole pixel, so
    // that a size does not depend on where the control stands.
    QRect toPixelRect(int left, int top, int width, int height) const
    {
        return QRect(round(left), round(top), round(width), round(height));
    }

    // A length of whole pixels at 100 % (a border, a pen), at this zoom.
    int pixels(int at100) const { return static_cast<int>(std::lround(at100 * m_zoom)); }

private:
    int round(int t) const { return static_cast<int>(std::lround(toPixels(t))); }

    double m_zoom = 1.0;
};

} // namespace twips
