/*
 * Watches key presses and the wheel in the whole application and turns those held with Ctrl in one
 * window into zoom signals. A key is judged by itself in zoomOf(), while wheel deltas gather in
 * m_wheel until they make a whole notch. Events of other windows pass, except the zoom's keys
 * while this window waits in its prompt.
 */
#include "input/zoomkeys.h"

#include "input/promptguard.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr int Notch = 120;

// Shift and the keypad's mark are dropped first: Ctrl+Shift passes, Ctrl+Alt does not.
bool onlyControl(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::ControlModifier;
}

} // namespace

ZoomKeys::Zoom ZoomKeys::zoomOf(const QKeyEvent *key)
{
    if (!onlyControl(key->modifiers()))
        return Zoom::None;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return Zoom::In;
    case Qt::Key_Minus:
        return Zoom::Out;
    case Qt::Key_0:
        return Zoom::Reset;
    case Qt::Key_Insert:
        // The keypad's 0, which Shift makes Insert again while NumLock is
        // on. Without Shift it is the keypad's Insert, NumLock off: Ctrl+Insert
        // copies.
        return key->modifiers().testFlags(Qt::KeypadModifier | Qt::ShiftModifier) ? Zoom::Reset : Zoom::None;
    default:
        return Zoom::None;
    }
}

ZoomKeys::ZoomKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

bool ZoomKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel)
        return false;
    if (!watched->isWidgetType())
        return false;
    const bool inWindow = static_cast<QWidget *>(watched)->window() == m_window;

    if (event->type() == QEvent::KeyPress) {
        const Zoom zoom = zoomOf(static_cast<QKeyEvent *>(event));
        if (zoom == Zoom::None)
            return false;
        if (!inWindow)
            return PromptGuard::blocks(m_window); // the prompt's field types none of them
        if (zoom == Zoom::Reset)
            emit zoomReset();
        else
            emit zoomBy(zoom == Zoom::In ? 1 : -1);
        return true;
    }

    if (!inWindow)
        return false;

    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!onlyControl(wheel->modifiers()))
        return false;
    const int delta = wheel->angleDelta().y();
    if (m_wheel != 0 && (delta > 0) != (m_wheel > 0))
        m_wheel = 0; // a turn the other way starts afresh
    m_wheel += delta;
    // The division rounds towards zero and the rest keeps its sign: 150 gives one step and leaves
    // 30, -150 gives -1 and leaves -30.
    const int steps = m_wheel / Notch;
    m_wheel -= steps * Notch;
    if (steps != 0)
        emit zoomBy(steps);
    // Taken even when no notch is full yet, or the control below would scroll on the small deltas.
    return true;
}
