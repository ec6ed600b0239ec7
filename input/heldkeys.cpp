#include "input/heldkeys.h"

#include "input/keyrepeats.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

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

HeldKeys::HeldKeys(QObject *parent)
    : QObject(parent)
{
}

bool HeldKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches its window first and the widget with the focus next, and
    // from there the parents that it is passed on to: seen here each time.
    if (!watched->isWidgetType() || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    return KeyRepeats::isRepeat(key) && keptBack(watched, key);
}
