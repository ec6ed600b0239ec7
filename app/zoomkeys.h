#pragma once

#include <QObject>

class QWidget;

// The zoom's keys and wheel, anywhere in one window: Ctrl+Plus and Ctrl+=
// (with or without Shift, on the main keys or the keypad) zoom in a step,
// Ctrl+Minus out a step, Ctrl+0 back to 100 %; Ctrl+wheel zooms a step for
// each notch (120 eighths of a degree; a touchpad's smaller deltas add up),
// away from the user to zoom in. It watches the whole application, so that
// it sees the key or the wheel before any control of the window does, and
// takes them: the panel does not zoom its own text, a scroll bar does not
// scroll, a button is not pressed. Other keys, the plain wheel and every
// other window (the answer prompt) are left alone.
class ZoomKeys : public QObject
{
    Q_OBJECT
public:
    explicit ZoomKeys(QWidget *window);

signals:
    void zoomBy(int steps);
    void zoomReset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    int m_wheel = 0; // eighths of a degree not yet made into a step
};
