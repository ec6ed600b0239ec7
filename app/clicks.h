#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QFocusFrame;
class QScrollBar;
class QWidget;

// How the pupil's mouse and keys reach the window's handlers, beyond what the
// toolkit's controls do by themselves.

// Turns the mouse events of a widget into clicked(): a left click, and for a
// double click one clicked() for its first click and doubleClicked() for its
// second, with no clicked() for the release that ends it. The double click is
// always consumed, so it never reaches the window background. Space, Return
// and Enter on the widget, while it has the keyboard focus, are a click too.
class ClickWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ClickWatcher(QWidget *watched);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_releaseEndsDoubleClick = false;
};

// A caption that takes the mouse, so a click or double click on it stays its own.
class CaptionLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// The keys of a horizontal scroll bar: Left, Up and Page Up take the value one
// step down, Right, Down and Page Down one step up (the small step for the
// arrows, the large one for the Page keys), Home and End go to the ends. Each
// key is one change of the value, as a click on an arrow of the bar is.
class ScrollBarKeys : public QObject
{
public:
    explicit ScrollBarKeys(QScrollBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollBar *m_bar;
};

// The arrow keys of a group of option buttons, given in tab order: Down and
// Right go to the next button, Up and Left to the one before (round the
// group), and select it with a click, so its click handler runs as for the
// mouse.
class OptionKeys : public QObject
{
public:
    explicit OptionKeys(std::vector<QAbstractButton *> group);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QAbstractButton *> m_group;
};

// A ring 2 pixels wide round the control that has the keyboard focus, in the
// window's text colour, drawn just outside the control so that it covers none
// of it. It shows once the keyboard has moved the focus (Tab, Shift+Tab, the
// arrows of the option buttons) and then follows the focus among the watched
// controls, also when a click moves it; it hides while the window is inactive.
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
