#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>

class QKeyEvent;

// The program's one answer to "is this key press a repeat of a key held
// down?" (isRepeat), which HeldKeys and VoiceKeys ask. A press is a repeat:
// - on Windows, when the system's own message says the key was already down
//   (bit 30 of WM_KEYDOWN), and only then: Qt's own mark takes a quick press
//   after a modal dialog for a repeat;
// - elsewhere, when Qt marks it so, or when it bears the very time stamp of
//   its key's last release (X sends a held key as such pairs, and Qt misses
//   some).
// The Windows messages are read in every build, so that tests replay them.
class KeyRepeats : public QObject, public QAbstractNativeEventFilter
{
public:
    // Listens to the whole application, which becomes its parent: its key
    // releases, and the window system's messages. Once; later calls do nothing.
    static void install();

    // Whether `press` repeats a held key; before install(), the toolkit's
    // mark alone.
    static bool isRepeat(const QKeyEvent *press);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyRepeats();
    bool repeats(const QKeyEvent *press) const;

    // The time stamp of each key's last release, by scan code.
    QHash<quint32, quint64> m_releasedAt;
    // For each Windows virtual key, whether its last WM_KEYDOWN found it down.
    QHash<quint32, bool> m_nativeWasDown;
};
