#include "app/promptguard.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

// The windows that wait in a prompt now. Only the user-interface thread
// touches it.
std::vector<const QWidget *> &waiting()
{
    static std::vector<const QWidget *> windows;
    return windows;
}

} // namespace

PromptGuard::PromptGuard(QWidget *window)
    : m_key(window)
    , m_window(window)
    , m_focus(window->focusWidget())
{
    waiting().push_back(window);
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
}

bool PromptGuard::blocks(const QWidget *control)
{
    if (!control)
        return false;
    const auto &windows = waiting();
    return std::find(windows.begin(), windows.end(), control->window()) != windows.end();
}
