#include "app/heldkeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// The physical key: its scan code where the window system gives one.
quint32 keyOf(const QKeyEvent *key)
{
    return key->nativeScanCode() != 0 ? key->nativeScanCode() : static_cast<quint32>(key->key()) | 0x80000000u;
}

// A field that the pupil types into, where a held key types on.
bool takesTyping(const QObject *receiver)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(receiver))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(receiver))
        return !text->isReadOnly();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(receiver))
        return !text->isReadOnly();
    return false;
}

// Whether a repeat of this key, sent to `receiver`, is kept from it.
bool keptBack(const QObject *receiver, const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Space:
        return !takesTyping(receiver);
    default:
        return qobject_cast<const QAbstractButton *>(receiver) != nullptr;
    }
}

} // namespace

HeldKeys::HeldKeys()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldKeys::repeats(const QKeyEvent *press) const
{
    if (press->isAutoRepeat())
        return true;
    const auto released = m_releasedAt.constFind(keyOf(press));
    return press->timestamp() != 0 && released != m_releasedAt.constEnd() && *released == press->timestamp();
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches its window first and the widget with the focus next, and
    // from there the parents that it is passed on to: seen here each time.
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        return repeats(key) && keptBack(watched, key);
    }
    if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        m_releasedAt.insert(keyOf(key), key->timestamp());
    }
    return false;
}

void installHeldKeys()
{
    static QPointer<HeldKeys> keys;
    if (!keys)
        keys = new HeldKeys;
}
