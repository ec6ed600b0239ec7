#include "app/mainform.h"
#include "support/testsupport.h"
#include "picture/picturebox.h"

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
    const char *bar;
    int value;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Step>)

class tst_MainForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp();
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
    template<typename T> T *find(const char *name)
    {
        auto *w = m_form->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char *name) { return find<QLineEdit>(name)->text(); }
    double zoom() const { return m_form->zoom() / 100.0; }
    QPoint innerPos(QWidget *boxInPicture)
    {
        return boxInPicture->pos() - find<PictureBox>("Picture1")->contentsRect().topLeft();
    }

    testsupport::ScriptedDesktop m_desktop;
    std::unique_ptr<MainForm> m_form;
};

void tst_MainForm::init()
{
    m_desktop = testsupport::ScriptedDesktop();
    m_form = std::make_unique<MainForm>(m_desktop.platform());
    m_form->setZoom(testsupport::testZoom());
}

void tst_MainForm::cleanup()
{
    m_form.reset();
}

void tst_MainForm::startUp()
{
    QCOMPARE(text("Text1"), QStringLiteral(" 0нКл"));
    QCOMPARE(text("Text2"), QStringLiteral(" 0нКл"));
    QCOMPARE(text("Text5"), QStringLiteral(" 45см"));
    for (const char *empty : {"Text3", "Text4", "Text6", "Text7", "Text8", "Text10", "Text11"})
        QVERIFY2(text(empty).isEmpty(), empty);

    auto *panel = find<QTextEdit>("Text12");
    QCOMPARE(panel->toPlainText(), QStringLiteral("Кликни мышкой на любом объекте. Желаю удачи!"));
    QCOMPARE(m_form->panelText(), panel->toPlainText());
    QCOMPARE(panel->font().pointSizeF(), 14.0 * zoom());
    QCOMPARE(m_form->infoFontSize(), std::optional<int>(14));
    QVERIFY(m_form->infoText().isEmpty());

    // Nothing computed or drawn yet, no view chosen.
    QVERIFY(!m_form->charges().ForceF);
    QVERIFY(find<PictureBox>("Picture1")->primitives().empty());
    QVERIFY(find<PictureBox>("Picture1")->toolTip().isEmpty());
    QVERIFY(!find<QRadioButton>("Option1")->isChecked());
    QVERIFY(!find<QRadioButton>("Option2")->isChecked());
    QCOMPARE(m_desktop.log, QStringList());
}

void tst_MainForm::readoutsAfterScrollChanges_data()
{
    QTest::addColumn<bool>("forceView");
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<QStringList>("readouts"); // Text1, Text2, Text3, Text4, Text6, Text5

    QTest::newRow("10,10 at 50 cm: force after a charge change")
        << false << std::vector<Step>{{"HScroll3", 50}, {"HScroll1", 10}, {"HScroll2", 10}}
        << QStringList{" 10нКл", " 10нКл", " 3.6 мкН", " .36 мкН/Кл", " .36 мкН/Кл", "r= 50см"};
    QTest::newRow("field view empties the force after a change of r")
        << false << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}}
        << QStringList{" 10нКл", " 10нКл", "", " .36 мкН/Кл", " .36 мкН/Кл", "r= 50см"};
    QTest::newRow("a change of q1 fills the force again")
        << false << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}, {"HScroll1", 9}}
        << QStringList{" 9нКл", " 10нКл", " 3.24 мкН", " .324 мкН/Кл", " .36 мкН/Кл", "r= 50см"};
    QTest::newRow("force view keeps the force after a change of r")
        << true << std::vector<Step>{{"HScroll1", 10}, {"HScroll2", 10}, {"HScroll3", 50}}
        << QStringList{" 10нКл", " 10нКл", " 3.6 мкН", "", "", "r= 50см"};
    QTest::newRow("attraction is shown as a magnitude, rounded away")
        << true << std::vector<Step>{{"HScroll1", 2}, {"HScroll2", -2}}
        << QStringList{" 2нКл", "-2нКл", " .178 мкН", "", "", " 45см"};
    QTest::newRow("repulsion below one micronewton")
        << false << std::vector<Step>{{"HScroll1", 2}, {"HScroll2", 2}}
        << QStringList{" 2нКл", " 2нКл", " .177 мкН", " .088 мкН/Кл", " .088 мкН/Кл", " 45см"};
    QTest::newRow("strongest force")
        << false << std::vector<Step>{{"HScroll3", 15}, {"HScroll1", 10}, {"HScroll2", -10}}
        << QStringList{" 10нКл", "-10нКл", " 40 мкН", " 4 мкН/Кл", " 4 мкН/Кл", "r= 15см"};
    QTest::newRow("zero charge gives zero force")
        << false << std::vector<Step>{{"HScroll1", 5}, {"HScroll1", 0}}
        << QStringList{" 0нКл", " 0нКл", " 0 мкН", "", "", " 45см"};
}

void tst_MainForm::readoutsAfterScrollChanges()
{
    QFETCH(bool, forceView);
    QFETCH(std::vector<Step>, steps);
    QFETCH(QStringList, readouts);

    if (forceView)
        QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    for (const Step &s : steps)
        find<QScrollBar>(s.bar)->setValue(s.value);

    const QStringList actual{text("Text1"), text("Text2"), text("Text3"),
                             text("Text4"), text("Text6"), text("Text5")};
    QCOMPARE(actual, readouts);
}

void tst_MainForm::fieldKeptWhenItsChargeGoesToZero()
{
    find<QScrollBar>("HScroll1")->setValue(5);
    QCOMPARE(m_form->charges().FieldE1, std::optional<double>(0.222));
    find<QScrollBar>("HScroll1")->setValue(0);
    QCOMPARE(m_form->charges().FieldE1, std::optional<double>(0.222));
    find<QScrollBar>("HScroll3")->setValue(20); // a new distance does not touch it either
    QCOMPARE(m_form->charges().FieldE1, std::optional<double>(0.222));
    QCOMPARE(m_form->charges().ForceF, std::optional<double>(0.0));
    QVERIFY(text("Text4").isEmpty());
}

void tst_MainForm::chargeLabelsFollowTheDistance_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("text7Twips");
    QTest::addColumn<int>("text8Twips");
    // Inner width 11235 twips, centre 5617.5.
    QTest::newRow("nearest") << 15 << 5617 - 970 << 5617 + 840;
    QTest::newRow("farthest") << 100 << 5617 - 5220 << 5617 + 5090;
}

void tst_MainForm::chargeLabelsFollowTheDistance()
{
    QFETCH(int, r);
    QFETCH(int, text7Twips);
    QFETCH(int, text8Twips);
    auto *text7 = find<QLineEdit>("Text7");
    auto *text8 = find<QLineEdit>("Text8");
    const int top7 = text7->y();
    const int top8 = text8->y();
    find<QScrollBar>("HScroll3")->setValue(r);
    // Half a pixel either way, as the centre lies between two pixels.
    const double twipsPerPixel = 15 / zoom();
    QVERIFY2(qAbs(innerPos(text7).x() * twipsPerPixel - text7Twips) <= 8, qPrintable(QString::number(innerPos(text7).x())));
    QVERIFY2(qAbs(innerPos(text8).x() * twipsPerPixel - text8Twips) <= 8, qPrintable(QString::number(innerPos(text8).x())));
    QCOMPARE(text7->y(), top7);
    QCOMPARE(text8->y(), top8);
}

void tst_MainForm::draggingUpdatesChargesButNotDistance()
{
    auto *q1 = find<QScrollBar>("HScroll1");
    q1->setSliderDown(true);
    q1->setSliderPosition(3);
    QCOMPARE(text("Text1"), QStringLiteral(" 3нКл"));
    q1->setSliderPosition(4);
    QCOMPARE(text("Text1"), QStringLiteral(" 4нКл"));
    q1->setSliderDown(false);
    QCOMPARE(q1->value(), 4);
    QCOMPARE(text("Text1"), QStringLiteral(" 4нКл"));

    auto *r = find<QScrollBar>("HScroll3");
    r->setSliderDown(true);
    r->setSliderPosition(60);
    QCOMPARE(text("Text5"), QStringLiteral(" 45см"));
    r->setSliderDown(false);
    QCOMPARE(text("Text5"), QStringLiteral("r= 60см"));
}

void tst_MainForm::optionsAndPictureClicksChooseTheView()
{
    auto *picture = find<PictureBox>("Picture1");
    find<QScrollBar>("HScroll1")->setValue(3);
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости")); // no option chosen yet

    QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    QVERIFY(find<QRadioButton>("Option1")->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));

    QTest::mouseClick(find<QRadioButton>("Option2"), Qt::LeftButton);
    QVERIFY(!find<QRadioButton>("Option1")->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QVERIFY(text("Text3").isEmpty());

    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));
    QVERIFY(find<QRadioButton>("Option2")->isChecked()); // the buttons stay as they were

    // A double click: its first click draws the forces, its second the field.
    QTest::mouseDClick(picture, Qt::LeftButton);
    QTest::mouseRelease(picture, Qt::LeftButton);
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QCOMPARE(m_desktop.log, QStringList()); // a double click on the picture does not end the program
}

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
    at = (QPointF(at) * zoom()).toPoint();

    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QWidget *w = target.isEmpty() ? m_form.get() : m_form->findChild<QWidget *>(target);
    QVERIFY(w);
    if (target.isEmpty())
        QCOMPARE(m_form->childAt(at), nullptr); // no control there, only the painted background
    if (doubleClick) {
        // The whole sequence a real double click delivers.
        QTest::mousePress(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    QCOMPARE(m_desktop.log, log);
}

void tst_MainForm::closingTheWindowEndsTheProgram()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The window accepts the close, and the application quits with its last
    // window (the real process is ended this way under a window system).
    QVERIFY(m_form->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QVERIFY(m_form->close());
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_desktop.log, QStringList()); // no handler of the program runs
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
    QTest::newRow("Text3") << "Text3" << "F = k*|q1|*|q2|/r^2 - формула закона Кулона, k=9*E+9.";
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

void tst_MainForm::referenceClicks()
{
    QFETCH(QString, control);
    QFETCH(QString, shows);
    const QString greeting = m_form->panelText();
    auto *w = m_form->findChild<QWidget *>(control);
    QVERIFY(w);

    QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(m_form->panelText(), shows.isEmpty() ? greeting : shows);
    QTest::mouseClick(w, Qt::LeftButton); // the same text again
    QCOMPARE(m_form->panelText(), shows.isEmpty() ? greeting : shows);
    QCOMPARE(find<QTextEdit>("Text12")->toPlainText(), m_form->panelText());
    QCOMPARE(find<QTextEdit>("Text12")->font().pointSizeF(), 14.0 * zoom());
    QVERIFY(m_form->infoText().isEmpty());

    // With either test ticked the panel is left alone.
    for (const char *box : {"Check1", "Check2"}) {
        m_form.reset();
        m_form = std::make_unique<MainForm>(m_desktop.platform());
        QTest::mouseClick(find<QCheckBox>(box), Qt::LeftButton);
        QVERIFY(find<QCheckBox>(box)->isChecked());
        QTest::mouseClick(m_form->findChild<QWidget *>(control), Qt::LeftButton);
        QCOMPARE(m_form->panelText(), greeting);
    }
}

void tst_MainForm::helpAtAnyTime()
{
    const QString help = QStringLiteral(
        "Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей величиной. "
        "Щёлкая по надписям о окнам, можно получить различную информацию по теме. Выберите тест и, нажимая на "
        "кнопки, введите номер выбранного ответа. По окончании теста смотрите результат (1 - правильно, 0 - "
        "ошибка)");
    QTest::mouseClick(find<QCheckBox>("Check1"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
    QCOMPARE(m_form->panelText(), help);
    QVERIFY(m_form->infoText().isEmpty());
}

void tst_MainForm::aWholeTestThroughTheWindow()
{
    auto *check1 = find<QCheckBox>("Check1");
    auto *check2 = find<QCheckBox>("Check2");
    auto *next = find<QPushButton>("Command1");
    auto *answer = find<QPushButton>("Command2");
    auto *panel = find<QTextEdit>("Text12");

    QTest::mouseClick(check2, Qt::LeftButton);
    QTest::mouseClick(check1, Qt::LeftButton); // one test at a time
    QVERIFY(check1->isChecked());
    QVERIFY(!check2->isChecked());

    m_desktop.answers = QStringList{"1", "2", "2", "3", "1", "2", " 2"}; // the last one is wrong
    for (int q = 1; q <= 7; ++q) {
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!next->isEnabled());
        QVERIFY(!check2->isEnabled());
        QVERIFY(answer->isEnabled());
        QTest::mouseClick(answer, Qt::LeftButton);
    }
    QCOMPARE(m_desktop.prompts.size(), 7);
    // The prompt of question 2 as the program builds it, line ends included.
    QCOMPARE(m_desktop.prompts.at(1),
             QStringLiteral("Выберите ответ (1,2 или 3):  2  1  Уменьшается\r 2  Увеличивается\r 3  Не изменяется\r"));
    const QString finished =
        QStringLiteral("Запишите код вашего ответа  1 1 1 1 1 1 0\r\rКачество знаний= 85.71429%");
    QCOMPARE(m_form->panelText(), finished);
    // The panel shows the carriage returns as line breaks.
    QCOMPARE(panel->toPlainText(), QString(finished).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    QVERIFY(!check1->isChecked() && check1->isEnabled());
    QVERIFY(!check2->isChecked() && check2->isEnabled());
    QVERIFY(next->isEnabled());
    QVERIFY(!answer->isEnabled());

    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(m_form->panelText(), QStringLiteral(" 1- 1 1 1 1 1 1 0\r"));
}

void tst_MainForm::helpDuringARunThenTheQuestionAgain()
{
    QTest::mouseClick(find<QCheckBox>("Check2"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    const QString question =
        QStringLiteral(" 8  Сформулируйте определение напряжённости электрического поля.");
    QCOMPARE(m_form->panelText(), question);
    QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
    QVERIFY(m_form->panelText().startsWith(QStringLiteral("Для изменения")));

    // While the prompt is open the panel shows the question again.
    QString panelWhilePrompting;
    m_desktop.whilePrompting = [&] { panelWhilePrompting = m_form->panelText(); };
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    QCOMPARE(panelWhilePrompting, question);
    QCOMPARE(m_form->testRun().QuestionNo(), 2);
}

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
