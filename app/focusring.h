#pragma once

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

// A ring 2 pixels wide (times the window's zoom: the focus-frame margin of
// the window's style) round the control that has the keyboard focus, in the
// window's text colour, drawn just outside the control so that it covers none
// of it. It shows once the keyboard has moved the focus (Tab, Shift+Tab, the
// arrows of the option buttons) and then follows the focus among the watched
// controls, also when a click moves it, and through the zoom's steps; it
// hides while the window is inactive.
// It is the QFocusFrame named "FocusRing": screen readers do not see it, and
// the mouse goes through it.
class FocusRing : public QObject
{
public:
    explicit FocusRing(QWidget *window);

    void watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QFocusFrame> m_frame;
    bool m_keyboardUsed = false;
};
