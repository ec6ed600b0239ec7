/*
 * Watches key presses in the whole application and turns F2 and F3, pressed in one window, into
 * signals.
 */
#include "input/voicekeys.h"

#include "input/clickwatcher.h"
#include "input/keyrepeats.h"

#include <QKeyEvent>
#include <QWidget>

VoiceKeys::VoiceKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

bool VoiceKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_F2 && key->key() != Qt::Key_F3) || !isPlainKey(key)
        || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    if (!KeyRepeats::isRepeat(key)) {
        if (key->key() == Qt::Key_F2)
            emit toggle();
        else
            emit sayAgain();
    }
    // Ends the delivery of this press, so it is not seen again at the focused widget or a parent,
    // where it would emit a second time.
    return true;
}
