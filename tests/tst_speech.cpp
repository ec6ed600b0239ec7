/*
 * Runs a MainForm on a scripted desktop and records what its Announcement widget tells a screen
 * reader, then compares the record with the expected words. A NoticeWatcher turns a showing of
 * that widget into a Telling with the text and the focus of that moment. The fixture shows and
 * activates the window, waits for the greeting and drops it, so a test starts from an empty
 * record. Notices come out of the event loop some time after the action, so checks wait for a
 * count and then wait on to catch extra ones. Two tests use a window of their own in place of the
 * fixture's.
 */
#include "app/mainform.h"
#include "app/announcement.h"
#include "app/panelvoice.h"
#include "input/promptguard.h"
#include "app/stepvoice.h"
#include "info/texts.h"
#include "tests/support/answers.h"
#include "tests/support/desktop.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// What the window's notice for screen readers told, and where the keyboard
// focus was each time.
struct Telling
{
    QString text;
    // Object name of the focus widget, or empty when no widget of the application has the focus.
    QString focus;
};

// Counts showings of the notice widget, so a text must be set before the widget is shown to be
// recorded with that telling. The notice is not owned; the watcher keeps a plain pointer to it and
// reads its text while the Show event is on its way.
class NoticeWatcher : public QObject
{
public:
    explicit NoticeWatcher(Announcement *notice)
        : m_notice(notice)
    {
        notice->installEventFilter(this);
    }

    QList<Telling> told;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QWidget *focus = QApplication::focusWidget();
            told << Telling{m_notice->text(), focus ? focus->objectName() : QString()};
        }
        // The event is passed on unchanged: watching must not alter how the notice behaves.
        return false;
    }

private:
    Announcement *m_notice;
};

// Turns the panel's line ends, character 13 alone, into the newlines that a told text has:
// "a\r\rb" becomes "a\n\nb". The argument is a copy, so replacing in place leaves the caller's
// string as it was.
QString shown(QString programText)
{
    return programText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Delivers a key press with a chosen auto-repeat flag, which QTest::keyClick does not offer.
// sendEvent returns after the widget has handled it and takes no ownership, so the event can live
// on the stack.
void press(QWidget *w, int key, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
}

void release(QWidget *w, int key, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
}

} // namespace

// What the window says to a pupil who cannot see it: the panel's texts and the
// scroll bars' steps as notices for a screen reader, once each, after the
// focus has settled; and the answer prompt with its question as its title.
class tst_Speech : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void panelTextsAreToldOnce_data();
    void panelTextsAreToldOnce();
    void greetingWaitsForTheWindow();
    void nothingIsToldWhileAPromptIsOpen();
    void aStepTellsValueAndChangedReadouts_data();
    void aStepTellsValueAndChangedReadouts();
    void aHeldKeyTellsOnceWhenLetGo();
    void aNoticeIsANotificationNamedByItsText();
    void promptCarriesItsQuestion_data();
    void promptCarriesItsQuestion();

private:
    // Looks a control up by object name among the form's descendants. A control of that name but
    // of another class than T counts as not found. A miss ends the whole program through qFatal,
    // since the QVERIFY macros cannot return a value from a helper, so callers may use the pointer
    // unchecked.
    template<typename T = QWidget>
    T *find(const char *name) const
    {
        T *w = m_form->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // The press and release go straight to the named control, even when the keyboard focus is
    // elsewhere; tests that check the focus set it themselves.
    void key(const char *name, int k) { QTest::keyClick(find(name), Qt::Key(k)); }

    // Declared before the form, so it is destroyed after the form that was built on its platform.
    testsupport::ScriptedDesktop m_desktop;
    std::unique_ptr<MainForm> m_form;
    std::unique_ptr<NoticeWatcher> m_notice;
};

void tst_Speech::init()
{
    m_desktop = testsupport::ScriptedDesktop();
    // With "1" given to all seven Coulomb questions, questions 1 and 5 are right and the rest
    // wrong. That is where the marks "1000100" in the rows below come from.
    m_desktop.answerWhenNoneLeft = QStringLiteral("1");
    // A new form for each test function and data row brings back the start values, the first focus
    // and an empty results list.
    m_form = std::make_unique<MainForm>(m_desktop.platform());
    auto *notice = m_form->findChild<Announcement *>();
    QVERIFY(notice);
    m_notice = std::make_unique<NoticeWatcher>(notice);
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QTRY_COMPARE(m_notice->told.size(), 1); // the greeting
    m_notice->told.clear();
}

// The watcher goes first, because it points at a notice that belongs to the form. With the form
// gone too, the next init() can replace m_desktop without a window still using it.
void tst_Speech::cleanup()
{
    m_notice.reset();
    m_form.reset();
}

void tst_Speech::panelTextsAreToldOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("focus"); // where the focus is when it is told
    QTest::addColumn<QString>("text");  // "" for the panel's text at the end
    QTest::addColumn<QString>("said");  // what is told, where the voice's words differ from the text

    // No step sets the focus for this row: Text1 has it once the window is active, as
    // greetingWaitsForTheWindow() checks.
    QTest::newRow("Return on a readout") << "Return on Text1" << "Text1"
                                         << info::referenceText(info::Topic::Text1) << QString();
    // The panel's text does not change at the second Return, so a notice tied to a change of text
    // would fail here.
    QTest::newRow("the same text twice is told twice") << "Return on Text1 twice" << "Text1"
                                                       << info::referenceText(info::Topic::Text1) << QString();
    QTest::newRow("a caption clicked, the focus stays") << "click Label7" << "Text1"
                                                        << info::referenceText(info::Topic::Label7) << QString();
    QTest::newRow("help, its digits in words and the voice's keys after it")
        << "Return on Command5" << "Command5" << info::helpText()
        << QStringLiteral("Для изменения величин зарядов и расстояния используйте полосы прокрутки под соответствующей "
                          "величиной. Щёлкая по надписям и окнам, можно получить различную информацию по теме. "
                          "Выберите тест и, нажимая на кнопки, введите номер выбранного ответа. По окончании теста "
                          "смотрите результат: один — правильно, ноль — ошибка.");
    // Showing a question disables Command1, the button that was pressed, so the focus moves to
    // Command2. A notice told before that move would record Command1 and fail.
    QTest::newRow("a question, after the focus has passed on")
        << "next question" << "Command2" << QStringLiteral(" 1  Сформулируйте закон Кулона.")
        << QStringLiteral("Вопрос один. Сформулируйте закон Кулона.");
    // Two right answers of seven are 28.57143 per cent, hence 28 wholes and 57143
    // hundred-thousandths in the words. Command2 is disabled once the answer is in, which brings
    // the focus back to Command1.
    QTest::newRow("the result, not the question shown before it in the same click")
        << "finished test" << "Command1" << testsupport::finishedText(QStringLiteral("1000100"))
        << QStringLiteral("Запишите код вашего ответа: один, ноль, ноль, ноль, один, ноль, ноль.\n\nКачество знаний: "
                          "двадцать восемь целых пятьдесят семь тысяч сто сорок три стотысячных процента.");
    // The words end in a newline where the panel's text has character 13, because `said` is
    // compared as written, without going through shown().
    QTest::newRow("the results list") << "results" << "Command3"
                                      << QString(QStringLiteral(" 1-") + testsupport::answerCode(QStringLiteral("1000100"))
                                                 + QLatin1Char('\r'))
                                      << QStringLiteral("Результат один: один, ноль, ноль, ноль, один, ноль, ноль.\n");
}

// `how` names the action. Rows that match none of the first three branches run the Coulomb test:
// "next question" stops as soon as question 1 is shown, while "finished test" and "results" go
// through seven questions and answers.
void tst_Speech::panelTextsAreToldOnce()
{
    QFETCH(QString, how);
    QFETCH(QString, focus);
    QFETCH(QString, text);
    QFETCH(QString, said);

    int tellings = 1;
    if (how.startsWith(QLatin1String("Return on Text1"))) {
        key("Text1", Qt::Key_Return);
        if (how.endsWith(QLatin1String("twice"))) {
            // The first telling must be out before the second press, or the two presses could end
            // in one notice and the count of two would mean nothing.
            QTRY_COMPARE(m_notice->told.size(), 1);
            key("Text1", Qt::Key_Return);
            tellings = 2;
        }
    } else if (how == QLatin1String("click Label7")) {
        QTest::mouseClick(find("Label7"), Qt::LeftButton);
    } else if (how == QLatin1String("Return on Command5")) {
        find("Command5")->setFocus(Qt::TabFocusReason);
        key("Command5", Qt::Key_Return);
    } else {
        QTest::mouseClick(find("Check1"), Qt::LeftButton);
        find("Command1")->setFocus(Qt::TabFocusReason);
        const int questions = how == QLatin1String("next question") ? 1 : 7;
        for (int q = 1; q <= questions; ++q) {
            key("Command1", Qt::Key_Return);
            if (how == QLatin1String("next question"))
                break;
            // Lets the question's own notice come out before the record is cleared, so that after
            // the seventh round the record holds just what the answer's click told.
            QCoreApplication::processEvents();
            m_notice->told.clear();
            key("Command2", Qt::Key_Return);
        }
        if (how == QLatin1String("results")) {
            // The result of the finished test is told and dropped here; otherwise it would be
            // counted along with the results list.
            QCoreApplication::processEvents();
            m_notice->told.clear();
            find("Command3")->setFocus(Qt::TabFocusReason);
            key("Command3", Qt::Key_Return);
        }
    }
    // The panel is compared at once and in its own form, with character 13 as line end; the notice
    // is waited for.
    QCOMPARE(m_form->panelText(), text);
    QTRY_COMPARE(m_notice->told.size(), tellings);
    QTest::qWait(20); // and no more
    QCOMPARE(m_notice->told.size(), tellings);
    // The voice's keys are told after the help but are not part of the panel's text, so they are
    // added to the expected words for this row alone, after a space.
    const QString saidAfter = how == QLatin1String("Return on Command5") ? QLatin1Char(' ') + info::voiceKeys() : QString();
    QCOMPARE(m_notice->told.constLast().text, (said.isEmpty() ? shown(text) : said) + saidAfter);
    QCOMPARE(m_notice->told.constLast().focus, focus);
}

void tst_Speech::greetingWaitsForTheWindow()
{
    // The fixture's window is closed first, so that it does not hold the activation that the new
    // form waits for.
    m_notice.reset();
    m_form.reset();
    MainForm form(testsupport::inertPlatform());
    // The watcher is in place before the event loop runs again, so a greeting told too early would
    // be recorded. It is declared after the form and thus destroyed before it.
    NoticeWatcher notice(form.findChild<Announcement *>());
    QTest::qWait(20);
    QVERIFY(notice.told.isEmpty()); // nobody to hear it yet
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_COMPARE(notice.told.size(), 1);
    QCOMPARE(notice.told.constFirst().text, info::greeting());
    QCOMPARE(notice.told.constFirst().focus, QStringLiteral("Text1"));
}

void tst_Speech::nothingIsToldWhileAPromptIsOpen()
{
    // The prompt carries the question itself: a text shown while it opens is
    // not told over it, nor after it.
    QWidget window;
    // The voice gives the plain window its Announcement, which the next line finds as a child. No
    // MainForm is involved in this test.
    PanelVoice voice(&window);
    NoticeWatcher notice(window.findChild<Announcement *>());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    {
        const PromptGuard waiting(&window); // as the window holds its prompt
        QDialog prompt(&window);
        // Started before exec(), which blocks; the timer fires inside the prompt's own event loop
        // and closes it after 50 milliseconds.
        QTimer::singleShot(50, &prompt, &QDialog::reject);
        // Said before the prompt runs, so the notice would fall due while the prompt is open.
        voice.say(QStringLiteral("вопрос"));
        prompt.exec();
    }
    // The guard has ended with its block; this wait would show a text that was merely put off
    // until then.
    QTest::qWait(20);
    QVERIFY(notice.told.isEmpty());

    window.activateWindow(); // the desktop gives it back when the prompt closes
    QVERIFY(QTest::qWaitForWindowActive(&window));
    voice.say(QStringLiteral("ответ"));
    // A count of one with the new text shows two things: the voice speaks again after the prompt,
    // and the earlier text was dropped, not queued.
    QTRY_COMPARE(notice.told.size(), 1);
    QCOMPARE(notice.told.constFirst().text, QStringLiteral("ответ"));
}

// The step is one press of the right arrow, which takes a charge from 0 to 1 nC and the distance
// from 45 to 46 cm. For the first row the field is 9·10^9 · 10^-9 / 0.45², about 44 N/C, told as
// 0.044 kN/C.
void tst_Speech::aStepTellsValueAndChangedReadouts_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("forceView");
    QTest::addColumn<QString>("told");

    // At start q1 = q2 = 0 and r = 45; no view is chosen (the field strengths).
    QTest::newRow("q1 in the field view: its field and the force")
        << "HScroll1" << false
        << "Заряд один, ку один: один нанокулон. Силы: ноль микроньютонов. Модуль е один: ноль целых сорок четыре "
           "тысячных килоньютона на кулон";
    QTest::newRow("r in the force view: the distance, nothing else changed")
        << "HScroll3" << true << "Расстояние: сорок шесть сантиметров";
    // With q1 still 0 the product of the charges stays 0, so the force reads the same after q2 has
    // moved.
    QTest::newRow("q2 in the force view: the unchanged force is left out")
        << "HScroll2" << true << "Заряд два, ку два: один нанокулон";
}

void tst_Speech::aStepTellsValueAndChangedReadouts()
{
    QFETCH(QString, bar);
    QFETCH(bool, forceView);
    QFETCH(QString, told);

    // The record is not cleared after this click, so a notice told by choosing the view would
    // stand first and fail the text check below.
    if (forceView)
        QTest::mouseClick(find<QRadioButton>("Option1"), Qt::LeftButton);
    QWidget *scrollBar = find(qPrintable(bar));
    scrollBar->setFocus(Qt::TabFocusReason);

    // A key: told once it is let go.
    key(qPrintable(bar), Qt::Key_Right);
    QTRY_COMPARE(m_notice->told.size(), 1);
    QCOMPARE(m_notice->told.constFirst().text, told);
    QCOMPARE(m_notice->told.constFirst().focus, bar);

    // A value set by the mouse or a reader: told once it has rested, as one
    // sentence for several changes in a row.
    m_notice->told.clear();
    auto *sb = static_cast<QScrollBar *>(scrollBar);
    // Both calls change the value, and the end differs from what the key step told: q1 goes from 1
    // to 2 to 0, the distance from 46 to 47 to 45.
    sb->setValue(sb->value() + 1);
    sb->setValue(sb->value() - 2);
    QVERIFY(m_notice->told.isEmpty());
    QTRY_COMPARE(m_notice->told.size(), 1);
    // A whole rest time and a margin: a second sentence for the first of the two changes would
    // have come by now.
    QTest::qWait(StepVoice::RestMilliseconds + 50);
    QCOMPARE(m_notice->told.size(), 1);
    // The bar's spoken name opens the sentence; the rest depends on the value and the view and is
    // checked for the key step above.
    QVERIFY2(m_notice->told.constFirst().text.startsWith(find<QScrollBar>(qPrintable(bar))->accessibleName()),
             qPrintable(m_notice->told.constFirst().text));
}

void tst_Speech::aHeldKeyTellsOnceWhenLetGo()
{
    auto *bar = find<QScrollBar>("HScroll1");
    bar->setFocus(Qt::TabFocusReason);
    press(bar, Qt::Key_Right, false);
    for (int i = 0; i < 4; ++i) {
        // Four waits of a third make more than one rest time, so the key is held longer than a
        // value set by the mouse has to rest.
        QTest::qWait(StepVoice::RestMilliseconds / 3);
        press(bar, Qt::Key_Right, true); // the key's own repeats
    }
    // A repeat that comes as a release and a new press, as on a busy desktop.
    release(bar, Qt::Key_Right, false);
    // No event loop runs between the release and this press, so the release has no chance to be
    // told as the end of the step.
    press(bar, Qt::Key_Right, false);
    // No change comes during this wait, and it is longer than the rest time: the silence must come
    // from the key being down, not from fresh changes.
    QTest::qWait(StepVoice::RestMilliseconds + 50);
    // The first press, four repeats and the second press: 1 + 4 + 1 = 6 steps from 0.
    QCOMPARE(bar->value(), 6);
    QVERIFY(m_notice->told.isEmpty()); // still held
    release(bar, Qt::Key_Right, false);
    QTRY_COMPARE(m_notice->told.size(), 1);
    // The value is the last one, 6; the steps on the way from 1 to 5 are not told.
    QVERIFY2(m_notice->told.constFirst().text.startsWith(QStringLiteral("Заряд один, ку один: шесть нанокулонов")),
             qPrintable(m_notice->told.constFirst().text));
    QTest::qWait(StepVoice::RestMilliseconds + 50);
    QCOMPARE(m_notice->told.size(), 1);
}

void tst_Speech::aNoticeIsANotificationNamedByItsText()
{
    // Two texts are shown in a row; the name expected below is that of the later one.
    key("Text3", Qt::Key_Return); // no focus needed for the notice
    find("Text1")->setFocus(Qt::TabFocusReason);
    key("Text1", Qt::Key_Return);
    QTRY_VERIFY(!m_notice->told.isEmpty());
    // Qt keeps and owns this interface, so it is not deleted here.
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(m_form->findChild<Announcement *>());
    QVERIFY(notice);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), info::referenceText(info::Topic::Text1));
    // Never seen, never in the way.
    auto *w = m_form->findChild<Announcement *>();
    // A size is empty when its width or height is zero or less: the widget gets its Show events
    // but covers no pixel.
    QVERIFY(w->size().isEmpty());
    QCOMPARE(w->focusPolicy(), Qt::NoFocus);
}

void tst_Speech::promptCarriesItsQuestion_data()
{
    QTest::addColumn<QString>("test");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Coulomb force, question 1") << "Check1" << "1 Сформулируйте закон Кулона.";
    // The first question of the field test is number 8 in the bank, and the title uses that
    // number, not 1.
    QTest::newRow("field strength, by its bank number") << "Check2" << "8 Сформулируйте определение напряжённости электрического поля.";
}

// Chooses a test, shows its first question and asks for the answer. The scripted desktop records
// the text of the prompt and the place it was given, and the two are compared with the widgets on
// the screen.
void tst_Speech::promptCarriesItsQuestion()
{
    QFETCH(QString, test);
    QFETCH(QString, caption);

    QTest::mouseClick(find(qPrintable(test)), Qt::LeftButton);
    QTest::mouseClick(find("Command1"), Qt::LeftButton);
    QTest::mouseClick(find("Command2"), Qt::LeftButton);
    QCOMPARE(m_desktop.places.size(), 1);
    const PromptPlace place = m_desktop.places.constFirst();
    QCOMPARE(place.caption, caption);
    QVERIFY(m_desktop.prompts.constFirst().startsWith(QStringLiteral("Выберите ответ (1,2 или 3): "))); // unchanged

    // Over the picture, below the panel that holds the question.
    auto *panel = find<QTextEdit>("Text12");
    auto *picture = find("Picture1");
    const QRect panelOnScreen(panel->mapToGlobal(QPoint(0, 0)), panel->size());
    const QRect pictureOnScreen(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    // Checked first, because a null rectangle intersects nothing and would pass the next line.
    QVERIFY(!place.area.isEmpty());
    QVERIFY(!place.area.intersects(panelOnScreen));
    QVERIFY(pictureOnScreen.contains(place.area));
    // QRect::bottom() is the last row inside the rectangle: a panel with its top at 100 and a
    // height of 50 ends at 149, so the prompt must start at 150, with neither gap nor overlap.
    QCOMPARE(place.area.top(), panelOnScreen.bottom() + 1);
}

QTEST_MAIN(tst_Speech)
#include "tst_speech.moc"
