#include "input/promptguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The windows that wait in a prompt now. Only the user-interface thread
// touches it.
std::vector<const QWidget *> &waiting()
{
    static std::vector<const QWidget *> windows;
    return windows;
}

// An input event that the window system sent a window, kept to be sent to it
// again: what the event said, and a way to make it anew. A mouse or wheel
// event is made only as it is sent: every such event the toolkit makes shares
// one point of the pointing device, which the next one made (by the toolkit,
// or here) changes. To a window, its place in the scene is its place.
struct HeldEvent
{
    QEvent::Type type;
    Qt::MouseButton button = Qt::NoButton;
    std::function<std::unique_ptr<QEvent>()> make;
};

bool holdable(const QEvent *event, HeldEvent &held)
{
    held.type = event->type();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *e = static_cast<const QMouseEvent *>(event);
        held.button = e->button();
        held.make = [type = e->type(), at = e->position(), global = e->globalPosition(), button = e->button(),
                     buttons = e->buttons(), modifiers = e->modifiers(), device = e->pointingDevice(),
                     time = e->timestamp()] {
            auto copy = std::make_unique<QMouseEvent>(type, at, at, global, button, buttons, modifiers, device);
            copy->setTimestamp(time);
            return std::unique_ptr<QEvent>(std::move(copy));
        };
        return true;
    }
    case QEvent::Wheel: {
        const auto *e = static_cast<const QWheelEvent *>(event);
        held.make = [at = e->position(), global = e->globalPosition(), pixels = e->pixelDelta(),
                     angle = e->angleDelta(), buttons = e->buttons(), modifiers = e->modifiers(), phase = e->phase(),
                     inverted = e->inverted(), source = e->source(), device = e->pointingDevice(),
                     time = e->timestamp()] {
            auto copy = std::make_unique<QWheelEvent>(at, global, pixels, angle, buttons, modifiers, phase, inverted,
                                                      source, device);
            copy->setTimestamp(time);
            return std::unique_ptr<QEvent>(std::move(copy));
        };
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        std::shared_ptr<QEvent> copy(event->clone());
        held.make = [copy] { return std::unique_ptr<QEvent>(copy->clone()); };
        return true;
    }
    default:
        return false;
    }
}

// The input that the window system sends a window while the window waits in
// its prompt, and until it has been given back. One for each window, its
// child, filtering the window's own QWindow.
class HeldInput : public QObject
{
public:
    static HeldInput *of(QWidget *window)
    {
        HeldInput *held = nullptr;
        for (QObject *child : window->children())
            if ((held = dynamic_cast<HeldInput *>(child)))
                break;
        if (!held)
            held = new HeldInput(window);
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(held);
        return held;
    }

    // The guard has ended: what was held goes to the window once the handler
    // that opened the prompt has returned to the event loop. Until then, and
    // while it is given back, anything newer is held behind it.
    void giveBackLater()
    {
        if (m_held.empty() || m_givingBack)
            return;
        m_givingBack = true;
        QMetaObject::invokeMethod(this, &HeldInput::giveBack, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window->windowHandle() || event == m_givenBack
            || !(m_givingBack || PromptGuard::blocks(m_window)))
            return false;
        HeldEvent held;
        if (!holdable(event, held))
            return false;
        // The toolkit marks the second press of a double click, and the
        // window passes the double click on in its place.
        if (held.type == QEvent::MouseButtonDblClick && !m_held.empty()
            && m_held.back().type == QEvent::MouseButtonPress && m_held.back().button == held.button)
            m_held.pop_back();
        m_held.push_back(std::move(held));
        return true;
    }

private:
    explicit HeldInput(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
    }

    void giveBack()
    {
        while (!m_held.empty()) {
            QWindow *handle = m_window->windowHandle();
            if (!handle) {
                m_held.clear();
                break;
            }
            // A click given back may open the prompt again: the rest waits
            // for that one.
            if (PromptGuard::blocks(m_window)) {
                m_givingBack = false;
                return;
            }
            const HeldEvent held = std::move(m_held.front());
            m_held.pop_front();
            const std::unique_ptr<QEvent> event = held.make();
            m_givenBack = event.get();
            QCoreApplication::sendEvent(handle, event.get());
            m_givenBack = nullptr;
        }
        m_givingBack = false;
    }

    QWidget *m_window;
    std::deque<HeldEvent> m_held;
    bool m_givingBack = false;
    const QEvent *m_givenBack = nullptr; // passes, the once
};

} // namespace

PromptGuard::PromptGuard(QWidget *window)
    : m_key(window)
    , m_window(window)
    , m_focus(window->focusWidget())
{
    waiting().push_back(window);
    HeldInput::of(window);
}

PromptGuard::~PromptGuard()
{
    auto &windows = waiting();
    const auto here = std::find(windows.rbegin(), windows.rend(), m_key);
    if (here != windows.rend())
        windows.erase(std::next(here).base());
    if (!m_window)
        return;
    // With no window manager to hand the keyboard back once the prompt has
    // gone, nothing would; under one this only asks for what it does anyway.
    if (!QApplication::activeWindow() && m_window->isVisible())
        m_window->activateWindow();
    if (m_focus && m_window->focusWidget() != m_focus && m_focus->isEnabled()
        && m_focus->isVisibleTo(m_window))
        m_focus->setFocus(Qt::OtherFocusReason);
    if (!blocks(m_window))
        HeldInput::of(m_window)->giveBackLater();
}

bool PromptGuard::blocks(const QWidget *control)
{
    if (!control)
        return false;
    const auto &windows = waiting();
    return std::find(windows.begin(), windows.end(), control->window()) != windows.end();
}
