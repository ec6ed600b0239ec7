#pragma once

#include "picture/colours.h"
#include "picture/scene.h"
#include "picture/stamps.h"
#include "picture/twips.h"

#include <QColor>
#include <QFrame>
#include <QRect>
#include <QTransform>

#include <functional>
#include <vector>

class QAccessibleInterface;
class QPainter;

// The picture: a sunken frame whose inner area shows the last drawing, and
// that holds the floating text boxes. It keeps the drawing and paints it back
// whenever the window system asks, so an uncovered part never stays blank.
// Painting: twips of the inner area mapped to pixels (15 twips per
// device-independent pixel at 100 %, 15 / zoom at another zoom, drawn at the
// screen's full resolution), pens 2 pixels wide times the zoom, circles as
// outlines, no smoothing, everything clipped to the inner area, on the
// background RGB(192, 255, 255) whatever the palette. The sunken border is 2
// pixels wide times the zoom.
// A new drawing repaints only where it differs from the last one
// (changedPrimitives, picture/primitivediff.h), less the children that cover
// it; a box moved inside the picture repaints it in the same paint event.
// Circles and lines that stay are copied from stamps (picture/stamps.h).
// Clicks follow the program's click rule (ClickWatcher, without keys).
// Screen readers see an image named by its tooltip, or by its accessibleName
// while it has no tooltip (pictureBoxAccessible); a different tooltip is told
// as a change of name, and described by setDescription.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    // The picture's background; the boxes that float in it show it too.
    static constexpr QColor Background{picture::red(picture::PictureBackground),
                                       picture::green(picture::PictureBackground),
                                       picture::blue(picture::PictureBackground)};

    explicit PictureBox(QWidget *parent = nullptr);

    void setPrimitives(picture::Primitives primitives);
    void clear();
    const picture::Primitives &primitives() const { return m_primitives; }

    // The zoom of the window (1 at 100 %): it scales the drawing, the pens
    // and the border, never the frame in twips.
    void setZoom(double zoom);
    // Twips of the inner area to pixels from its top-left corner.
    twips::Scale scale() const { return m_scale; }

    // The description of what is drawn now, for screen readers: built by
    // `describe` at once and set as the accessibleDescription while a screen
    // reader listens (QAccessible::isActive()), else only when one first asks
    // (description()), so that a drawing costs no text that nobody reads.
    void setDescription(std::function<QString()> describe);
    // The description last set, built now if it was not yet.
    QString description();

    // Inner area (inside the border) in twips: 11235 x 4455 for 753 x 301 px
    // at 100 %, and for that size times the zoom at any other. The frame is
    // the size at 100 %, whole pixels, to which a zoomed size rounds back.
    QSizeF innerSizeTwips() const;

signals:
    // A left click; a double click raises clicked() for its first click and
    // doubleClicked() for its second, and no clicked() after that.
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Twips of the inner area to the widget's device-independent pixels.
    QTransform twipsToWidget() const;
    void updateChanged(const picture::Primitives &before, const picture::Primitives &after);
    void paintBorder(QPainter &painter);

    picture::Primitives m_primitives;
    std::vector<size_t> m_shown; // indices of the primitives that show, in drawing order
    twips::Scale m_scale;
    QString m_toldToolTip; // the tooltip screen readers were last told of
    std::function<QString()> m_describe; // the description not built yet, if any
    picture::Stamps m_stamps;
};

// The accessibility factory of PictureBox, for QAccessible::installFactory.
QAccessibleInterface *pictureBoxAccessible(const QString &className, QObject *object);
