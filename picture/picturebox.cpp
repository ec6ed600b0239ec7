#include "picture/picturebox.h"

#include "picture/clickwatcher.h"
#include "picture/twips.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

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
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

QColor toQColor(picture::Colour c)
{
    return QColor(picture::red(c), picture::green(c), picture::blue(c));
}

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
    setAutoFillBackground(true);
    auto *clicks = new ClickWatcher(this, ClickWatcher::Keys::Ignored);
    connect(clicks, &ClickWatcher::clicked, this, &PictureBox::clicked);
    connect(clicks, &ClickWatcher::doubleClicked, this, &PictureBox::doubleClicked);
}

void PictureBox::setPrimitives(picture::Primitives primitives)
{
    m_primitives = std::move(primitives);
    update();
}

void PictureBox::clear()
{
    m_primitives.clear();
    update();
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

bool PictureBox::event(QEvent *event)
{
    // Every redraw sets the tooltip again; a reader hears of a new name only.
    if (event->type() == QEvent::ToolTipChange && toolTip() != m_toldToolTip) {
        m_toldToolTip = toolTip();
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    return QFrame::event(event);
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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBorder(painter);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    // Filled here as well, so that a palette set from outside cannot change it.
    painter.fillRect(inner, Background);

    // One mapping from twips to device-independent pixels at the zoom; the
    // painter adds the screen's device pixel ratio, so the drawing is made at
    // full resolution. The pen is given in twips, so it grows with the zoom.
    painter.translate(inner.topLeft());
    painter.scale(m_scale.factor(), m_scale.factor());

    QPen pen;
    pen.setWidthF(twips::fromPixels(2.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    for (const auto &p : m_primitives) {
        pen.setColor(toQColor(p.colour));
        painter.setPen(pen);
        switch (p.kind) {
        case picture::Primitive::Kind::Point:
            painter.drawPoint(QPointF(p.x1, p.y1));
            break;
        case picture::Primitive::Kind::Circle:
            painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
            break;
        case picture::Primitive::Kind::Line:
            painter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
            break;
        }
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
