/*
 * Works the main window the way a pupil would, with simulated mouse clicks and scroll bar changes,
 * and compares what comes out with fixed expectations. Each test function and each data row gets
 * its own window, opened before it and destroyed after it through one shared member. Results are
 * read from the text boxes, the panel, the picture's tool tip, the computed charges, and the
 * desktop object that supplies the answers and logs beeps and program ends. Table-driven tests
 * keep their input in a matching _data slot. Sizes and mouse positions are written for 100 % and
 * multiplied by the window's zoom, so the expectations are not tied to one zoom.
 */
#include "app/mainform.h"
#include "picture/picturebox.h"
#include "tests/support/answers.h"
#include "tests/support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// One pupil's action on a scroll bar.
struct Step
{
    // Object name of the scroll bar, looked up with find(). Only the pointer is stored, so it must
    // point to text that outlives the data table; the rows use string literals.
    const char *bar;
    // Passed to setValue(), which emits no change when the bar already has this value. A step that
    // repeats the current value would therefore test nothing.
    int value;
};

} // namespace

// Makes the list of steps usable as a test data column, for addColumn and QFETCH below. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace that holds Step.
Q_DECLARE_METATYPE(std::vector<Step>)

class tst_MainForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds init and cleanup by name and runs them around every test function, and around
    // every row of those that have data.
    void init();
    void cleanup();

    void startUp();
    // QtTest pairs a test with its table by the _data suffix alone, so the two slots have to be
    // renamed together.
    void readoutsAfterScrollChanges_data();
    void readoutsAfterScrollChanges();
    void fieldKeptWhenItsChargeGoesToZero();
    void chargeLabelsFollowTheDistance_data();
    void chargeLabelsFollowTheDistance();
    void draggingUpdatesChargesButNotDistance();
    void optionsAndPictureClicksChooseTheView();
    void endingTheProgram_data();
    void endingTheProgram();
    void closingTheWindowEndsTheProgram();

    void referenceClicks_data();
    void referenceClicks();
    void helpAtAnyTime();
    void aWholeTestThroughTheWindow();
    void helpDuringARunThenTheQuestionAgain();

private:
    // The window's zoom is in percent; this is the factor, for example 1.5 for 150.
    double zoom() const { return m_window->zoom() / 100.0; }
    // Position of a label inside the picture, counted from the picture's inner area. pos() counts
    // from the parent's outer corner, so the frame around contentsRect() has to come off first.
    QPoint innerPos(QWidget *boxInPicture)
    {
        return boxInPicture->pos() - m_window.picture()->contentsRect().topLeft();
    }

    // Shared by all tests. The exact comparisons of desktop.log and desktop.prompts hold only
    // because both start empty in every test and row.
    testsupport::Window m_window;
};

// Opens the window without showing it. The tests that need it on screen call show() and wait for
// it themselves.
void tst_MainForm::init()
{
    m_window.open();
}

// Runs after a failed check too, so a row that stops half-way does not leave its window to the
// next one.
void tst_MainForm::cleanup()
{
    m_window.destroy();
}

// The state before any input, which the other tests take as their starting point: both charges 0
// and the distance 45. The distance readout has no "r=" yet; that prefix comes with the first
// change of its bar.
void tst_MainForm::startUp()
{
    QCOMPARE(m_window.text(1), QStringLiteral(" 0нКл"));
    QCOMPARE(m_window.text(2), QStringLiteral(" 0нКл"));
    QCOMPARE(m_window.text(5), QStringLiteral(" 45см"));
    // Text9 is not in this list, as it holds the hint that referenceClicks() clicks on.
    for (int empty : {3, 4, 6, 7, 8, 10, 11})
        QVERIFY2(m_window.text(empty).isEmpty(), qPrintable(QString::number(empty)));

    auto *panel = m_window.panel();
    QCOMPARE(panel->toPlainText(), QStringLiteral("Кликни мышкой на любом объекте. Желаю удачи!"));
    QCOMPARE(m_window->panelText(), panel->toPlainText());
    // The font on screen is zoomed while infoFontSize() below stays at the unzoomed 14: at 150 %
    // the panel's font has 21 points.
    QCOMPARE(panel->font().pointSizeF(), 14.0 * zoom());
    QCOMPARE(m_window->infoFontSize(), std::optional<int>(14));
    QVERIFY(m_window->infoText().isEmpty());

    // Nothing computed or drawn yet, no view chosen.
    QVERIFY(!m_window->charges().ForceF);
    QVERIFY(m_window.picture()->primitives().empty());
    QVERIFY(m_window.picture()->toolTip().isEmpty());
    QVERIFY(!m_window.option(1)->isChecked());
    QVERIFY(!m_window.option(2)->isChecked());
    QCOMPARE(m_window.desktop.log, QStringList());
}

// The order of the steps is part of each row. The first two rows end with the same charges and
// distance, yet differ in the force readout, because the last change was a charge in one and the
// distance in the other.
void tst_MainForm::readoutsAfterScrollChanges_data()
{
    QTest::addColumn<bool>("forceView");
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<QStringList>("readouts"); // Text1, Text2, Text3, Text4, Text6, Text5

    // Worked through: 9*10^9 * 10^-8 * 10^-8 / 0.5^2 = 3.6*10^-6 N, shown as 3.6 мкН, and 9*10^9 *
    // 10^-8 / 0.25 = 360 Н/Кл, shown as .36 кН/Кл.
    QTest::newRow("10,10 at 50 cm: force after a charge change")
        << false << std::vector<Step>{{"HScroll3", 50}, {"HScroll1", 10}, {"HScroll2", 10}}
        << QStringList{" 10нКл", " 10нКл", " 3.6 мкН", " .36 кН/Кл", " .36 кН/Кл", "r= 50см"};
    QTest::newRow("field view empties the force after a change of r")
        << false << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}}
        << QStringList{" 10нКл", " 10нКл", "", " .36 кН/Кл", " .36 кН/Кл", "r= 50см"};
    // The force and the field of q1 fall to nine tenths, 3.24 and .324, while the field of q2
    // keeps its .36.
    QTest::newRow("a change of q1 fills the force again")
        << false << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}, {"HScroll1", 9}}
        << QStringList{" 9нКл", " 10нКл", " 3.24 мкН", " .324 кН/Кл", " .36 кН/Кл", "r= 50см"};
    QTest::newRow("force view keeps the force after a change of r")
        << true << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}}
        << QStringList{" 10нКл", " 10нКл", " 3.6 мкН", "", "", "r= 50см"};
    // This row and the next have the same magnitude, 0.1777... мкН, but end in .178 and .177. That
    // is what rounding the signed value down to three decimals gives: -0.1777 goes to -0.178 and
    // loses its sign afterwards, 0.1777 goes to 0.177. Rounding the magnitude instead would make
    // the two rows equal.
    QTest::newRow("attraction is shown as a magnitude, rounded away")
        << true << std::vector<Step>{{"HScroll1", 2}, {"HScroll2", -2}}
        << QStringList{" 2нКл", "-2нКл", " .178 мкН", "", "", " 45см"};
    QTest::newRow("repulsion below one micronewton")
        << false << std::vector<Step>{{"HScroll1", 2}, {"HScroll2", 2}}
        << QStringList{" 2нКл", " 2нКл", " .177 мкН", " .088 кН/Кл", " .088 кН/Кл", " 45см"};
    // The least distance with the greatest charges: 9*10^-7 / 0.15^2 = 4*10^-5 N, which is 40 мкН.
    // The charges have opposite signs, and the force is still shown without a minus.
    QTest::newRow("strongest force")
        << false << std::vector<Step>{{"HScroll3", 15}, {"HScroll1", 10}, {"HScroll2", -10}}
        << QStringList{" 10нКл", "-10нКл", " 40 мкН", " 4 кН/Кл", " 4 кН/Кл", "r= 15см"};
    // The first step gives q1 a field, and the second must empty its readout again. The force is
    // written as 0 rather than left empty.
    QTest::newRow("zero charge gives zero force")
        << false << std::vector<Step>{{"HScroll1", 5}, {"HScroll1", 0}}
        << QStringList{" 0нКл", " 0нКл", " 0 мкН", "", "", " 45см"};
}

void tst_MainForm::readoutsAfterScrollChanges()
{
    QFETCH(bool, forceView);
    QFETCH(std::vector<Step>, steps);
    QFETCH(QStringList, readouts);

    // The view has to be chosen before the steps, since each change of a bar fills or empties the
    // readouts according to the view of that moment.
    if (forceView)
        QTest::mouseClick(m_window.option(1), Qt::LeftButton);
    for (const Step &s : steps)
        m_window.find<QScrollBar>(QLatin1String(s.bar))->setValue(s.value);

    // Text6 comes before Text5 here, in the same order as the readouts column, so that the two
    // field readouts stand side by side.
    const QStringList actual{m_window.text(1), m_window.text(2), m_window.text(3),
                             m_window.text(4), m_window.text(6), m_window.text(5)};
    QCOMPARE(actual, readouts);
}

// The stored field and its readout part ways at charge zero: FieldE1 keeps the last value computed
// for a charge other than zero, while Text4 goes empty.
void tst_MainForm::fieldKeptWhenItsChargeGoesToZero()
{
    m_window.scrollBar(1)->setValue(5);
    // 5 нКл at 45 см gives 45 / 0.2025 = 222.2 Н/Кл, stored as 0.222 кН/Кл. Inside an optional the
    // numbers are compared exactly, without the tolerance QCOMPARE has for plain doubles, so the
    // stored value must already be rounded.
    QCOMPARE(m_window->charges().FieldE1, std::optional<double>(0.222));
    m_window.scrollBar(1)->setValue(0);
    QCOMPARE(m_window->charges().FieldE1, std::optional<double>(0.222));
    // Had the field been computed anew here, it would be 0 for the present charge, or 1.125 for
    // the old charge of 5 at 20 см.
    m_window.scrollBar(3)->setValue(20); // a new distance does not touch it either
    QCOMPARE(m_window->charges().FieldE1, std::optional<double>(0.222));
    QCOMPARE(m_window->charges().ForceF, std::optional<double>(0.0));
    QVERIFY(m_window.text(4).isEmpty());
}

void tst_MainForm::chargeLabelsFollowTheDistance_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("text7Twips");
    QTest::addColumn<int>("text8Twips");
    // Inner width 11235 twips, centre 5617.5.
    QTest::newRow("nearest") << 15 << 5617 - 970 << 5617 + 840;
    // Between the two rows each label moves 50 twips outwards per centimetre: 15 * 50 + 220 = 970
    // and 100 * 50 + 220 = 5220 on the left, 15 * 50 + 90 = 840 and 100 * 50 + 90 = 5090 on the
    // right.
    QTest::newRow("farthest") << 100 << 5617 - 5220 << 5617 + 5090;
}

void tst_MainForm::chargeLabelsFollowTheDistance()
{
    QFETCH(int, r);
    QFETCH(int, text7Twips);
    QFETCH(int, text8Twips);
    auto *text7 = m_window.textBox(7);
    auto *text8 = m_window.textBox(8);
    // Noted before the bar moves, as the labels may shift only sideways.
    const int top7 = text7->y();
    const int top8 = text8->y();
    m_window.scrollBar(3)->setValue(r);
    // Half a pixel either way, as the centre lies between two pixels.
    const double twipsPerPixel = 15 / zoom();
    QVERIFY2(qAbs(innerPos(text7).x() * twipsPerPixel - text7Twips) <= 8, qPrintable(QString::number(innerPos(text7).x())));
    QVERIFY2(qAbs(innerPos(text8).x() * twipsPerPixel - text8Twips) <= 8, qPrintable(QString::number(innerPos(text8).x())));
    QCOMPARE(text7->y(), top7);
    QCOMPARE(text8->y(), top8);
}

// Setting the slider down and then moving it imitates a drag without real mouse events. The charge
// readout follows every position, while the distance readout waits for the release.
void tst_MainForm::draggingUpdatesChargesButNotDistance()
{
    auto *q1 = m_window.scrollBar(1);
    q1->setSliderDown(true);
    q1->setSliderPosition(3);
    QCOMPARE(m_window.text(1), QStringLiteral(" 3нКл"));
    q1->setSliderPosition(4);
    QCOMPARE(m_window.text(1), QStringLiteral(" 4нКл"));
    q1->setSliderDown(false);
    QCOMPARE(q1->value(), 4);
    QCOMPARE(m_window.text(1), QStringLiteral(" 4нКл"));

    auto *r = m_window.scrollBar(3);
    r->setSliderDown(true);
    r->setSliderPosition(60);
    // Still the start-up text: nothing has reacted to position 60 yet. Letting go below delivers
    // it.
    QCOMPARE(m_window.text(5), QStringLiteral(" 45см"));
    r->setSliderDown(false);
    QCOMPARE(m_window.text(5), QStringLiteral("r= 60см"));
}

void tst_MainForm::optionsAndPictureClicksChooseTheView()
{
    auto *picture = m_window.picture();
    // The change of a charge draws a view even with neither button chosen, and that view is the
    // field.
    m_window.scrollBar(1)->setValue(3);
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости")); // no option chosen yet

    QTest::mouseClick(m_window.option(1), Qt::LeftButton);
    QVERIFY(m_window.option(1)->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));

    // Going to the field view also empties the force readout that the force view wrote.
    QTest::mouseClick(m_window.option(2), Qt::LeftButton);
    QVERIFY(!m_window.option(1)->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QVERIFY(m_window.text(3).isEmpty());

    // A click on the picture switches to the other view without touching the option buttons, so
    // from here on the tool tip, not the checked button, tells which view is drawn.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));
    QVERIFY(m_window.option(2)->isChecked()); // the buttons stay as they were

    // A double click: its first click draws the forces, its second the field.
    QTest::mouseDClick(picture, Qt::LeftButton);
    QTest::mouseRelease(picture, Qt::LeftButton);
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QCOMPARE(m_window.desktop.log, QStringList()); // a double click on the picture does not end the program
}

// Each row names where the mouse goes and the exact log it must leave. An empty log means the
// program goes on running.
void tst_MainForm::endingTheProgram_data()
{
    QTest::addColumn<QString>("target"); // a control's name, or "" for the background
    QTest::addColumn<QPoint>("at");      // in the target's coordinates at 100 %
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("exit button beeps once, then ends")
        << "Command4" << QPoint(5, 5) << false << QStringList{"beep", "end"};
    QTest::newRow("double click on the background ends without a beep")
        << "" << QPoint(492, 180) << true << QStringList{"end"};
    // The frame line is painted on the form and is no control of its own, so the double click
    // still reaches the form.
    QTest::newRow("double click on a painted frame line ends too")
        << "" << QPoint(250, 40) << true << QStringList{"end"};
    QTest::newRow("double click on a caption does not end") << "Label2" << QPoint(5, 5) << true << QStringList{};
    QTest::newRow("double click on the distance caption does not end")
        << "Label1" << QPoint(5, 5) << true << QStringList{};
    QTest::newRow("double click on a readout does not end") << "Text1" << QPoint(5, 5) << true << QStringList{};
    QTest::newRow("double click on a scroll bar does not end")
        << "HScroll1" << QPoint(60, 8) << true << QStringList{};
    QTest::newRow("double click on a button does not end") << "Command5" << QPoint(5, 5) << true << QStringList{};
    QTest::newRow("double click on a test box does not end") << "Check1" << QPoint(5, 5) << true << QStringList{};
    QTest::newRow("double click on the distance readout does not end")
        << "Text5" << QPoint(5, 5) << true << QStringList{};
}

void tst_MainForm::endingTheProgram()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, doubleClick);
    QFETCH(QStringList, log);
    // The table's positions are for 100 %, so they are scaled before any use: (492, 180) becomes
    // (738, 270) at 150 %.
    at = (QPointF(at) * zoom()).toPoint();

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.form()));
    QWidget *w = target.isEmpty() ? m_window.form() : m_window.find(target);
    // Guards the background rows: if the layout ever put a control at this point, the double click
    // would test that control instead of the form.
    if (target.isEmpty())
        QCOMPARE(m_window->childAt(at), nullptr); // no control there, only the painted background
    if (doubleClick) {
        // The whole sequence a real double click delivers.
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    QCOMPARE(m_window.desktop.log, log);
}

// The window is shown first, as the check that it is no longer visible would otherwise hold
// without any close.
void tst_MainForm::closingTheWindowEndsTheProgram()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.form()));
    // The window accepts the close (under a window system the application
    // then quits with its last window, which ends the real process).
    QVERIFY(m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window.desktop.log, QStringList()); // no handler of the program runs
}

void tst_MainForm::referenceClicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("shows"); // "" when the click leaves the panel alone

    QTest::newRow("Label2") << "Label2"
                            << "Способность частиц (или тел) к электромагнитному взаимодействию характеризует "
                               "электрический заряд.";
    QTest::newRow("Label3") << "Label3"
                            << "Электрический заряд - физическая величина, определяющая силу электромагнитного "
                               "взаимодействия.";
    QTest::newRow("Label4") << "Label4"
                            << "Напряжённость электростатического поля - векторная физическая величина, равная "
                               "отношению силы Кулона, с которой поле действует на пробный положительный заряд, "
                               "помещённый в данную точку поля, к величине этого заряда.";
    // The letter is written as an escape because the Cyrillic one looks the same as the Latin E in
    // the source, and the comparison tells them apart.
    QTest::newRow("Label5 with a Cyrillic E")
        << "Label5" << "(Вектор) \u0415 = (вектор) F / q0. Единицы напряжённости - Н/Кл или В/м.";
    QTest::newRow("Label6 with two spaces")
        << "Label6" << "Напряжённость  поля - силовая характеристика электростатического поля.";
    QTest::newRow("Label7") << "Label7"
                            << "Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в "
                               "вакууме, прямо пропорциональна произведению модулей зарядов, обратно "
                               "пропорциональна квадрату расстояния между ними и направлена по прямой, "
                               "соединяющей заряды.";
    QTest::newRow("Text1") << "Text1"
                           << "Точечный заряд - заряженное тело, размер которого много меньше расстояния его "
                              "возможного действия на другие тела.";
    QTest::newRow("Text2") << "Text2"
                           << "Алгебраическая сумма зарядов электрически изолированной системы постоянна: "
                              "Q1 + Q2 + ... + Qn = const.";
    QTest::newRow("Text3") << "Text3" << "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*10^9 Н*м^2/Кл^2.";
    QTest::newRow("Text4") << "Text4"
                           << "E = k*|Q|/r^2 = модуль вектора напряжённости, созданного точечным зарядом Q на "
                              "расстоянии r.";
    QTest::newRow("Text6") << "Text6"
                           << "Направление вектора напряжённости совпадает с направлением силы Кулона, "
                              "действующей на единичный положительный заряд, помещённый в данную точку поля.";
    QTest::newRow("the distance caption explains nothing") << "Label1" << "";
    QTest::newRow("the distance readout explains nothing") << "Text5" << "";
    QTest::newRow("the hint explains nothing") << "Text9" << "";
}

// Each row runs in three windows: one with no test ticked, where the click may explain the
// control, and one for each test box, where it must not.
void tst_MainForm::referenceClicks()
{
    QFETCH(QString, control);
    QFETCH(QString, shows);
    // Kept as the expected text for controls that explain nothing, and for the windows opened
    // further down, which start with the same greeting.
    const QString greeting = m_window->panelText();
    auto *w = m_window.find(control);

    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(m_window->panelText(), shows.isEmpty() ? greeting : shows);
    // A second click must neither append the text again nor bring the greeting back.
    QTest::mouseClick(w, Qt::LeftButton); // the same text again
    QCOMPARE(m_window->panelText(), shows.isEmpty() ? greeting : shows);
    QCOMPARE(m_window.panel()->toPlainText(), m_window->panelText());
    QCOMPARE(m_window.panel()->font().pointSizeF(), 14.0 * zoom());
    QVERIFY(m_window->infoText().isEmpty());

    // With either test ticked the panel is left alone.
    for (const char *box : {"Check1", "Check2"}) {
        // Starts again with a fresh window, so that only one box is ticked and the panel shows the
        // greeting. The control is looked up again below, since w belongs to the earlier window.
        m_window.open();
        QTest::mouseClick(m_window.find<QCheckBox>(QLatin1String(box)), Qt::LeftButton);
        QVERIFY(m_window.find<QCheckBox>(QLatin1String(box))->isChecked());
        QTest::mouseClick(m_window.find(control), Qt::LeftButton);
        QCOMPARE(m_window->panelText(), greeting);
    }
}

// Unlike the reference texts, which a ticked test holds back, the help replaces the panel's text
// with Check1 ticked.
void tst_MainForm::helpAtAnyTime()
{
    const QString help = QStringLiteral(
        "Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. "
        "Щёлкая по надписям и окнам, можно получить различную информацию по теме. Выберите тест и, нажимая на "
        "кнопки, введите номер выбранного ответа. По окончании теста смотрите результат (1 - правильно, 0 - "
        "ошибка)");
    QTest::mouseClick(m_window.check(1), Qt::LeftButton);
    QTest::mouseClick(m_window.command(5), Qt::LeftButton);
    QCOMPARE(m_window->panelText(), help);
    QVERIFY(m_window->infoText().isEmpty());
}

// Goes through test 1 from ticking its box to the results list, with six right answers and a wrong
// last one. The buttons lead the order: "next" and "answer" are enabled in turn, so each question
// has to be answered before another can be asked.
void tst_MainForm::aWholeTestThroughTheWindow()
{
    auto *check1 = m_window.check(1);
    auto *check2 = m_window.check(2);
    auto *next = m_window.command(1);
    auto *answer = m_window.command(2);
    auto *panel = m_window.panel();

    QTest::mouseClick(check2, Qt::LeftButton);
    QTest::mouseClick(check1, Qt::LeftButton); // one test at a time
    QVERIFY(check1->isChecked());
    QVERIFY(!check2->isChecked());

    // The answers are queued before the run starts; the desktop hands them to the prompts that
    // Command2 opens.
    m_window.desktop.answers = testsupport::keysOf(1);
    m_window.desktop.answers.last() = QStringLiteral(" 2"); // the last one is wrong
    // While a question is open the other test's box is disabled too, so the run cannot be switched
    // half-way.
    for (int q = 1; q <= 7; ++q) {
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!next->isEnabled());
        QVERIFY(!check2->isEnabled());
        QVERIFY(answer->isEnabled());
        QTest::mouseClick(answer, Qt::LeftButton);
    }
    QCOMPARE(m_window.desktop.prompts.size(), 7);
    // The prompt of question 2 as the program builds it, line ends included.
    QCOMPARE(m_window.desktop.prompts.at(1),
             QStringLiteral("Выберите ответ (1,2 или 3):  2  1  Уменьшается\r 2  Увеличивается\r 3  Не изменяется\r"));
    // Six of seven right is 600 / 7 = 85.71428..., shown with seven digits as 85.71429. The row of
    // marks ends in 0 for the wrong last answer.
    const QString finished =
        QStringLiteral("Запишите код вашего ответа  1 1 1 1 1 1 0\r\rКачество знаний= 85.71429%");
    QCOMPARE(m_window->panelText(), finished);
    // The panel shows the carriage returns as line breaks.
    QCOMPARE(panel->toPlainText(), QString(finished).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The end of the run unticks the box and frees both, so another test can be chosen at once.
    QVERIFY(!check1->isChecked() && check1->isEnabled());
    QVERIFY(!check2->isChecked() && check2->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(!answer->isEnabled());

    QTest::mouseClick(m_window.command(3), Qt::LeftButton);
    // The list has one line for each finished run: the test's number, then its marks, closed by a
    // carriage return.
    QCOMPARE(m_window->panelText(), QStringLiteral(" 1- 1 1 1 1 1 1 0\r"));
}

void tst_MainForm::helpDuringARunThenTheQuestionAgain()
{
    QTest::mouseClick(m_window.check(2), Qt::LeftButton);
    QTest::mouseClick(m_window.command(1), Qt::LeftButton);
    // Test 2 begins with the question numbered 8 in its text, whereas QuestionNo() below counts
    // within the run and goes from 1 to 2 after the first answer.
    const QString question =
        QStringLiteral(" 8  Сформулируйте определение напряжённости электрического поля.");
    QCOMPARE(m_window->panelText(), question);
    QTest::mouseClick(m_window.command(5), Qt::LeftButton);
    QVERIFY(m_window->panelText().startsWith(QStringLiteral("Для изменения")));

    // While the prompt is open the panel shows the question again.
    QString panelWhilePrompting;
    // The panel has to be read from inside the prompt, as Command2 returns only after the answer
    // is taken. The lambda refers to a local variable, so it must not be called once this function
    // has returned.
    m_window.desktop.whilePrompting = [&] { panelWhilePrompting = m_window->panelText(); };
    QTest::mouseClick(m_window.command(2), Qt::LeftButton);
    QCOMPARE(panelWhilePrompting, question);
    QCOMPARE(m_window->testRun().QuestionNo(), 2);
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
