#include "app/zoomstyle.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

bool scales(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_ScrollBarSliderMin:
    case QStyle::PM_ScrollView_ScrollBarSpacing:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_TextCursorWidth:
        return true;
    default:
        return false;
    }
}

// Fills a plain box frame as four bands in the frame's colour, the device
// pixels that the base style strokes with its rings of one-pixel lines:
// false, and nothing painted, for any other frame, and where the painter
// does not keep device pixels whole or smooths.
bool fillPlainBox(const QStyleOptionFrame &frame, QPainter *painter, const QWidget *widget)
{
    if (frame.frameShape != QFrame::Box || (frame.state & (QStyle::State_Sunken | QStyle::State_Raised))
        || frame.lineWidth <= 0 || painter->transform().type() > QTransform::TxTranslate
        || painter->testRenderHint(QPainter::Antialiasing))
        return false;
    // The base style draws in device pixels, the rectangle and the width
    // rounded to them.
    const qreal ratio = painter->device()->devicePixelRatio();
    const auto device = [ratio](int v) { return qRound(ratio * v); };
    const QRect r(device(frame.rect.x()), device(frame.rect.y()), device(frame.rect.width()),
                  device(frame.rect.height()));
    const int width = device(frame.lineWidth);
    if (2 * width >= std::min(r.width(), r.height()))
        return false;
    const QColor colour = frame.palette.color(widget ? widget->foregroundRole() : QPalette::WindowText);
    painter->save();
    painter->scale(1 / ratio, 1 / ratio);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.bottom() + 1 - width, r.width(), width), colour);
    painter->fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    painter->fillRect(QRect(r.right() + 1 - width, r.top() + width, width, r.height() - 2 * width), colour);
    painter->restore();
    return true;
}

} // namespace

ZoomStyle::ZoomStyle(double zoom)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , m_zoom(zoom)
{
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (m_at100 > 0 || !scales(metric))
        return base;
    return qRound(base * m_zoom);
}

// Paints a part in the rectangle it has at 100 %, with the painter enlarged
// to the part's real rectangle. The two scale factors differ from the zoom by
// the rounding of the rectangle only, so that the part covers its rectangle.
template<typename Option, typename Draw>
void ZoomStyle::drawEnlarged(const Option &option, QPainter *painter, Draw draw) const
{
    const QRect r = option.rect;
    const QSize at100(std::max(1, qRound(r.width() / m_zoom)), std::max(1, qRound(r.height() / m_zoom)));
    Option small(option);
    small.rect = QRect(QPoint(0, 0), at100);
    painter->save();
    painter->translate(r.topLeft());
    painter->scale(double(r.width()) / at100.width(), double(r.height()) / at100.height());
    ++m_at100;
    draw(&small);
    --m_at100;
    painter->restore();
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (m_at100 == 0 && m_zoom != 1.0 && indicator && button) {
        drawEnlarged(*button, painter, [&](const QStyleOption *small) {
            QProxyStyle::drawPrimitive(element, small, painter, widget);
        });
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (m_at100 == 0 && m_zoom != 1.0 && control == CC_ScrollBar && slider) {
        drawEnlarged(*slider, painter, [&](const QStyleOptionSlider *small) {
            QProxyStyle::drawComplexControl(control, small, painter, widget);
        });
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ZoomStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (!(element == CE_ShapedFrame && frame && fillPlainBox(*frame, painter, widget)))
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ZoomStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
                             const QString &text, QPalette::ColorRole textRole) const
{
    const int letters = static_cast<int>(text.size());
    if (m_zoom == 1.0 || m_at100 > 0 || letters < 2 || text.contains(QLatin1Char('\n'))) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    // The room is the layout's, grown with the zoom; the text grows with
    // its font, whose sizes and glyph advances are rounded to pixels. The
    // spacing found for a text, font and room is kept: measuring costs a
    // layout of the text.
    const QString key = QString::number(rect.width()) + QLatin1Char('|') + painter->font().key()
                        + QLatin1Char('|') + text;
    auto known = m_spacing.constFind(key);
    if (known == m_spacing.cend()) {
        QFont tighter = painter->font();
        const auto overflow = [&] {
            return QFontMetrics(tighter).boundingRect(rect, flags, text).width() - rect.width();
        };
        // At most a pixel less after each letter; a text that is wider
        // still is cut as before.
        qreal spacing = 0;
        for (int over = overflow(); over > 0 && spacing > -1.0; over = overflow()) {
            spacing = std::max<qreal>(-1.0, spacing - std::max<qreal>(0.05, qreal(over) / letters));
            tighter.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        }
        if (m_spacing.size() >= 256)
            m_spacing.clear();
        known = m_spacing.insert(key, spacing);
    }
    if (*known == 0) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    QFont tighter = painter->font();
    tighter.setLetterSpacing(QFont::AbsoluteSpacing, *known);
    painter->save();
    painter->setFont(tighter);
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    painter->restore();
}
