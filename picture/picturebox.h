#pragma once

#include "picture/scene.h"

#include <QColor>
#include <QFrame>

class QAccessibleInterface;

// The picture: a sunken frame whose inner area shows the last drawing, and
// that holds the floating text boxes. It keeps the drawing and paints it back
// whenever the window system asks, so an uncovered part never stays blank.
// Painting: twips of the inner area mapped to pixels (15 twips per
// device-independent pixel, drawn at the screen's full resolution), pens
// 2 pixels wide, circles as outlines, no smoothing, everything clipped to the
// inner area, on the background RGB(192, 255, 255) whatever the palette.
// Clicks follow the program's click rule (ClickWatcher, without keys).
// Screen readers see an image named by its tooltip, or by its accessibleName
// while it has no tooltip (pictureBoxAccessible); a different tooltip is told
// as a change of name.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    // The picture's background; the boxes that float in it show it too.
    static constexpr QColor Background{192, 255, 255};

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

private:
    picture::Primitives m_primitives;
    QString m_toldToolTip; // the tooltip screen readers were last told of
};

// The accessibility factory of PictureBox, for QAccessible::installFactory.
QAccessibleInterface *pictureBoxAccessible(const QString &className, QObject *object);
