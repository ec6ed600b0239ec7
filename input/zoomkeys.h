#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The zoom's keys and wheel, anywhere in one window: Ctrl+Plus and Ctrl+=
// (with or without Shift, on the main keys or the keypad) zoom in a step,
// Ctrl+Minus out a step, Ctrl+0 back to 100 % (on the keypad with NumLock on
// too, and with Shift as well, when the keypad's 0 comes as its Insert);
// Ctrl+wheel zooms a step for
// each notch (120 eighths of a degree; a touchpad's smaller deltas add up),
// away from the user to zoom in. It watches the whole application, so that
// it sees the key or the wheel before any control of the window does, and
// takes them: the panel does not zoom its own text, a scroll bar does not
// scroll, a button is not pressed. While the window's answer prompt is open
// (PromptGuard) the same keys, in whatever form, are taken from the prompt
// too and do nothing there: its field types none of them (the keypad's Plus
// and Minus with Ctrl would type their sign), and the window behind it does
// not zoom. Other keys, the plain wheel and the prompt's wheel are left alone.
// An application-wide filter, installed by installWindowInput
// (input/windowinput.h).
class ZoomKeys : public QObject
{
    Q_OBJECT
public:
    enum class Zoom { None, In, Out, Reset };

    explicit ZoomKeys(QWidget *window);

    // What a key does to the zoom.
    static Zoom zoomOf(const QKeyEvent *key);

signals:
    void zoomBy(int steps);
    void zoomReset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    int m_wheel = 0; // eighths of a degree not yet made into a step
};
