#pragma once

#include "picture/scene.h"

#include <QFrame>

// The picture: a sunken frame whose inner area shows the last drawing, and
// that holds the floating text boxes. It keeps the drawing and paints it back
// whenever the window system asks.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPrimitives(picture::Primitives primitives);
    void clear();
    const picture::Primitives &primitives() const { return m_primitives; }

    // Inner area (inside the border) in twips.
    QSizeF innerSizeTwips() const;

signals:
    // A left click; a double click raises clicked() for its first click and
    // doubleClicked() for its second, and no clicked() after that.
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    picture::Primitives m_primitives;
    bool m_releaseEndsDoubleClick = false;
};
