#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <utility>
#include <vector>

class QLineEdit;
class QScrollBar;
class QWidget;

// The voice of the scroll bars (see Announcement): once a bar has come to
// rest it says its value readout with the caption of the quantity, and every
// other readout whose text that movement changed, each with its caption (an
// empty readout is left out). A bar is at rest RestMilliseconds after its
// last step, and never while one of its step keys is held down; a held key
// therefore says one sentence shortly after it is let go, not one per step.
// Nothing here repaints a control.
class StepVoice : public QObject
{
public:
    static constexpr int RestMilliseconds = 350;

    // `bars`: each scroll bar with its value readout; `readouts`: every readout
    // whose change a step can bring, in the order they are to be said. Each is
    // said with its accessible name. Made before the window's handlers are
    // connected to the bars, so that it sees the readouts from before a step.
    StepVoice(QWidget *window, std::vector<std::pair<QScrollBar *, QLineEdit *>> bars,
              std::vector<QLineEdit *> readouts);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stepped(QScrollBar *bar);
    void rest();
    QString sentence(QScrollBar *bar) const;
    std::vector<QString> readoutTexts() const;

    QWidget *m_window;
    std::vector<std::pair<QScrollBar *, QLineEdit *>> m_bars;
    std::vector<QLineEdit *> m_readouts;
    std::vector<QString> m_before; // the readouts when the moving bar began to move
    QPointer<QScrollBar> m_moving;
    bool m_keyHeld = false;
    QTimer m_rest;
};
