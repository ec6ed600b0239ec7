/*
 * Checks the main window against a table with one row per control. The table feeds controls()
 * through controls_data(), so a control that is off fails under its own name, and focusOrder() and
 * isCaption() derive the expected tab sequence from the same rows. The remaining methods check
 * what the table does not hold: the window itself, ranges and start states, borders, stacking and
 * painted lines. Each test method builds its own MainForm, so no state passes from one to the next
 * and their order is free. Lengths are in twips, 15 to a pixel at 100 %.
 */
#include "app/mainform.h"
#include "picture/picturebox.h"
#include "tests/support/desktop.h"
#include "tests/support/oracles.h"
#include "tests/support/window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

using testsupport::find;
using testsupport::inertPlatform;
using testsupport::pixels;

namespace {

// The layout the window was drawn up from, one row per control.
struct Row
{
    // Object name by which find() looks the control up. It also labels the test row in the output.
    const char *name;
    const char *in; // "window" or "Picture1"
    // In twips from the container's top left corner. For Picture1 that is the corner inside the
    // border, not the outer one.
    int left, top, width, height;
    // UTF-8, because of the Cyrillic captions; the names are read as Latin-1.
    const char *text;
    QColor foreground, background; // invalid: the toolkit's default
    const char *face;              // "": the toolkit's default font
    // Compared only when face is not empty, so the rows without a face carry 0.
    double points;
    bool bold, italic;
    // A place in one numbering that the captions share, so the numbers of the other controls have
    // gaps.
    int tab;
};

// The tab numbers run from 0 to 31 with no repeat. Two controls with the same number would be
// given the same expected place in the focus chain, and one of them would fail. As an example of
// the units, Text1 at 240, 720 with 2055 x 420 twips is at pixel 16, 48 and measures 137 x 28.
const Row Rows[] = {
    {"Text1", "window", 240, 720, 2055, 420, "", QColor(0, 0, 0), QColor(), "MS Sans Serif", 12, true, false, 0},
    {"Text2", "window", 5160, 720, 2055, 420, "", QColor(0, 0, 0), QColor(), "MS Sans Serif", 12, true, false, 2},
    {"Text3", "window", 2520, 720, 2415, 435, "", QColor(255, 0, 0), QColor(), "MS Sans Serif", 13.5, true, false, 5},
    {"Text4", "window", 5160, 2160, 2175, 495, "", QColor(0, 0, 255), QColor(), "MS Sans Serif", 13.5, true, false, 6},
    {"Text5", "window", 5280, 6360, 1215, 300, "", QColor(), QColor(192, 255, 255), "MS Sans Serif", 12, true, false, 12},
    {"Text6", "window", 120, 2160, 2175, 495, "", QColor(0, 192, 192), QColor(), "MS Sans Serif", 13.5, true, false, 13},
    {"Text7", "Picture1", 3360, 3720, 615, 195, "", QColor(), QColor(192, 255, 255), "MS Sans Serif", 8.25, true, true, 15},
    {"Text8", "Picture1", 7560, 3720, 615, 195, "", QColor(), QColor(192, 255, 255), "MS Sans Serif", 8.25, true, true, 16},
    {"Text9", "Picture1", 3960, 4200, 3735, 285, "Силы - 1 клик. Напряжённость - 2 клика", QColor(), QColor(192, 255, 255), "MS Sans Serif", 8.25, false, false, 17},
    {"Text10", "Picture1", 1800, 2640, 495, 195, "", QColor(), QColor(192, 255, 255), "MS Sans Serif", 8.25, true, false, 18},
    {"Text11", "Picture1", 7440, 2760, 495, 195, "", QColor(), QColor(192, 255, 255), "MS Sans Serif", 8.25, true, false, 19},
    {"Text12", "Picture1", 0, 0, 11055, 2175, "", QColor(), QColor(192, 255, 255), "Times New Roman", 14.25, true, false, 24},
    {"HScroll1", "window", 240, 1320, 2055, 255, "", QColor(), QColor(), "", 0, false, false, 1},
    {"HScroll2", "window", 5160, 1320, 2055, 255, "", QColor(), QColor(), "", 0, false, false, 3},
    {"HScroll3", "window", 2640, 1320, 2175, 255, "", QColor(), QColor(), "", 0, false, false, 11},
    {"Picture1", "window", 120, 2760, 11295, 4515, "", QColor(), QColor(192, 255, 255), "", 0, false, false, 10},
    {"Option1", "window", 2640, 120, 255, 375, "", QColor(), QColor(0, 128, 128), "", 0, false, false, 20},
    {"Option2", "window", 2520, 2160, 255, 375, "", QColor(), QColor(0, 128, 128), "", 0, false, false, 21},
    {"Check1", "window", 7440, 120, 3135, 375, "Тест сила Кулона", QColor(192, 0, 0), QColor(0, 128, 128), "Times New Roman", 14.25, true, false, 25},
    {"Check2", "window", 7440, 720, 3255, 375, "Тест напряжённость", QColor(0, 0, 192), QColor(0, 128, 128), "Times New Roman", 14.25, true, false, 26},
    {"Command1", "window", 7440, 1320, 1935, 375, "Следующий вопрос", QColor(), QColor(), "Times New Roman", 11.25, false, false, 27},
    {"Command2", "window", 7440, 1800, 1935, 375, "Ввод ответа", QColor(), QColor(), "Times New Roman", 12, false, false, 28},
    {"Command3", "window", 7440, 2280, 1935, 375, "Результаты", QColor(), QColor(), "Times New Roman", 12, false, false, 29},
    {"Command4", "window", 9600, 2160, 1455, 495, "Выход", QColor(), QColor(), "MS Sans Serif", 13.5, false, false, 30},
    {"Command5", "window", 9600, 1320, 1455, 375, "Справка", QColor(), QColor(), "Times New Roman", 12, false, false, 31},
    {"Label1", "window", 2640, 1560, 2175, 255, "Расстояние", QColor(0, 0, 0), QColor(0, 128, 128), "MS Sans Serif", 12, true, false, 4},
    {"Label2", "window", 360, 240, 1815, 375, "Заряд1=q1", QColor(255, 255, 255), QColor(0, 128, 128), "MS Sans Serif", 12, true, false, 7},
    {"Label3", "window", 5280, 240, 1935, 375, "Заряд2=q2", QColor(255, 255, 255), QColor(0, 128, 128), "MS Sans Serif", 12, true, false, 8},
    {"Label4", "window", 2760, 2160, 2175, 375, "Напряжённости", QColor(0, 0, 192), QColor(0, 128, 128), "Times New Roman", 14.25, true, false, 22},
    {"Label5", "window", 5160, 1680, 2055, 375, "Модуль E1", QColor(0, 0, 255), QColor(0, 128, 128), "MS Sans Serif", 13.5, true, false, 9},
    {"Label6", "window", 120, 1680, 2175, 375, "Модуль E2", QColor(0, 192, 192), QColor(0, 128, 128), "MS Sans Serif", 13.5, true, false, 14},
    {"Label7", "window", 3000, 120, 1815, 375, "Силы", QColor(192, 0, 0), QColor(0, 128, 128), "Times New Roman", 15.75, true, false, 23},
};

// Goes by the name alone, without looking at the widget. A caption added under another name would
// be counted as a control with a tab place and shift the expected index of those after it.
bool isCaption(const QString &name)
{
    return name.startsWith(QLatin1String("Label"));
}

// The controls of the layout that take the focus, in the order of the focus
// chain from Text1.
QStringList focusOrder(const MainForm &form)
{
    // Serves as a set and as the number of names to find. Its table order has no effect on the
    // result.
    QStringList names;
    for (const Row &r : Rows)
        if (!isCaption(QLatin1String(r.name)))
            names << QString::fromLatin1(r.name);
    QStringList seen;
    QWidget *w = find<QWidget>(&form, QStringLiteral("Text1"));
    // The focus chain is a ring and has no end to stop at, so the walk ends when every name has
    // been found or after 500 steps. The limit is far above the number of rows because the chain
    // also links captions and the inner widgets of compound controls.
    for (int guard = 0; guard < 500 && seen.size() < names.size(); ++guard) {
        if (names.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    }
    // A control that is not in the chain leaves this list short. The callers then fail on the
    // comparison or on an index of -1, and the walk does not hang.
    return seen;
}

} // namespace

// Every control of the window against the layout it was drawn up from:
// container, geometry, start text, colours, font and tab order.
class tst_Layout : public QObject
{
    Q_OBJECT
private slots:
    void window();
    // Qt Test pairs this with controls() by the _data suffix and runs controls() once for each row
    // added here.
    void controls_data();
    void controls();
    void tabOrderFollowsTheLayout();
    void controlSettings();
    void decorationsShowOverCaptions();
};

void tst_Layout::window()
{
    MainForm form(inertPlatform());
    QCOMPARE(form.windowTitle(), QStringLiteral("Закон Кулона"));
    // Plain pixels, as for a window at 100 %; the geometry checks rest on the same scale.
    QCOMPARE(form.size(), QSize(754, 484));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    QVERIFY(!form.windowIcon().isNull());
    const auto sizes = form.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    // The picture's sunken border leaves an inner area of 11235 x 4455 twips.
    auto *picture = find<PictureBox>(&form, QStringLiteral("Picture1"));
    // Outside, Picture1 is 11295 x 4515 twips. The difference of 60 twips each way is 4 pixels, so
    // the border takes 2 pixels on a side.
    QCOMPARE(picture->innerSizeTwips(), QSizeF(11235, 4455));
}

void tst_Layout::controls_data()
{
    // The columns have to exist before the first row. Their order and types must match the values
    // streamed below, and QFETCH in controls() asks for them by these names.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("tab");

    for (const Row &r : Rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.in)
                              << pixels(r.left, r.top, r.width, r.height) << QString::fromUtf8(r.text) << r.foreground
                              << r.background << QString::fromLatin1(r.face) << r.points << r.bold << r.italic << r.tab;
}

void tst_Layout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QColor, foreground);
    QFETCH(QColor, background);
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, tab);

    // A new window for each row, so the values compared are those of start-up and not traces of an
    // earlier row.
    MainForm form(inertPlatform());
    auto *w = find<QWidget>(&form, name);

    // Container and geometry; boxes in the picture sit in its inner area.
    QRect expected = geometry;
    if (container == QLatin1String("Picture1")) {
        auto *picture = find<PictureBox>(&form, QStringLiteral("Picture1"));
        QCOMPARE(w->parentWidget(), picture);
        // Qt places a child relative to the parent's outer corner, border included, while the
        // table counts from inside it. Text12 at 0, 0 is therefore expected at the top left of the
        // contents area. Without this shift the boxes in the picture would be off by the width of
        // the border.
        expected.translate(picture->contentsRect().topLeft());
    } else {
        QCOMPARE(w->parentWidget(), &form);
    }
    QCOMPARE(w->geometry(), expected);

    // Start text (the readouts that start-up fills are checked elsewhere).
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        // The table holds an empty text for these three, but start-up has already written the
        // charges and the distance into them. Text12 is a QTextEdit and matches none of these
        // casts, so its text is not compared here.
        if (name != QLatin1String("Text1") && name != QLatin1String("Text2") && name != QLatin1String("Text5"))
            QCOMPARE(edit->text(), text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QCOMPARE(button->text(), text);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
    }

    // Colours, in the roles each kind of control paints them with.
    const bool isBox = qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w);
    // An invalid colour in the table means that the control keeps the toolkit's default, which
    // varies with the style, so nothing is compared. Text boxes draw with Text on Base, other
    // controls with WindowText on Window.
    if (foreground.isValid())
        QCOMPARE(w->palette().color(isBox ? QPalette::Text : QPalette::WindowText), foreground);
    if (background.isValid())
        QCOMPARE(w->palette().color(isBox ? QPalette::Base : QPalette::Window), background);

    // Fonts: the point size as laid out, and the face that stands in on this
    // desktop: the metric twins of Times New Roman and Arial.
    if (!face.isEmpty()) {
        const QFont f = w->font();
        // Start-up gives the panel its own size of 14 points.
        const double size = name == QLatin1String("Text12") ? 14.0 : points;
        // The laid-out size in the table is 14.25 for Text12, so comparing with points directly
        // would fail for that one row.
        QCOMPARE(f.pointSizeF(), size);
        QCOMPARE(f.bold(), bold);
        QCOMPARE(f.italic(), italic);
        // The font of the widget only repeats the family that was asked for. QFontInfo tells which
        // family was matched on this machine, so the test needs the Liberation fonts installed.
        const QString resolved = QFontInfo(f).family();
        QCOMPARE(resolved, face == QLatin1String("Times New Roman") ? QStringLiteral("Liberation Serif")
                                                                   : QStringLiteral("Liberation Sans"));
    }

    // Tab position: a caption takes no focus; any other control follows, in
    // the focus chain, every control of a lower position.
    if (isCaption(name)) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    } else {
        // Expected index in the focus chain, found by counting the focusable rows with a lower tab
        // number. Text5 has tab 12; of the twelve numbers below it, 4, 7, 8 and 9 belong to
        // captions, which leaves index 8.
        int before = 0;
        for (const Row &r : Rows)
            before += !isCaption(QLatin1String(r.name)) && r.tab < tab;
        QCOMPARE(focusOrder(form).indexOf(name), before);
    }
}

// Spells the sequence out by hand, independent of the tab numbers in the table. A mistake made
// both there and in the window would pass controls() but not this test.
void tst_Layout::tabOrderFollowsTheLayout()
{
    MainForm form(inertPlatform());
    const QStringList inOrder = {
        QStringLiteral("Text1"),    QStringLiteral("HScroll1"), QStringLiteral("Text2"),   QStringLiteral("HScroll2"),
        QStringLiteral("Text3"),    QStringLiteral("Text4"),    QStringLiteral("Picture1"),
        QStringLiteral("HScroll3"), QStringLiteral("Text5"),    QStringLiteral("Text6"),   QStringLiteral("Text7"),
        QStringLiteral("Text8"),    QStringLiteral("Text9"),    QStringLiteral("Text10"),  QStringLiteral("Text11"),
        QStringLiteral("Option1"),  QStringLiteral("Option2"),  QStringLiteral("Text12"),  QStringLiteral("Check1"),
        QStringLiteral("Check2"),   QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3"),
        QStringLiteral("Command4"), QStringLiteral("Command5")};
    // Compares the whole list, 25 names, so a control that is missing from the chain fails as well
    // as one out of place. The focus check after it works on a window that is not shown, since
    // focusWidget() remembers which child was given the focus.
    QCOMPARE(focusOrder(form), inOrder);
    // The first control has the focus at start.
    QCOMPARE(form.focusWidget(), find<QWidget>(&form, QStringLiteral("Text1")));
}

void tst_Layout::controlSettings()
{
    MainForm form(inertPlatform());
    struct Bar { const char *name; int min, max, value; };
    // The first two bars set the charges and run through zero to either sign. The third sets the
    // distance and starts at 15, so a distance of zero cannot be reached with it.
    for (const Bar &b : {Bar{"HScroll1", -10, 10, 0}, Bar{"HScroll2", -10, 10, 0}, Bar{"HScroll3", 15, 100, 45}}) {
        auto *bar = find<QScrollBar>(&form, QString::fromLatin1(b.name));
        QCOMPARE(bar->minimum(), b.min);
        QCOMPARE(bar->maximum(), b.max);
        QCOMPARE(bar->value(), b.value);
        QCOMPARE(bar->singleStep(), 1);
        // A click in the trough moves by one unit, the same as an arrow.
        QCOMPARE(bar->pageStep(), 1);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
    }
    // Neither option is chosen at start, although radio buttons usually come with one ticked.
    for (const char *name : {"Option1", "Option2"}) {
        auto *option = find<QRadioButton>(&form, QString::fromLatin1(name));
        QVERIFY(!option->isChecked());
        QVERIFY(option->text().isEmpty());
    }
    for (const char *name : {"Check1", "Check2"}) {
        auto *box = find<QCheckBox>(&form, QString::fromLatin1(name));
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
    }
    // Command2 is enabled here too, before any test has begun. The end of a test leaves it
    // disabled, so the two states must not be confused.
    for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        QVERIFY(find<QWidget>(&form, QString::fromLatin1(name))->isEnabled());

    // Borders and alignment of the text boxes.
    for (const char *name : {"Text5", "Text7", "Text8", "Text9", "Text10", "Text11"})
        QVERIFY2(!find<QLineEdit>(&form, QString::fromLatin1(name))->hasFrame(), name);
    // The name goes into the failure message, as the line number alone would not tell which box of
    // the loop failed.
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text6"})
        QVERIFY2(find<QLineEdit>(&form, QString::fromLatin1(name))->hasFrame(), name);
    // Alignment is a set of flags, and the mask test looks at one of them, so the vertical
    // alignment does not matter.
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text9"})
        QVERIFY2(find<QLineEdit>(&form, QString::fromLatin1(name))->alignment() & Qt::AlignHCenter, name);
    for (const char *name : {"Text6", "Text7", "Text8", "Text10", "Text11"})
        QVERIFY2(find<QLineEdit>(&form, QString::fromLatin1(name))->alignment() & Qt::AlignLeft, name);

    auto *panel = find<QTextEdit>(&form, QStringLiteral("Text12"));
    QVERIFY(panel->isReadOnly());
    QCOMPARE(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(panel->lineWrapMode(), QTextEdit::WidgetWidth);
    // Here the vertical bits are masked off first, which allows an exact comparison of the
    // horizontal part.
    QCOMPARE(panel->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // Stacking: the distance readout lies in front of the picture.
    auto *text5 = find<QWidget>(&form, QStringLiteral("Text5"));
    // Both are children of the window and overlap: Text5 covers 6360 to 6660 twips from the top,
    // Picture1 covers 2760 to 7275. If the picture came later in the stacking order, childAt()
    // would return it and the readout would be hidden.
    QCOMPARE(form.childAt(text5->geometry().center()), text5);
}

// Several of these lines run inside the area of a caption. Drawing them on the window's own
// background would not be enough, because the captions are painted after it.
void tst_Layout::decorationsShowOverCaptions()
{
    MainForm form(inertPlatform());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Renders the window together with its children, so a caption that covers a line covers it in
    // this image too.
    const QImage image = form.grab().toImage();
    // Integer division turns twips into a pixel position. This holds at 100 % and with one image
    // pixel to each window pixel.
    auto at = [&image](int xTwips, int yTwips) { return QColor(image.pixel(xTwips / 15, yTwips / 15)); };
    // Underlines across the lower part of their captions.
    QCOMPARE(at(1200, 2040), QColor(0, 192, 192)); // Line14 under "Модуль E2"
    // Row 2040 / 15 = 136 is the last one of the caption, which starts at 1680 / 15 = 112 and is
    // 25 pixels high.
    QCOMPARE(at(6000, 2040), QColor(0, 0, 255));   // Line15 under "Модуль E1"
    // Frames of the groups and around the charge captions.
    QCOMPARE(at(1200, 1680), QColor(0, 0, 0)); // Line1
    // Column 16, between the window's edge and Label2, which starts at column 24.
    QCOMPARE(at(240, 300), QColor(0, 0, 0));   // Shape1, left edge
    QCOMPARE(at(3600, 600), QColor(0, 0, 0));  // Line13
    // And the teal background beside them.
    QCOMPARE(at(3600, 660), QColor(0, 128, 128));
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
