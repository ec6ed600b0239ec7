#include "picture/picturebox.h"

#include "input/clickwatcher.h"
#include "picture/paintedbounds.h"
#include "picture/primitivediff.h"
#include "picture/twips.h"

#include <QAccessibleWidget>
#include <QChildEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>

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

// Draws the primitives of one paint event in twips, with the picture's pen
// (2 pixels wide times the zoom, round ends, no fill). Lines that follow one
// another in one colour are stroked together: their outlines are filled as
// one, which paints the pixels that each paints alone, for the cost of one
// stroke.
class PrimitivePainter
{
public:
    PrimitivePainter(QPainter &painter, const QTransform &toWidget)
        : m_painter(painter)
        , m_toWidget(toWidget)
    {
        m_pen.setWidthF(picture::PenWidthTwips);
        m_pen.setCapStyle(Qt::RoundCap);
        m_pen.setJoinStyle(Qt::RoundJoin);
        m_painter.setBrush(Qt::NoBrush);
    }
    ~PrimitivePainter() { flushLines(); }
    PrimitivePainter(const PrimitivePainter &) = delete;
    PrimitivePainter &operator=(const PrimitivePainter &) = delete;

    const QPen &pen() const { return m_pen; }

    void setColour(const QColor &colour)
    {
        if (colour == m_pen.color())
            return;
        flushLines();
        m_pen.setColor(colour);
    }

    // Pixels drawn before, put at `topLeft` in widget pixels.
    void copy(const QImage &pixels, const QPoint &topLeft)
    {
        flushLines();
        m_painter.setWorldTransform(QTransform());
        m_painter.drawImage(topLeft, pixels);
        m_painter.setWorldTransform(m_toWidget);
    }

    void withPen(const picture::Primitive &p)
    {
        if (p.kind == picture::Primitive::Kind::Line) {
            if (m_lines.empty())
                m_painter.setPen(m_pen);
            m_lines.emplace_back(p.x1, p.y1, p.x2, p.y2);
            return;
        }
        flushLines();
        m_painter.setPen(m_pen);
        if (p.kind == picture::Primitive::Kind::Point)
            m_painter.drawPoint(QPointF(p.x1, p.y1));
        else
            m_painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
    }

private:
    void flushLines()
    {
        if (!m_lines.empty())
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
        m_lines.clear();
    }

    QPainter &m_painter;
    QTransform m_toWidget;
    QPen m_pen;
    std::vector<QLineF> m_lines;
};

// The sunken border at 100 %: two rings of 1 pixel each.
constexpr int BorderPixels = 2;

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
    m_shown = picture::shownPrimitives(m_primitives);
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

void PictureBox::updateChanged(const picture::Primitives &before, const picture::Primitives &after)
{
    // A pixel can look different only where a changed primitive paints, in
    // the old drawing or the new one.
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
    for (const picture::Primitive &p : picture::changedPrimitives(before, after))
        add(picture::paintedBounds(p, toWidget));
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

    // One mapping, from twips to widget pixels at the zoom; the painter adds
    // the screen's device pixel ratio, so the drawing is made at full
    // resolution.
    const QTransform toWidget = twipsToWidget();
    const QTransform widgetToDevice = painter.deviceTransform();
    painter.setTransform(toWidget, true);
    PrimitivePainter draw(painter, toWidget);
    m_stamps.startPaint();
    for (const size_t i : m_shown) {
        const picture::Primitive &p = m_primitives[i];
        // Only what reaches the area to paint is drawn; the rest would be cut
        // away pixel by pixel.
        if (!event->region().intersects(picture::paintedBounds(p, toWidget)))
            continue;
        draw.setColour(toQColor(p.colour));
        const picture::Stamps::Stamp *stamp = p.kind == picture::Primitive::Kind::Point
                                                  ? nullptr
                                                  : m_stamps.stampFor(p, draw.pen(), toWidget, widgetToDevice);
        if (stamp)
            draw.copy(stamp->pixels, stamp->bounds.topLeft());
        else
            draw.withPen(p);
    }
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
