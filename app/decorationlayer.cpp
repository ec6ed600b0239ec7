#include "app/decorationlayer.h"

#include "app/layout.h"
#include "picture/twips.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <algorithm>

DecorationLayer::DecorationLayer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Decorations"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DecorationLayer::setZoom(double zoom)
{
    m_zoom = zoom;
    update();
}

void DecorationLayer::paintEvent(QPaintEvent *event)
{
    // Each line fills the row or column of pixels that holds its twips
    // position at 100 %; at a zoom, the pixels that cover that row or column.
    // So the lines fill whole pixels at any zoom, and whole device pixels on a
    // screen with more device pixels per pixel. The decorations are
    // horizontal and vertical lines only.
    QPainter painter(this);
    const auto px = [](int t) { return static_cast<int>(std::floor(twips::toPixels(t))); };
    const twips::Scale scale(m_zoom);
    const auto zoomed = [&scale](int at100) { return scale.pixels(at100); };
    // The layer lies behind the whole window, so it is asked to paint
    // wherever anything in front of it changes: only the lines there are
    // filled.
    const QRegion &area = event->region();
    const auto fill = [&](int left, int top, int right, int bottom, const QColor &colour) {
        // right and bottom inclusive, in pixels at 100 %
        const QRect r(QPoint(zoomed(left), zoomed(top)), QPoint(zoomed(right + 1) - 1, zoomed(bottom + 1) - 1));
        if (area.intersects(r))
            painter.fillRect(r, colour);
    };
    for (const auto &d : layout::decorations()) {
        if (d.shape == layout::Decoration::Shape::Rectangle) {
            const QRect r = twips::Scale().toPixelRect(d.x1, d.y1, d.x2, d.y2);
            fill(r.left(), r.top(), r.right(), r.top(), d.colour);
            fill(r.left(), r.bottom(), r.right(), r.bottom(), d.colour);
            fill(r.left(), r.top(), r.left(), r.bottom(), d.colour);
            fill(r.right(), r.top(), r.right(), r.bottom(), d.colour);
        } else {
            fill(std::min(px(d.x1), px(d.x2)), std::min(px(d.y1), px(d.y2)), std::max(px(d.x1), px(d.x2)),
                 std::max(px(d.y1), px(d.y2)), d.colour);
        }
    }
}
