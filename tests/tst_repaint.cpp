#include "app/formbuilder.h"
#include "app/layout.h"
#include "app/mainform.h"
#include "picture/colours.h"
#include "picture/picturebox.h"
#include "support/desktop.h"
#include "support/window.h"

#include <QBackingStore>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

using testsupport::inertPlatform;

// What a scroll step repaints, and that the window looks as it did when every
// redraw repainted the whole picture. The test runs on screens of 1, 2 and 3
// device pixels per pixel (its registrations set QT_SCALE_FACTOR).
namespace {

const QColor PictureBackground(192, 255, 255);

// One thing the pupil does: a scroll bar set to a value, or a view chosen.
struct Step
{
    const char *control;
    int value = 0;
};

// Both charges of both signs, either one zero, the ends of every bar, and the
// distance both ways, so that vectors grow, shrink, turn round and vanish,
// and the charge labels move.
const std::vector<Step> &walk()
{
    static const std::vector<Step> steps = {
        {"HScroll1", 1},  {"HScroll1", 2},   {"HScroll2", -3}, {"HScroll2", -4}, {"HScroll3", 15},
        {"HScroll1", 10}, {"HScroll2", 10},  {"HScroll3", 100}, {"HScroll3", 99}, {"HScroll1", 0},
        {"HScroll2", -10}, {"HScroll3", 44}, {"HScroll2", 0},  {"HScroll1", -7}, {"HScroll1", -6},
        {"HScroll3", 45},
    };
    return steps;
}

void act(MainForm &form, const Step &step)
{
    if (auto *bar = form.findChild<QScrollBar *>(QString::fromLatin1(step.control)))
        bar->setValue(step.value);
    else
        form.findChild<QRadioButton *>(QString::fromLatin1(step.control))->click();
}

QString describe(const Step &step)
{
    return QStringLiteral("%1 = %2").arg(QString::fromLatin1(step.control)).arg(step.value);
}

// Lets every pending repaint reach the screen.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// What the window shows: its backing store after the repaints so far, not a
// fresh render, which would hide a part that was never repainted.
QImage onScreen(QWidget &window)
{
    QPaintDevice *device = window.backingStore()->paintDevice();
    if (device->devType() != QInternal::Image)
        return {};
    // A deep copy: sharing the store's image would make the toolkit's next
    // paint detach it and lose the clip to the area it repaints.
    return static_cast<const QImage *>(device)->copy().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two images differ, or a note on their sizes; empty
// when they are the same.
QString difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("device pixel (%1, %2): %3 instead of %4")
                    .arg(x).arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
    return {};
}

// Paints the picture as it was painted when the widget repainted all of it on
// every redraw: its background filled, the sunken border's two rings, then
// every primitive in order with a round pen 2 pixels wide times the zoom, in
// the twips mapping. Installed on the picture, it takes the place of the
// widget's own painting.
class PaintAsBefore : public QObject
{
public:
    explicit PaintAsBefore(PictureBox *picture)
        : QObject(picture)
        , m_picture(picture)
    {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        QPainter painter(m_picture);
        painter.fillRect(m_picture->rect(), PictureBackground);
        const int border = m_picture->contentsMargins().left();
        const int outer = (border + 1) / 2;
        const auto ring = [&painter](const QRect &r, int width, const QColor &topLeft, const QColor &bottomRight) {
            if (width <= 0)
                return;
            painter.fillRect(QRect(r.left(), r.top(), r.width(), width), topLeft);
            painter.fillRect(QRect(r.left(), r.top(), width, r.height()), topLeft);
            painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottomRight);
            painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottomRight);
        };
        const QPalette &pal = m_picture->palette();
        ring(m_picture->rect(), outer, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        ring(m_picture->rect().adjusted(outer, outer, -outer, -outer), border - outer, pal.color(QPalette::Shadow),
             pal.color(QPalette::Midlight));
        const QRect inner = m_picture->contentsRect();
        painter.setClipRect(inner);
        painter.fillRect(inner, PictureBackground);
        painter.translate(inner.topLeft());
        painter.scale(m_picture->scale().factor(), m_picture->scale().factor());
        QPen pen;
        pen.setWidthF(30);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        for (const picture::Primitive &p : m_picture->primitives()) {
            pen.setColor(QColor(picture::red(p.colour), picture::green(p.colour), picture::blue(p.colour)));
            painter.setPen(pen);
            switch (p.kind) {
            case picture::Primitive::Kind::Point:
                painter.drawPoint(QPointF(p.x1, p.y1));
                break;
            case picture::Primitive::Kind::Circle:
                painter.drawEllipse(QPointF(p.x1, p.y1), p.radius, p.radius);
                break;
            case picture::Primitive::Kind::Line:
                painter.drawLine(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2));
                break;
            }
        }
        return true;
    }

private:
    PictureBox *m_picture;
};

// The picture alone, without the boxes it holds.
QImage pictureAlone(PictureBox *picture)
{
    const qreal dpr = picture->devicePixelRatioF();
    QImage image(picture->size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    picture->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Counts the paint events of widgets.
class PaintCounter : public QObject
{
public:
    void watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        for (QWidget *child : widget->findChildren<QWidget *>())
            child->installEventFilter(this);
    }
    std::map<QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

const char *const Views[] = {"Option1", "Option2"};

} // namespace

class tst_Repaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aStepRepaintsOnlyWhatChanged_data();
    void aStepRepaintsOnlyWhatChanged();
    void theWindowLooksAsBefore_data();
    void theWindowLooksAsBefore();
    void aZoomStepLooksAsAWindowOpenedAtItsZoom();
    void fontsDrawAsTheLayoutFacesDid();
    void emptyBoxesInThePicturePaintAsEmptyBoxes();
    void buttonsHideTheOutlinesBehindThem();
    void boxesInThePictureDrawTheirTextsInTheirFonts();
};

void tst_Repaint::initTestCase()
{
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The test reads the screen from the window's backing store.
    QVERIFY(!onScreen(form).isNull());
    QCOMPARE(form.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
}

void tst_Repaint::aStepRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("view");
    QTest::newRow("force view") << QString::fromLatin1(Views[0]);
    QTest::newRow("field-strength view") << QString::fromLatin1(Views[1]);
}

// The information panel lies over the picture and nothing in it changes on a
// step: it and its parts get no paint event. A readout is painted again when
// its text changed and only then; so is the fixed hint in the picture, never.
// (The floating labels move with the drawing, and are painted as the drawing
// under them changes.)
void tst_Repaint::aStepRepaintsOnlyWhatChanged()
{
    QFETCH(QString, view);
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QRadioButton *>(view)->click();
    settle();

    auto *panel = form.findChild<QTextEdit *>(QStringLiteral("Text12"));
    std::vector<QLineEdit *> boxes;
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text9"})
        boxes.push_back(form.findChild<QLineEdit *>(QString::fromLatin1(name)));
    PaintCounter counter;
    counter.watch(panel);
    for (QLineEdit *box : boxes)
        counter.watch(box);

    for (const Step &step : walk()) {
        std::map<QLineEdit *, QString> before;
        for (QLineEdit *box : boxes)
            before[box] = box->text();
        counter.paints.clear();
        act(form, step);
        settle();
        for (const auto &[object, count] : counter.paints) {
            auto *widget = static_cast<QWidget *>(object);
            QVERIFY2(widget != panel && !panel->isAncestorOf(widget),
                     qPrintable(describe(step) + QStringLiteral(": the panel was painted")));
        }
        for (QLineEdit *box : boxes) {
            const bool newText = box->text() != before[box];
            const int paints = counter.paints.count(box) ? counter.paints[box] : 0;
            QVERIFY2(newText ? paints > 0 : paints == 0,
                     qPrintable(QStringLiteral("%1: %2 painted %3 times, its text %4")
                                    .arg(describe(step), box->objectName())
                                    .arg(paints)
                                    .arg(newText ? QStringLiteral("new") : QStringLiteral("the same"))));
        }
    }
}

void tst_Repaint::theWindowLooksAsBefore_data()
{
    aStepRepaintsOnlyWhatChanged_data();
}

// After every step what is on the screen, repainted bit by bit, is what a
// fresh render of the whole window shows with the picture painted all over
// as before; and the picture alone renders as before. Also at a zoom, where
// a registration asks for one.
void tst_Repaint::theWindowLooksAsBefore()
{
    QFETCH(QString, view);
    MainForm form(inertPlatform());
    form.setZoom(testsupport::testZoom());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *picture = form.findChild<PictureBox *>(QStringLiteral("Picture1"));
    const QByteArray viewName = view.toLatin1();
    std::vector<Step> steps = {{viewName.constData()}};
    steps.insert(steps.end(), walk().begin(), walk().end());

    for (const Step &step : steps) {
        act(form, step);
        settle();
        const QImage screen = onScreen(form);
        const QImage newPicture = pictureAlone(picture);
        auto *asBefore = new PaintAsBefore(picture);
        const QImage fresh = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage oldPicture = pictureAlone(picture);
        delete asBefore;

        const QString onScreenDiffers = difference(screen, fresh);
        QVERIFY2(onScreenDiffers.isEmpty(), qPrintable(describe(step) + QStringLiteral(", the window: ") + onScreenDiffers));
        const QString pictureDiffers = difference(newPicture, oldPicture);
        QVERIFY2(pictureDiffers.isEmpty(), qPrintable(describe(step) + QStringLiteral(", the picture: ") + pictureDiffers));
    }
}

// A zoom step paints the whole window again, up or down, after anything the
// pupil did: what is on the screen then is what a window opened at that zoom
// shows after the same, pixel for pixel (the panel's text at the form
// state's size, the boxes the program moved where it moved them).
void tst_Repaint::aZoomStepLooksAsAWindowOpenedAtItsZoom()
{
    if (testsupport::testZoom() != 100)
        QSKIP("the walk of zooms is the same at any test zoom");
    const auto pupil = [](MainForm &form) {
        act(form, {"HScroll3", 30}); // the charge labels move
        act(form, {"HScroll1", 5});
        act(form, {"HScroll2", -5});
        act(form, {"Option1"}); // the force labels move
        form.findChild<QPushButton *>(QStringLiteral("Command5"))->click(); // the help
        settle();
    };
    // The windows opened at each zoom first, each the active window as it
    // is drawn, as the zoomed one is after them.
    const int walk[] = {125, 150, 200, 125, 100};
    std::map<int, QImage> opened;
    for (const int percent : walk) {
        if (opened.count(percent))
            continue;
        MainForm at(inertPlatform());
        at.setZoom(percent);
        at.show();
        QVERIFY(QTest::qWaitForWindowExposed(&at));
        pupil(at);
        opened[percent] = at.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    pupil(form);
    for (const int percent : walk) {
        form.setZoom(percent);
        settle();
        const QString differs = difference(onScreen(form), opened[percent]);
        QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("at %1 %: ").arg(percent) + differs));
    }
}

// Every face of the layout is asked for by the installed family that stands
// in for it; its texts draw exactly as they did when the face itself was
// asked for and the font system chose the stand-in.
void tst_Repaint::fontsDrawAsTheLayoutFacesDid()
{
    MainForm form(inertPlatform());
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"),
                                                                 QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
#ifdef Q_OS_WIN
    // fontconfig's metric aliases, which give Times New Roman and Arial their
    // Liberation twins on Linux, as Windows has none: under Wine the faces
    // are missing and the twins stand in; on Windows the faces themselves
    // are found first.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    const QString sample = QStringLiteral("Заряд1=q1 Напряжённость 0.177 мкН r=45см Выход");
    const qreal dpr = form.devicePixelRatioF();
    const auto draw = [&](const QFont &font) {
        QImage image(QSize(900, 60) * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 40), sample);
        return image;
    };
    for (const layout::Control &c : layout::controls()) {
        if (!c.font.face || QLatin1String(c.name) == QLatin1String("Text12")) // the panel's size is set at start-up
            continue;
        const QFont now = form.findChild<QWidget *>(QString::fromLatin1(c.name))->font();
        QFont before(QString::fromLatin1(c.font.face));
        before.setStyleHint(QLatin1String(c.font.face) == QLatin1String("Times New Roman") ? QFont::Serif
                                                                                           : QFont::SansSerif);
        before.setPointSizeF(formPointSize(c.font.points));
        before.setBold(c.font.bold);
        before.setItalic(c.font.italic);
        QCOMPARE(QFontInfo(now).family(), QFontInfo(before).family());
        const QString differs = difference(draw(now), draw(before));
        QVERIFY2(differs.isEmpty(), qPrintable(QLatin1String(c.name) + QStringLiteral(": ") + differs));
    }
}

const char *const BoxesInThePicture[] = {"Text7", "Text8", "Text10", "Text11"};

// The boxes in the picture that start empty do not measure their fonts
// until their first text, and paint themselves meanwhile, over a drawing
// too: the window looks as it does once they have had a text and lost it
// again.
void tst_Repaint::emptyBoxesInThePicturePaintAsEmptyBoxes()
{
    MainForm form(inertPlatform());
    form.setZoom(testsupport::testZoom());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A line through each box, as a drawing may pass under one that stays
    // empty.
    picture::Primitives lines;
    for (const char *name : BoxesInThePicture) {
        const layout::Rect at = layout::control(name).at;
        picture::Primitive line;
        line.kind = picture::Primitive::Kind::Line;
        line.x1 = static_cast<float>(at.left - 60);
        line.x2 = static_cast<float>(at.left + at.width + 60);
        line.y1 = line.y2 = static_cast<float>(at.top + at.height / 2);
        line.colour = picture::FillColour;
        lines.push_back(line);
    }
    form.findChild<PictureBox *>(QStringLiteral("Picture1"))->setPrimitives(lines);
    settle();
    const QImage atStart = onScreen(form);
    for (const char *name : BoxesInThePicture) {
        auto *box = form.findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY2(box->text().isEmpty(), name);
        box->setText(QStringLiteral("F12"));
        settle();
        box->clear();
    }
    settle();
    const QString differs = difference(atStart, onScreen(form));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

// The option buttons and check boxes stand in front of the window's
// outlines, and one of them on a line: each covers what lies behind it, and
// the window shows there what the button alone paints.
void tst_Repaint::buttonsHideTheOutlinesBehindThem()
{
    MainForm form(inertPlatform());
    form.setZoom(testsupport::testZoom());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    settle();
    const QImage window = onScreen(form);
    const qreal dpr = form.devicePixelRatioF();
    for (const char *name : {"Option1", "Option2", "Check1", "Check2"}) {
        auto *button = form.findChild<QWidget *>(QString::fromLatin1(name));
        const QRect at(QPointF(button->mapTo(&form, QPoint()) * dpr).toPoint(), QSizeF(button->size() * dpr).toSize());
        const QImage alone = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = window.copy(at);
        QCOMPARE(shown.size(), alone.size());
        // The indicator's shading may round a little differently where it
        // lies elsewhere on the device; an outline is no such shade.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = alone.pixel(x, y);
                const int apart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                            std::abs(qBlue(a) - qBlue(b))});
                QVERIFY2(apart <= 8, qPrintable(QStringLiteral("%1: device pixel (%2, %3): %4 instead of %5")
                                                    .arg(QLatin1String(name)).arg(x).arg(y)
                                                    .arg(QColor(a).name(), QColor(b).name())));
            }
    }
}

// Once they show a text, those boxes draw it as a box made with the same
// font and settings does, also when the window was zoomed before it came.
void tst_Repaint::boxesInThePictureDrawTheirTextsInTheirFonts()
{
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    settle();
    form.setZoom(testsupport::testZoom());
    settle();
    form.findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(5);
    form.findChild<QScrollBar *>(QStringLiteral("HScroll2"))->setValue(-3);
    form.findChild<QRadioButton *>(QString::fromLatin1(Views[0]))->click();
    settle();
    for (const char *name : BoxesInThePicture) {
        auto *box = form.findChild<QLineEdit *>(QString::fromLatin1(name));
        QVERIFY2(!box->text().isEmpty(), name);
        QLineEdit made(box->parentWidget());
        made.setReadOnly(true);
        made.setFont(box->font());
        made.setText(box->text());
        made.setPalette(box->palette());
        made.setFrame(box->hasFrame());
        made.setAlignment(box->alignment());
        made.setTextMargins(box->textMargins());
        made.setCursorPosition(0);
        made.setGeometry(box->geometry());
        const QString differs = difference(box->grab().toImage(), made.grab().toImage());
        QVERIFY2(differs.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + differs));
    }
}

QTEST_MAIN(tst_Repaint)
#include "tst_repaint.moc"
