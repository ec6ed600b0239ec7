// A pupil let loose on the window: seeded random sequences of scroll steps,
// thumb drags, clicks and double clicks on every control but "Выход", the
// three test buttons answered from a table of bad inputs, reference clicks and
// "Справка"; keys held down on the buttons and readouts ("Выход" too), and a
// screen reader working the window while the answer prompt is open. After
// every event the window must still agree with itself.
//
// COULOMB_MONKEY_SEEDS=1,2,3 and COULOMB_MONKEY_EVENTS=100000 override the
// seeds and the number of events per seed; a failure names the seed and the
// event, which is all it takes to replay it.

#include "app/mainform.h"
#include "info/texts.h"
#include "picture/picturebox.h"
#include "quiz/questionbank.h"
#include "tests/support/answers.h"
#include "tests/support/oracles.h"
#include "tests/support/window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using testsupport::milliText;
using testsupport::ruleMilli;
using testsupport::wholeText;

// splitmix64: the same sequence for a seed on every platform.
class Rng
{
public:
    // The seed is the whole starting state, so two generators built from one seed give the same
    // draws as long as they are asked in the same order.
    explicit Rng(quint64 seed)
        : m_state(seed)
    {
    }
    // The state moves on by a fixed odd step and wraps at 64 bits, which is defined for unsigned
    // numbers, so it passes through every 64-bit value before it repeats. The lines below only mix
    // a copy of it; the mixed value is not fed back into the state.
    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Maps a draw to 0..n-1 by remainder, so below(6) gives 0 to 5. n must be positive: zero would
    // divide by zero, and every caller passes the size of something that has to hold at least one
    // entry.
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }

private:
    quint64 m_state;
};

// What a pupil may type into the prompt besides the three digits.
enum class Role { Option, Picture, Check, Next, Enter, Results, Help, Reference, Inert };
enum class View { None, Forces, Fields };

// One clickable control with what verify() expects of a click on it. The constructor lets rows of
// the table in setUp() leave out the index and the topic; the widget is looked up afterwards, once
// the window is open.
struct Control
{
    Control(const char *controlName, Role controlRole, int controlIndex = 0, std::optional<info::Topic> shows = {})
        : name(controlName)
        , role(controlRole)
        , index(controlIndex)
        , topic(shows)
    {
    }

    // Only the pointer is kept, so the text must outlive the control; the string literals in
    // setUp() do.
    const char *name;
    Role role;
    int index;                        // Option1/2, Check1/2: 0 or 1
    std::optional<info::Topic> topic; // what a reference click shows
    // Not owned. setUp() finds it afresh for each seed, since every seed gets a new window.
    QWidget *widget = nullptr;
};

// A drag is spread over several events, one press, some moves and one release, so the window is
// checked between them, while the thumb is still held.
enum class Kind { Action, Key, Wheel, BarClick, DragPress, DragMove, DragRelease, Click, DoubleClick, HeldKey };

// How a key comes: pressed afresh, or held and repeated, as the toolkit marks
// a repeat or as X sends it when the toolkit misses the pair (a release and a
// press of one time stamp, unmarked).
enum class Press { Fresh, Marked, SameTime };

// Holds only small numbers, no pointers to widgets, so an event can be kept in the list of recent
// ones and described later. The kind decides how the target and the argument are read; taking a
// target as an index into the wrong table would run past its end.
struct Event
{
    Kind kind;
    int target; // a scroll bar 0..2, an index into the controls, or (held keys) into HeldKeyTargets
    int arg;    // the action, key, wheel direction, or a position in the bar or of its thumb
    Press press = Press::Fresh;
};

// Where a held key lands, and which keys: the ones that press, tick, click
// or choose, on every kind of control that takes them.
const char *const HeldKeyTargets[] = {"Option1", "Option2", "Check1", "Check2", "Command1", "Command2",
                                      "Command3", "Command4", "Command5", "Text1", "Text3", "Picture1"};
// describe() and perform() both index this table with the event's argument, and nextEvent() draws
// by its size, so a key added here needs no other change.
const Qt::Key HeldKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Escape};

// What a screen reader does to the window while the answer prompt is open:
// every kind of action on every kind of control that has one.
struct ReaderAction
{
    // The object name of the widget, by which readerActsInThePrompt() looks it up in the form.
    const char *control;
    const char *action; // an action's name, or "value" for a new value
};
// Each action named here must be one its control offers, and a row with "value" needs a control
// with a value interface: readerActsInThePrompt() uses both interfaces without checking for null.
const ReaderAction ReaderActions[] = {
    {"Command1", "Press"},     {"Command2", "Press"},     {"Command3", "Press"},     {"Command4", "Press"},
    {"Command5", "Press"},     {"Check1", "Toggle"},      {"Check2", "Toggle"},      {"Option1", "Toggle"},
    {"Option2", "Toggle"},     {"HScroll1", "Increase"},  {"HScroll2", "Decrease"},  {"HScroll3", "Increase"},
    {"HScroll1", "value"},     {"HScroll3", "value"},     {"Text1", "SetFocus"},     {"Text12", "SetFocus"},
    {"Picture1", "SetFocus"},  {"HScroll2", "SetFocus"},  {"Command4", "SetFocus"},  {"Check1", "SetFocus"},
};

// The order is tied to actionNames in describe(), and nextEvent() draws from exactly six entries.
// Adding or moving an entry means changing those places too.
const QAbstractSlider::SliderAction Actions[] = {
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepAdd,
    QAbstractSlider::SliderPageStepSub,   QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
// Same order as keyNames in describe(), and likewise drawn with a fixed six.
const Qt::Key ScrollKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};

// The state an event may change, copied out of the widgets so that the values before and after can
// be compared. verify() judges an event by the difference between two of these.
struct Snapshot
{
    QString panel;
    bool ticked[2], boxEnabled[2], option[2];
    bool nextEnabled, enterEnabled;
    int questionNo, resultCount;
    // Both are kept because they part while a thumb is held: the position follows the thumb, and
    // the value may stay behind until release.
    int position[3], value[3];
};

} // namespace

// Each data row is one seed. For every event the loop draws it, takes a snapshot, performs it,
// lets verify() judge the change and update the expectations below, and then lets invariants()
// compare the whole window with those expectations. One object serves all rows, so setUp() has to
// reset whatever the last seed left.
class tst_Monkey : public QObject
{
    Q_OBJECT
private slots:
    void randomPupil_data();
    void randomPupil();

private:
    void setUp(quint64 seed);
    Event nextEvent();
    void perform(const Event &e);
    void sendKey(QWidget *to, Qt::Key key, Press press);
    void readerActsInThePrompt();
    Snapshot snapshot() const;
    QString verify(const Event &e, const Snapshot &before);
    QString invariants() const;
    QString describe(const Event &e) const;
    // The text the panel should hold for a question: its number, a space and the wording. Banks
    // run from 1 to 14, seven for each test.
    QString question(int bank) const { return wholeText(bank) + QLatin1Char(' ') + m_bank.Questions[bank]; }

    std::unique_ptr<Rng> m_rng;
    testsupport::Window m_window;
    // Parallel to HeldKeyTargets: entry i is the widget with the name at i there.
    QWidget *m_heldKeyTargets[std::size(HeldKeyTargets)] = {};
    // Grows through all seeds and is not reset, so a later key gets a later stamp than any earlier
    // one.
    quint64 m_clock = 1000; // time stamps of the keys, in ms
    quiz::QuestionBank m_bank;
    QStringList m_bad;
    std::vector<Control> m_controls;
    // Indexed from 0, while the controls are numbered from 1: entry 2 is HScroll3.
    QScrollBar *m_bars[3] = {};
    // Indexed by the number in the box's name, so entry 0 stays null and must not be used.
    QLineEdit *m_text[12] = {};
    QCheckBox *m_checks[2] = {};
    QRadioButton *m_options[2] = {};
    QPushButton *m_next = nullptr, *m_enter = nullptr;
    PictureBox *m_picture = nullptr;

    // What this test expects, kept from the events it sent.
    View m_view = View::None;
    // Kept apart from m_view because the two can disagree: a charge bar moved with Option2
    // selected leaves the fields in view and the force readout filled.
    bool m_forceShown = false; // Text3 holds the force readout (else it is empty)
    bool m_rMoved = false;
    // The first is -1 when no thumb is held. While it is 0 to 2, nextEvent() can return only a
    // move or the release of that bar.
    int m_dragBar = -1, m_dragMoves = 0;
    int m_shownBank = 0;   // the question "Следующий вопрос" showed last; 0 none
    // Entry 0 is unused, so the index is the question number itself.
    QString m_typed[8];    // the answers typed for questions 1..7 of the run
    QStringList m_codes;   // the answer codes of finished tests, in order
    int m_finished = 0;    // result texts seen in the panel
    QStringList m_desktopCalls;
    // The prompts of the current event.
    int m_prompts = 0, m_promptSlot = 0;
    // The prompt's text as the window passed it, and the answer handed back, kept so that verify()
    // can look for that answer in the test run.
    QString m_prompt, m_answer;
    QStringList m_readerDid; // what the screen reader did in them
    QWidget *m_focusInPrompt = nullptr;
};

void tst_Monkey::randomPupil_data()
{
    // The column names must match those fetched in randomPupil().
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    const QByteArray seeds = qgetenv("COULOMB_MONKEY_SEEDS");
    const QByteArray events = qgetenv("COULOMB_MONKEY_EVENTS");
    // Text that is not a number reads as 0, and the row then sends no events.
    const int count = events.isEmpty() ? 100000 : events.toInt();
    QList<quint64> list{1, 2, 3};
    if (!seeds.isEmpty()) {
        list.clear();
        for (const QByteArray &s : seeds.split(','))
            list << s.trimmed().toULongLong();
    }
    // The row name carries the seed, so each seed passes or fails under its own name.
    for (quint64 seed : list)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed << count;
}

void tst_Monkey::setUp(quint64 seed)
{
    // A fresh generator, not the last one carried on: a seed must give the same events whether it
    // runs alone or after others.
    m_rng = std::make_unique<Rng>(seed);
    m_bank.fill();
    m_bad.clear();
    // The list must not be empty, because the prompt draws an index below its size.
    for (const auto &odd : testsupport::oddAnswers())
        m_bad << odd.text;
    m_view = View::None;
    m_forceShown = false;
    m_rMoved = false;
    m_dragBar = -1;
    m_shownBank = 0;
    for (QString &t : m_typed)
        t.clear();
    m_codes.clear();
    m_finished = 0;
    m_desktopCalls.clear();

    Platform platform;
    // Stands in for the answer dialog and runs inside the click on "Ввод ответа", before that
    // click returns. It notes what it was asked, lets the screen reader act, and then answers.
    platform.askText = [this](QWidget *, const QString &prompt, const PromptPlace &) {
        ++m_prompts;
        m_prompt = prompt;
        m_promptSlot = m_window->testRun().QuestionNo();
        // Taken before the reader acts, as some of its actions move the focus; read later, it
        // would not show where the click had put it.
        m_focusInPrompt = m_window->focusWidget();
        readerActsInThePrompt();
        // Half the answers are 1, 2 or 3 and the rest come from the odd ones. These draws use the
        // same generator as the events, so a prompt that opens, or fails to open, shifts every
        // event after it.
        m_answer = m_rng->below(2) ? QString::number(1 + m_rng->below(3)) : m_bad.at(m_rng->below(m_bad.size()));
        return m_answer;
    };
    // Neither this nor the end of the program is expected in a run. Both are only recorded here,
    // and invariants() reports any entry in the list.
    platform.beep = [this] { m_desktopCalls << QStringLiteral("beep"); };
    platform.endProgram = [this] { m_desktopCalls << QStringLiteral("end"); };
    m_window.open(platform);

    using T = info::Topic;
    // Order matters in one place: nextEvent() takes everything from Label1 to the end as the
    // controls for reference clicks, so a button or test box must stay above Label1. "Выход",
    // Command4, is left out so that no click reaches it.
    m_controls = {
        {"Option1", Role::Option, 0},   {"Option2", Role::Option, 1},   {"Picture1", Role::Picture},
        {"Check1", Role::Check, 0},     {"Check2", Role::Check, 1},     {"Command1", Role::Next},
        {"Command2", Role::Enter},      {"Command3", Role::Results},    {"Command5", Role::Help},
        {"Label1", Role::Inert},        {"Label2", Role::Reference, 0, T::Label2},
        {"Label3", Role::Reference, 0, T::Label3},                      {"Label4", Role::Reference, 0, T::Label4},
        {"Label5", Role::Reference, 0, T::Label5},                      {"Label6", Role::Reference, 0, T::Label6},
        {"Label7", Role::Reference, 0, T::Label7},                      {"Text1", Role::Reference, 0, T::Text1},
        {"Text2", Role::Reference, 0, T::Text2},                        {"Text3", Role::Reference, 0, T::Text3},
        {"Text4", Role::Reference, 0, T::Text4},                        {"Text6", Role::Reference, 0, T::Text6},
        {"Text5", Role::Inert},         {"Text7", Role::Inert},         {"Text8", Role::Inert},
        {"Text9", Role::Inert},         {"Text10", Role::Inert},        {"Text11", Role::Inert},
        {"Text12", Role::Inert},
    };
    for (Control &c : m_controls) {
        c.widget = m_window.find(QLatin1String(c.name));
        if (auto *panel = qobject_cast<QTextEdit *>(c.widget))
            c.widget = panel->viewport(); // where a click on the panel lands
    }
    for (int i = 0; i < 3; ++i)
        m_bars[i] = m_window.scrollBar(i + 1);
    for (int i = 1; i <= 11; ++i)
        m_text[i] = m_window.textBox(i);
    for (int i = 0; i < 2; ++i) {
        m_checks[i] = m_window.check(i + 1);
        m_options[i] = m_window.option(i + 1);
    }
    for (size_t i = 0; i < std::size(HeldKeyTargets); ++i)
        m_heldKeyTargets[i] = m_window.find(QLatin1String(HeldKeyTargets[i]));
    m_next = m_window.command(1);
    m_enter = m_window.command(2);
    m_picture = m_window.picture();

    // Every result shown in the panel is a finished test.
    connect(m_window.panel(), &QTextEdit::textChanged, m_window.form(), [this] {
        // Counted from the panel itself, independently of the test run, so that invariants() can
        // hold the number of stored results against the number shown.
        if (m_window->panelText().startsWith(QStringLiteral("Запишите код вашего ответа ")))
            ++m_finished;
    });
}

// Draws the next event and changes nothing in the window; only the drag state moves on. The draws
// for one event stand in a braced list, which C++ evaluates from left to right, so the order is
// fixed. As function arguments they could be drawn in either order, and a seed would replay
// differently between compilers.
Event tst_Monkey::nextEvent()
{
    Rng &rng = *m_rng;
    if (m_dragBar >= 0) {
        // The mouse is held on a thumb: it moves, or lets go.
        if (m_dragMoves < 8 && (m_dragMoves == 0 || rng.below(4) != 0)) {
            // The first move is certain, so no drag is released unmoved; after that each further
            // move has three chances in four, up to eight in all.
            ++m_dragMoves;
            QScrollBar *bar = m_bars[m_dragBar];
            // Half the moves are single steps from where the thumb stands, the other half jumps to
            // any position in the range. A step from either end could leave the range, for
            // instance to one below the minimum, and the bound below brings it back.
            const int to = rng.below(2) ? bar->sliderPosition() + (rng.below(2) ? 1 : -1)
                                        : bar->minimum() + rng.below(bar->maximum() - bar->minimum() + 1);
            return {Kind::DragMove, m_dragBar, qBound(bar->minimum(), to, bar->maximum())};
        }
        const int bar = m_dragBar;
        // Cleared before returning, so that the event after the release is drawn freely again.
        m_dragBar = -1;
        return {Kind::DragRelease, bar, 0};
    }
    // Turns a name into a position in m_controls, so that the odds below do not depend on the
    // table's order. An unknown name stops the program at once.
    const auto index = [this](const char *name) {
        for (size_t i = 0; i < m_controls.size(); ++i)
            if (qstrcmp(m_controls[i].name, name) == 0)
                return static_cast<int>(i);
        qFatal("no control %s", name);
    };
    // "Результаты" is rare: it sends a run back to its first question, and
    // runs should get to their end often enough to be scored.
    const int roll = rng.below(1000);
    // The limits are running totals out of 1000, so each event's share is its limit less the one
    // before: 180 for slider actions, then 210 - 180 = 30 for keys. Raising one limit takes its
    // share from the next event.
    if (roll < 180)
        return {Kind::Action, rng.below(3), rng.below(6)};
    // The cast relies on Press having exactly three values, numbered from 0.
    if (roll < 210)
        return {Kind::Key, rng.below(3), rng.below(6), Press(rng.below(3))};
    if (roll < 220)
        return {Kind::Wheel, rng.below(3), rng.below(2) ? 120 : -120};
    if (roll < 240) {
        // Anywhere along the bar: an arrow, the groove or the thumb.
        const int bar = rng.below(3);
        return {Kind::BarClick, bar, rng.below(m_bars[bar]->width())};
    }
    if (roll < 280) {
        m_dragBar = rng.below(3);
        m_dragMoves = 0;
        return {Kind::DragPress, m_dragBar, 0};
    }
    if (roll < 330)
        return {Kind::Click, index(rng.below(2) ? "Option1" : "Option2"), 0};
    if (roll < 370)
        return {Kind::Click, index("Picture1"), 0};
    if (roll < 400)
        return {Kind::DoubleClick, index("Picture1"), 0};
    if (roll < 440)
        return {Kind::Click, index(rng.below(2) ? "Check1" : "Check2"), 0};
    // This and "Ввод ответа" get 120 in 1000 each, against 5 for "Результаты". A scored test needs
    // seven answers, and each of them takes a click on both buttons.
    if (roll < 560)
        return {Kind::Click, index("Command1"), 0};
    if (roll < 680)
        return {Kind::Click, index("Command2"), 0};
    if (roll < 685)
        return {Kind::Click, index("Command3"), 0};
    if (roll < 700)
        return {Kind::Click, index("Command5"), 0};
    // Label1 is entry 9 of 28, so this draws one of the last 19 controls, entries 9 to 27.
    if (roll < 870)
        return {Kind::Click, index("Label1") + rng.below(static_cast<int>(m_controls.size()) - index("Label1")), 0};
    // Drawn without Press::Fresh: these events exist to show that repeats do nothing, and a fresh
    // key might rightly press the button.
    if (roll < 900)
        return {Kind::HeldKey, rng.below(int(std::size(HeldKeyTargets))), rng.below(int(std::size(HeldKeys))),
                rng.below(2) ? Press::Marked : Press::SameTime};
    // The remaining 100 in 1000 are double clicks, on any control in the table.
    return {Kind::DoubleClick, rng.below(static_cast<int>(m_controls.size())), 0};
}

// Sends one event. All of it is delivered before the call returns, including a prompt opened by a
// click, so verify() may read the result straight away.
void tst_Monkey::perform(const Event &e)
{
    // Reset here and not in verify(), because the prompt counts itself while the event is being
    // performed.
    m_prompts = 0;
    m_readerDid.clear();
    m_focusInPrompt = nullptr;
    switch (e.kind) {
    case Kind::Action:
        m_bars[e.target]->triggerAction(Actions[e.arg]);
        break;
    case Kind::Key:
        sendKey(m_bars[e.target], ScrollKeys[e.arg], e.press);
        break;
    case Kind::HeldKey:
        sendKey(m_heldKeyTargets[e.target], HeldKeys[e.arg], e.press);
        break;
    case Kind::Wheel: {
        QScrollBar *bar = m_bars[e.target];
        const QPointF at = QRectF(bar->rect()).center();
        // A turn of 120 is one notch of an ordinary wheel in Qt's units; the sign gives the
        // direction.
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, e.arg), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        break;
    }
    case Kind::BarClick:
        // Half the height keeps the click inside the bar at any x drawn. What lies there depends
        // on the style, so verify() does not predict a move but looks whether one happened.
        QTest::mouseClick(m_bars[e.target], Qt::LeftButton, {}, QPoint(e.arg, m_bars[e.target]->height() / 2));
        break;
    case Kind::DragPress:
        m_bars[e.target]->setSliderDown(true);
        break;
    case Kind::DragMove:
        m_bars[e.target]->setSliderPosition(e.arg);
        break;
    case Kind::DragRelease:
        m_bars[e.target]->setSliderDown(false);
        break;
    case Kind::Click:
        QTest::mouseClick(m_controls[e.target].widget, Qt::LeftButton);
        break;
    case Kind::DoubleClick: {
        // The sequence a real double click delivers.
        QWidget *w = m_controls[e.target].widget;
        // A button is clicked twice by this, and the handler of the first click has finished
        // before the second press. A button that the first click disables therefore ignores the
        // second.
        QTest::mousePress(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
        break;
    }
    }
}

// Sends a key straight to the widget, without regard to the focus, with a time stamp of its own.
// The stamps matter: with Press::SameTime they are the only sign that the key is held.
void tst_Monkey::sendKey(QWidget *to, Qt::Key key, Press press)
{
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Space                        ? QStringLiteral(" ")
                                                                       : QString();
    const auto send = [&](QEvent::Type type, bool repeat, quint64 time) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        event.setTimestamp(time);
        QApplication::sendEvent(to, &event);
    };
    // The step is longer than the 10 ms between a fresh press and its release. From 1000 a fresh
    // key is pressed at 1040 and released at 1050, and the next key comes at 1080, so separate
    // keys cannot share a stamp and pass for a repeat.
    m_clock += 40;
    switch (press) {
    case Press::Fresh:
        send(QEvent::KeyPress, false, m_clock);
        send(QEvent::KeyRelease, false, m_clock + 10);
        break;
    case Press::Marked:
        // The release comes first: a repeat is a release and a new press of a key that is already
        // down.
        send(QEvent::KeyRelease, true, m_clock);
        send(QEvent::KeyPress, true, m_clock);
        break;
    case Press::SameTime:
        send(QEvent::KeyRelease, false, m_clock);
        send(QEvent::KeyPress, false, m_clock);
        break;
    }
}

// Does up to three random things to the window from inside the prompt. None of them may take
// effect: verify() looks for buttons held down, moved bars, changed options and test boxes, and a
// lost focus once the click is over.
void tst_Monkey::readerActsInThePrompt()
{
    m_readerDid.clear();
    for (int n = m_rng->below(4); n > 0; --n) {
        const ReaderAction &a = ReaderActions[m_rng->below(int(std::size(ReaderActions)))];
        auto *control = m_window->findChild<QWidget *>(QLatin1String(a.control));
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(control);
        if (qstrcmp(a.action, "value") == 0) {
            QAccessibleValueInterface *value = i->valueInterface();
            // Asks for 1 to 5 more than the current value, so the request is not for the value
            // already there.
            value->setCurrentValue(value->currentValue().toInt() + 1 + m_rng->below(5));
        } else {
            i->actionInterface()->doAction(QLatin1String(a.action));
        }
        // Noted for the failure messages, since the reader's actions are not events and do not
        // appear in the list of last events.
        m_readerDid << QLatin1String(a.control) + QLatin1Char(' ') + QLatin1String(a.action);
    }
}

Snapshot tst_Monkey::snapshot() const
{
    Snapshot s;
    s.panel = m_window->panelText();
    for (int i = 0; i < 2; ++i) {
        s.ticked[i] = m_checks[i]->isChecked();
        s.boxEnabled[i] = m_checks[i]->isEnabled();
        s.option[i] = m_options[i]->isChecked();
    }
    s.nextEnabled = m_next->isEnabled();
    s.enterEnabled = m_enter->isEnabled();
    s.questionNo = m_window->testRun().QuestionNo();
    s.resultCount = m_window->testRun().ResultCount();
    for (int i = 0; i < 3; ++i) {
        s.position[i] = m_bars[i]->sliderPosition();
        s.value[i] = m_bars[i]->value();
    }
    return s;
}

// Returns an empty string if the event did what it should, otherwise the fault. It also moves the
// expectations on, so it must run exactly once per event and before invariants(), which relies on
// them.
QString tst_Monkey::verify(const Event &e, const Snapshot &before)
{
    const Snapshot after = snapshot();
    const bool testBoxesAlone = after.ticked[0] == before.ticked[0] && after.ticked[1] == before.ticked[1]
                                && after.boxEnabled[0] == before.boxEnabled[0]
                                && after.boxEnabled[1] == before.boxEnabled[1]
                                && after.nextEnabled == before.nextEnabled && after.enterEnabled == before.enterEnabled;
    const bool panelAlone = after.panel == before.panel;
    // The target is an index into m_controls only for clicks. Every other kind gets a role that
    // permits no prompt.
    const Role role = (e.kind == Kind::Click || e.kind == Kind::DoubleClick) ? m_controls[e.target].role : Role::Inert;
    if (m_prompts != 0 && role != Role::Enter)
        return QStringLiteral("the answer prompt opened");
    // A screen reader's press is a click a moment later, the button held
    // down meanwhile: a press taken while the prompt was open shows so.
    for (auto *button : m_window->findChildren<QPushButton *>())
        if (button->isDown())
            return QStringLiteral("%1 was pressed (the reader did: %2)")
                .arg(button->objectName(), m_readerDid.join(QStringLiteral(", ")));

    // Returns without touching the expectations: a held key should change nothing, so what was
    // expected before still holds.
    if (e.kind == Kind::HeldKey) {
        if (!panelAlone || !testBoxesAlone || after.option[0] != before.option[0] || after.option[1] != before.option[1]
            || after.questionNo != before.questionNo)
            return QStringLiteral("a held key acted");
        for (int i = 0; i < 3; ++i)
            if (after.value[i] != before.value[i] || after.position[i] != before.position[i])
                return QStringLiteral("a held key moved HScroll%1").arg(i + 1);
        return {};
    }

    if (e.kind != Kind::Click && e.kind != Kind::DoubleClick) {
        const int b = e.target;
        // For HScroll1 and HScroll2 a moved thumb is enough, but HScroll3 counts only by its
        // value. Dragging it without a change of value must leave the view as it was; the change
        // is counted at the event where the value follows.
        const bool ran = b < 2 ? after.position[b] != before.position[b] || after.value[b] != before.value[b]
                               : after.value[b] != before.value[b];
        if (e.kind == Kind::DragPress && ran)
            return QStringLiteral("pressing the thumb moved it");
        if (ran) {
            // A moved bar brings back the view of the selected option, even if a click on the
            // picture had switched it meanwhile.
            m_view = before.option[0] ? View::Forces : View::Fields;
            // The charge bars fill the force readout under either option, the distance bar only
            // under Option1. With Option2 selected, moving HScroll1 fills Text3 and moving
            // HScroll3 then empties it.
            m_forceShown = b < 2 || before.option[0];
            // Once set it stays set for the rest of the seed, because the distance readout keeps
            // its "r=" after the first change.
            m_rMoved = m_rMoved || b == 2;
        }
        if (!panelAlone || !testBoxesAlone)
            return QStringLiteral("a scroll bar changed the panel or the test controls");
        return {};
    }

    const Control &c = m_controls[e.target];
    const bool doubled = e.kind == Kind::DoubleClick;
    switch (c.role) {
    case Role::Option:
        if (!after.option[c.index] || after.option[1 - c.index])
            return QStringLiteral("the clicked option is not the one selected");
        // Set even if the option was already selected, since a picture click may have left the
        // other view showing.
        m_view = c.index == 0 ? View::Forces : View::Fields;
        m_forceShown = c.index == 0;
        break;
    case Role::Picture:
        // The view may now differ from the selected option, and stays so until a bar moves or an
        // option is clicked.
        m_view = doubled ? View::Fields : View::Forces;
        m_forceShown = !doubled;
        if (after.option[0] != before.option[0] || after.option[1] != before.option[1])
            return QStringLiteral("a picture click changed the options");
        break;
    case Role::Check: {
        const int i = c.index, o = 1 - c.index;
        if (!before.boxEnabled[i]) {
            if (!testBoxesAlone)
                return QStringLiteral("a disabled test box took the click");
            break;
        }
        // A double click toggles the box twice and leaves it as it was.
        const bool mine = doubled ? before.ticked[i] : !before.ticked[i];
        // Ticking a box clears the other one. A double click ticks its box at one of its two
        // clicks, whatever the start, so the other ends clear: with Check2 ticked, a double click
        // on Check1 leaves both empty. A single click that only unticks leaves the other alone.
        const bool other = (mine || doubled) ? false : before.ticked[o];
        if (after.ticked[i] != mine || after.ticked[o] != other)
            return QStringLiteral("test boxes ticked %1 %2, expected %3 %4")
                .arg(after.ticked[0])
                .arg(after.ticked[1])
                .arg(i == 0 ? mine : other)
                .arg(i == 0 ? other : mine);
        if (!after.nextEnabled || after.boxEnabled[0] != before.boxEnabled[0]
            || after.boxEnabled[1] != before.boxEnabled[1])
            return QStringLiteral("a test box click did not just enable \"Следующий вопрос\"");
        break;
    }
    case Role::Next: {
        if (!before.nextEnabled) {
            if (!testBoxesAlone || !panelAlone)
                return QStringLiteral("a disabled \"Следующий вопрос\" did something");
            break;
        }
        // Holds for a double click too, whose second half meets a disabled button.
        if (after.nextEnabled || !after.enterEnabled)
            return QStringLiteral("\"Следующий вопрос\" did not hand over to \"Ввод ответа\"");
        if (before.ticked[0] || before.ticked[1]) {
            const int test = before.ticked[0] ? 0 : 1;
            // The second test follows the first in the bank, so question 3 of the second test is 3
            // + 7 = 10.
            m_shownBank = before.questionNo + 7 * test;
            if (after.panel != question(m_shownBank))
                return QStringLiteral("panel \"%1\", expected question %2").arg(after.panel).arg(m_shownBank);
            if (after.boxEnabled[1 - test])
                return QStringLiteral("the other test box stayed enabled");
        } else if (!panelAlone) {
            return QStringLiteral("\"Следующий вопрос\" with no test changed the panel");
        }
        break;
    }
    case Role::Enter: {
        if (!before.enterEnabled || !(before.ticked[0] || before.ticked[1])) {
            if (!testBoxesAlone || !panelAlone || m_prompts != 0 || after.questionNo != before.questionNo)
                return QStringLiteral("\"Ввод ответа\" did something with no test to answer");
            break;
        }
        // One prompt is right for a double click as well, because the button is disabled by the
        // time the second click arrives.
        if (m_prompts != 1)
            return QStringLiteral("%1 prompts for one click (the reader did: %2)")
                .arg(m_prompts)
                .arg(m_readerDid.join(QStringLiteral(", ")));
        // The click gave "Ввод ответа" the focus, and it hands it on as it
        // goes grey, whatever the reader did to the focus meanwhile.
        if (m_focusInPrompt != m_enter || m_window->focusWidget() != m_next)
            return QStringLiteral("the focus on %1 after the prompt (the reader did: %2)")
                .arg(m_window->focusWidget() ? m_window->focusWidget()->objectName() : QStringLiteral("nothing"),
                     m_readerDid.join(QStringLiteral(", ")));
        const int test = before.ticked[0] ? 0 : 1;
        const int slot = before.questionNo;
        const int bank = slot + 7 * test;
        QString choices;
        // The choices belong to the question shown last, the number in the prompt to the current
        // one, and they can differ. If question 3 of the first test is shown and "Результаты" then
        // goes back to question 1, the prompt says 1 with the choices of 3. If no question has
        // been shown yet, there are no choices at all.
        for (int i = 1; m_shownBank && i <= 3; ++i)
            choices += wholeText(i) + QLatin1Char(' ') + m_bank.Choices[m_shownBank][i] + QChar(13);
        if (m_promptSlot != slot
            || m_prompt != QStringLiteral("Выберите ответ (1,2 или 3): ") + wholeText(bank) + QLatin1Char(' ') + choices)
            return QStringLiteral("prompt \"%1\" for question %2").arg(m_prompt).arg(bank);
        // Compared as text, so an odd input has to come back unchanged, character for character.
        // The message gives lengths, which show at once whether something was cut or added.
        if (m_window->testRun().Answers(slot) != m_answer)
            return QStringLiteral("answer %1 not stored as typed (%2 characters typed, %3 stored)")
                .arg(slot)
                .arg(m_answer.size())
                .arg(m_window->testRun().Answers(slot).size());
        // A run sent back to question 1 overwrites its old answers one by one, so by question 7
        // all seven entries belong to the run being scored.
        m_typed[slot] = m_answer;
        if (!after.nextEnabled || after.enterEnabled)
            return QStringLiteral("\"Ввод ответа\" did not hand back to \"Следующий вопрос\"");
        // Before the last question the panel keeps the question just answered while the number
        // moves on: after answering 3 it still shows 3, and the next one appears only with
        // "Следующий вопрос".
        if (slot < 7) {
            if (after.panel != question(bank))
                return QStringLiteral("panel \"%1\" after an answer, expected question %2").arg(after.panel).arg(bank);
            if (after.questionNo != slot + 1 || after.resultCount != before.resultCount)
                return QStringLiteral("question %1 after answering %2").arg(after.questionNo).arg(slot);
            break;
        }
        QString marks;
        // One mark for each question in order, 1 only if the typed text equals the key exactly.
        // For the second test, answer 2 is held against key 7 + 2 = 9.
        for (int n = 1; n <= 7; ++n)
            marks += QLatin1Char(m_typed[n] == testsupport::bankKey(7 * test + n) ? '1' : '0');
        const QString code = testsupport::answerCode(marks);
        m_codes << code;
        const QString result = testsupport::finishedText(marks);
        if (after.panel != result)
            return QStringLiteral("panel \"%1\", expected \"%2\"").arg(after.panel, result);
        // Stored results count from 1, so the new count is also the number of the newest result.
        if (after.resultCount != before.resultCount + 1 || m_window->testRun().Results(after.resultCount) != code)
            return QStringLiteral("the finished test's code was not stored");
        // A finished test puts everything back to the start: both boxes clear and enabled, and
        // question 1 next.
        if (after.ticked[0] || after.ticked[1] || !after.boxEnabled[0] || !after.boxEnabled[1]
            || after.questionNo != 1)
            return QStringLiteral("a finished test left its box ticked, a box disabled or a question number");
        break;
    }
    case Role::Results: {
        // Built from the codes this test worked out itself, not from those in the window. Before
        // any test is finished the list is empty, and so must the panel be.
        QString list;
        for (int k = 0; k < m_codes.size(); ++k)
            list += wholeText(k + 1) + QLatin1Char('-') + m_codes.at(k) + QChar(13);
        if (after.panel != list)
            return QStringLiteral("results list \"%1\", expected \"%2\"").arg(after.panel, list);
        if (after.questionNo != 1 || !testBoxesAlone)
            return QStringLiteral("\"Результаты\" left question %1 or changed the test controls").arg(after.questionNo);
        break;
    }
    case Role::Help:
        if (after.panel != info::helpText() || !testBoxesAlone)
            return QStringLiteral("\"Справка\" did not show the help alone");
        break;
    case Role::Reference:
        // While a test is chosen the panel belongs to its questions, so a reference click must not
        // replace them.
        if (before.ticked[0] || before.ticked[1]) {
            if (!panelAlone)
                return QStringLiteral("a reference click changed the panel while a test box is ticked");
        } else if (after.panel != info::referenceText(*c.topic)) {
            return QStringLiteral("panel \"%1\" after a reference click").arg(after.panel);
        }
        if (!testBoxesAlone)
            return QStringLiteral("a reference click changed the test controls");
        break;
    case Role::Inert:
        if (!panelAlone || !testBoxesAlone)
            return QStringLiteral("a click on a control without a handler changed the panel or the test controls");
        break;
    }
    // Reached by every click that passed its own checks, and also where a new value or step asked
    // for by the screen reader during the prompt would come to light.
    if (c.role != Role::Option && (after.option[0] != before.option[0] || after.option[1] != before.option[1]))
        return QStringLiteral("the options changed");
    for (int i = 0; i < 3; ++i)
        if (after.value[i] != before.value[i] || after.position[i] != before.position[i])
            return QStringLiteral("HScroll%1 moved").arg(i + 1);
    return {};
}

// Compares the whole window with the expectations, whatever the last event was. It changes
// nothing, and it is meaningful only after verify() has accepted the event.
QString tst_Monkey::invariants() const
{
    const quiz::TestRun &run = m_window->testRun();
    if (run.QuestionNo() < 1 || run.QuestionNo() > 7)
        return QStringLiteral("QuestionNo is %1").arg(run.QuestionNo());
    if (m_checks[0]->isChecked() && m_checks[1]->isChecked())
        return QStringLiteral("both test boxes ticked");
    if (run.ResultCount() != m_finished)
        return QStringLiteral("%1 results stored, %2 shown").arg(run.ResultCount()).arg(m_finished);
    if (!m_desktopCalls.isEmpty())
        return QStringLiteral("the desktop was asked to %1").arg(m_desktopCalls.join(QLatin1Char(' ')));
    if (!m_window->infoText().isEmpty())
        return QStringLiteral("InfoText left non-empty");

    // The program reads a thumb's position; the distance only changes on release.
    const int q1 = m_bars[0]->sliderPosition(), q2 = m_bars[1]->sliderPosition(), r = m_bars[2]->value();
    const bool forces = m_view == View::Forces, fields = m_view == View::Fields;
    const QString empty;
    // The readouts with the text each should show now. With q1 = 0 and q2 = 5 in the force view,
    // Text7, Text10 and Text11 are empty and Text8 says q2, while Text3 still shows a force, of
    // zero.
    const struct
    {
        int box;
        QString expected;
    } readouts[] = {
        {1, wholeText(q1) + QStringLiteral("нКл")},
        {2, wholeText(q2) + QStringLiteral("нКл")},
        {5, (m_rMoved ? QStringLiteral("r=") : QString()) + wholeText(r) + QStringLiteral("см")},
        {3, m_forceShown ? milliText(std::abs(ruleMilli(q1 * q2, r))) + QStringLiteral(" мкН") : empty},
        {4, fields && q1 != 0 ? milliText(std::abs(ruleMilli(q1, r))) + QStringLiteral(" кН/Кл") : empty},
        {6, fields && q2 != 0 ? milliText(std::abs(ruleMilli(q2, r))) + QStringLiteral(" кН/Кл") : empty},
        {7, m_view != View::None && q1 != 0 ? QStringLiteral("q1") : empty},
        {8, m_view != View::None && q2 != 0 ? QStringLiteral("q2") : empty},
        {10, forces && q1 && q2 ? QStringLiteral("F12") : fields && q2 ? QStringLiteral("E2") : empty},
        {11, forces && q1 && q2 ? QStringLiteral("F21") : fields && q1 ? QStringLiteral("E1") : empty},
    };
    for (const auto &ro : readouts)
        if (m_text[ro.box]->text() != ro.expected)
            return QStringLiteral("Text%1 is \"%2\", expected \"%3\"").arg(ro.box).arg(m_text[ro.box]->text(), ro.expected);
    // The tooltip names what the picture shows, which lets the test check the drawing without
    // comparing pixels. It is empty until something has been drawn.
    const QString tooltip = forces ? QStringLiteral("Силы") : fields ? QStringLiteral("Напряжённости") : QString();
    if (m_picture->toolTip() != tooltip)
        return QStringLiteral("the picture shows \"%1\", expected \"%2\"").arg(m_picture->toolTip(), tooltip);
    return {};
}

QString tst_Monkey::describe(const Event &e) const
{
    // These three lists are read by position and follow the order of Actions, ScrollKeys and
    // Press.
    static const char *const actionNames[] = {"step right", "step left", "page right", "page left", "to minimum", "to maximum"};
    static const char *const keyNames[] = {"Left", "Right", "Home", "End", "PageUp", "PageDown"};
    static const char *const pressNames[] = {"", ", repeated", ", repeated unmarked"};
    // Only used by the kinds that aim at a scroll bar; for the others the target counts something
    // else, and this text is dropped.
    const QString bar = QStringLiteral("HScroll%1").arg(e.target + 1);
    switch (e.kind) {
    case Kind::Action:
        return bar + QLatin1Char(' ') + QLatin1String(actionNames[e.arg]);
    case Kind::Key:
        return bar + QStringLiteral(" key ") + QLatin1String(keyNames[e.arg]) + QLatin1String(pressNames[int(e.press)]);
    case Kind::HeldKey:
        return QStringLiteral("key %1 held on %2%3")
            .arg(QKeySequence(HeldKeys[e.arg]).toString(), QLatin1String(HeldKeyTargets[e.target]),
                 QLatin1String(pressNames[int(e.press)]));
    case Kind::Wheel:
        return bar + QStringLiteral(" wheel %1").arg(e.arg);
    case Kind::BarClick:
        return bar + QStringLiteral(" clicked at x %1").arg(e.arg);
    case Kind::DragPress:
        return bar + QStringLiteral(" thumb pressed");
    case Kind::DragMove:
        return bar + QStringLiteral(" thumb to %1").arg(e.arg);
    case Kind::DragRelease:
        return bar + QStringLiteral(" thumb released");
    case Kind::Click:
        return QStringLiteral("click ") + QLatin1String(m_controls[e.target].name);
    case Kind::DoubleClick:
        return QStringLiteral("double click ") + QLatin1String(m_controls[e.target].name);
    }
    return {};
}

void tst_Monkey::randomPupil()
{
    QFETCH(quint64, seed);
    QFETCH(int, events);
    setUp(seed);
    // A check that fails inside a helper returns only from that helper, so the test has to ask
    // here before it goes on with a window that may not be ready.
    if (QTest::currentTestFailed())
        return;

    // A ring of the last twelve events: event i is stored at i % 12 and overwrites the one twelve
    // before it.
    std::array<Event, 12> recent{};
    for (int i = 0; i < events; ++i) {
        const Event e = nextEvent();
        // Stored before it is performed, so the failing event is itself the last in the list.
        recent[static_cast<size_t>(i) % recent.size()] = e;
        const Snapshot before = snapshot();
        perform(e);
        QString fault = verify(e, before);
        if (fault.isEmpty())
            fault = invariants();
        if (!fault.isEmpty()) {
            // The panel texts contain carriage returns, which would garble the message on a
            // terminal.
            fault.replace(QChar(13), QLatin1String("\\r"));
            QStringList last;
            // Goes from the oldest event still in the ring to the failing one. For i = 30 these
            // are 19 to 30; for i = 4 they are 0 to 4, as the other places were not filled yet.
            for (int k = qMax(0, i - static_cast<int>(recent.size()) + 1); k <= i; ++k)
                last << QStringLiteral("  %1: %2").arg(k).arg(describe(recent[static_cast<size_t>(k) % recent.size()]));
            // Events count from 0, so a fault at event 41 takes 42 events to reach again, hence i
            // + 1 in the replay line.
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4\nlast events:\n%5\n"
                                            "replay: COULOMB_MONKEY_SEEDS=%1 COULOMB_MONKEY_EVENTS=%6")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(describe(e), fault, last.join(QLatin1Char('\n')))
                                 .arg(i + 1)));
        }
    }
    // The number of finished tests shows whether the run got as far as scoring, which a pass alone
    // does not tell.
    qInfo("seed %llu: %d events, %d tests finished", static_cast<unsigned long long>(seed), events, m_finished);
    m_window.destroy();
}

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_Monkey)
#include "tst_monkey.moc"
