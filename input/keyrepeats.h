#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>

class QKeyEvent;

// The program's one answer to "is this key press a repeat of a key held
// down?", which the held-key rule and the click rule ask
// (KeyRepeats::isRepeat). A press is a repeat:
//
// - on Windows, when the system's own message of it says that the key was
//   already down (the previous-state bit of WM_KEYDOWN), and only then. The
//   toolkit's own mark is wrong there after a modal dialog: it takes every
//   press of a key whose release it did not see for a repeat, and a quick
//   Return that closes the answer prompt goes up while the prompt is going,
//   unseen. Under Wine the next press of Return, on "Следующий вопрос" or in
//   the next prompt, then came as a repeat and did nothing;
// - elsewhere, when the toolkit marks it so, or when it bears the very time
//   stamp of its key's last release: X sends a held key as pairs of a release
//   and a press of one time, and the toolkit misses a pair whose press is not
//   yet queued when it reads the release (under Wayland the toolkit makes the
//   repeats itself and marks them).
//
// The Windows messages are read in every build, so that tests elsewhere can
// replay them.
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
