/*
 * Checks that copying a ready-made image of a circle or line gives the same pixels as drawing it
 * with the pen. The main test paints one canvas each way and compares them exactly, at several
 * device scales and zooms. The others check when Stamps hands out a stamp: a circle's at once, a
 * line's in the second of two paints in a row, and none at a scale of 1.5. stampFor() depends on
 * startPaint() being called before each paint.
 */
#include "picture/paintedbounds.h"
#include "picture/stamps.h"

#include <QPainter>
#include <QtTest>

using picture::Primitive;
using picture::Stamps;

namespace {

Primitive circle(float x, float y, float radius)
{
    Primitive p;
    p.kind = Primitive::Kind::Circle;
    p.x1 = x;
    p.y1 = y;
    p.radius = radius;
    return p;
}

Primitive line(float x1, float y1, float x2, float y2)
{
    Primitive p;
    p.kind = Primitive::Kind::Line;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    return p;
}

// The width is in twips like the coordinates, so it grows with the zoom through the painter's
// transform.
QPen picturePen()
{
    QPen pen(QColor(255, 0, 0));
    pen.setWidthF(picture::PenWidthTwips);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A picture of 200 x 120 widget pixels at `dpr`, filled with its background.
QImage canvas(qreal dpr)
{
    // At a ratio of 2 the image has 400 x 240 pixels, but the painter still works in 200 x 120
    // units.
    QImage image(QSize(200, 120) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(192, 255, 255));
    return image;
}

// Twips to widget pixels, as the picture maps them: its border, then the zoom.
QTransform toWidget(double zoom)
{
    // A point is scaled first and then moved by the border: at zoom 1.25, x = 1200 becomes 1200 ·
    // 1.25 / 15 + 2 = 102.
    return QTransform::fromTranslate(2, 2).scale(zoom / 15, zoom / 15);
}

} // namespace

class tst_Stamps : public QObject
{
    Q_OBJECT

private slots:
    void aStampPaintsWhatThePenPaints_data();
    void aStampPaintsWhatThePenPaints();
    void aLineGetsAStampInItsSecondPaint();
    void noStampAtAFractionalScale();
};

void tst_Stamps::aStampPaintsWhatThePenPaints_data()
{
    QTest::addColumn<Primitive>("primitive");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<double>("zoom");

    const Primitive c = circle(1200, 800, 450);
    const Primitive l = line(150, 1500, 2600, 300);
    QTest::newRow("circle, scale 1") << c << qreal(1) << 1.0;
    QTest::newRow("circle, scale 2") << c << qreal(2) << 1.0;
    QTest::newRow("circle, scale 1, zoom 125 %") << c << qreal(1) << 1.25;
    QTest::newRow("circle, scale 3, zoom 125 %") << c << qreal(3) << 1.25;
    QTest::newRow("line, scale 1") << l << qreal(1) << 1.0;
    QTest::newRow("line, scale 2, zoom 125 %") << l << qreal(2) << 1.25;
}

void tst_Stamps::aStampPaintsWhatThePenPaints()
{
    QFETCH(Primitive, primitive);
    QFETCH(qreal, dpr);
    QFETCH(double, zoom);

    QImage drawn = canvas(dpr);
    {
        QPainter painter(&drawn);
        painter.setTransform(toWidget(zoom), true);
        painter.setPen(picturePen());
        if (primitive.kind == Primitive::Kind::Circle)
            painter.drawEllipse(QPointF(primitive.x1, primitive.y1), primitive.radius, primitive.radius);
        else
            painter.drawLine(QPointF(primitive.x1, primitive.y1), QPointF(primitive.x2, primitive.y2));
    }

    QImage copied = canvas(dpr);
    Stamps stamps;
    QPainter painter(&copied);
    // Taken before any other transform is set, so it holds just the canvas's device scale.
    const QTransform widgetToDevice = painter.deviceTransform();
    const Stamps::Stamp *stamp = nullptr;
    for (int paint = 0; paint < 2 && !stamp; ++paint) { // a line's stamp comes in its second paint
        stamps.startPaint();
        stamp = stamps.stampFor(primitive, picturePen(), toWidget(zoom), widgetToDevice);
    }
    QVERIFY(stamp);
    QCOMPARE(stamp->bounds, picture::paintedBounds(primitive, toWidget(zoom)));
    // This painter has no twips transform: the stamp is placed in widget pixels, with the zoom
    // already in its image.
    painter.drawImage(stamp->bounds.topLeft(), stamp->pixels);
    painter.end();
    QCOMPARE(copied, drawn);
    // Two empty canvases would be equal as well, so the comparison above needs this check.
    QVERIFY(drawn != canvas(dpr)); // something was drawn at all
}

void tst_Stamps::aLineGetsAStampInItsSecondPaint()
{
    const Primitive stays = line(100, 100, 900, 700);
    const Primitive gone = line(200, 900, 1200, 100);
    const QTransform device = QTransform::fromScale(2, 2);
    Stamps stamps;
    stamps.startPaint();
    QVERIFY(!stamps.stampFor(stays, picturePen(), toWidget(1), device)); // new: drawn with the pen
    QVERIFY(!stamps.stampFor(gone, picturePen(), toWidget(1), device));
    stamps.startPaint();
    const Stamps::Stamp *stamp = stamps.stampFor(stays, picturePen(), toWidget(1), device);
    QVERIFY(stamp);
    stamps.startPaint(); // `gone` was not drawn in the last paint: new again
    QVERIFY(!stamps.stampFor(gone, picturePen(), toWidget(1), device));
    // Compares addresses: the same stamp must come back although another line was asked for in
    // between.
    QCOMPARE(stamps.stampFor(stays, picturePen(), toWidget(1), device), stamp); // kept, not made again
    // A circle has its stamp at once.
    QVERIFY(stamps.stampFor(circle(500, 500, 100), picturePen(), toWidget(1), device));
}

void tst_Stamps::noStampAtAFractionalScale()
{
    Stamps stamps;
    // Two paints, because a line has no stamp in its first one at a whole scale either; the second
    // shows that the scale is the reason.
    for (int paint = 0; paint < 2; ++paint) {
        stamps.startPaint();
        QVERIFY(!stamps.stampFor(circle(500, 500, 100), picturePen(), toWidget(1), QTransform::fromScale(1.5, 1.5)));
        QVERIFY(!stamps.stampFor(line(0, 0, 300, 300), picturePen(), toWidget(1), QTransform::fromScale(1.5, 1.5)));
    }
}

QTEST_MAIN(tst_Stamps)
#include "tst_stamps.moc"
