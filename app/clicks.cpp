/*
 * Event filters that turn raw mouse and key events into clicks, value changes and focus moves. A
 * filter sees an event before its control does, and returns true to consume it or false to let the
 * control have it. OptionKeys and FocusRing meet through the focus reason: the arrow keys move the
 * focus with a Tab reason, which FocusRing takes as keyboard use. CaptionLabel filters nothing; it
 * accepts its own mouse events so that they stop there.
 */
#include "app/clicks.h"

#include <QAbstractButton>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// A key pressed alone (or on the keypad), as the keys below are meant.
bool isPlainKey(const QKeyEvent *key)
{
    // Keypad Enter carries KeypadModifier, so that bit is masked out; with Shift, Ctrl, Alt or
    // Meta held the key is not plain.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

ClickWatcher::ClickWatcher(QWidget *watched)
    : QObject(watched)
{
    watched->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // A double click arrives as press, release, double click, release. The first release emits
        // clicked(), the double click sets this flag, and the last release only clears it.
        if (m_releaseEndsDoubleClick) {
            m_releaseEndsDoubleClick = false;
            break;
        }
        if (widget->rect().contains(mouse->position().toPoint()))
            emit clicked();
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        const bool clickKey = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
        if (!clickKey || !isPlainKey(key))
            break;
        // A held key clicks once; its repeats are still consumed below, so the widget does not act
        // on them.
        if (!key->isAutoRepeat())
            emit clicked();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_releaseEndsDoubleClick = true;
            emit doubleClicked();
        }
        // Let the widget see it (a text box selects a word), then keep it
        // from travelling on to the window.
        static_cast<QObject *>(widget)->event(event);
        // The widget may have ignored the event, and Qt hands an ignored mouse event to the parent
        // even when a filter returns true, so both the accept and the return are needed.
        event->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

ScrollBarKeys::ScrollBarKeys(QScrollBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
}

bool ScrollBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isPlainKey(key))
        return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    // triggerAction() keeps the value within the bar's range; at an end the key is consumed though
    // nothing moves.
    m_bar->triggerAction(action);
    return true;
}

// The group must not be empty: its first button becomes the parent, and is read before the member
// takes the vector over.
OptionKeys::OptionKeys(std::vector<QAbstractButton *> group)
    : QObject(group.front())
    , m_group(std::move(group))
{
    for (QAbstractButton *button : m_group)
        button->installEventFilter(this);
}

bool OptionKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
    const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
    if ((!forward && !back) || !isPlainKey(key))
        return false;
    const auto here = std::find(m_group.begin(), m_group.end(), watched);
    if (here == m_group.end())
        return false;
    const int n = static_cast<int>(m_group.size());
    const int from = static_cast<int>(here - m_group.begin());
    // The next button that can take the click, skipping disabled ones.
    for (int step = 1; step < n; ++step) {
        // Going back adds n - step, which keeps the index from turning negative: with n = 3 and
        // from = 0, step 1 gives (0 + 2) % 3 = 2, the last button. Forward from 2 gives 3 % 3 = 0.
        // The loop stops before step n, so the starting button is not clicked again.
        QAbstractButton *to = m_group[(from + (forward ? step : n - step)) % n];
        if (!to->isEnabled() || !to->isVisible())
            continue;
        to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        to->click();
        break;
    }
    return true;
}

FocusRing::FocusRing(QWidget *window)
    : QObject(window)
    , m_frame(new QFocusFrame(window))
{
    m_frame->setObjectName(QStringLiteral("FocusRing"));
    QPalette pal = m_frame->palette();
    pal.setColor(QPalette::WindowText, window->palette().color(QPalette::WindowText));
    m_frame->setPalette(pal);
    m_frame->hide();
}

void FocusRing::watch(QWidget *control)
{
    control->installEventFilter(this);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // The frame can be destroyed before this filter while the window is torn down, and focus
    // events may still arrive; the QPointer is null by then.
    if (!m_frame)
        return false;
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            m_keyboardUsed = true;
        if (m_keyboardUsed)
            m_frame->setWidget(static_cast<QWidget *>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        if (m_frame->widget() == watched)
            m_frame->setWidget(nullptr);
    }
    return false;
}
