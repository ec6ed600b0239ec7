#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// A key pressed alone (or on the keypad), as the program's keys are meant.
bool isPlainKey(const QKeyEvent *key);

// The program's one click rule. Turns the mouse events of a widget into
// clicked(): a left click, and for a double click one clicked() for its first
// click and doubleClicked() for its second, with no clicked() for the release
// that ends it. The double click is always consumed, so it never reaches the
// window background. With Keys::Click, Space, Return and Enter on the widget,
// while it has the keyboard focus, are a click too; their repeats, while the
// key is held, never come here (HeldKeys keeps them back from every control
// that takes no typing). The widget itself must accept mouse presses, so that
// their releases come back to it.
class ClickWatcher : public QObject
{
    Q_OBJECT
public:
    enum class Keys { Click, Ignored };

    explicit ClickWatcher(QWidget *watched, Keys keys = Keys::Click);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Keys m_keys;
    bool m_releaseEndsDoubleClick = false;
};
