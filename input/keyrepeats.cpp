/*
 * Tells a fresh key press from a repeat by what was noted before it. One object sits in both
 * filter chains of the application: the native filter notes whether a virtual key was already
 * down, the other notes the time stamp of each release. Both only listen and pass everything on.
 * isRepeat() then weighs a press against these notes, the native one first.
 */
#include "input/keyrepeats.h"

#include "input/windowsmessage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

// A QPointer, so it turns null once the application has deleted the object, and isRepeat() falls
// back to the toolkit's mark.
QPointer<KeyRepeats> &instance()
{
    static QPointer<KeyRepeats> repeats;
    return repeats;
}

// The physical key: its scan code where the window system gives one.
quint32 keyOf(const QKeyEvent *key)
{
    // The top bit keeps key codes apart from scan codes: Key_A, 0x41, is filed as 0x80000041.
    return key->nativeScanCode() != 0 ? key->nativeScanCode() : static_cast<quint32>(key->key()) | 0x80000000u;
}

} // namespace

KeyRepeats::KeyRepeats()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void KeyRepeats::install()
{
    if (!instance())
        instance() = new KeyRepeats;
}

bool KeyRepeats::isRepeat(const QKeyEvent *press)
{
    if (const KeyRepeats *repeats = instance())
        return repeats->repeats(press);
    return press->isAutoRepeat();
}

bool KeyRepeats::repeats(const QKeyEvent *press) const
{
    if (press->nativeVirtualKey() != 0) {
        const auto native = m_nativeWasDown.constFind(press->nativeVirtualKey());
        if (native != m_nativeWasDown.constEnd())
            return *native;
    }
    if (press->isAutoRepeat())
        return true;
    const auto released = m_releasedAt.constFind(keyOf(press));
    // A zero stamp means that no time was given; two such events would match without being a pair.
    return press->timestamp() != 0 && released != m_releasedAt.constEnd() && *released == press->timestamp();
}

bool KeyRepeats::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
        return false;
    const auto *msg = static_cast<const winmessage::Message *>(message);
    if (msg->message == winmessage::WmKeyDown || msg->message == winmessage::WmSysKeyDown)
        m_nativeWasDown.insert(static_cast<quint32>(msg->wParam), (msg->lParam & winmessage::WasDown) != 0);
    return false;
}

bool KeyRepeats::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        m_releasedAt.insert(keyOf(key), key->timestamp());
    }
    return false;
}
