#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

class QLineEdit;
class QScrollBar;

// What the window says to a screen reader beyond what its controls tell of
// themselves. Orca speaks the text changes of the control that has the
// keyboard focus and nothing of the others, and Qt 6.4 tells a change of a
// name or description without the new text, which Orca then cannot say; what
// Orca does speak wherever the focus is, is a notification coming into view.
// So the information panel and the readouts reach it as notifications, and
// the focus stays where the pupil put it.

// A notice for screen readers that is never seen: a child of the window with
// no size, which a reader takes for a notification named by its text. Each
// text is told by showing the notice anew.
class Announcement : public QWidget
{
    Q_OBJECT
public:
    explicit Announcement(QWidget *window);

    // Line ends (character 13) are told as line breaks.
    void tell(const QString &text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Screen readers see an Announcement as a notification. A factory for
// QAccessible::installFactory.
QAccessibleInterface *announcementAccessible(const QString &className, QObject *object);

namespace speech {

// Tells `text` through the window's Announcement, made when first needed.
void announce(QWidget *window, const QString &text);

} // namespace speech

// The voice of the information panel: each text shown there is said once the
// event that showed it is over, so after the focus has settled (a button
// that went grey has handed it on by then) and the reader has said where it
// is. Of several texts shown
// in one event only the last is said. A text shown before the window is
// active waits for it (the greeting at start-up); one shown while the answer
// prompt is open is not said, as the prompt carries the question itself.
class PanelVoice : public QObject
{
public:
    explicit PanelVoice(QWidget *window);

    void say(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayPending();

    QWidget *m_window;
    QString m_pending;
    bool m_hasPending = false;
    bool m_posted = false;
};

// The voice of the scroll bars: once a bar has come to rest it says its
// value readout with the caption of the quantity, and every other readout
// whose text that movement changed, each with its caption (an empty readout
// is left out). A bar is at rest RestMilliseconds after its last step, and
// never while one of its step keys is held down; a held key therefore says
// one sentence shortly after it is let go, not one per step. Nothing here
// repaints a control.
class StepVoice : public QObject
{
public:
    static constexpr int RestMilliseconds = 350;

    // `bars`: each scroll bar with its value readout; `readouts`: every readout
    // whose change a step can bring, in the order they are to be said. Each is
    // said with its accessible name.
    StepVoice(QWidget *window, std::vector<std::pair<QScrollBar *, QLineEdit *>> bars,
              std::vector<QLineEdit *> readouts);

    // The sentence for a bar at rest, from the readouts' texts before the
    // movement began; public for tests.
    QString sentence(QScrollBar *bar) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepped(QScrollBar *bar);
    void rest();
    std::vector<QString> readoutTexts() const;

    QWidget *m_window;
    std::vector<std::pair<QScrollBar *, QLineEdit *>> m_bars;
    std::vector<QLineEdit *> m_readouts;
    std::vector<QString> m_before; // the readouts when the moving bar began to move
    QPointer<QScrollBar> m_moving;
    bool m_keyHeld = false;
    QTimer m_rest;
};
