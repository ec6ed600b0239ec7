#include "app/focusring.h"

#include <QFocusEvent>
#include <QFocusFrame>
#include <QWidget>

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
    } else if (event->type() == QEvent::StyleChange && m_frame->widget() == watched) {
        // The toolkit's frame hides itself when its control takes another
        // style, as the controls do at the window's first zoom step: it
        // stays, and follows the control to its new place.
        m_frame->show();
    }
    return false;
}
