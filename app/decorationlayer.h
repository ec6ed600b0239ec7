#pragma once

#include <QWidget>

// The outlines and lines of the window background (layout::decorations()),
// painted 1 pixel wide at 100 % and as many pixels as the zoom gives at
// another. The builder lays it over the client area, in front of the captions
// and behind every other control; it lets the mouse through and takes no
// focus. Its objectName is "Decorations".
class DecorationLayer : public QWidget
{
    Q_OBJECT
public:
    explicit DecorationLayer(QWidget *parent);

    void setZoom(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_zoom = 1.0;
};
