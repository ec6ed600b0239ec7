#include "app/mainform.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/oracles.h"
#include "tests/support/window.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

using testsupport::find;
using testsupport::inertPlatform;
using testsupport::pixels;

// The window on a screen with several device pixels per pixel: the test runs
// with QT_SCALE_FACTOR set (its registrations give 1, 1.5, 2 and 3). The
// layout keeps its pixel geometry, the fonts their point sizes, and what is
// painted lands on whole device pixels at its scaled place, unblurred.
class tst_Scale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void geometryStaysInPixels_data();
    void geometryStaysInPixels();
    void fontsKeepTheirPointSizes_data();
    void fontsKeepTheirPointSizes();
    void decorationsLandOnScaledPixels_data();
    void decorationsLandOnScaledPixels();
    void pictureLinesStayTwoPixelsAndSharp();

private:
    qreal m_scale = 1;
};

void tst_Scale::initTestCase()
{
    bool ok = false;
    m_scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(&ok);
    QVERIFY(ok);
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The registration took effect: this is the screen the test means.
    QCOMPARE(form.devicePixelRatioF(), m_scale);
    const QPixmap shot = form.grab();
    QCOMPARE(shot.devicePixelRatio(), m_scale);
    QCOMPARE(shot.size(), QSize(qRound(754 * m_scale), qRound(484 * m_scale)));
}

void tst_Scale::geometryStaysInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // device-independent pixels, in the window
    QTest::newRow("window") << "" << QRect(QPoint(0, 0), QSize(754, 484));
    QTest::newRow("HScroll1") << "HScroll1" << pixels(240, 1320, 2055, 255);
    QTest::newRow("Text3") << "Text3" << pixels(2520, 720, 2415, 435);
    QTest::newRow("Option2") << "Option2" << pixels(2520, 2160, 255, 375);
    QTest::newRow("Command4") << "Command4" << pixels(9600, 2160, 1455, 495);
    QTest::newRow("Picture1") << "Picture1" << pixels(120, 2760, 11295, 4515);
    // Inside the picture, whose border is 2 pixels.
    QTest::newRow("Text12") << "Text12" << pixels(0, 0, 11055, 2175).translated(2, 2);
}

void tst_Scale::geometryStaysInPixels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *w = name.isEmpty() ? &form : find<QWidget>(&form, name);
    QCOMPARE(name.isEmpty() ? QRect(QPoint(0, 0), w->size()) : w->geometry(), geometry);
    if (name == QLatin1String("Picture1"))
        QCOMPARE(static_cast<PictureBox *>(w)->innerSizeTwips(), QSizeF(11235, 4455));
}

void tst_Scale::fontsKeepTheirPointSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::newRow("Text1") << "Text1" << 12.0;
    QTest::newRow("Text4") << "Text4" << 13.5;
    QTest::newRow("Check1") << "Check1" << 14.25;
    QTest::newRow("Command1") << "Command1" << 11.25;
    QTest::newRow("Text7") << "Text7" << 8.25;
}

void tst_Scale::fontsKeepTheirPointSizes()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    MainForm form(inertPlatform());
    QWidget *w = find<QWidget>(&form, name);
    QCOMPARE(w->font().pointSizeF(), points);
    // 96 logical dots per inch whatever the scale: a point is 4/3 pixel.
    QCOMPARE(w->logicalDpiY(), 96);
    QCOMPARE(QFontInfo(w->font()).pixelSize(), qRound(points * 96 / 72));
}

void tst_Scale::decorationsLandOnScaledPixels_data()
{
    QTest::addColumn<QPoint>("at"); // a pixel of a line, device-independent
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("beside"); // the background next to it, 2 pixels off
    QTest::newRow("Line14 under \"Модуль E2\"") << QPoint(80, 136) << QColor(0, 192, 192) << QPoint(80, 134);
    QTest::newRow("Line15 under \"Модуль E1\"") << QPoint(400, 136) << QColor(0, 0, 255) << QPoint(400, 138);
    QTest::newRow("Line13, the rule under \"Силы\"") << QPoint(240, 40) << QColor(0, 0, 0) << QPoint(240, 42);
    QTest::newRow("Line2, a left edge") << QPoint(8, 60) << QColor(0, 0, 0) << QPoint(6, 60);
    QTest::newRow("Shape1, right edge") << QPoint(152, 20) << QColor(0, 0, 0) << QPoint(154, 20);
}

void tst_Scale::decorationsLandOnScaledPixels()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QFETCH(QPoint, beside);
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage image = form.grab().toImage();
    // A line one pixel wide fills the whole block of device pixels of its
    // pixel: its first and last device rows and columns.
    const int first = 0;
    const int last = int(std::ceil(m_scale)) - 1;
    for (int dy : {first, last}) {
        for (int dx : {first, last}) {
            const QPoint device(int(std::ceil(at.x() * m_scale)) + dx, int(std::ceil(at.y() * m_scale)) + dy);
            if (device.x() >= (at.x() + 1) * m_scale || device.y() >= (at.y() + 1) * m_scale)
                continue; // a block of 1.5 device pixels has one whole pixel
            QCOMPARE(image.pixelColor(device), colour);
        }
    }
    const QPoint away(int((beside.x() + 0.5) * m_scale), int((beside.y() + 0.5) * m_scale));
    QCOMPARE(image.pixelColor(away), QColor(0, 128, 128));
}

void tst_Scale::pictureLinesStayTwoPixelsAndSharp()
{
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The force view of 5 and -5 nC at 30 cm.
    find<QScrollBar>(&form, QStringLiteral("HScroll3"))->setValue(30);
    find<QScrollBar>(&form, QStringLiteral("HScroll1"))->setValue(5);
    find<QScrollBar>(&form, QStringLiteral("HScroll2"))->setValue(-5);
    QTest::mouseClick(find<QRadioButton>(&form, QStringLiteral("Option1")), Qt::LeftButton);
    auto *picture = find<PictureBox>(&form, QStringLiteral("Picture1"));
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));
    const QImage image = form.grab().toImage();

    // The distance arrow's shaft: a horizontal line 2 pixels thick. Walk down
    // a device column through it, 300 twips right of the centre, where nothing
    // else is drawn near it.
    const picture::Colour arrowColour = picture::rgb(0, 250, 225);
    const double xTwips = 11235 / 2.0 + 300;
    double yTwips = -1;
    for (const auto &p : picture->primitives())
        if (p.kind == picture::Primitive::Kind::Line && p.colour == arrowColour && p.y1 == p.y2
            && qMin(p.x1, p.x2) < xTwips && qMax(p.x1, p.x2) > xTwips)
            yTwips = p.y1;
    QVERIFY(yTwips > 0);

    const QPointF inner = picture->geometry().topLeft() + picture->contentsRect().topLeft();
    const double centre = inner.y() + yTwips / 15; // the middle of the stroke, device-independent
    const int column = int((inner.x() + xTwips / 15) * m_scale);
    const QColor pale(192, 255, 255);
    const QColor arrow(0, 250, 225);
    QList<int> painted;
    for (int y = int((centre - 10) * m_scale); y < int((centre + 10) * m_scale); ++y) {
        const QColor c = image.pixelColor(column, y);
        if (c == arrow)
            painted << y;
        else // no smoothing: every pixel is either the arrow or the background
            QVERIFY2(c == pale, qPrintable(QStringLiteral("device row %1: %2").arg(y).arg(c.name())));
    }
    // The painted rows are the device rows whose middles lie inside the
    // stroke, centre - 1 .. centre + 1 pixels: one run of about 2 x scale rows.
    QVERIFY(!painted.isEmpty());
    QCOMPARE(painted.constLast() - painted.constFirst() + 1, painted.size());
    for (int y : painted)
        QVERIFY2(qAbs((y + 0.5) / m_scale - centre) <= 1.0, qPrintable(QString::number(y)));
    QVERIFY2(qAbs(painted.size() - 2 * m_scale) <= 1.0, qPrintable(QString::number(painted.size())));
}

QTEST_MAIN(tst_Scale)
#include "tst_scale.moc"
