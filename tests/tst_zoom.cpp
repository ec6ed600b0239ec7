#include "app/layout.h"
#include "app/mainform.h"
#include "app/zoom.h"
#include "app/zoomstyle.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QFrame>
#include <QPainter>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <memory>

using testsupport::inertPlatform;

namespace {

const QColor PictureBackground(192, 255, 255);

template<typename T = QWidget> T *find(const QWidget &form, const char *name)
{
    return testsupport::find<T>(&form, QString::fromLatin1(name));
}

// A rectangle is `reference` times the zoom when each of its edges lies
// within a pixel of the reference's edge times the zoom.
bool scaled(const QRect &got, const QRect &reference, double zoom)
{
    const auto near = [zoom](int a, int b) { return std::abs(a - b * zoom) <= 1.0; };
    return near(got.left(), reference.left()) && near(got.top(), reference.top())
           && near(got.left() + got.width(), reference.left() + reference.width())
           && near(got.top() + got.height(), reference.top() + reference.height());
}

QString show(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a control stands in its container's inner area: the window's client
// area, or the picture's area inside its border.
QRect placeOf(QWidget *w)
{
    if (auto *picture = qobject_cast<PictureBox *>(w->parentWidget()))
        return w->geometry().translated(-picture->contentsRect().topLeft());
    return w->geometry();
}

// The drawing as text, one primitive a line, to compare and to show.
QStringList drawing(const PictureBox *picture)
{
    QStringList lines;
    for (const auto &p : picture->primitives())
        lines << QStringLiteral("%1 %2,%3 %4,%5 r%6 #%7")
                     .arg(int(p.kind))
                     .arg(p.x1)
                     .arg(p.y1)
                     .arg(p.x2)
                     .arg(p.y2)
                     .arg(p.radius)
                     .arg(p.colour, 6, 16, QLatin1Char('0'));
    return lines;
}

// The force view of 5 and -5 nC at 30 cm, as a pupil sets it.
void setForces(MainForm &form)
{
    find<QScrollBar>(form, "HScroll3")->setValue(30);
    find<QScrollBar>(form, "HScroll1")->setValue(5);
    find<QScrollBar>(form, "HScroll2")->setValue(-5);
    QTest::mouseClick(find<QRadioButton>(form, "Option1"), Qt::LeftButton);
}

QStyleOptionSlider barOption(const QScrollBar *bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.subControls = QStyle::SC_All;
    return opt;
}

// The arrow that steps a horizontal scroll bar up.
QRect addArrow(const QScrollBar *bar)
{
    const QStyleOptionSlider opt = barOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
}

QRect indicator(const QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    return button->style()->subElementRect(element, &opt, button);
}

void wheel(QWidget *w, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QRectF(w->rect()).center();
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// The registration's second screen: 1366 x 768 less a 40 px panel.
QScreen *smallScreen()
{
    const auto screens = QGuiApplication::screens();
    return screens.size() > 1 ? screens.at(1) : QGuiApplication::primaryScreen();
}

// The frame of a window manager under X11: none until the window has been
// shown and framed, then openbox's.
const QMargins OpenboxFrame(1, 20, 1, 5);

// A desktop that says it is `windowSystem`, whose window system frames a
// window with `frame` once it is shown.
Platform framedPlatform(const QString &windowSystem, const QMargins &frame)
{
    Platform p = inertPlatform();
    p.windowSystem = [windowSystem] { return windowSystem; };
    p.frameMargins = [frame](const QWidget *window) {
        const QWindow *w = window->windowHandle();
        return w && w->isExposed() ? frame : QMargins();
    };
    return p;
}

QRect frameOf(const QWidget &window, const QMargins &frame)
{
    return window.geometry().marginsAdded(frame);
}

void addZoomRows()
{
    QTest::addColumn<int>("percent");
    for (int percent : {100, 125, 150, 200, 300})
        QTest::addRow("%d %%", percent) << percent;
}

} // namespace

// The whole window at a zoom: every control, font and part of the toolkit
// grows by the zoom; the picture is the same drawing on a finer scale; the
// keys and the wheel step the zoom and take nothing from the program's own
// keys; the program's state stays as it was. Runs on a 3840 x 2160 screen, on
// which every zoom fits.
class tst_Zoom : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsAndFontsScale_data() { addZoomRows(); }
    void controlsAndFontsScale();
    void toolkitPartsScale_data() { addZoomRows(); }
    void toolkitPartsScale();
    void pictureIsTheSameDrawing_data() { addZoomRows(); }
    void pictureIsTheSameDrawing();
    void pictureAt200IsThe100WindowAtTwoDevicePixels();
    void partsAt200AreThe100WindowAtTwoDevicePixels();
    void plainFramesAreTheBaseStylesPixels_data();
    void plainFramesAreTheBaseStylesPixels();
    void aCaptionTheZoomWidensIsDrawnWhole_data();
    void aCaptionTheZoomWidensIsDrawnWhole();
    void zoomKeepsTheState();
    void theFocusRingStaysThroughAStep();
    void aGrowingWindowStaysOnTheScreen_data();
    void aGrowingWindowStaysOnTheScreen();
    void neverSmallerThanTheZoomsLayout_data() { addZoomRows(); }
    void neverSmallerThanTheZoomsLayout();
    void backFromMaximisedAtTheZoomsSize_data();
    void backFromMaximisedAtTheZoomsSize();
    void backFromMaximisedWhateverTheWindowSystemDoesLate_data();
    void backFromMaximisedWhateverTheWindowSystemDoesLate();
    void opensAtWhatFitsWithTheFrame_data();
    void opensAtWhatFitsWithTheFrame();
    void stepsDownOnASmallerScreen_data();
    void stepsDownOnASmallerScreen();
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
    void largestFitting_data();
    void largestFitting();
    void countedFrame_data();
    void countedFrame();
};

void tst_Zoom::initTestCase()
{
    // The registration's screens: a smaller first one would stop the keys
    // early; the second is where the window finds too little room.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(3840, 2160));
    QCOMPARE(smallScreen()->availableGeometry(), QRect(6000, 0, 1366, 728));
}

void tst_Zoom::controlsAndFontsScale()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    MainForm reference(inertPlatform());
    MainForm form(inertPlatform());
    form.setZoom(percent);
    QCOMPARE(form.zoom(), percent);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.size(), QSize(qRound(754 * zoom), qRound(484 * zoom)));
    QCOMPARE(find(form, "Decorations")->geometry(), QRect(QPoint(0, 0), form.size()));
    // The frame of the drawing is the same in twips.
    QCOMPARE(find<PictureBox>(form, "Picture1")->innerSizeTwips(), QSizeF(11235, 4455));

    for (const auto &row : layout::controls()) {
        QWidget *was = find(reference, row.name);
        QWidget *is = find(form, row.name);
        QVERIFY2(scaled(placeOf(is), placeOf(was), zoom),
                 qPrintable(QStringLiteral("%1 at %2 for %3").arg(row.name, show(placeOf(is)), show(placeOf(was)))));
        // Screen readers see the zoomed extents.
        const QRect extent = QAccessible::queryAccessibleInterface(is)->rect();
        QCOMPARE(extent.topLeft(), is->mapToGlobal(QPoint(0, 0)));
        QVERIFY2(scaled(QRect(QPoint(), extent.size()), QRect(QPoint(), was->size()), zoom), row.name);

        // Fonts: the point size times the zoom (the panel's is the form
        // state's 14), and a face that really is that size.
        QCOMPARE(is->font().pointSizeF(), was->font().pointSizeF() * zoom);
        QCOMPARE(is->font().family(), was->font().family());
        QVERIFY2(std::abs(QFontInfo(is->font()).pixelSize() - QFontInfo(was->font()).pixelSize() * zoom) <= 1.0,
                 row.name);
    }
    // The window's own font, which the answer prompt takes.
    QCOMPARE(form.font().pointSizeF(), reference.font().pointSizeF() * zoom);
}

void tst_Zoom::toolkitPartsScale()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    MainForm reference(inertPlatform());
    // Laid out as on screen, as the zoomed form is below.
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    MainForm form(inertPlatform());
    form.setZoom(percent);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The focus ring: 2 pixels times the zoom round the control.
    auto *bar = find<QScrollBar>(form, "HScroll1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar);
    const int ring = qRound(2 * zoom);
    QCOMPARE(find<QFocusFrame>(form, "FocusRing")->geometry(), bar->geometry().adjusted(-ring, -ring, ring, ring));

    // The scroll-bar arrows, and a click on one steps its bar by one.
    const QRect arrow = addArrow(bar);
    QVERIFY2(scaled(arrow, addArrow(find<QScrollBar>(reference, "HScroll1")), zoom), qPrintable(show(arrow)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(bar->value(), 1);
    QCOMPARE(find<QLineEdit>(form, "Text1")->text(), QStringLiteral(" 1нКл"));

    // The indicators of the test boxes and the option buttons.
    const auto indicatorOf = [](const QWidget &f, const char *name, QStyle::SubElement e) {
        return indicator(find<QAbstractButton>(f, name), e);
    };
    for (const char *name : {"Check1", "Check2"})
        QVERIFY2(scaled(indicatorOf(form, name, QStyle::SE_CheckBoxIndicator),
                        indicatorOf(reference, name, QStyle::SE_CheckBoxIndicator), zoom),
                 name);
    for (const char *name : {"Option1", "Option2"})
        QVERIFY2(scaled(indicatorOf(form, name, QStyle::SE_RadioButtonIndicator),
                        indicatorOf(reference, name, QStyle::SE_RadioButtonIndicator), zoom),
                 name);

    // The panel's scroll bar and border, the picture's border.
    const auto *panel = find<QTextEdit>(form, "Text12");
    const auto *panelAt100 = find<QTextEdit>(reference, "Text12");
    QVERIFY(std::abs(panel->verticalScrollBar()->width() - panelAt100->verticalScrollBar()->width() * zoom) <= 1);
    QCOMPARE(panel->frameWidth(), qRound(zoom));
    QCOMPARE(find<PictureBox>(form, "Picture1")->contentsRect().topLeft(), QPoint(qRound(2 * zoom), qRound(2 * zoom)));

}

void tst_Zoom::pictureIsTheSameDrawing()
{
    QFETCH(int, percent);
    const double zoom = percent / 100.0;
    MainForm reference(inertPlatform());
    MainForm form(inertPlatform());
    setForces(reference);
    setForces(form);
    auto *picture = find<PictureBox>(form, "Picture1");
    const QStringList before = drawing(picture);
    QVERIFY(!before.isEmpty());

    // The boxes the views and the distance moved go with the zoom.
    const auto boxesScaled = [&] {
        for (const char *box : {"Text7", "Text8", "Text10", "Text11"}) {
            const QRect is = placeOf(find(form, box));
            const QRect was = placeOf(find(reference, box));
            QVERIFY2(scaled(is, was, zoom),
                     qPrintable(QStringLiteral("%1 at %2 for %3").arg(box, show(is), show(was))));
        }
    };

    // The zoom leaves the drawing alone, and a redraw at the zoom draws the same.
    form.setZoom(percent);
    QCOMPARE(drawing(picture), before);
    boxesScaled();
    for (MainForm *f : {&reference, &form}) {
        find<QScrollBar>(*f, "HScroll3")->setValue(40);
        QTest::mouseClick(find<QRadioButton>(*f, "Option2"), Qt::LeftButton);
    }
    QCOMPARE(drawing(picture), drawing(find<PictureBox>(reference, "Picture1")));
    boxesScaled();
}

void tst_Zoom::pictureAt200IsThe100WindowAtTwoDevicePixels()
{
    MainForm reference(inertPlatform());
    MainForm form(inertPlatform());
    form.setZoom(200);
    setForces(reference);
    setForces(form);
    QImage sharp(reference.size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    reference.render(&sharp);
    QImage zoomed(form.size(), QImage::Format_RGB32);
    form.render(&zoomed);
    QCOMPARE(zoomed.size(), sharp.size());

    const auto *picture = find<PictureBox>(form, "Picture1");
    const QPoint origin = picture->mapTo(&form, picture->contentsRect().topLeft());
    const auto *pictureAt100 = find<PictureBox>(reference, "Picture1");
    QCOMPARE(pictureAt100->mapTo(&reference, pictureAt100->contentsRect().topLeft()) * 2, origin);

    // Probes on every element: the middle of each line (vector shafts,
    // arrowheads, sign marks, the distance arrow), four points of each circle,
    // each plotted point.
    const auto probe = [&](double x, double y, const QString &what) {
        const QPoint at(origin.x() + int(std::floor(x * 2 / 15)), origin.y() + int(std::floor(y * 2 / 15)));
        const QColor is = zoomed.pixelColor(at);
        QVERIFY2(is != PictureBackground, qPrintable(what + QStringLiteral(": nothing drawn")));
        QVERIFY2(is == sharp.pixelColor(at), qPrintable(QStringLiteral("%1 at %2,%3: %4, at 100 %: %5")
                                                             .arg(what)
                                                             .arg(at.x())
                                                             .arg(at.y())
                                                             .arg(is.name(), sharp.pixelColor(at).name())));
    };
    int probes = 0;
    for (const auto &p : picture->primitives()) {
        const QString what = QStringLiteral("primitive %1").arg(probes++);
        switch (p.kind) {
        case picture::Primitive::Kind::Point:
            probe(p.x1, p.y1, what);
            break;
        case picture::Primitive::Kind::Line:
            probe((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, what);
            break;
        case picture::Primitive::Kind::Circle:
            for (int k = 0; k < 4; ++k) {
                const double a = M_PI / 4 + k * M_PI / 2;
                probe(p.x1 + p.radius * std::cos(a), p.y1 + p.radius * std::sin(a), what);
            }
            break;
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(probes > 20);
}

void tst_Zoom::partsAt200AreThe100WindowAtTwoDevicePixels()
{
    MainForm reference(inertPlatform());
    MainForm form(inertPlatform());
    form.setZoom(200);
    for (MainForm *f : {&reference, &form}) {
        find<QScrollBar>(*f, "HScroll1")->setValue(3);
        QTest::mouseClick(find<QRadioButton>(*f, "Option1"), Qt::LeftButton);
        QTest::mouseClick(find<QCheckBox>(*f, "Check2"), Qt::LeftButton);
    }
    QImage sharp(reference.size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    reference.render(&sharp);
    QImage zoomed(form.size(), QImage::Format_RGB32);
    form.render(&zoomed);

    // The dark pixels of a part: the arrows of a scroll bar, the tick, the
    // dot. Painted at 100 % in a rectangle twice as big they would be a
    // quarter as many.
    const auto dark = [](const QImage &image, const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y).lightness() < 128;
        return n;
    };
    const auto part = [&](const char *name, const QRect &inControl) {
        const QRect r = inControl.translated(find(form, name)->mapTo(&form, QPoint(0, 0)));
        const int is = dark(zoomed, r);
        QVERIFY2(is > 0 && is == dark(sharp, r),
                 qPrintable(QStringLiteral("%1: %2 dark pixels, %3 at 100 %").arg(name).arg(is).arg(dark(sharp, r))));
    };
    part("HScroll1", find(form, "HScroll1")->rect());
    part("Check2", indicator(find<QCheckBox>(form, "Check2"), QStyle::SE_CheckBoxIndicator));
    part("Option1", indicator(find<QRadioButton>(form, "Option1"), QStyle::SE_RadioButtonIndicator));

    // The window's painted lines: two pixels wide where they were one, in the
    // same places, with the same beside them. A line's middle may lie behind
    // a control (only the captions are behind the lines).
    int lines = 0;
    for (const auto &d : layout::decorations()) {
        const bool rectangle = d.shape == layout::Decoration::Shape::Rectangle;
        const QPoint mid = rectangle ? QPoint(d.x1 + d.x2 / 2, d.y1) : QPoint((d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2);
        const QPoint at(int(mid.x() / 15) * 2, int(mid.y() / 15) * 2);
        QWidget *over = form.childAt(at);
        if (over && !qobject_cast<QLabel *>(over))
            continue;
        ++lines;
        for (const QPoint &p : {at, at + QPoint(1, 1)}) {
            QVERIFY2(zoomed.pixelColor(p) == d.colour, d.name);
            QVERIFY2(sharp.pixelColor(p) == d.colour, d.name);
        }
        const QPoint beside = d.y1 == d.y2 || rectangle ? at + QPoint(0, 2) : at + QPoint(2, 0);
        QVERIFY2(zoomed.pixelColor(beside) == sharp.pixelColor(beside), d.name);
    }
    QVERIFY(lines >= 12);
}

void tst_Zoom::plainFramesAreTheBaseStylesPixels_data()
{
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("1 px") << 1 << 1.0 << QPoint();
    QTest::newRow("2 px on 2 device pixels to the pixel") << 2 << 2.0 << QPoint();
    QTest::newRow("3 px on 3, moved by the painter") << 3 << 3.0 << QPoint(5, 3);
    QTest::newRow("1 px on 1.5, odd rectangle") << 1 << 1.5 << QPoint(1, 0);
}

// The style at a zoom fills the information panel's plain box frame itself:
// in the same device pixels as the base style's lines, on any screen.
void tst_Zoom::plainFramesAreTheBaseStylesPixels()
{
    QFETCH(int, lineWidth);
    QFETCH(qreal, devicePixelRatio);
    QFETCH(QPoint, offset);
    ZoomStyle zoomed(1.25);
    QStyle *base = QApplication::style();
    QFrame frame;
    frame.setFrameStyle(QFrame::Box | QFrame::Plain);
    frame.setLineWidth(lineWidth);
    QPalette pal = frame.palette();
    pal.setColor(QPalette::WindowText, QColor(200, 0, 50));
    frame.setPalette(pal);
    QStyleOptionFrame option;
    option.initFrom(&frame);
    option.rect = QRect(2, 1, 41, 23);
    option.frameShape = QFrame::Box;
    option.lineWidth = lineWidth;
    const auto draw = [&](const QStyle *style) {
        QImage image(QSize(50, 30) * devicePixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(offset);
        style->drawControl(QStyle::CE_ShapedFrame, &option, &painter, &frame);
        return image;
    };
    const QImage is = draw(&zoomed);
    const QImage was = draw(base);
    QCOMPARE(is.size(), was.size());
    int framed = 0;
    for (int y = 0; y < is.height(); ++y)
        for (int x = 0; x < is.width(); ++x) {
            QVERIFY2(is.pixel(x, y) == was.pixel(x, y), qPrintable(QStringLiteral("device pixel %1,%2").arg(x).arg(y)));
            framed += QColor(is.pixel(x, y)) != Qt::white;
        }
    QVERIFY(framed > 0);
}

void tst_Zoom::aCaptionTheZoomWidensIsDrawnWhole_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : {125, 150, 250})
        QTest::newRow(qPrintable(QStringLiteral("%1 %").arg(percent))) << percent;
}

// The widest caption of the layout outgrows its button at some zooms, as
// font sizes and glyph advances are rounded to pixels: it is drawn whole,
// its letters a little closer together, inside the button's room.
void tst_Zoom::aCaptionTheZoomWidensIsDrawnWhole()
{
    QFETCH(int, percent);
    MainForm form(testsupport::inertPlatform());
    form.setZoom(percent);
    auto *button = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    QStyle *style = button->style();
    const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (QFontMetrics(button->font()).horizontalAdvance(button->text()) <= room.width())
        QSKIP("the caption fits its button at this zoom with these fonts");
    const auto draw = [&](int flags) {
        QImage image(button->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(button->font());
        style->drawItemText(&painter, room, Qt::AlignCenter | Qt::TextShowMnemonic | flags, button->palette(), true,
                            button->text(), QPalette::ButtonText);
        return image;
    };
    const QImage drawn = draw(0);
    QCOMPARE(drawn, draw(Qt::TextDontClip)); // nothing of it cut away
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != qRgb(255, 255, 255))
                QVERIFY2(room.contains(x, y), qPrintable(QStringLiteral("ink at %1,%2 outside %3,%4 %5x%6")
                                                             .arg(x).arg(y).arg(room.x()).arg(room.y())
                                                             .arg(room.width()).arg(room.height())));
}

void tst_Zoom::zoomKeepsTheState()
{
    testsupport::ScriptedDesktop desktop;
    MainForm form(desktop.platform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    setForces(form);
    QTest::mouseClick(find<QCheckBox>(form, "Check1"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(form, "Command1"), Qt::LeftButton); // the first question
    find<QScrollBar>(form, "HScroll2")->setFocus(Qt::TabFocusReason);

    const auto state = [&form] {
        QStringList s;
        for (const auto &row : layout::controls()) {
            QWidget *w = find(form, row.name);
            QString v = QStringLiteral("%1 %2").arg(row.name).arg(w->isEnabled());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                v += e->text();
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                v += QString::number(b->isChecked());
            else if (auto *bar = qobject_cast<QScrollBar *>(w))
                v += QString::number(bar->value());
            s << v;
        }
        s << form.panelText() << find<QTextEdit>(form, "Text12")->toPlainText()
          << QString::number(*form.infoFontSize()) << find(form, "Picture1")->toolTip()
          << QApplication::focusWidget()->objectName() << drawing(find<PictureBox>(form, "Picture1"));
        return s;
    };
    const QStringList before = state();
    const QList<QRect> at100 = [&form] {
        QList<QRect> g;
        for (const auto &row : layout::controls())
            g << find(form, row.name)->geometry();
        return g;
    }();

    form.setZoom(300);
    QCOMPARE(state(), before);
    form.setZoom(100);
    QCOMPARE(state(), before);
    QCOMPARE(form.size(), QSize(754, 484));
    QList<QRect> back;
    for (const auto &row : layout::controls())
        back << find(form, row.name)->geometry();
    QCOMPARE(back, at100);
    QCOMPARE(desktop.log, QStringList()); // nothing asked of the desktop

    // Resizing or maximising by hand moves nothing, at any zoom.
    form.setZoom(200);
    QList<QRect> at200;
    for (const auto &row : layout::controls())
        at200 << find(form, row.name)->geometry();
    form.resize(2000, 1400);
    QList<QRect> resized;
    for (const auto &row : layout::controls())
        resized << find(form, row.name)->geometry();
    QCOMPARE(resized, at200);
}

// A keyboard user who zooms sees the ring where the focus is, round the
// control at its new size and 2 pixels times the new zoom wide, up and down.
void tst_Zoom::theFocusRingStaysThroughAStep()
{
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *bar = find<QScrollBar>(form, "HScroll1");
    QCOMPARE(QApplication::focusWidget(), bar);
    auto *ring = find<QFocusFrame>(form, "FocusRing");
    for (const int percent : {150, 125, 100}) {
        form.setZoom(percent);
        QVERIFY2(ring->isVisible(), qPrintable(QStringLiteral("at %1 %").arg(percent)));
        const int width = qRound(2 * percent / 100.0);
        QCOMPARE(ring->geometry(), bar->geometry().adjusted(-width, -width, width, width));
    }
}

void tst_Zoom::aGrowingWindowStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("windowSystem");
    QTest::addColumn<bool>("movesIn");
    QTest::newRow("X11: the program moves it in") << "xcb" << true;
    // There the compositor alone places windows; a move from the program
    // would only make Qt believe in a place that the window does not have.
    QTest::newRow("Wayland: the program leaves its place alone") << "wayland" << false;
}

void tst_Zoom::aGrowingWindowStaysOnTheScreen()
{
    QFETCH(QString, windowSystem);
    QFETCH(bool, movesIn);
    Platform platform = inertPlatform();
    platform.windowSystem = [windowSystem] { return windowSystem; };
    MainForm form(platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.move(3000, 1600);
    QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(3000, 1600));
    QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 125);
    // 300 % fits the screen, but not where the window stood.
    form.setZoom(300);
    QCOMPARE(form.size(), zoom::clientSize(300));
    const QRect screen = form.screen()->availableGeometry();
    if (movesIn) {
        QTRY_VERIFY2(screen.contains(form.frameGeometry()), qPrintable(show(form.frameGeometry())));
    } else {
        QTest::qWait(50);
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(3000, 1600));
    }
}

// However the window system sizes the window (by hand, or a compositor that
// sends an older size), it keeps the layout of its zoom whole; it may be made
// bigger. A step down makes it smaller again.
void tst_Zoom::neverSmallerThanTheZoomsLayout()
{
    QFETCH(int, percent);
    MainForm form(inertPlatform());
    form.setZoom(300);
    form.setZoom(percent);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize layout = zoom::clientSize(percent);
    QCOMPARE(form.size(), layout);
    QCOMPARE(form.minimumSize(), layout);
    QCOMPARE(form.windowHandle()->minimumSize(), layout); // what the window system is told
    QCOMPARE(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    form.resize(zoom::clientSize(100) - QSize(100, 100));
    QCOMPARE(form.size(), layout);
    form.resize(layout + QSize(200, 100));
    QCOMPARE(form.size(), layout + QSize(200, 100));
    const int other = percent == 100 ? 125 : 100;
    form.setZoom(other);
    QCOMPARE(form.size(), zoom::clientSize(other));
    QCOMPARE(form.windowHandle()->minimumSize(), zoom::clientSize(other));
}

void tst_Zoom::backFromMaximisedAtTheZoomsSize_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("steps"); // Ctrl+Plus (up) or Ctrl+Minus (down) while maximised
    QTest::addColumn<int>("to");
    QTest::newRow("two steps up while maximised") << 100 << false << 2 << 150;
    QTest::newRow("a step down while maximised") << 150 << false << -1 << 125;
    QTest::newRow("a step up in full screen") << 100 << true << 1 << 125;
    QTest::newRow("back to 100 % in full screen") << 200 << true << -4 << 100;
}

void tst_Zoom::backFromMaximisedAtTheZoomsSize()
{
    QFETCH(int, from);
    QFETCH(bool, fullScreen);
    QFETCH(int, steps);
    QFETCH(int, to);
    MainForm form(inertPlatform());
    form.setZoom(from);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.move(100, 100);
    if (fullScreen)
        form.showFullScreen();
    else
        form.showMaximized();
    QTRY_VERIFY(form.size() != zoom::clientSize(from));
    const QSize whole = form.size();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(QApplication::focusWidget(), steps > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), to);
    QCOMPARE(form.size(), whole); // maximised, the window keeps the screen's size

    form.showNormal();
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), zoom::clientSize(to));
    QTest::qWait(20); // and stays so
    QCOMPARE(form.size(), zoom::clientSize(to));
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
}

// Under X11 the window manager puts a window back from maximised at its old
// place, and may give it its old size, a while after the program has sized
// it for its zoom; until then it may tell the maximised frame's margins.
void tst_Zoom::backFromMaximisedWhateverTheWindowSystemDoesLate_data()
{
    QTest::addColumn<bool>("oldSize");
    QTest::addColumn<bool>("maximisedMargins"); // told at the late old place
    QTest::newRow("the old place comes late") << false << false;
    QTest::newRow("the old place comes late, with the maximised frame's margins") << false << true;
    QTest::newRow("the old size and place come late") << true << true;
}

void tst_Zoom::backFromMaximisedWhateverTheWindowSystemDoesLate()
{
    QFETCH(bool, oldSize);
    QFETCH(bool, maximisedMargins);
    const QMargins maximisedFrame(0, 19, 0, 0);
    auto frame = std::make_shared<QMargins>(OpenboxFrame);
    Platform platform = inertPlatform();
    platform.windowSystem = [] { return QStringLiteral("xcb"); };
    platform.frameMargins = [frame](const QWidget *) { return *frame; };
    MainForm form(platform);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Where the window at 100 % fits, and at 175 % does not.
    const QRect screen = form.screen()->availableGeometry();
    const QPoint oldPlace = screen.bottomRight() - QPoint(800, 520);
    form.move(oldPlace);
    QTRY_COMPARE(form.pos(), oldPlace);
    form.showMaximized();
    QTRY_COMPARE(form.windowState(), Qt::WindowMaximized);
    const QSize whole = form.size();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 175);
    *frame = maximisedFrame;

    form.showNormal();
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.size(), zoom::clientSize(175));
    QCoreApplication::processEvents(); // the window system's word on the state
    // First where it was maximised, then the old size and place, each told
    // to the program before the next.
    form.move(screen.topLeft());
    QCoreApplication::processEvents();
    if (oldSize) {
        form.resize(whole);
        QCoreApplication::processEvents();
    }
    if (!maximisedMargins)
        *frame = OpenboxFrame;
    form.move(oldPlace);
    QCoreApplication::processEvents();
    *frame = OpenboxFrame;
    QTRY_COMPARE(form.size(), zoom::clientSize(175));
    QTRY_VERIFY2(screen.contains(form.geometry().marginsAdded(OpenboxFrame)),
                 qPrintable(show(form.geometry().marginsAdded(OpenboxFrame))));
}

void tst_Zoom::opensAtWhatFitsWithTheFrame_data()
{
    QTest::addColumn<QString>("windowSystem");
    QTest::addColumn<QMargins>("frame"); // reported once the window is shown
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("opens");
    // 150 % is 1131 x 726, and the screen's available area 1366 x 728.
    QTest::newRow("no window manager, no frame: 150 %") << "xcb" << QMargins() << 200 << 150;
    QTest::newRow("a window manager's frame: 125 %, as a step up gives") << "xcb" << OpenboxFrame << 200 << 125;
    QTest::newRow("what fits opens as asked") << "xcb" << OpenboxFrame << 125 << 125;
    QTest::newRow("Windows, its frame known once shown") << "windows" << QMargins(8, 31, 8, 8) << 300 << 125;
    QTest::newRow("Wayland, title bar from the compositor: counted all the same") << "wayland" << QMargins() << 200 << 125;
}

// --zoom: the largest step that fits before the window is shown, and again
// with its frame once the window system has framed it; the same answer as a
// step up would give, and said once.
void tst_Zoom::opensAtWhatFitsWithTheFrame()
{
    QFETCH(QString, windowSystem);
    QFETCH(QMargins, frame);
    QFETCH(int, asked);
    QFETCH(int, opens);
    MainForm form(framedPlatform(windowSystem, frame));
    QSignalSpy said(&form, &MainForm::openedSmaller);
    QSignalSpy stepped(&form, &MainForm::steppedDown);
    const QPoint onTheSmallScreen = smallScreen()->geometry().topLeft() + QPoint(100, 0);
    form.move(onTheSmallScreen);
    form.showAtZoom(asked);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), smallScreen());
    QTRY_COMPARE(form.zoom(), opens);
    QCOMPARE(form.size(), zoom::clientSize(opens));
    if (asked > opens) {
        QTRY_COMPARE(said.count(), 1);
        QCOMPARE(said.at(0), (QVariantList{asked, opens}));
    }
    QTest::qWait(20);
    QCOMPARE(said.count(), asked > opens ? 1 : 0);
    QCOMPARE(stepped.count(), 0);
    if (!windowSystemNamed(windowSystem).wayland)
        QVERIFY2(smallScreen()->availableGeometry().contains(frameOf(form, frame)), qPrintable(show(frameOf(form, frame))));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), opens);
}

void tst_Zoom::stepsDownOnASmallerScreen_data()
{
    QTest::addColumn<QString>("windowSystem");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("framed, 200 %: 125 %") << "xcb" << OpenboxFrame << 200 << 125;
    QTest::newRow("no frame, 300 %: 150 %") << "xcb" << QMargins() << 300 << 150;
    QTest::newRow("fits there too: stays") << "xcb" << OpenboxFrame << 125 << 125;
    QTest::newRow("Wayland, the compositor's title bar counted: 125 %") << "wayland" << QMargins() << 175 << 125;
}

// The window goes to a screen too small for it at its zoom (or its screen
// shrinks): it steps down to the largest zoom that fits there, says so, and
// moves inside that screen.
void tst_Zoom::stepsDownOnASmallerScreen()
{
    QFETCH(QString, windowSystem);
    QFETCH(QMargins, frame);
    QFETCH(int, from);
    QFETCH(int, to);
    MainForm form(framedPlatform(windowSystem, frame));
    form.setZoom(from);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy stepped(&form, &MainForm::steppedDown);

    form.move(smallScreen()->geometry().topLeft() + QPoint(300, 50));
    QTRY_COMPARE(form.screen(), smallScreen());
    QTRY_COMPARE(form.zoom(), to);
    QCOMPARE(form.size(), zoom::clientSize(to));
    if (from > to) {
        QCOMPARE(stepped.count(), 1);
        QCOMPARE(stepped.at(0), (QVariantList{from, to}));
    } else {
        QCOMPARE(stepped.count(), 0);
    }
    if (!windowSystemNamed(windowSystem).wayland)
        QTRY_VERIFY2(smallScreen()->availableGeometry().contains(frameOf(form, frame)),
                     qPrintable(show(frameOf(form, frame))));

    // Back on the big screen, nothing grows by itself.
    form.move(100, 100);
    QTRY_COMPARE(form.screen(), QGuiApplication::primaryScreen());
    QTest::qWait(20);
    QCOMPARE(form.zoom(), to);
}

void tst_Zoom::keys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Ctrl+Plus zooms in a step") << 100 << "Text1" << int(Qt::Key_Plus) << ctrl << 125;
    QTest::newRow("Ctrl+Shift+Plus, as most keyboards type it") << 100 << "Text1" << int(Qt::Key_Plus) << (ctrl | shift) << 125;
    QTest::newRow("Ctrl+= zooms in") << 150 << "Text1" << int(Qt::Key_Equal) << ctrl << 175;
    QTest::newRow("Ctrl+Plus on the keypad") << 100 << "Text1" << int(Qt::Key_Plus) << (ctrl | keypad) << 125;
    QTest::newRow("Ctrl+Minus zooms out a step") << 200 << "Text1" << int(Qt::Key_Minus) << ctrl << 175;
    QTest::newRow("Ctrl+Minus on the keypad") << 200 << "Text1" << int(Qt::Key_Minus) << (ctrl | keypad) << 175;
    QTest::newRow("Ctrl+0 goes back to 100 %") << 275 << "Text1" << int(Qt::Key_0) << ctrl << 100;
    QTest::newRow("Ctrl+0 on the keypad, NumLock on") << 275 << "Text1" << int(Qt::Key_0) << (ctrl | keypad) << 100;
    // Shift makes the keypad's 0 its Insert while NumLock is on.
    QTest::newRow("Ctrl+Shift+keypad 0, NumLock on") << 150 << "Text12" << int(Qt::Key_Insert)
                                                   << (ctrl | shift | keypad) << 100;
    QTest::newRow("Ctrl+keypad Insert, NumLock off: no zoom") << 150 << "Text12" << int(Qt::Key_Insert)
                                                            << (ctrl | keypad) << 150;
    QTest::newRow("Ctrl+Shift+Insert off the keypad: no zoom") << 150 << "Text12" << int(Qt::Key_Insert)
                                                             << (ctrl | shift) << 150;
    QTest::newRow("no step above 300 %") << 300 << "Text1" << int(Qt::Key_Plus) << ctrl << 300;
    QTest::newRow("no step below 100 %") << 100 << "Text1" << int(Qt::Key_Minus) << ctrl << 100;
    QTest::newRow("Plus alone is no zoom") << 100 << "Text1" << int(Qt::Key_Plus) << 0 << 100;
    QTest::newRow("Ctrl+Alt+Plus is no zoom") << 100 << "Text1" << int(Qt::Key_Plus) << (ctrl | int(Qt::AltModifier)) << 100;
    QTest::newRow("on a scroll bar: the zoom, not a step of the bar") << 100 << "HScroll1" << int(Qt::Key_Plus) << ctrl << 125;
    QTest::newRow("on the panel") << 100 << "Text12" << int(Qt::Key_Plus) << ctrl << 125;
    QTest::newRow("on a button: the zoom, the button not pressed") << 150 << "Command5" << int(Qt::Key_Minus) << ctrl << 125;
    QTest::newRow("on the picture") << 100 << "Picture1" << int(Qt::Key_Equal) << ctrl << 125;
}

void tst_Zoom::keys()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    testsupport::ScriptedDesktop desktop;
    MainForm form(desktop.platform());
    form.setZoom(from);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *target = find(form, qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    const QString panel = form.panelText();

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.zoom(), to);
    QCOMPARE(form.size(), zoom::clientSize(to));
    // The control that had the key did nothing with it, and keeps the focus.
    QCOMPARE(find<QScrollBar>(form, "HScroll1")->value(), 0);
    QCOMPARE(form.panelText(), panel);
    QCOMPARE(desktop.log, QStringList());
    QCOMPARE(QApplication::focusWidget(), target);

    // And the program's own keys still do what they do.
    auto *bar = find<QScrollBar>(form, "HScroll1");
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), 10);
    auto *help = find<QPushButton>(form, "Command5");
    help->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help, Qt::Key_Return);
    QVERIFY(form.panelText() != panel); // the help text
}

void tst_Zoom::wheel_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QList<int>>("deltas"); // eighths of a degree, one event each
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("to");             // from 150 %
    QTest::newRow("a notch away zooms in") << "Label2" << QList<int>{120} << true << 175;
    QTest::newRow("a notch back zooms out") << "Label2" << QList<int>{-120} << true << 125;
    QTest::newRow("two notches, two steps") << "Picture1" << QList<int>{240} << true << 200;
    QTest::newRow("a touchpad's small deltas add up") << "Picture1" << QList<int>{40, 40, 30, 30} << true << 175;
    QTest::newRow("less than a notch does nothing") << "Picture1" << QList<int>{60, 50} << true << 150;
    QTest::newRow("over the panel: the window zooms, not the panel's text") << "Text12" << QList<int>{120} << true << 175;
    QTest::newRow("over a scroll bar: the zoom, the bar stays") << "HScroll1" << QList<int>{-120} << true << 125;
    QTest::newRow("over the background") << "" << QList<int>{120} << true << 175;
    QTest::newRow("the plain wheel is no zoom") << "Picture1" << QList<int>{120} << false << 150;
}

void tst_Zoom::wheel()
{
    QFETCH(QString, over);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, ctrl);
    QFETCH(int, to);
    MainForm form(inertPlatform());
    form.setZoom(150);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget *target = over.isEmpty() ? &form : find(form, qPrintable(over));
    if (auto *panel = qobject_cast<QTextEdit *>(target))
        target = panel->viewport(); // where the wheel goes
    const qreal panelPoints = find(form, "Text12")->font().pointSizeF();

    for (int delta : deltas)
        ::wheel(target, delta, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(form.zoom(), to);
    QCOMPARE(find<QScrollBar>(form, "HScroll1")->value(), 0);
    QCOMPARE(find(form, "Text12")->font().pointSizeF(), panelPoints * to / 150);
}

void tst_Zoom::largestFitting_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("largest");
    QTest::newRow("smaller than the window: 100 % all the same") << QSize(640, 480) << QSize(0, 0) << 100;
    QTest::newRow("1024 x 768: 125 %") << QSize(1024, 768) << QSize(0, 0) << 125;
    QTest::newRow("exactly 150 %") << QSize(1131, 726) << QSize(0, 0) << 150;
    QTest::newRow("a pixel short of 150 %") << QSize(1131, 725) << QSize(0, 0) << 125;
    QTest::newRow("1280 x 1024: 150 %") << QSize(1280, 1024) << QSize(0, 0) << 150;
    QTest::newRow("1920 x 1080: 200 %") << QSize(1920, 1080) << QSize(0, 0) << 200;
    QTest::newRow("the frame counts") << QSize(1920, 1080) << QSize(10, 120) << 175;
    QTest::newRow("4K: 300 %") << QSize(3840, 2160) << QSize(0, 0) << 300;
}

void tst_Zoom::largestFitting()
{
    QFETCH(QSize, available);
    QFETCH(QSize, frame);
    QFETCH(int, largest);
    QCOMPARE(zoom::largestFitting(available, frame), largest);
}

void tst_Zoom::countedFrame_data()
{
    QTest::addColumn<QString>("windowSystem");
    QTest::addColumn<QMargins>("reported");
    QTest::addColumn<QMargins>("counted");
    QTest::newRow("X11 before the window manager framed the window") << "xcb" << QMargins() << QMargins();
    QTest::newRow("X11 framed") << "xcb" << OpenboxFrame << OpenboxFrame;
    QTest::newRow("Windows") << "windows" << QMargins(8, 31, 8, 8) << QMargins(8, 31, 8, 8);
    QTest::newRow("no window system") << "offscreen" << QMargins() << QMargins();
    QTest::newRow("Wayland, the compositor draws the title bar") << "wayland" << QMargins() << AssumedWaylandFrame;
    QTest::newRow("Wayland's other plugin names") << "wayland-egl" << QMargins() << AssumedWaylandFrame;
    QTest::newRow("Wayland, Qt draws the title bar: what it reports") << "wayland" << QMargins(4, 24, 4, 4)
                                                                       << QMargins(4, 24, 4, 4);
}

void tst_Zoom::countedFrame()
{
    QFETCH(QString, windowSystem);
    QFETCH(QMargins, reported);
    QFETCH(QMargins, counted);
    QCOMPARE(zoom::countedFrame(windowSystem, reported), counted);
}

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
