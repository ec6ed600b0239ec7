/*
 * Moves the focus round a group of buttons with the arrow keys and clicks the button it lands on.
 * The filter is a child of the group's first button, so the group must not be empty.
 */
#include "input/optionkeys.h"

#include "input/clickwatcher.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

OptionKeys::OptionKeys(std::vector<QAbstractButton *> group)
    : QObject(group.front())
    , m_group(std::move(group))
{
    for (QAbstractButton *button : m_group)
        button->installEventFilter(this);
}

bool OptionKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
    const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
    if ((!forward && !back) || !isPlainKey(key))
        return false;
    const auto here = std::find(m_group.begin(), m_group.end(), watched);
    if (here == m_group.end())
        return false;
    const int n = static_cast<int>(m_group.size());
    const int from = static_cast<int>(here - m_group.begin());
    // The next button that can take the click, skipping disabled ones.
    for (int step = 1; step < n; ++step) {
        // Going back adds n - step, which keeps the sum from turning negative before the
        // remainder: with four buttons, back from 0 gives (0 + 3) % 4 = 3.
        QAbstractButton *to = m_group[(from + (forward ? step : n - step)) % n];
        if (!to->isEnabled() || !to->isVisible())
            continue;
        to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        to->click();
        break;
    }
    // The arrow is taken even if no other button could be clicked.
    return true;
}
