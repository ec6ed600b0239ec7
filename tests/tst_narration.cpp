#include "app/announcement.h"
#include "app/language.h"
#include "app/mainform.h"
#include "info/texts.h"
#include "speech/spoken.h"
#include "tests/support/answers.h"
#include "tests/support/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// What the window's notice for screen readers told, in order, and whether
// the voice had been given each text by the time it was told.
class Notices : public QObject
{
public:
    Notices(MainForm *form, const QStringList &said)
        : m_said(said)
    {
        // Connected after the window's own voice, so that it has heard each
        // notice first.
        connect(form->findChild<Announcement *>(), &Announcement::told, this, [this](const QString &text) {
            told << text;
            if (m_said.isEmpty() || m_said.constLast() != text)
                notSaidAtOnce << text;
        });
    }

    QStringList told;
    QStringList notSaidAtOnce;

private:
    const QStringList &m_said;
};

} // namespace

// The program's own voice: off until F2, then saying what the notices tell
// screen readers and the answer prompt's choices, each text at once, cutting
// off the one before; its state spoken, F3 saying the last text again,
// --voice and a running screen reader, and a voice that cannot be had.
class tst_Narration : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void offUntilTurnedOn();
    void aLessonIsSaidAsTheNoticesTellIt();
    void theKeyTurnsItOnAndOff_data();
    void theKeyTurnsItOnAndOff();
    void theSecondKeySaysTheLastTextAgain();
    void aHeldKeyActsOnce_data();
    void aHeldKeyActsOnce();
    void theHelpNamesTheKeys();
    void voiceFromTheStart_data();
    void voiceFromTheStart();
    void noVoiceIsSaidOnce_data();
    void noVoiceIsSaidOnce();

private:
    void open();
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    void click(const char *name) { QTest::mouseClick(m_window.find(QString::fromLatin1(name)), Qt::LeftButton); }
    // Lets the window's deferred notices go out.
    void settle() { QTest::qWait(20); }

    testsupport::Window m_window;
    std::unique_ptr<Notices> m_notices;
};

void tst_Narration::init()
{
    language::install(QString::fromLatin1(language::Own));
}

void tst_Narration::cleanup()
{
    m_notices.reset();
    m_window.destroy();
}

void tst_Narration::open()
{
    m_window.open();
    m_window.desktop.answerWhenNoneLeft = QStringLiteral("1");
    m_notices = std::make_unique<Notices>(m_window.form(), m_window.desktop.said);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QTRY_COMPARE(m_notices->told.size(), 1); // the greeting
}

void tst_Narration::offUntilTurnedOn()
{
    open();
    auto &desktop = m_window.desktop;
    click("Label7");
    m_window.scrollBar(1)->setValue(3);
    QTRY_COMPARE(m_notices->told.size(), 3);
    click("Check1");
    click("Command1");
    click("Command2");
    settle();
    QCOMPARE(desktop.prompts.size(), 1);
    QVERIFY(desktop.said.isEmpty());
    QCOMPARE(desktop.voicesMade, 0); // no speech engine loaded
}

void tst_Narration::aLessonIsSaidAsTheNoticesTellIt()
{
    open();
    auto &desktop = m_window.desktop;
    // What the voice is to say, in order: each notice as it is told, and
    // each prompt's text as the prompt opens.
    QStringList heard;
    connect(m_window->findChild<Announcement *>(), &Announcement::told, this,
            [&heard](const QString &text) { heard << text; });
    // The prompt waits for its answer in an event loop of its own, as a real one does.
    desktop.whilePrompting = [&] {
        heard << speech::spoken(desktop.prompts.constLast());
        QTest::qWait(20);
    };

    key(Qt::Key_F2);
    m_notices->notSaidAtOnce.clear(); // the greeting, before the voice was on
    click("Label7");     // a click
    settle();
    m_window.scrollBar(1)->setValue(1); // a step, said once the bar rests
    QTRY_COMPARE(heard.size(), 3);
    click("Check1");
    for (int q = 1; q <= 7; ++q) {
        click("Command1"); // a question
        settle();
        click("Command2"); // its prompt; after the seventh, the result
        settle();
    }
    click("Command3"); // the results list
    settle();

    QCOMPARE(desktop.said, heard);
    QCOMPARE(m_notices->notSaidAtOnce, QStringList()); // nothing waits for the text before it to end
    // On, the click, the step, seven questions and prompts, the result, the results.
    QCOMPARE(desktop.said.size(), 1 + 1 + 1 + 7 * 2 + 1 + 1);
    // The notices: the greeting (before the voice was on), on, the click,
    // the step, seven questions, the result and the results.
    const QStringList &told = m_notices->told;
    QCOMPARE(told.size(), 1 + 1 + 1 + 1 + 7 + 1 + 1);
    QCOMPARE(desktop.said.at(0), QStringLiteral("Озвучивание включено"));
    QCOMPARE(desktop.said.at(1), told.at(2));
    QCOMPARE(desktop.said.at(2), told.at(3));
    QCOMPARE(desktop.said.at(3), told.at(4));
    QCOMPARE(desktop.said.at(4), speech::spoken(desktop.prompts.at(0)));
    QVERIFY2(desktop.said.at(4).contains(QStringLiteral("Выберите ответ")), qPrintable(desktop.said.at(4)));
    // The question shown again as its prompt opens is not said over the prompt.
    QCOMPARE(desktop.said.at(5), told.at(5));
    QCOMPARE(desktop.said.at(17), told.at(told.size() - 2)); // the result
    QCOMPARE(desktop.voicesMade, 1);
}

void tst_Narration::theKeyTurnsItOnAndOff_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("Russian") << "ru" << "Озвучивание включено" << "Озвучивание выключено";
    QTest::newRow("English") << "en" << "Voice on" << "Voice off";
}

void tst_Narration::theKeyTurnsItOnAndOff()
{
    QFETCH(QString, language);
    QFETCH(QString, on);
    QFETCH(QString, off);

    language::install(language);
    open();
    auto &desktop = m_window.desktop;
    m_notices->told.clear();
    key(Qt::Key_F2);
    QCOMPARE(desktop.said, QStringList{on});
    QCOMPARE(m_notices->told, QStringList{on}); // a screen reader hears it too
    key(Qt::Key_F2);
    QCOMPARE(desktop.said, (QStringList{on, off}));
    QCOMPARE(m_notices->told, (QStringList{on, off}));
    click("Label7");
    settle();
    QCOMPARE(m_notices->told.size(), 3);
    QCOMPARE(desktop.said.size(), 2); // silent again
    key(Qt::Key_F2);
    QCOMPARE(desktop.said, (QStringList{on, off, on}));
    QCOMPARE(desktop.voicesMade, 1); // one voice for the whole run
}

void tst_Narration::theSecondKeySaysTheLastTextAgain()
{
    open();
    auto &desktop = m_window.desktop;
    key(Qt::Key_F3); // off: nothing
    QVERIFY(desktop.said.isEmpty());
    key(Qt::Key_F2);
    key(Qt::Key_F3); // the greeting, told before the voice came on; not its state
    QCOMPARE(desktop.said, (QStringList{QStringLiteral("Озвучивание включено"), info::greeting()}));
    click("Label7");
    settle();
    const int told = m_notices->told.size();
    key(Qt::Key_F3);
    key(Qt::Key_F3);
    QCOMPARE(desktop.said.mid(2), (QStringList{m_notices->told.constLast(), m_notices->told.constLast(),
                                               m_notices->told.constLast()}));
    QCOMPARE(m_notices->told.size(), told); // said again, not told again
}

void tst_Narration::aHeldKeyActsOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("marked"); // the toolkit's repeat mark, or X's pairs of one time stamp
    QTest::addColumn<QStringList>("said"); // after the voice was turned on
    const QString off = QStringLiteral("Озвучивание выключено");
    const QString again = info::greeting(); // the last text told, not the voice's state
    QTest::newRow("F2 held, marked as repeated") << int(Qt::Key_F2) << true << QStringList{off};
    QTest::newRow("F2 held, pairs of one time") << int(Qt::Key_F2) << false << QStringList{off};
    QTest::newRow("F3 held, marked as repeated") << int(Qt::Key_F3) << true << QStringList{again};
    QTest::newRow("F3 held, pairs of one time") << int(Qt::Key_F3) << false << QStringList{again};
}

void tst_Narration::aHeldKeyActsOnce()
{
    QFETCH(int, key);
    QFETCH(bool, marked);
    QFETCH(QStringList, said);

    open();
    this->key(Qt::Key_F2);
    m_window.desktop.said.clear();
    QWidget *focus = QApplication::focusWidget();
    const auto send = [focus, key](QEvent::Type type, bool repeat, quint64 time) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(focus, &event);
    };
    // The first press acts, its repeats while the key is down do not.
    send(QEvent::KeyPress, false, 1000);
    for (quint64 time = 1500; time < 1700; time += 40) {
        send(QEvent::KeyRelease, marked, time);
        send(QEvent::KeyPress, marked, time);
    }
    send(QEvent::KeyRelease, false, 1800);
    QCOMPARE(m_window.desktop.said, said);
}

void tst_Narration::theHelpNamesTheKeys()
{
    open();
    key(Qt::Key_F2);
    click("Command5");
    settle();
    QCOMPARE(m_window->panelText(), info::helpText()); // the screen as it was
    QVERIFY2(m_window.desktop.said.constLast().endsWith(info::voiceKeys()), qPrintable(m_window.desktop.said.constLast()));
    QVERIFY(info::voiceKeys().contains(QStringLiteral("эф два")));
}

void tst_Narration::voiceFromTheStart_data()
{
    QTest::addColumn<bool>("screenReader");
    QTest::newRow("alone: on, its first word the greeting") << false;
    QTest::newRow("with a screen reader: off until F2") << true;
}

void tst_Narration::voiceFromTheStart()
{
    QFETCH(bool, screenReader);

    m_window.open();
    auto &desktop = m_window.desktop;
    desktop.screenReader = screenReader;
    QSignalSpy leftToKey(m_window.form(), &MainForm::voiceLeftToKey);
    m_window->startVoice();
    m_notices = std::make_unique<Notices>(m_window.form(), desktop.said);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QTRY_COMPARE(m_notices->told.size(), 1);
    QCOMPARE(leftToKey.size(), screenReader ? 1 : 0);
    QCOMPARE(desktop.voicesMade, screenReader ? 0 : 1);
    QCOMPARE(desktop.said, screenReader ? QStringList() : QStringList{info::greeting()});
    if (screenReader) {
        key(Qt::Key_F2);
        QCOMPARE(desktop.said, QStringList{QStringLiteral("Озвучивание включено")});
    }
}

void tst_Narration::noVoiceIsSaidOnce_data()
{
    QTest::addColumn<bool>("fails"); // a voice that is made but fails, or none at all
    QTest::newRow("no speech service") << false;
    QTest::newRow("a voice that fails its first text") << true;
}

void tst_Narration::noVoiceIsSaidOnce()
{
    QFETCH(bool, fails);

    m_window.open();
    auto &desktop = m_window.desktop;
    if (fails)
        desktop.voiceFails = true;
    else
        desktop.noVoice = QStringLiteral("no speech-dispatcher");
    QSignalSpy unavailable(m_window.form(), &MainForm::voiceUnavailable);
    m_notices = std::make_unique<Notices>(m_window.form(), desktop.said);
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.form()));
    QTRY_COMPARE(m_notices->told.size(), 1);
    m_notices->told.clear();

    key(Qt::Key_F2);
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.constFirst().constFirst().toString(),
             fails ? QStringLiteral("the test's voice fails") : QStringLiteral("no speech-dispatcher"));
    QCOMPARE(m_notices->told, QStringList{QStringLiteral("Озвучивание недоступно")});
    key(Qt::Key_F2);
    key(Qt::Key_F3);
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(m_notices->told.size(), 1);
    QCOMPARE(desktop.voicesMade, 1);
    // The rest of the window as ever.
    click("Label7");
    settle();
    QCOMPARE(m_window->panelText(), info::referenceText(info::Topic::Label7));
    QCOMPARE(m_notices->told.size(), 2);
    QCOMPARE(desktop.said, fails ? QStringList{QStringLiteral("Озвучивание включено")} : QStringList());
}

QTEST_MAIN(tst_Narration)
#include "tst_narration.moc"
