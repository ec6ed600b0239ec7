/*
 * Picks Ctrl key presses and wheel turns in one window out of the application's events and emits
 * them as zoom steps or a reset. Wheel deltas gather in m_wheel from one event to the next.
 */
#include "app/zoomkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int Notch = 120;

bool onlyControl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::ControlModifier;
}

} // namespace

ZoomKeys::ZoomKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Installing the same filter again, as installWindowInput does, only moves it to the front, so
    // no event reaches it twice.
    qApp->installEventFilter(this);
}

bool ZoomKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
        return false;

    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!onlyControl(key->modifiers()))
            return false;
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            emit zoomBy(1);
            return true;
        case Qt::Key_Minus:
            emit zoomBy(-1);
            return true;
        case Qt::Key_0:
            emit zoomReset();
            return true;
        default:
            return false;
        }
    }

    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!onlyControl(wheel->modifiers()))
        return false;
    const int delta = wheel->angleDelta().y();
    if (m_wheel != 0 && (delta > 0) != (m_wheel > 0))
        m_wheel = 0; // a turn the other way starts afresh
    m_wheel += delta;
    // Division truncates towards zero, so the rest keeps its sign: 100 and then 50 make 150, one
    // step with 30 left over.
    const int steps = m_wheel / Notch;
    m_wheel -= steps * Notch;
    if (steps != 0)
        emit zoomBy(steps);
    // Taken even when no step is complete, or the small delta would scroll the control.
    return true;
}
