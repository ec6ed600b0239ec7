#include "app/clicks.h"

#include <QMouseEvent>
#include <QWidget>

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
        if (m_releaseEndsDoubleClick) {
            m_releaseEndsDoubleClick = false;
            break;
        }
        if (widget->rect().contains(mouse->position().toPoint()))
            emit clicked();
        break;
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
