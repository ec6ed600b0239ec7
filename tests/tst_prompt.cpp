#include "app/platform.h"
#include "info/texts.h"
#include "tests/support/answers.h"
#include "tests/support/window.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QString Question1 = QStringLiteral(" 1  Сформулируйте закон Кулона.");

// A screen reader's action on a control of the window: one of the control's
// actions by name, or "value" for a new value.
void act(QObject *control, const QString &action)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(control);
    QVERIFY(i && i->isValid());
    if (action == QLatin1String("value")) {
        QAccessibleValueInterface *value = i->valueInterface();
        QVERIFY(value);
        value->setCurrentValue(value->currentValue().toInt() + 3);
        return;
    }
    QAccessibleActionInterface *actions = i->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(control->objectName() + QLatin1Char(' ') + action));
    actions->doAction(action);
}

// A key press as the window system sends it while the key is held: marked
// as a repeat, or, as X sends it where the toolkit misses the pair, unmarked
// but with the time stamp of the release just before it.
void sendKey(QWidget *to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool repeat, quint64 time)
{
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Space                        ? QStringLiteral(" ")
                         : key == Qt::Key_Escape                       ? QString(QChar(27))
                         : key == Qt::Key_2                            ? QStringLiteral("2")
                                                                       : QString();
    QKeyEvent event(type, key, modifiers, text, repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

enum class Held { Marked, SameTime };

void holdKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers, Held how, quint64 time = 5000)
{
    if (how == Held::Marked) {
        sendKey(to, QEvent::KeyPress, key, modifiers, true, time);
        sendKey(to, QEvent::KeyRelease, key, modifiers, true, time + 40);
    } else {
        sendKey(to, QEvent::KeyRelease, key, modifiers, false, time);
        sendKey(to, QEvent::KeyPress, key, modifiers, false, time);
    }
}

// A key as Qt's windows platform hands it on, after the system's own
// WM_KEYDOWN for it has gone past the native event filters: the virtual key
// and, in bit 30, whether the key was down before.
struct WindowsMessage
{
    void *hwnd;
    unsigned int message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    unsigned long time;
    long x, y;
};

constexpr quint32 VkReturn = 0x0D;
constexpr quint32 ReturnScanCode = 0x1C;

void windowsKeyDown(quint32 virtualKey, bool wasDown)
{
    WindowsMessage msg{nullptr, 0x0100, virtualKey, wasDown ? 0x40000001 : 0x00000001, 0, 0, 0};
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), &msg, &result);
}

void sendReturn(QWidget *to, QEvent::Type type, bool repeat, quint64 time)
{
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, ReturnScanCode, VkReturn, 0, QStringLiteral("\r"), repeat);
    event.setTimestamp(time);
    QApplication::sendEvent(to, &event);
}

// What reaches the prompt's field when the pupil presses Return once, quickly,
// on Windows, in every prompt after the first: the press that accepted the
// prompt before went up while that prompt was closing, and Qt, which did not
// see the release, sends the new press as a repeat, after a release of one
// time; or the release reaches Qt only with the new press, in the same
// millisecond. And a held Return, which the system says was down already.
enum class WindowsReturn { AfterLostRelease, InOneMillisecond, Held };

void windowsReturn(QWidget *field, WindowsReturn how, quint64 time)
{
    windowsKeyDown(VkReturn, how == WindowsReturn::Held);
    const bool marked = how != WindowsReturn::InOneMillisecond;
    sendReturn(field, QEvent::KeyRelease, marked, time);
    sendReturn(field, QEvent::KeyPress, marked, time);
}

// The prompt's text field, once the prompt is up; nullptr while it is not.
QLineEdit *openPromptField()
{
    auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog->findChild<QLineEdit *>() : nullptr;
}

// The pupil at the program's own prompt: `step` runs once with the text field
// of each prompt that comes up. A prompt still open after `watchdogMs` is
// closed, so that a failure cannot hang the test.
class Pupil
{
public:
    explicit Pupil(std::function<void(QLineEdit *)> step, int watchdogMs = 5000)
        : m_step(std::move(step))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            QLineEdit *field = openPromptField();
            if (!field || field == m_last)
                return;
            m_last = field;
            m_step(field);
        });
        m_poll.start();
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            if (auto *w = QApplication::activeModalWidget())
                w->close();
        });
        m_watchdog.start(watchdogMs);
    }

private:
    std::function<void(QLineEdit *)> m_step;
    QPointer<QLineEdit> m_last;
    QTimer m_poll;
    QTimer m_watchdog;
};

// Runs `then` when `watched` is hidden, at that moment.
class OnHide : public QObject
{
public:
    OnHide(QObject *watched, std::function<void()> then)
        : m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_then)
            std::exchange(m_then, nullptr)();
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

// The window while its answer prompt is open, and the keys and screen-reader
// actions that reach it then: one prompt at a time, one answer per question,
// and no other handler in between, whatever the source.
class tst_Prompt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingActsWhileThePromptIsOpen_data();
    void nothingActsWhileThePromptIsOpen();
    void everyActionInEveryPromptOfAWholeTest();
    void theWindowActsAgainAfterThePrompt();
    void aHeldKeyPressesNothing_data();
    void aHeldKeyPressesNothing();
    void aHeldKeyStillMovesAScrollBar();
    void theRealPromptTakesOnlyAFreshKey_data();
    void theRealPromptTakesOnlyAFreshKey();
    void aQuickPressAnswersEveryPrompt_data();
    void aQuickPressAnswersEveryPrompt();
    void aQuickReturnGoesOnWithTheKeyboardAlone_data();
    void aQuickReturnGoesOnWithTheKeyboardAlone();
    void theZoomKeysDoNothingInThePrompt_data();
    void theZoomKeysDoNothingInThePrompt();
    void aClickAsThePromptGoesIsNotLost_data();
    void aClickAsThePromptGoesIsNotLost();

private:
    // The window again, on the program's own prompt.
    void openWithRealPrompt();
    template<typename T = QWidget> T *find(const QString &name) { return m_window.find<T>(name); }
    void show();
    // Everything that an action on the window could change.
    QStringList state() const;
    // Ticks the first test and shows its first question with a click, which
    // leaves the focus on "Ввод ответа".
    void showFirstQuestion();

    testsupport::Window m_window;
    testsupport::ScriptedDesktop &m_desktop = m_window.desktop;
};

void tst_Prompt::init()
{
    m_window.open();
    show();
}

void tst_Prompt::show()
{
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
}

void tst_Prompt::cleanup()
{
    m_window.destroy();
}

QStringList tst_Prompt::state() const
{
    QStringList s{m_window->panelText(), QString::number(m_window->testRun().QuestionNo()),
                  QString::number(m_window->testRun().ResultCount()), m_desktop.log.join(QLatin1Char(' '))};
    for (const char *name : {"HScroll1", "HScroll2", "HScroll3"})
        s << QString::number(m_window->findChild<QScrollBar *>(QLatin1String(name))->value());
    for (auto *b : m_window->findChildren<QAbstractButton *>())
        s << QStringLiteral("%1 %2 %3").arg(b->objectName()).arg(b->isChecked()).arg(b->isEnabled());
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        s << m_window->findChild<QLineEdit *>(QLatin1String(name))->text();
    return s;
}

void tst_Prompt::showFirstQuestion()
{
    QTest::mouseClick(find("Check1"), Qt::LeftButton);
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    QCOMPARE(m_window->panelText(), Question1);
    QCOMPARE(QApplication::focusWidget(), find("Command2"));
}

void tst_Prompt::nothingActsWhileThePromptIsOpen_data()
{
    QTest::addColumn<QString>("control"); // "*" every control
    QTest::addColumn<QString>("action");

    // The press of "Ввод ответа" in its own prompt opened a second prompt and
    // stored two answers for one question.
    QTest::newRow("Ввод ответа pressed again") << "Command2" << "Press";
    QTest::newRow("Результаты pressed") << "Command3" << "Press";
    QTest::newRow("Выход pressed") << "Command4" << "Press";
    QTest::newRow("Справка pressed") << "Command5" << "Press";
    QTest::newRow("the running test's box toggled") << "Check1" << "Toggle";
    QTest::newRow("an option button toggled") << "Option2" << "Toggle";
    QTest::newRow("a charge increased") << "HScroll1" << "Increase";
    QTest::newRow("a charge decreased") << "HScroll2" << "Decrease";
    QTest::newRow("the distance given a value") << "HScroll3" << "value";
    QTest::newRow("focus to a scroll bar") << "HScroll1" << "SetFocus";
    QTest::newRow("focus to a readout") << "Text3" << "SetFocus";
    QTest::newRow("focus to the panel") << "Text12" << "SetFocus";
    QTest::newRow("focus to the picture") << "Picture1" << "SetFocus";
    QTest::newRow("focus to the exit button") << "Command4" << "SetFocus";
    QTest::newRow("every action of every control") << "*" << "";
}

void tst_Prompt::nothingActsWhileThePromptIsOpen()
{
    QFETCH(QString, control);
    QFETCH(QString, action);

    showFirstQuestion();
    QStringList during;
    QStringList before;
    m_desktop.answers = QStringList{"1"};
    m_desktop.whilePrompting = [&] {
        if (!before.isEmpty())
            return; // a second prompt, which the log shows
        before = state();
        if (control == QLatin1String("*")) {
            for (QWidget *w : m_window->findChildren<QWidget *>()) {
                QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
                if (QAccessibleValueInterface *value = i ? i->valueInterface() : nullptr)
                    value->setCurrentValue(value->currentValue().toInt() + 3);
                if (QAccessibleActionInterface *actions = i ? i->actionInterface() : nullptr)
                    for (const QString &name : actions->actionNames())
                        actions->doAction(name);
            }
        } else {
            act(find<QObject>(control), action);
        }
        QTest::qWait(120); // a press is a click a moment later
        during = state();
    };
    QTest::mouseClick(find("Command2"), Qt::LeftButton);

    QCOMPARE(during, before);
    QCOMPARE(m_desktop.log, QStringList{"prompt"});
    QCOMPARE(m_window->testRun().Answers(1), QStringLiteral("1"));
    QCOMPARE(m_window->testRun().Answers(2), QString());
    QCOMPARE(m_window->testRun().QuestionNo(), 2);
    QCOMPARE(m_window->panelText(), Question1);
    // "Ввод ответа" had the focus when the prompt opened, and hands it on.
    QCOMPARE(QApplication::focusWidget(), find("Command1"));
}

void tst_Prompt::everyActionInEveryPromptOfAWholeTest()
{
    QTest::mouseClick(find("Check1"), Qt::LeftButton);
    // Right, right, wrong, right, wrong, right, right.
    m_desktop.answers = testsupport::keysOf(1);
    m_desktop.answers[2] = QStringLiteral("1");
    m_desktop.answers[4] = QStringLiteral("2");
    int prompts = 0;
    m_desktop.whilePrompting = [&] {
        ++prompts;
        for (QWidget *w : m_window->findChildren<QWidget *>()) {
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
            if (QAccessibleActionInterface *actions = i ? i->actionInterface() : nullptr)
                for (const QString &name : actions->actionNames())
                    actions->doAction(name);
        }
    };
    for (int q = 1; q <= 7; ++q) {
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        QTest::mouseClick(find("Command2"), Qt::LeftButton);
        QTest::qWait(120); // the presses that the guard let through would click now
        QCOMPARE(prompts, q);
        if (q < 7)
            QCOMPARE(m_window->testRun().QuestionNo(), q + 1);
    }
    QCOMPARE(m_window->panelText(), testsupport::finishedText(QStringLiteral("1101011")));
    QCOMPARE(m_window->testRun().ResultCount(), 1);
    QCOMPARE(m_desktop.log.count(QStringLiteral("prompt")), 7);
    QCOMPARE(m_desktop.log.size(), 7);
}

void tst_Prompt::theWindowActsAgainAfterThePrompt()
{
    // A reader's press of "Справка" just before the prompt opens clicks it
    // while the prompt is open: it is lost, not kept for later.
    showFirstQuestion();
    m_desktop.whilePrompting = [] { QTest::qWait(150); };
    act(find("Command5"), QStringLiteral("Press"));
    QTest::mouseClick(find("Command2"), Qt::LeftButton);
    QTest::qWait(150);
    QCOMPARE(m_window->panelText(), Question1);

    // Once it is closed, every action works again.
    act(find("Command5"), QStringLiteral("Press"));
    QTRY_COMPARE(m_window->panelText(), info::helpText());
    act(find("HScroll1"), QStringLiteral("Increase"));
    QCOMPARE(find<QLineEdit>("Text1")->text(), QStringLiteral(" 1нКл"));
    act(find("HScroll1"), QStringLiteral("value"));
    QCOMPARE(find<QLineEdit>("Text1")->text(), QStringLiteral(" 4нКл"));
    act(find("Option2"), QStringLiteral("Toggle"));
    QVERIFY(find<QRadioButton>("Option2")->isChecked());
    act(find("Text3"), QStringLiteral("SetFocus"));
    QCOMPARE(QApplication::focusWidget(), find("Text3"));
}

void tst_Prompt::aHeldKeyPressesNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("fresh"); // what the same key does when freshly pressed

    const int none = Qt::NoModifier;
    QTest::newRow("Return on Ввод ответа") << "Command2" << int(Qt::Key_Return) << none << "prompt";
    QTest::newRow("Return on Следующий вопрос") << "Command1" << int(Qt::Key_Return) << none << "question";
    QTest::newRow("Enter on Справка") << "Command5" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "help";
    QTest::newRow("Space on Справка") << "Command5" << int(Qt::Key_Space) << none << "help";
    QTest::newRow("Return on Выход") << "Command4" << int(Qt::Key_Return) << none << "end";
    QTest::newRow("Space on a test box") << "Check2" << int(Qt::Key_Space) << none << "ticked";
    QTest::newRow("an arrow on an option button") << "Option1" << int(Qt::Key_Down) << none << "option";
    QTest::newRow("Return on a readout") << "Text3" << int(Qt::Key_Return) << none << "explained";
    QTest::newRow("Space on a readout") << "Text3" << int(Qt::Key_Space) << none << "explained";
}

void tst_Prompt::aHeldKeyPressesNothing()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, fresh);

    if (fresh == QLatin1String("prompt"))
        showFirstQuestion();
    else if (fresh == QLatin1String("question"))
        QTest::mouseClick(find("Check1"), Qt::LeftButton);
    QWidget *w = find(control);
    w->setFocus(Qt::TabFocusReason);
    m_desktop.answers = QStringList{"1"};
    const QStringList before = state();
    // Two of each kind: a press between two releases that the toolkit
    // took for real would click once, which an even count could hide.
    for (Held how : {Held::Marked, Held::SameTime})
        for (int i = 0; i < 2; ++i)
            holdKey(w, key, Qt::KeyboardModifiers(modifiers), how, 7000 + 40 * i);
    QCOMPARE(state(), before);
    QCOMPARE(m_desktop.log, QStringList());

    // The same key pressed afresh acts.
    sendKey(w, QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), false, 9000);
    sendKey(w, QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), false, 9010);
    QVERIFY(state() != before);
    if (fresh == QLatin1String("prompt") || fresh == QLatin1String("end"))
        QCOMPARE(m_desktop.log.first(), fresh == QLatin1String("end") ? QStringLiteral("beep") : fresh);
}

void tst_Prompt::aHeldKeyStillMovesAScrollBar()
{
    auto *bar = find<QScrollBar>("HScroll1");
    bar->setFocus(Qt::TabFocusReason);
    holdKey(bar, Qt::Key_Right, Qt::NoModifier, Held::Marked);
    holdKey(bar, Qt::Key_Right, Qt::NoModifier, Held::SameTime);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(find<QLineEdit>("Text1")->text(), QStringLiteral(" 2нКл"));
}

void tst_Prompt::theRealPromptTakesOnlyAFreshKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("held");
    QTest::newRow("Return held, marked as repeated") << int(Qt::Key_Return) << int(Held::Marked);
    QTest::newRow("Return held, pairs of one time") << int(Qt::Key_Return) << int(Held::SameTime);
    QTest::newRow("Enter held") << int(Qt::Key_Enter) << int(Held::Marked);
    QTest::newRow("Escape held") << int(Qt::Key_Escape) << int(Held::Marked);
}

void tst_Prompt::theRealPromptTakesOnlyAFreshKey()
{
    QFETCH(int, key);
    QFETCH(int, held);

    // The program's own prompt, held keys sent to its text field once it is up.
    openWithRealPrompt();
    showFirstQuestion();

    bool stillOpen = false;
    QString typed;
    const Pupil pupil([&](QLineEdit *field) {
        for (int i = 0; i < 5; ++i)
            holdKey(field, key, Qt::NoModifier, Held(held), 3000 + 40 * i);
        holdKey(field, Qt::Key_2, Qt::NoModifier, Held::Marked); // typing goes on
        stillOpen = field->window()->isVisible();
        typed = field->text();
        sendKey(field, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false, 4000);
        sendKey(field, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, false, 4010);
    });
    QTest::mouseClick(find("Command2"), Qt::LeftButton);

    QVERIFY(stillOpen);
    QCOMPARE(typed, QStringLiteral("2"));
    QCOMPARE(m_window->testRun().Answers(1), QStringLiteral("2")); // taken by the fresh Return
    QCOMPARE(m_window->testRun().QuestionNo(), 2);
}

void tst_Prompt::openWithRealPrompt()
{
    Platform platform = m_desktop.platform();
    platform.askText = desktopPlatform().askText;
    m_window.open(platform);
    show();
}


void tst_Prompt::aQuickPressAnswersEveryPrompt_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("answers");
    QTest::newRow("Windows: its press marked as a repeat after a release it never saw")
        << int(WindowsReturn::AfterLostRelease) << true;
    QTest::newRow("Windows: the last release and the new press in one millisecond")
        << int(WindowsReturn::InOneMillisecond) << true;
    QTest::newRow("Windows: Return held, as the system says") << int(WindowsReturn::Held) << false;
}

void tst_Prompt::aQuickPressAnswersEveryPrompt()
{
    QFETCH(int, how);
    QFETCH(bool, answers);

    openWithRealPrompt();
    QTest::mouseClick(find("Check1"), Qt::LeftButton);
    int prompt = 0;
    QStringList left; // what each prompt still showed after the Return
    const auto answer = [&](QLineEdit *field) {
        ++prompt;
        const quint64 t = 10000 * quint64(prompt);
        sendKey(field, QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, false, t);
        sendKey(field, QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, false, t + 10);
        if (prompt == 1) { // the first press of Return in the run
            windowsKeyDown(VkReturn, false);
            sendReturn(field, QEvent::KeyPress, false, t + 100);
        } else {
            windowsReturn(field, WindowsReturn(how), t + 100);
        }
        // Its release went to the prompt that has gone: no one hears it.
        if (openPromptField() == field) {
            left << field->text();
            sendKey(field, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, t + 500);
        }
    };
    const Pupil pupil(answer, 20000);
    for (int n = 1; n <= 7; ++n) {
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        QTest::mouseClick(find("Command2"), Qt::LeftButton);
    }

    QCOMPARE(prompt, 7);
    QCOMPARE(m_window->testRun().ResultCount(), 1);
    if (answers) {
        QCOMPARE(left, QStringList());
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(m_window->testRun().Answers(n), QStringLiteral("2"));
    } else {
        QCOMPARE(left, QStringList(6, QStringLiteral("2"))); // prompts 2..7 stayed open
        QCOMPARE(m_window->testRun().Answers(1), QStringLiteral("2"));
        QCOMPARE(m_window->testRun().Answers(2), QString());
    }
}

void tst_Prompt::aQuickReturnGoesOnWithTheKeyboardAlone_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Windows: presses marked as repeats after releases it never saw")
        << int(WindowsReturn::AfterLostRelease);
    QTest::newRow("Windows: each release with the next press, in one millisecond")
        << int(WindowsReturn::InOneMillisecond);
}

void tst_Prompt::aQuickReturnGoesOnWithTheKeyboardAlone()
{
    QFETCH(int, how);

    // A whole test with Return alone, as under Wine: on "Следующий вопрос",
    // on "Ввод ответа", which opens the prompt, and in the prompt, whose
    // release goes nowhere. So each later press comes as the system hands it
    // on after a lost release.
    openWithRealPrompt();
    QTest::mouseClick(find("Check1"), Qt::LeftButton);
    find("Command1")->setFocus(Qt::TabFocusReason);
    quint64 t = 10000;
    bool first = true;
    const auto pressReturn = [&](QWidget *to) {
        t += 1000;
        if (first) {
            windowsKeyDown(VkReturn, false);
            sendReturn(to, QEvent::KeyPress, false, t);
            first = false;
        } else {
            windowsReturn(to, WindowsReturn(how), t);
        }
    };
    int prompts = 0;
    const Pupil pupil(
        [&](QLineEdit *field) {
            ++prompts;
            sendKey(field, QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, false, t + 100);
            sendKey(field, QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, false, t + 110);
            pressReturn(field);
            if (openPromptField() == field) // not taken: leave it
                sendKey(field, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, t + 500);
        },
        20000);
    for (int n = 1; n <= 7; ++n) {
        pressReturn(m_window->focusWidget()); // "Следующий вопрос"
        pressReturn(m_window->focusWidget()); // "Ввод ответа"
    }

    QCOMPARE(prompts, 7);
    QCOMPARE(m_window->testRun().ResultCount(), 1);
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(m_window->testRun().Answers(n), QStringLiteral("2"));
}

void tst_Prompt::theZoomKeysDoNothingInThePrompt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("Ctrl+keypad Plus") << int(Qt::Key_Plus) << (ctrl | keypad) << "+";
    QTest::newRow("Ctrl+keypad Minus") << int(Qt::Key_Minus) << (ctrl | keypad) << "-";
    QTest::newRow("Ctrl+keypad 0") << int(Qt::Key_0) << (ctrl | keypad) << "0";
    QTest::newRow("Ctrl+Shift+keypad Plus") << int(Qt::Key_Plus) << (ctrl | shift | keypad) << "+";
    QTest::newRow("Ctrl+Shift+keypad Minus") << int(Qt::Key_Minus) << (ctrl | shift | keypad) << "-";
    QTest::newRow("Ctrl+Plus (Shift and =)") << int(Qt::Key_Plus) << (ctrl | shift) << "+";
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << "=";
    QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << ctrl << "-";
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << "0";
}

void tst_Prompt::theZoomKeysDoNothingInThePrompt()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);

    openWithRealPrompt();
    const int zoom = m_window->zoom();
    showFirstQuestion();
    QString typed = QStringLiteral("(no prompt)");
    const Pupil pupil([&](QLineEdit *field) {
        // Twice, as a key pressed and pressed again.
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
            QApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
            QApplication::sendEvent(field, &release);
        }
        typed = field->text();
        sendKey(field, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, 0);
    });
    QTest::mouseClick(find("Command2"), Qt::LeftButton);

    QCOMPARE(typed, QString());
    QCOMPARE(m_window->zoom(), zoom);
}

void tst_Prompt::aClickAsThePromptGoesIsNotLost_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("answered with Return") << int(Qt::Key_Return);
    QTest::newRow("cancelled with Escape") << int(Qt::Key_Escape);
}

// The window system sends the click on "Следующий вопрос" at the moment the
// prompt has gone: before the handler that opened it has taken the answer,
// while "Следующий вопрос" is still grey. It shows the next question all the
// same, once the answer is in. (It was lost about 3 times in 1 200 prompts
// on a real X server, when the click came in with the key that closed the
// prompt.)
void tst_Prompt::aClickAsThePromptGoesIsNotLost()
{
    QFETCH(int, key);
    openWithRealPrompt();
    QTest::mouseClick(find("Check1"), Qt::LeftButton);
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    QWidget *next = find("Command1");
    const QPoint at = next->mapTo(m_window.form(), next->rect().center());
    QWindow *window = m_window->windowHandle();
    bool clicked = false;
    bool greyThen = false;
    std::unique_ptr<OnHide> onHide;
    const Pupil pupil([&](QLineEdit *field) {
        onHide = std::make_unique<OnHide>(field->window(), [&] {
            greyThen = !next->isEnabled();
            // Through the window, as the window system's click comes.
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
            clicked = true;
        });
        sendKey(field, QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, false, 1000);
        sendKey(field, QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, false, 1010);
        sendKey(field, QEvent::KeyPress, key, Qt::NoModifier, false, 1100);
    });
    QTest::mouseClick(find("Command2"), Qt::LeftButton);

    QVERIFY(clicked);
    QVERIFY(greyThen);
    QCOMPARE(m_window->testRun().Answers(1), key == Qt::Key_Return ? QStringLiteral("2") : QString());
    QTRY_VERIFY2(m_window->panelText().startsWith(QStringLiteral(" 2 ")), qPrintable(m_window->panelText()));
    QVERIFY(!next->isEnabled());
    QVERIFY(find("Command2")->isEnabled());
}

QTEST_MAIN(tst_Prompt)
#include "tst_prompt.moc"
