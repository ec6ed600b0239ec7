#pragma once

#include <QWidget>

// The outlines and lines of the window background (layout::decorations()),
// painted 1 pixel wide. The builder lays it over the whole window, in front of
// the captions and behind every other control; it lets the mouse through and
// takes no focus. Its objectName is "Decorations".
class DecorationLayer : public QWidget
{
public:
    explicit DecorationLayer(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
