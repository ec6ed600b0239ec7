#pragma once

#include <QObject>

#include <vector>

class QAbstractButton;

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
