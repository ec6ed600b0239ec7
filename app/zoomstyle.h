#pragma once

#include <QHash>
#include <QProxyStyle>

// The toolkit's style at the window's zoom. The sizes it gives the parts of
// the controls (scroll-bar arrows and thumb, check and option indicators,
// frames, label spacing, the focus ring's width) are its own times the zoom,
// to the nearest pixel. The parts it paints without text, scroll bars and the
// check and option indicators, are painted as at 100 % and enlarged by the
// zoom, as on a screen with that many device pixels to the pixel, so that
// their arrows, ticks and dots grow with them. Everything else it paints as
// usual, in the zoomed rectangles and with the zoomed fonts of the controls;
// a plain box frame (the information panel's) as bands filled in the frame's
// colour, the same device pixels as the base style's rings of one-pixel
// lines, which cost it a stroke of every pixel of their length. A caption of
// one line that the zoom's rounding of font sizes makes a few pixels wider
// than its room is drawn with its letters that much closer together, whole,
// rather than cut at its ends.
//
// The base is a fresh instance of the application's style; a widget uses this
// one only once it is set on it (QWidget::setStyle does not pass it on).
class ZoomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit ZoomStyle(double zoom);

    double zoom() const { return m_zoom; }
    // A new zoom, at 1 the base style's sizes and painting. Nothing is told
    // of it: the widgets ask for their sizes as they are placed and painted,
    // so the one who changes it places and paints them again.
    void setZoom(double zoom) { m_zoom = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    template<typename Option, typename Draw>
    void drawEnlarged(const Option &option, QPainter *painter, Draw draw) const;

    double m_zoom;
    // While a part is painted at 100 %, every metric is the base style's.
    mutable int m_at100 = 0;
    // The letter spacing that makes a caption fit its room, by room, font
    // and text.
    mutable QHash<QString, qreal> m_spacing;
};
