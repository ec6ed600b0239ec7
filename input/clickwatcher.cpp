/*
 * Filters the events of one widget and turns left releases, plain click keys and double clicks
 * into signals. Releases go on to the widget afterwards, while a key taken as a click stops here.
 * One flag links a double click to the release that follows it.
 */
#include "input/clickwatcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

bool isPlainKey(const QKeyEvent *key)
{
    // Enter on the keypad carries KeypadModifier, so that bit is masked out; Shift+Space keeps its
    // Shift bit and fails.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

ClickWatcher::ClickWatcher(QWidget *watched, Keys keys)
    : QObject(watched)
    , m_keys(keys)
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
        // A double click arrives as press, release, double click, release: the first release emits
        // clicked(), the second only clears the flag.
        if (m_releaseEndsDoubleClick) {
            m_releaseEndsDoubleClick = false;
            break;
        }
        // Dragging off the widget before letting go cancels the click.
        if (widget->rect().contains(mouse->position().toPoint()))
            emit clicked();
        break;
    }
    case QEvent::KeyPress: {
        if (m_keys != Keys::Click)
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        const int k = key->key();
        const bool clickKey = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
        if (!clickKey || !isPlainKey(key))
            break;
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
        // QWidget's default handler ignores the event, which would send it on to the parent.
        event->accept();
        return true;
    }
    default:
        break;
    }
    return false;
}
