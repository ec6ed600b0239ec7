#pragma once

#include <QHash>
#include <QProxyStyle>

// The toolkit's style at the window's zoom (1 at 100 %), set by zoomForm on
// the window and every widget in it. Promises: every size it gives a part of
// a control is the base style's times the zoom, to the nearest pixel; the
// parts without text (scroll bars, check and option indicators) look as at
// 100 % enlarged by the zoom; a one-line caption too wide by the rounding of
// font sizes is drawn whole, its letters closer together. Everything else is
// the base style's (a fresh instance of the application's), in the zoomed
// rectangles and fonts.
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
