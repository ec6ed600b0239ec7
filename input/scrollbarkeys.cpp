/*
 * Turns key presses on a scroll bar into slider actions by way of one table. The filter and
 * isScrollBarKey() both read KeyActions, so a key added there is known to both at once. A key that
 * isn't in the table passes on to the bar.
 */
#include "input/scrollbarkeys.h"

#include "input/clickwatcher.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace {

struct KeyAction
{
    int key;
    QAbstractSlider::SliderAction action;
};

constexpr KeyAction KeyActions[] = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},  {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd}, {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},  {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

} // namespace

ScrollBarKeys::ScrollBarKeys(QScrollBar *bar)
    : QObject(bar)
    , m_bar(bar)
{
    bar->installEventFilter(this);
}

bool isScrollBarKey(int key)
{
    return std::any_of(std::begin(KeyActions), std::end(KeyActions), [key](const KeyAction &k) { return k.key == key; });
}

bool ScrollBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_bar || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isPlainKey(key))
        return false;
    for (const KeyAction &k : KeyActions) {
        if (k.key == key->key()) {
            // The slider keeps the value within its range, and the key is taken even when nothing
            // moves: at a maximum of 100, Right leaves 100.
            m_bar->triggerAction(k.action);
            return true;
        }
    }
    return false;
}
