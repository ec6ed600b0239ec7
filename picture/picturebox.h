#pragma once

#include "picture/scene.h"

#include <QFrame>
#include <QRect>
#include <QTransform>

#include <vector>

// The picture: a sunken frame whose inner area shows the last drawing, and
// that holds the floating text boxes. It keeps the drawing and paints it back
// whenever the window system asks, so an uncovered part never stays blank.
// Painting: twips of the inner area mapped to pixels (15 twips per
// device-independent pixel, drawn at the screen's full resolution), pens
// 2 pixels wide, circles as outlines, no smoothing, everything clipped to the
// inner area, on the background RGB(192, 255, 255) whatever the palette.
// A new drawing repaints only where it differs from the last one: the pixels
// of the primitives that changed, before and after, less the children that
// cover them.
// Screen readers see an image named by its tooltip, or by its accessibleName
// while it has no tooltip; a different tooltip is told as a change of name.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPrimitives(picture::Primitives primitives);
    void clear();
    const picture::Primitives &primitives() const { return m_primitives; }

    // Inner area (inside the border) in twips: 11235 x 4455 for 753 x 301 px.
    QSizeF innerSizeTwips() const;

signals:
    // A left click; a double click raises clicked() for its first click and
    // doubleClicked() for its second, and no clicked() after that.
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Twips of the inner area to the widget's device-independent pixels.
    QTransform twipsToWidget() const;
    // The widget pixels a primitive may paint, pen included.
    QRect paintedBounds(const picture::Primitive &p, const QTransform &toWidget) const;
    void updateChanged(const picture::Primitives &before, const picture::Primitives &after);
    void paintBorder(QPainter &painter);

    picture::Primitives m_primitives;
    std::vector<size_t> m_shown; // indices of the primitives that show, in drawing order
    bool m_releaseEndsDoubleClick = false;
    QString m_toldToolTip; // the tooltip screen readers were last told of
};
