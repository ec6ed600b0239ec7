#pragma once

#include <QPointer>
#include <QWidget>

// The time a window waits in its answer prompt. While a PromptGuard lives,
// no control of its window acts, whatever reaches it: the window's handlers
// and the actions that screen readers send (press, toggle, a new value, the
// focus) ask blocks() and do nothing. The toolkit already keeps the mouse and
// the keys away from a window under a modal dialog, but not a screen reader,
// nor a click that it runs a moment after a reader's press.
//
// When the guard ends, the window takes the keyboard back, and the focus goes
// back to the control that had it when the prompt opened, so that what a
// reader's "SetFocus" did in between is undone before the handler that opened
// the prompt goes on.
//
// The mouse and the keys are not lost in between: what the window system
// sends the window while the guard lives (which, under a modal prompt, is what
// comes once the prompt has gone and before the handler that opened it has
// finished: a click on "Следующий вопрос" as the prompt closes) is held, and
// given to the window in its order once that handler has returned, when the
// window's controls stand as the answer left them.
class PromptGuard
{
public:
    explicit PromptGuard(QWidget *window);
    ~PromptGuard();
    PromptGuard(const PromptGuard &) = delete;
    PromptGuard &operator=(const PromptGuard &) = delete;

    // True while the window of `control` (or `control` itself, a window)
    // waits in its prompt.
    static bool blocks(const QWidget *control);

private:
    const QWidget *m_key; // as registered, also once the window is gone
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
