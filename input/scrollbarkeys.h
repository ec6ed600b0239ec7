#pragma once

#include <QObject>

class QScrollBar;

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

// Whether `key` is one of those keys.
bool isScrollBarKey(int key);
