#include "picture/picturebox.h"
#include "picture/views.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr int BorderPx = 2;
const QColor Background(192, 255, 255);

// The device pixel that holds a point of the picture frame (twips).
QPoint devicePixel(double xTwips, double yTwips, qreal dpr)
{
    return QPoint(int(std::floor((BorderPx + xTwips / 15) * dpr)), int(std::floor((BorderPx + yTwips / 15) * dpr)));
}

} // namespace

class tst_PictureBox : public QObject
{
    Q_OBJECT

private slots:
    void paintsTheForceView_data();
    void paintsTheForceView();
    void clipsToTheInnerArea_data();
    void clipsToTheInnerArea();
    void repaintsOnlyAroundWhatChanged();
};

void tst_PictureBox::paintsTheForceView_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("arrowTop");    // device rows painted by the distance arrow
    QTest::addColumn<int>("arrowBottom");

    // The arrow's 2-pixel stroke spans 234.36..236.36 pixels from the top; a
    // device pixel is painted when its centre lies inside. At scale 2 that is
    // 469..472, where an enlarged scale-1 picture would show 468..471.
    QTest::newRow("scale 1") << qreal(1) << 234 << 235;
    QTest::newRow("scale 2") << qreal(2) << 469 << 472;
}

void tst_PictureBox::paintsTheForceView()
{
    QFETCH(qreal, dpr);

    PictureBox box;
    box.resize(753, 301);
    QCOMPARE(box.innerSizeTwips(), QSizeF(11235, 4455));

    // Attraction at r = 30: vectors of 250 twips, pointing at each other.
    const int r = 30;
    model::ChargeModel model;
    picture::ColourState colours;
    picture::ViewInput in;
    in.q1 = 5;
    in.q2 = -5;
    in.r = r;
    in.fillColour = picture::rgb(255, 0, 0);
    in.innerWidth = float(box.innerSizeTwips().width());
    in.innerHeight = float(box.innerSizeTwips().height());
    box.setPrimitives(picture::drawForces(model, colours, in).primitives);
    box.setPalette(QPalette(Qt::yellow)); // the background does not follow a palette

    QImage image(box.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    box.render(&image);

    const double centreX = 5617.5;
    const double centreY = 4455 / 1.4;
    const double charge1X = centreX - (50 * r + 120);
    const double charge2X = centreX + (50 * r + 90);
    const double diagonal = 100 / std::sqrt(2.0); // a point of the circle, up and away from the vectors
    const auto at = [&](double x, double y) { return image.pixelColor(devicePixel(x, y, dpr)); };

    QCOMPARE(at(centreX, centreY), QColor(Qt::black));
    QCOMPARE(at(charge1X - diagonal, centreY - diagonal), QColor(255, 0, 0));
    QCOMPARE(at(charge2X + diagonal, centreY - diagonal), QColor(0, 125, 225));
    QCOMPARE(at(charge1X + 250 - 60, centreY), QColor(255, 0, 0)); // vector on charge 1, behind its tip
    QCOMPARE(at(charge2X - 250 + 60, centreY), QColor(255, 0, 0));
    QCOMPARE(at(centreX, centreY - 600), Background);
    QCOMPARE(at(charge1X, centreY - 400), Background);
    QCOMPARE(at(200, 200), Background);

    QFETCH(int, arrowTop);
    QFETCH(int, arrowBottom);
    const int column = devicePixel(centreX + 300, 0, dpr).x();
    const QColor pale(0, 250, 225);
    QCOMPARE(image.pixelColor(column, arrowTop - 1), Background);
    for (int row = arrowTop; row <= arrowBottom; ++row)
        QCOMPARE(image.pixelColor(column, row), pale);
    QCOMPARE(image.pixelColor(column, arrowBottom + 1), Background);
}

void tst_PictureBox::clipsToTheInnerArea_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("scale 2") << qreal(2);
}

void tst_PictureBox::clipsToTheInnerArea()
{
    QFETCH(qreal, dpr);

    PictureBox box;
    box.resize(753, 301);
    picture::Primitive line;
    line.kind = picture::Primitive::Kind::Line;
    line.x1 = -3000;
    line.x2 = 15000;
    line.y1 = line.y2 = 300;
    line.colour = picture::rgb(0, 255, 0);
    box.setPrimitives({line});

    QImage image(box.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    box.render(&image);

    const QColor green(0, 255, 0);
    QCOMPARE(image.pixelColor(devicePixel(0, 300, dpr)), green);
    QCOMPARE(image.pixelColor(devicePixel(11234, 300, dpr)), green);
    QVERIFY(image.pixelColor(devicePixel(-1, 300, dpr)) != green);
    QVERIFY(image.pixelColor(devicePixel(11235, 300, dpr)) != green);
}

namespace {

// The region of the paint events a widget receives.
class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget *widget)
    {
        widget->installEventFilter(this);
    }
    QRegion painted;
    int events = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
            ++events;
        }
        return false;
    }
};

picture::Primitive line(float x1, float y1, float x2, float y2, picture::Colour colour)
{
    picture::Primitive p;
    p.kind = picture::Primitive::Kind::Line;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.colour = colour;
    return p;
}

} // namespace

// A new drawing repaints the pixels its changed primitives cover, before and
// after, and nothing else; the same drawing again repaints nothing.
void tst_PictureBox::repaintsOnlyAroundWhatChanged()
{
    PictureBox box;
    box.resize(753, 301);
    const picture::Colour red = picture::rgb(255, 0, 0);
    const picture::Colour blue = picture::rgb(0, 0, 255);
    const picture::Primitive still = line(1500, 3000, 3000, 3000, blue);
    box.setPrimitives({still, line(6000, 1500, 6000, 3000, red)});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    PaintRegions regions(&box);

    box.setPrimitives({still, line(6000, 1500, 6000, 3000, red)});
    QCoreApplication::processEvents();
    QCOMPARE(regions.events, 0);

    // The red line moves 1500 twips (100 px) to the right.
    box.setPrimitives({still, line(7500, 1500, 7500, 3000, red)});
    QTRY_VERIFY(regions.events > 0);
    const QPoint inner = box.contentsRect().topLeft();
    const auto at = [&](int xTwips, int yTwips) { return inner + QPoint(xTwips / 15, yTwips / 15); };
    QVERIFY(regions.painted.contains(at(6000, 2250)));
    QVERIFY(regions.painted.contains(at(7500, 2250)));
    QVERIFY(!regions.painted.contains(at(6750, 2250))); // between the old and the new place
    QVERIFY(!regions.painted.contains(at(2250, 3000))); // the line that stayed
    QVERIFY(regions.painted.boundingRect().width() <= 100 + 2 * 4);
}

QTEST_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"
