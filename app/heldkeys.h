#pragma once

#include <QHash>
#include <QObject>

class QKeyEvent;

// Keeps a key that is held down from acting more than once. While a key is
// held, the window system repeats its press; such a repeat of Return, Enter,
// Escape or Space presses no button, clicks no readout and accepts or cancels
// no dialog, and no repeat of any key presses a button (the arrows of the
// option buttons click too). So a leaning hand or a sticky key cannot answer
// the prompt: it takes only a key pressed after it opened. Repeats still
// reach a scroll bar, whose value a held arrow moves on, and a text field
// being typed into (except Return, Enter and Escape).
//
// A press is a repeat when the toolkit marks it so, or when it bears the very
// time stamp of its key's last release: X sends a held key as pairs of a
// release and a press of one time, and the toolkit misses a pair whose press
// is not yet queued when it reads the release.
//
// One filter for the whole application, on every window.
class HeldKeys : public QObject
{
public:
    // Installs itself on the application, which becomes its parent.
    HeldKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool repeats(const QKeyEvent *press) const;

    // The time stamp of each key's last release, by scan code.
    QHash<quint32, quint64> m_releasedAt;
};

// Installs the application's one HeldKeys, unless it is there already.
void installHeldKeys();
