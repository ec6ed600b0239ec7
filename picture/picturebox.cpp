#include "picture/picturebox.h"

#include "input/clickwatcher.h"
#include "picture/twips.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What a screen reader sees of the picture: an image whose name is the name of
// the view it shows.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->toolTip().isEmpty())
            return widget()->toolTip();
        if (t == QAccessible::Description) // the tooltip is the name already
            return static_cast<PictureBox *>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

QColor toQColor(picture::Colour c)
{
    return QColor(picture::red(c), picture::green(c), picture::blue(c));
}

// The sunken border at 100 %: two rings of 1 pixel each.
constexpr int BorderPixels = 2;

// Points, lines and circles are drawn 2 pixels wide at 100 %; given in twips,
// the pen grows with the zoom.
const qreal PenWidthTwips = twips::fromPixels(2.0);

bool sameShape(const picture::Primitive &a, const picture::Primitive &b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.radius == b.radius;
}

bool samePrimitive(const picture::Primitive &a, const picture::Primitive &b)
{
    return sameShape(a, b) && a.colour == b.colour;
}

// The primitives that show, in drawing order: a primitive drawn again later
// in the same place and shape has every one of its pixels painted over, in
// whatever colour, so only the last of them is painted. The views draw each
// charge's circle and centre point several times.
std::vector<size_t> shownPrimitives(const picture::Primitives &primitives)
{
    std::vector<size_t> shown;
    for (size_t i = 0; i < primitives.size(); ++i) {
        bool paintedOver = false;
        for (size_t j = i + 1; j < primitives.size() && !paintedOver; ++j)
            paintedOver = sameShape(primitives[i], primitives[j]);
        if (!paintedOver)
            shown.push_back(i);
    }
    return shown;
}

} // namespace

QAccessibleInterface *pictureBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
    // The border is painted here, as the toolkit's sunken panel looks at
    // 100 % but as wide as the zoom makes it.
    setFrameStyle(QFrame::NoFrame);
    setZoom(1.0);
    // For the floating text boxes, which show the picture's colour behind them.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Background);
    setPalette(pal);
    // paintEvent covers every pixel: the border, then the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto *clicks = new ClickWatcher(this, ClickWatcher::Keys::Ignored);
    connect(clicks, &ClickWatcher::clicked, this, &PictureBox::clicked);
    connect(clicks, &ClickWatcher::doubleClicked, this, &PictureBox::doubleClicked);
}

void PictureBox::setPrimitives(picture::Primitives primitives)
{
    std::swap(m_primitives, primitives);
    m_shown = shownPrimitives(m_primitives);
    updateChanged(primitives, m_primitives);
}

void PictureBox::clear()
{
    setPrimitives({});
}

void PictureBox::setZoom(double zoom)
{
    m_scale = twips::Scale(zoom);
    const int border = m_scale.pixels(BorderPixels);
    setContentsMargins(border, border, border, border);
    update();
}

QSizeF PictureBox::innerSizeTwips() const
{
    const double zoom = m_scale.zoom();
    const QSizeF at100(qRound(width() / zoom) - 2 * BorderPixels, qRound(height() / zoom) - 2 * BorderPixels);
    return twips::fromPixels(at100);
}

void PictureBox::setDescription(std::function<QString()> describe)
{
    m_describe = std::move(describe);
    if (QAccessible::isActive())
        description();
}

QString PictureBox::description()
{
    if (m_describe)
        setAccessibleDescription(std::exchange(m_describe, nullptr)());
    return accessibleDescription();
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    // Every redraw sets the tooltip again; a reader hears of a new name only.
    if (event->type() == QEvent::ToolTipChange && toolTip() != m_toldToolTip) {
        m_toldToolTip = toolTip();
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    return QFrame::event(event);
}

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    // The toolkit repaints what a moved box uncovers as a part of the window,
    // apart from the drawing's own repaint; the drawing asks for the same
    // pixels here, so that the toolkit paints both in one paint event.
    if (event->type() == QEvent::Move && watched->parent() == this) {
        auto *box = static_cast<QWidget *>(watched);
        if (box->isVisible())
            update(QRect(static_cast<QMoveEvent *>(event)->oldPos(), box->size()) | box->geometry());
    }
    return QFrame::eventFilter(watched, event);
}

QTransform PictureBox::twipsToWidget() const
{
    // At the zoom; the painter adds the screen's device pixel ratio, so the
    // drawing is made at full resolution.
    const QPoint origin = contentsRect().topLeft();
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(m_scale.factor(), m_scale.factor());
}

namespace {

// The widget pixels a primitive may paint, pen included. `toWidget` is a
// scale and a shift, as twipsToWidget() gives, so the edges keep their order.
QRect paintedBounds(const picture::Primitive &p, const QTransform &toWidget)
{
    qreal left = p.x1;
    qreal top = p.y1;
    qreal right = p.x1;
    qreal bottom = p.y1;
    switch (p.kind) {
    case picture::Primitive::Kind::Point:
        break;
    case picture::Primitive::Kind::Circle:
        left -= p.radius;
        top -= p.radius;
        right += p.radius;
        bottom += p.radius;
        break;
    case picture::Primitive::Kind::Line:
        left = std::min(p.x1, p.x2);
        top = std::min(p.y1, p.y2);
        right = std::max(p.x1, p.x2);
        bottom = std::max(p.y1, p.y2);
        break;
    }
    // Half the pen on every side, and as much again for the pixels that the
    // pen's round ends and the rounding to whole device pixels may touch.
    const qreal margin = PenWidthTwips;
    const int x0 = qFloor((left - margin) * toWidget.m11() + toWidget.dx());
    const int y0 = qFloor((top - margin) * toWidget.m22() + toWidget.dy());
    const int x1 = qCeil((right + margin) * toWidget.m11() + toWidget.dx());
    const int y1 = qCeil((bottom + margin) * toWidget.m22() + toWidget.dy());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

void PictureBox::updateChanged(const picture::Primitives &before, const picture::Primitives &after)
{
    // The primitives the two drawings have in common, in the same order (the
    // longest such sequence), paint the same pixels in both. A pixel can
    // look different only where one of the others paints, in the old drawing
    // or the new one: everywhere else the same primitives paint it in the
    // same order.
    // A step of one control mostly leaves the start and the end of the
    // drawing as they were: those parts are common as they stand, and the
    // longest common sequence is sought only between them.
    size_t head = 0;
    while (head < before.size() && head < after.size() && samePrimitive(before[head], after[head]))
        ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head
           && samePrimitive(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const picture::Primitive *b = before.data() + head;
    const picture::Primitive *a = after.data() + head;
    const size_t n = before.size() - head - tail;
    const size_t m = after.size() - head - tail;
    // common(i, j): the length of the longest common sequence of b[i..n)
    // and a[j..m).
    std::vector<size_t> table((n + 1) * (m + 1), 0);
    const auto common = [&table, m](size_t i, size_t j) -> size_t & { return table[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common(i, j) = samePrimitive(b[i], a[j]) ? common(i + 1, j + 1) + 1
                                                     : std::max(common(i + 1, j), common(i, j + 1));
    const QTransform toWidget = twipsToWidget();
    // Bounds that overlap become one rectangle: a few more pixels to paint,
    // far fewer steps of region arithmetic.
    std::vector<QRect> rects;
    const auto add = [&rects](QRect r) {
        for (auto it = rects.begin(); it != rects.end();) {
            if (it->intersects(r)) {
                r |= *it;
                it = rects.erase(it);
            } else {
                ++it;
            }
        }
        rects.push_back(r);
    };
    size_t i = 0;
    size_t j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && samePrimitive(b[i], a[j])) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common(i + 1, j) >= common(i, j + 1))) {
            add(paintedBounds(b[i++], toWidget));
        } else {
            add(paintedBounds(a[j++], toWidget));
        }
    }
    QRegion changed;
    for (const QRect &r : rects)
        changed += r;
    changed &= contentsRect();
    // What an opaque child covers, such as the information panel, needs no
    // new picture behind it, and the child no repaint.
    for (QObject *object : children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && child->isVisible() && !child->isWindow()
            && (child->testAttribute(Qt::WA_OpaquePaintEvent)
                || (child->autoFillBackground() && child->palette().brush(child->backgroundRole()).isOpaque())))
            changed -= child->geometry();
    }
    if (!changed.isEmpty())
        update(changed);
}

// The toolkit's sunken panel: an outer ring dark at the top and left and light
// at the bottom and right, an inner ring in shadow and midlight; at a zoom each
// ring is as many pixels wide as the zoom gives.
void PictureBox::paintBorder(QPainter &painter)
{
    const int border = contentsMargins().left();
    const int outer = (border + 1) / 2;
    const int inner = border - outer;
    const auto ring = [&painter](const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight) {
        if (width <= 0)
            return;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), width), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), width, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottomRight);
        painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottomRight);
    };
    const QPalette &pal = palette();
    ring(rect(), outer, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    ring(rect().adjusted(outer, outer, -outer, -outer), inner, pal.color(QPalette::Shadow),
         pal.color(QPalette::Midlight));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (!inner.contains(event->rect()))
        paintBorder(painter);
    painter.setClipRect(inner);
    // Filled here, so that a palette set from outside cannot change it.
    painter.fillRect(inner, Background);

    // One mapping from twips to device-independent pixels at the zoom. The
    // pen is given in twips, so it grows with the zoom.
    const QTransform widgetToDevice = painter.deviceTransform();
    const QTransform toWidget = twipsToWidget();
    painter.setTransform(toWidget, true);

    QPen pen;
    pen.setWidthF(PenWidthTwips);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    // Lines drawn with the pen that follow one another in one colour are
    // stroked together: their outlines are filled as one, which paints the
    // pixels that each paints alone, for the cost of one stroke.
    std::vector<QLineF> run;
    const auto drawRun = [&painter, &run] {
        if (!run.empty())
            painter.drawLines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    // Only what reaches the area to paint is drawn; the rest would be cut
    // away pixel by pixel.
    const QRegion &area = event->region();
    // The lines drawn in the last paint event serve this one.
    picture::Primitives linesBefore;
    std::swap(linesBefore, m_drawnLines);
    for (const size_t i : m_shown) {
        const picture::Primitive &p = m_primitives[i];
        if (!area.intersects(paintedBounds(p, toWidget)))
            continue;
        const QColor colour = toQColor(p.colour);
        if (colour != pen.color()) {
            drawRun();
            pen.setColor(colour);
        }
        const Stamp *stamp = p.kind == picture::Primitive::Kind::Point
                                 ? nullptr
                                 : stampFor(p, pen, toWidget, widgetToDevice, linesBefore);
        if (stamp) {
            drawRun();
            painter.setWorldTransform(QTransform());
            painter.drawImage(stamp->bounds.topLeft(), stamp->pixels);
            painter.setWorldTransform(toWidget);
            continue;
        }
        if (p.kind == picture::Primitive::Kind::Line) {
            if (run.empty())
                painter.setPen(pen);
            run.emplace_back(p.x1, p.y1, p.x2, p.y2);
            m_drawnLines.push_back(p);
            continue;
        }
        drawRun();
        painter.setPen(pen);
        if (p.kind == picture::Primitive::Kind::Point)
            painter.drawPoint(QPointF(p.x1, p.y1));
        else
            painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
    }
    drawRun();
}

// A wide pen costs the toolkit a path stroked and filled for every circle and
// line, and most of them stand still while a charge changes. So a circle, and
// a line drawn in the last paint event too (in `linesBefore` or from a stamp),
// is drawn once, with the same pen
// and the same mapping to device pixels, into an image of its own that lies
// on whole device pixels, and its pixels are copied from there: without
// smoothing every pixel is the pen's colour or untouched, and a shift by whole
// device pixels changes none of them. Null where the primitive is to be drawn
// with the pen: at a device scale that is no whole number, and for a line
// that is new.
const PictureBox::Stamp *PictureBox::stampFor(const picture::Primitive &p, const QPen &pen,
                                              const QTransform &toWidget, const QTransform &widgetToDevice,
                                              const picture::Primitives &linesBefore)
{
    const QTransform toDevice = toWidget * widgetToDevice;
    const qreal dpr = widgetToDevice.m11();
    if (widgetToDevice.type() > QTransform::TxScale || widgetToDevice.m22() != dpr || dpr != std::floor(dpr)
        || dpr < 1)
        return nullptr;
    const QRect bounds = paintedBounds(p, toWidget);
    auto stamp = std::find_if(m_stamps.begin(), m_stamps.end(), [&](const Stamp &s) {
        return samePrimitive(s.primitive, p) && s.toDevice.m11() == toDevice.m11()
               && s.toDevice.m22() == toDevice.m22()
               && s.toDevice.dx() - std::floor(s.toDevice.dx()) == toDevice.dx() - std::floor(toDevice.dx())
               && s.toDevice.dy() - std::floor(s.toDevice.dy()) == toDevice.dy() - std::floor(toDevice.dy())
               && s.pixels.devicePixelRatio() == dpr && s.bounds == bounds;
    });
    if (stamp != m_stamps.end())
        return &*stamp;
    // A line that is new may be gone at the next step.
    if (p.kind == picture::Primitive::Kind::Line
        && std::none_of(linesBefore.begin(), linesBefore.end(),
                        [&p](const picture::Primitive &l) { return samePrimitive(l, p); }))
        return nullptr;
    // Enough for the circles and the lines that stay in both views; the
    // oldest goes first.
    if (m_stamps.size() >= 32)
        m_stamps.erase(m_stamps.begin());
    Stamp made{p, toDevice, bounds, QImage(bounds.size() * dpr, QImage::Format_ARGB32_Premultiplied)};
    made.pixels.setDevicePixelRatio(dpr);
    made.pixels.fill(Qt::transparent);
    QPainter stampPainter(&made.pixels);
    stampPainter.translate(-bounds.topLeft());
    stampPainter.setTransform(toWidget, true);
    stampPainter.setPen(pen);
    stampPainter.setBrush(Qt::NoBrush);
    if (p.kind == picture::Primitive::Kind::Circle)
        stampPainter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
    else
        stampPainter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
    stampPainter.end();
    m_stamps.push_back(std::move(made));
    return &m_stamps.back();
}

// Taken, so that the release comes back here and the click rule sees it.
void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
