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
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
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

QSizeF PictureBox::innerSizeTwips() const
{
    return twips::fromPixels(QSizeF(contentsRect().size()));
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

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    // Filled here as well, so that a palette set from outside cannot change it.
    painter.fillRect(inner, Background);

    // One mapping from twips to device-independent pixels; the painter adds the
    // screen's device pixel ratio, so the drawing is made at full resolution.
    painter.translate(inner.topLeft());
    painter.scale(1.0 / twips::PerPixel, 1.0 / twips::PerPixel);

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
