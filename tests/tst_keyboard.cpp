#include "app/mainform.h"
#include "info/texts.h"
#include "picture/picturebox.h"
#include "tests/support/answers.h"
#include "tests/support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// The stops of the Tab key, in the tab order of the layout. The two option
// buttons are one stop, as an option group is on the desktop: the chosen
// button, or the first while none is; the arrow keys move within the pair.
// The labels inside the picture (Text7 to Text11) belong to the drawing and
// are no stops.
const QStringList TabStops = {
    "Text1",  "HScroll1", "Text2",    "HScroll2", "Text3",    "Text4",    "Picture1", "HScroll3", "Text5",  "Text6",
    "Option1", "Text12",  "Check1",   "Check2",   "Command1", "Command2", "Command3", "Command4", "Command5",
};

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

} // namespace

// The window driven from the keyboard alone, in the tab order of its layout:
// every key must run the same handler as the mouse does, at 100 % and, in a
// second registration, zoomed.
class tst_Keyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabWalksTheLayoutOrder();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void optionArrowsSelectAndDraw();
    void spaceTicksTheTestBoxes();
    void keysPressControls_data();
    void keysPressControls();
    void aWholeTestFromTheKeyboard();
    void resultsCopiedFromThePanel();
    void focusRingMarksTheFocusedControl();
    void focusRingWaitsForTheKeyboard();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Tab from wherever the focus is until `name` has it.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 2 * TabStops.size() && focusName() != name; ++i)
            press(Qt::Key_Tab);
        return focusName() == name;
    }

    testsupport::Window m_window;
};

void tst_Keyboard::init()
{
    m_window.open();
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QCOMPARE(focusName(), QStringLiteral("Text1"));
}

void tst_Keyboard::cleanup()
{
    m_window.destroy();
}

void tst_Keyboard::tabWalksTheLayoutOrder()
{
    QStringList forward{focusName()};
    for (int i = 0; i < TabStops.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, TabStops + QStringList{"Text1"}); // and round again

    QStringList back{focusName()};
    for (int i = 0; i < TabStops.size(); ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        back << focusName();
    }
    QStringList reversed(TabStops.rbegin(), TabStops.rend());
    QCOMPARE(back, QStringList{"Text1"} + reversed);

    // Once the second button is chosen, the stop is there.
    QTest::mouseClick(m_window.option(2), Qt::LeftButton);
    QVERIFY(tabTo("Text6"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Option2"));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Text12"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("Option2"));
}

void tst_Keyboard::scrollBarKeys_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("shows");

    const int none = Qt::NoModifier;
    QTest::newRow("Right steps q1 up") << "HScroll1" << 0 << int(Qt::Key_Right) << none << 1 << "Text1" << " 1нКл";
    QTest::newRow("Left steps q1 down") << "HScroll1" << 0 << int(Qt::Key_Left) << none << -1 << "Text1" << "-1нКл";
    QTest::newRow("Down steps up") << "HScroll1" << 0 << int(Qt::Key_Down) << none << 1 << "Text1" << " 1нКл";
    QTest::newRow("Up steps down") << "HScroll1" << 0 << int(Qt::Key_Up) << none << -1 << "Text1" << "-1нКл";
    QTest::newRow("Page Down is one large step up")
        << "HScroll1" << 3 << int(Qt::Key_PageDown) << none << 4 << "Text1" << " 4нКл";
    QTest::newRow("Page Up is one large step down")
        << "HScroll1" << 3 << int(Qt::Key_PageUp) << none << 2 << "Text1" << " 2нКл";
    QTest::newRow("Home goes to the least charge")
        << "HScroll1" << 3 << int(Qt::Key_Home) << none << -10 << "Text1" << "-10нКл";
    QTest::newRow("End goes to the greatest charge")
        << "HScroll1" << 3 << int(Qt::Key_End) << none << 10 << "Text1" << " 10нКл";
    QTest::newRow("Right on the keypad") << "HScroll1" << 0 << int(Qt::Key_Right) << int(Qt::KeypadModifier) << 1
                                         << "Text1" << " 1нКл";
    QTest::newRow("Right at the greatest charge stays")
        << "HScroll1" << 10 << int(Qt::Key_Right) << none << 10 << "Text1" << " 10нКл";
    QTest::newRow("q2 has the same keys") << "HScroll2" << 0 << int(Qt::Key_Right) << none << 1 << "Text2" << " 1нКл";
    QTest::newRow("the distance steps up a centimetre")
        << "HScroll3" << 45 << int(Qt::Key_Right) << none << 46 << "Text5" << "r= 46см";
    QTest::newRow("Left at the least distance stays")
        << "HScroll3" << 15 << int(Qt::Key_Left) << none << 15 << "Text5" << "r= 15см";
}

void tst_Keyboard::scrollBarKeys()
{
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, value);
    QFETCH(QString, readout);
    QFETCH(QString, shows);

    auto *scroll = m_window.find<QScrollBar>(bar);
    if (start != scroll->value())
        scroll->setValue(start);
    QVERIFY(tabTo(bar));
    QSignalSpy changes(scroll, &QScrollBar::valueChanged);
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(scroll->value(), value);
    QCOMPARE(changes.size(), value == start ? 0 : 1); // one step, one change
    QCOMPARE(m_window.find<QLineEdit>(readout)->text(), shows);
    QCOMPARE(focusName(), bar);
}

void tst_Keyboard::optionArrowsSelectAndDraw()
{
    auto *option1 = m_window.option(1);
    auto *option2 = m_window.option(2);
    auto *picture = m_window.picture();

    // From no view chosen, an arrow chooses the next button and draws its view.
    QVERIFY(tabTo("Option1"));
    QVERIFY(picture->primitives().empty());
    press(Qt::Key_Down);
    QCOMPARE(focusName(), QStringLiteral("Option2"));
    QVERIFY(option2->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QVERIFY(!picture->primitives().empty());

    press(Qt::Key_Right); // round the pair
    QCOMPARE(focusName(), QStringLiteral("Option1"));
    QVERIFY(option1->isChecked() && !option2->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));
    QCOMPARE(m_window.text(3), QStringLiteral(" 0 мкН")); // the force view writes its readout

    press(Qt::Key_Up);
    QVERIFY(option2->isChecked());
    QCOMPARE(picture->toolTip(), QStringLiteral("Напряжённости"));
    QVERIFY(m_window.text(3).isEmpty());
    press(Qt::Key_Left);
    QVERIFY(option1->isChecked());

    // Space on the chosen button draws its view again, as a click does.
    picture->clear();
    press(Qt::Key_Space);
    QVERIFY(option1->isChecked());
    QVERIFY(!picture->primitives().empty());

    // The scroll bars then redraw the view the keys chose.
    QVERIFY(tabTo("HScroll1"));
    press(Qt::Key_Right);
    QCOMPARE(picture->toolTip(), QStringLiteral("Силы"));
}

void tst_Keyboard::spaceTicksTheTestBoxes()
{
    auto *check1 = m_window.check(1);
    auto *check2 = m_window.check(2);
    QVERIFY(tabTo("Check1"));
    press(Qt::Key_Space);
    QVERIFY(check1->isChecked());
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    // Check2_Click ran: one test at a time.
    QVERIFY(check2->isChecked());
    QVERIFY(!check1->isChecked());
    press(Qt::Key_Space);
    QVERIFY(!check2->isChecked());
    QCOMPARE(focusName(), QStringLiteral("Check2"));
}

void tst_Keyboard::keysPressControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("panel"); // the panel's text after the key, "" to leave it unchecked
    QTest::addColumn<QStringList>("log");

    const int none = Qt::NoModifier;
    const QString help = info::helpText();
    QTest::newRow("Space on the help button") << "Command5" << int(Qt::Key_Space) << none << help << QStringList();
    QTest::newRow("Return on the help button") << "Command5" << int(Qt::Key_Return) << none << help << QStringList();
    QTest::newRow("Enter on the keypad") << "Command5" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << help
                                         << QStringList();
    QTest::newRow("Return on the exit button") << "Command4" << int(Qt::Key_Return) << none << ""
                                               << QStringList{"beep", "end"};
    QTest::newRow("Space on the exit button") << "Command4" << int(Qt::Key_Space) << none << ""
                                              << QStringList{"beep", "end"};
    QTest::newRow("Return on the results button lists none")
        << "Command3" << int(Qt::Key_Return) << none << "(empty)" << QStringList();
    QTest::newRow("Space on a readout explains it")
        << "Text3" << int(Qt::Key_Space) << none << info::referenceText(info::Topic::Text3) << QStringList();
    QTest::newRow("Return on a readout explains it")
        << "Text1" << int(Qt::Key_Return) << none << info::referenceText(info::Topic::Text1) << QStringList();
}

void tst_Keyboard::keysPressControls()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, panel);
    QFETCH(QStringList, log);

    QVERIFY(tabTo(control));
    press(key, Qt::KeyboardModifiers(modifiers));
    if (panel == QLatin1String("(empty)"))
        QCOMPARE(m_window->panelText(), QString());
    else if (!panel.isEmpty())
        QCOMPARE(m_window->panelText(), panel);
    QCOMPARE(m_window.desktop.log, log);
    QCOMPARE(focusName(), control); // the focus stays where the pupil is
}

void tst_Keyboard::aWholeTestFromTheKeyboard()
{
    QVERIFY(tabTo("Check1"));
    press(Qt::Key_Space);
    QVERIFY(tabTo("Command1"));
    m_window.desktop.answers = testsupport::keysOf(1);
    for (int q = 1; q <= 7; ++q) {
        press(Qt::Key_Return); // "Следующий вопрос" goes grey and hands the focus on
        QCOMPARE(focusName(), QStringLiteral("Command2"));
        QVERIFY(!m_window.command(1)->isEnabled());
        press(Qt::Key_Return); // "Ввод ответа" takes the answer and hands it back
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        QVERIFY(!m_window.command(2)->isEnabled());
    }
    QCOMPARE(m_window.desktop.log.size(), 7);
    QCOMPARE(m_window->panelText(),
             QStringLiteral("Запишите код вашего ответа  1 1 1 1 1 1 1\r\rКачество знаний= 100%"));
    QVERIFY(!m_window.check(1)->isChecked());
}

// The results list is gone when the program ends; the teacher's notes say
// to copy it first: a click in the panel, Ctrl+A, Ctrl+C.
void tst_Keyboard::resultsCopiedFromThePanel()
{
    for (int test = 1; test <= 2; ++test) {
        QTest::mouseClick(m_window.check(test), Qt::LeftButton);
        m_window.desktop.answers = testsupport::keysOf(test);
        m_window.desktop.answers[6] = QStringLiteral("3"); // one wrong answer
        for (int q = 1; q <= 7; ++q) {
            QTest::mouseClick(m_window.command(1), Qt::LeftButton);
            QTest::mouseClick(m_window.command(2), Qt::LeftButton);
        }
    }
    QTest::mouseClick(m_window.command(3), Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(m_window.panel()->viewport(), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Text12"));
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(" 1- 1 1 1 1 1 1 0\n 2- 1 1 1 1 1 1 0\n"));
}

void tst_Keyboard::focusRingMarksTheFocusedControl()
{
    auto *ring = m_window.find<QFocusFrame>(QStringLiteral("FocusRing"));
    const QColor ringColour = m_window->palette().color(QPalette::WindowText);
    // Every control in turn: Tab, and the arrow key for the second option button.
    QStringList order = TabStops.mid(1) + QStringList{"Text1"};
    order.insert(order.indexOf("Option1") + 1, "Option2");
    for (const QString &name : order) {
        QWidget *control = m_window.find(name);
        // Just outside the middle of its left edge, in window pixels.
        const QPoint outside = control->mapTo(m_window.form(), QPoint(-1, control->height() / 2));
        const QColor before = m_window->grab().toImage().pixelColor(outside);
        press(name == QLatin1String("Option2") ? Qt::Key_Down : Qt::Key_Tab);
        QCOMPARE(focusName(), name);
        QCOMPARE(ring->widget(), control);
        QVERIFY(ring->isVisible());
        const QColor after = m_window->grab().toImage().pixelColor(outside);
        QVERIFY2(before != ringColour, qPrintable(name));
        QVERIFY2(after == ringColour, qPrintable(name + QLatin1String(": ") + after.name()));
        // The ring lies just outside the control and covers nothing of it.
        const int width = qRound(2 * m_window->zoom() / 100.0);
        QCOMPARE(ring->geometry(), control->geometry().adjusted(-width, -width, width, width));
    }
}

void tst_Keyboard::focusRingWaitsForTheKeyboard()
{
    auto *ring = m_window.find<QFocusFrame>(QStringLiteral("FocusRing"));
    QVERIFY(!ring->isVisible()); // Text1 has the focus, but nobody used the keyboard yet
    QTest::mouseClick(m_window.find("Command5"), Qt::LeftButton);
    QCOMPARE(focusName(), QStringLiteral("Command5"));
    QVERIFY(!ring->isVisible());

    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(ring->widget(), m_window.find("Command4"));
    QVERIFY(ring->isVisible());
    // From then on it follows a click too.
    QTest::mouseClick(m_window.find("Check1"), Qt::LeftButton);
    QCOMPARE(ring->widget(), m_window.find("Check1"));

    // A double click on the ring is one on the window background.
    QTest::mouseDClick(m_window.form(), Qt::LeftButton, {}, ring->geometry().topLeft());
    QTest::mouseRelease(m_window.form(), Qt::LeftButton, {}, ring->geometry().topLeft());
    QCOMPARE(m_window.desktop.log, QStringList{"end"});
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
