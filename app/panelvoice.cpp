#include "app/panelvoice.h"

#include "app/announcement.h"
#include "input/promptguard.h"
#include "speech/spoken.h"

#include <QEvent>
#include <QTimer>

PanelVoice::PanelVoice(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    Announcement::of(window); // in the window from the start, before it first speaks
    window->installEventFilter(this);
}

void PanelVoice::say(const QString &text, const QString &saidAfter)
{
    m_pending = text;
    m_pendingAfter = saidAfter;
    m_hasPending = true;
    if (!m_posted) {
        m_posted = true;
        QTimer::singleShot(0, this, &PanelVoice::sayPending);
    }
}

bool PanelVoice::eventFilter(QObject *watched, QEvent *event)
{
    // Once the focus events of the activation have gone out, so that the
    // reader already stands on the focused control.
    if (watched == m_window && event->type() == QEvent::WindowActivate && m_hasPending && !m_posted) {
        m_posted = true;
        QTimer::singleShot(0, this, &PanelVoice::sayPending);
    }
    return false;
}

void PanelVoice::sayPending()
{
    m_posted = false;
    if (!m_hasPending)
        return;
    if (PromptGuard::blocks(m_window)) {
        m_hasPending = false;
        return;
    }
    if (!m_window->isActiveWindow())
        return;
    m_hasPending = false;
    const QString said = speech::spoken(m_pending);
    Announcement::of(m_window)->tell(m_pendingAfter.isEmpty() ? said : said + QLatin1Char(' ') + m_pendingAfter);
}
