#include "quiz/questionbank.h"
#include "quiz/testrun.h"
#include "tests/support/answers.h"

#include <QFile>
#include <QtTest>

namespace {

using testsupport::answerCode;
using testsupport::FieldKeys;
using testsupport::finishedText;
using testsupport::ForceKeys;

const QString Prefix = QStringLiteral("Выберите ответ (1,2 или 3): ");

// The seven answers of a run: the key where `marks` has '1', a wrong digit where it has '0'.
QStringList answersFor(const QString &keys, const QString &marks)
{
    QStringList answers;
    for (int i = 0; i < 7; ++i)
        answers << (marks.at(i) == QLatin1Char('1') ? QString(keys.at(i)) : QStringLiteral("9"));
    return answers;
}

// One line per control, "[x]" ticked, "on"/"off" enabled.
QString states(const quiz::TestControls &c)
{
    auto on = [](bool b) { return b ? QStringLiteral("on") : QStringLiteral("off"); };
    auto box = [](bool b) { return b ? QStringLiteral("[x]") : QStringLiteral("[ ]"); };
    return QStringLiteral("Check1 %1 %2, Check2 %3 %4, Command1 %5, Command2 %6")
        .arg(box(c.check1Ticked), on(c.check1Enabled), box(c.check2Ticked), on(c.check2Enabled),
             on(c.command1Enabled), on(c.command2Enabled));
}

// A pupil at the window: the controls, a panel and an answer prompt that
// records what it is shown and returns what the pupil types.
class Pupil
{
public:
    Pupil()
    {
        bank.fill();
        run.start();
        ui.showInPanel = [this](const QString &text) { panel << text; };
        ui.prompt = [this](const QString &text) {
            prompts << text;
            return typed;
        };
    }
    Pupil(const Pupil &) = delete;
    Pupil &operator=(const Pupil &) = delete;

    // Toggles a test box as a mouse click would; a disabled box ignores it.
    bool click(int box)
    {
        bool &ticked = box == 1 ? c.check1Ticked : c.check2Ticked;
        if (!(box == 1 ? c.check1Enabled : c.check2Enabled))
            return false;
        ticked = !ticked;
        box == 1 ? run.Check1_Click(c) : run.Check2_Click(c);
        return true;
    }
    void next() { run.Command1_Click(c, ui); }
    // "Ввод ответа", typing `text` if the prompt opens ("" is a cancel).
    void answer(const QString &text)
    {
        typed = text;
        run.Command2_Click(c, ui);
    }
    void results() { run.Command3_Click(c, ui); }
    void takeTest(int box, const QStringList &answers)
    {
        click(box);
        for (const QString &a : answers) {
            next();
            answer(a);
        }
    }

    quiz::QuestionBank bank;
    quiz::TestRun run{bank};
    quiz::TestControls c;
    quiz::TestUi ui;
    QStringList panel;
    QStringList prompts;
    QString typed;
};

} // namespace

class tst_TestRun : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void perCent_data();
    void perCent();
    void wrongFormsOfTheRightDigit_data();
    void wrongFormsOfTheRightDigit();
    void exactTexts();
    void answerBeforeAnyQuestion();
    void nothingTicked();
    void fieldTestShowsBankNumbers();
    void pauseAndResume();
    void statesThroughARun_data();
    void statesThroughARun();
    void answerClosesTheOtherTest();
    void tickingOneBoxUnticksTheOther_data();
    void tickingOneBoxUnticksTheOther();
    void resultsAfterTwoTests();
    void resultsKeepEveryFinishedTest();
    void resultsDuringARunRestartIt();
    void teachersPageHasEveryQuestion_data();
    void teachersPageHasEveryQuestion();
    void teachersPageHasEveryPerCent();

private:
    QString m_teachersPage;
};

void tst_TestRun::wholeRun_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("marks");

    QTest::newRow("coulomb all right") << 1 << "1111111";
    QTest::newRow("field all right") << 2 << "1111111";
    QTest::newRow("coulomb five right") << 1 << "1101110";
    QTest::newRow("field five right, scored by the field keys") << 2 << "0111011";
}

void tst_TestRun::wholeRun()
{
    QFETCH(int, box);
    QFETCH(QString, marks);

    Pupil p;
    p.takeTest(box, answersFor(box == 1 ? ForceKeys : FieldKeys, marks));

    QCOMPARE(p.panel.last(), finishedText(marks));
    QCOMPARE(p.prompts.size(), 7);
    QCOMPARE(p.run.ResultCount(), 1);
    QCOMPARE(p.run.Results(1), answerCode(marks));
    QCOMPARE(p.run.QuestionNo(), 1);
    QCOMPARE(p.run.AnswerCode(), QString());
    QCOMPARE(p.run.Score(), 0.0f);
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 off"));
    // the answers stay until the next run overwrites them
    QCOMPARE(p.run.Answers(7), answersFor(box == 1 ? ForceKeys : FieldKeys, marks).at(6));
}

void tst_TestRun::perCent_data()
{
    QTest::addColumn<int>("right");
    for (int right = 0; right <= 7; ++right)
        QTest::addRow("%d right", right) << right;
}

void tst_TestRun::perCent()
{
    QFETCH(int, right);

    const QString marks = QString(right, QLatin1Char('1')) + QString(7 - right, QLatin1Char('0'));
    Pupil p;
    p.takeTest(1, answersFor(ForceKeys, marks));
    QCOMPARE(p.panel.last(), finishedText(marks)); // the score of `right`, testsupport::perCentText
}

void tst_TestRun::wrongFormsOfTheRightDigit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");

    QTest::newRow("the digit is right") << "2" << " 1";
    for (const auto &odd : testsupport::oddAnswers())
        QTest::newRow(odd.name) << odd.text << " 0";
}

// Question 2 of the Coulomb-force test, key "2"; all other answers right.
void tst_TestRun::wrongFormsOfTheRightDigit()
{
    QFETCH(QString, typed);
    QFETCH(QString, mark);

    QStringList answers = answersFor(ForceKeys, QStringLiteral("1111111"));
    answers[1] = typed;
    Pupil p;
    p.takeTest(1, answers);

    QCOMPARE(p.run.Answers(2), typed); // stored unchanged
    QCOMPARE(p.run.Results(1), QStringLiteral(" 1") + mark + QStringLiteral(" 1 1 1 1 1"));
}

// The prompt of bank question 2 and the panel after a finished test, character
// for character: a line ends with character 13 alone.
void tst_TestRun::exactTexts()
{
    Pupil p;
    p.click(1);
    p.next();
    p.answer(QStringLiteral("1"));
    p.next();
    QCOMPARE(p.panel.last(), QStringLiteral(" 2  Увеличивается или уменьшается сила Кулона при увеличении зарядов? (Проверьте и введите ответ.)"));
    QCOMPARE(p.run.ChoiceList(), QStringLiteral(" 1  Уменьшается\r 2  Увеличивается\r 3  Не изменяется\r"));
    p.answer(QStringLiteral("2"));
    QCOMPARE(p.prompts.last(),
             QStringLiteral("Выберите ответ (1,2 или 3):  2  1  Уменьшается\r 2  Увеличивается\r 3  Не изменяется\r"));
    QCOMPARE(p.prompts.last().count(QChar(13)), 3);
    QVERIFY(!p.prompts.last().contains(QChar(10)));

    // right, right, wrong, right, right, right, wrong
    for (const char *a : {"3", "3", "1", "2", "1"}) {
        p.next();
        p.answer(QString::fromLatin1(a));
    }
    QCOMPARE(p.panel.last(),
             QStringLiteral("Запишите код вашего ответа  1 1 0 1 1 1 0\r\rКачество знаний= 71.42857%"));
    QVERIFY(!p.panel.last().contains(QChar(10)));
}

// Both buttons start enabled, so "Ввод ответа" can come first: the question
// is shown, the prompt has no answer lines yet, and the answer counts.
void tst_TestRun::answerBeforeAnyQuestion()
{
    Pupil p;
    p.click(1);
    p.answer(QStringLiteral("1"));

    QCOMPARE(p.panel, QStringList{QStringLiteral(" 1  Сформулируйте закон Кулона.")});
    QCOMPARE(p.prompts, QStringList{Prefix + QStringLiteral(" 1 ")});
    QCOMPARE(p.run.Answers(1), QStringLiteral("1"));
    QCOMPARE(p.run.QuestionNo(), 2);
    // The answer closes the other test until this one is finished.
    QCOMPARE(states(p.c), QStringLiteral("Check1 [x] on, Check2 [ ] off, Command1 on, Command2 off"));

    for (QChar key : ForceKeys.mid(1)) {
        p.next();
        p.answer(key);
    }
    QCOMPARE(p.run.Results(1), answerCode(QStringLiteral("1111111")));
}

void tst_TestRun::nothingTicked()
{
    Pupil p;
    p.next();
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 off, Command2 on"));
    p.answer(QStringLiteral("1"));
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 off, Command2 on"));
    QVERIFY(p.panel.isEmpty());
    QVERIFY(p.prompts.isEmpty());
    QCOMPARE(p.run.ChoiceList(), QString());
    QCOMPARE(p.run.QuestionNo(), 1);
    QCOMPARE(p.run.Answers(1), QString());
}

void tst_TestRun::fieldTestShowsBankNumbers()
{
    Pupil p;
    p.click(2);
    for (int q = 8; q <= 14; ++q) {
        p.next();
        const QString question = QStringLiteral(" %1 ").arg(q) + p.bank.Questions[q];
        QCOMPARE(p.panel.last(), question);
        QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] off, Check2 [x] on, Command1 off, Command2 on"));
        p.answer(FieldKeys.at(q - 8));
        // shown again before the prompt (followed by the result after question 14)
        QCOMPARE(p.panel.at(p.panel.size() - (q == 14 ? 2 : 1)), question);
        QCOMPARE(p.prompts.last(), Prefix + QStringLiteral(" %1 ").arg(q) + p.run.ChoiceList());
        QVERIFY(p.run.ChoiceList().startsWith(QStringLiteral(" 1 ") + p.bank.Choices[q][1] + QChar(13)));
    }
    QCOMPARE(p.run.Results(1), answerCode(QStringLiteral("1111111")));
}

// Unticking the running test's box pauses the run; ticking it again resumes
// at the same question.
void tst_TestRun::pauseAndResume()
{
    Pupil p;
    p.click(1);
    p.next();
    p.answer(QStringLiteral("1"));
    p.next();
    QVERIFY(p.click(1));
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] off, Command1 on, Command2 on"));

    const int panelWrites = p.panel.size();
    p.next();
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] off, Command1 off, Command2 on"));
    p.answer(QStringLiteral("2"));
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] off, Command1 off, Command2 on"));
    QCOMPARE(p.panel.size(), panelWrites);
    QCOMPARE(p.prompts.size(), 1);
    QCOMPARE(p.run.QuestionNo(), 2);
    QVERIFY(!p.click(2)); // stays disabled until a test is finished

    QVERIFY(p.click(1));
    p.answer(QStringLiteral("2"));
    QCOMPARE(p.prompts.last().left(Prefix.size() + 3), Prefix + QStringLiteral(" 2 "));
    for (QChar key : ForceKeys.mid(2)) {
        p.next();
        p.answer(key);
    }
    QCOMPARE(p.run.Results(1), answerCode(QStringLiteral("1111111")));
}

void tst_TestRun::statesThroughARun_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("asking");
    QTest::addColumn<QString>("answered");

    QTest::newRow("coulomb test disables Check2")
        << 1 << "Check1 [x] on, Check2 [ ] on, Command1 on, Command2 on"
        << "Check1 [x] on, Check2 [ ] off, Command1 off, Command2 on"
        << "Check1 [x] on, Check2 [ ] off, Command1 on, Command2 off";
    QTest::newRow("field test disables Check1")
        << 2 << "Check1 [ ] on, Check2 [x] on, Command1 on, Command2 on"
        << "Check1 [ ] off, Check2 [x] on, Command1 off, Command2 on"
        << "Check1 [ ] off, Check2 [x] on, Command1 on, Command2 off";
}

void tst_TestRun::statesThroughARun()
{
    QFETCH(int, box);
    QFETCH(QString, chosen);
    QFETCH(QString, asking);
    QFETCH(QString, answered);

    Pupil p;
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 on"));
    p.click(box);
    QCOMPARE(states(p.c), chosen);
    for (int n = 1; n <= 7; ++n) {
        p.next();
        QCOMPARE(states(p.c), asking);
        p.next(); // shows the question again, changes nothing else
        QCOMPARE(states(p.c), asking);
        QCOMPARE(p.run.QuestionNo(), n);
        p.answer(QStringLiteral("1"));
        if (n < 7)
            QCOMPARE(states(p.c), answered);
    }
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 off"));
    QCOMPARE(p.run.ResultCount(), 1);
}

// Without the other box closed, ticking it after an answer would carry on at
// question 2 with this test's answer scored against the other test's key.
void tst_TestRun::answerClosesTheOtherTest()
{
    Pupil p;
    p.click(2);
    p.answer(QStringLiteral("1"));
    QVERIFY(!p.click(1));
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] off, Check2 [x] on, Command1 on, Command2 off"));
    p.click(2); // pausing leaves it closed
    QVERIFY(!p.click(1));
    p.click(2);
    for (QChar key : FieldKeys.mid(1)) {
        p.next();
        p.answer(key);
    }
    QCOMPARE(p.run.Results(1), answerCode(QStringLiteral("1111111")));
    QCOMPARE(states(p.c), QStringLiteral("Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 off"));
}

void tst_TestRun::tickingOneBoxUnticksTheOther_data()
{
    QTest::addColumn<bool>("ticked1");
    QTest::addColumn<bool>("ticked2");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QString>("after");

    QTest::newRow("tick Check2 while Check1 ticked") << true << false << 2
        << "Check1 [ ] on, Check2 [x] on, Command1 on, Command2 on";
    QTest::newRow("tick Check1 while Check2 ticked") << false << true << 1
        << "Check1 [x] on, Check2 [ ] on, Command1 on, Command2 on";
    QTest::newRow("untick Check1 ticks nothing") << true << false << 1
        << "Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 on";
    QTest::newRow("untick Check2 ticks nothing") << false << true << 2
        << "Check1 [ ] on, Check2 [ ] on, Command1 on, Command2 on";
}

void tst_TestRun::tickingOneBoxUnticksTheOther()
{
    QFETCH(bool, ticked1);
    QFETCH(bool, ticked2);
    QFETCH(int, clicked);
    QFETCH(QString, after);

    Pupil p;
    p.c.check1Ticked = ticked1;
    p.c.check2Ticked = ticked2;
    p.c.command1Enabled = false; // a click on either box enables it
    p.click(clicked);
    QCOMPARE(states(p.c), after);

    // then only the one ticked test shows its question
    p.next();
    QCOMPARE(p.panel.size(), (p.c.check1Ticked || p.c.check2Ticked) ? 1 : 0);
}

void tst_TestRun::resultsAfterTwoTests()
{
    Pupil p;
    p.results();
    QCOMPARE(p.panel, QStringList{QString()}); // no finished test: an empty panel

    p.takeTest(1, answersFor(ForceKeys, QStringLiteral("1111111")));
    p.takeTest(2, answersFor(FieldKeys, QStringLiteral("1011001")));
    const QString before = states(p.c);
    p.results();

    QCOMPARE(p.panel.last(), QStringLiteral(" 1- 1 1 1 1 1 1 1\r 2- 1 0 1 1 0 0 1\r"));
    QCOMPARE(states(p.c), before);
}

// Every finished test keeps its code, also past the twentieth.
void tst_TestRun::resultsKeepEveryFinishedTest()
{
    const QStringList marks{QStringLiteral("1111111"), QStringLiteral("0000000"), QStringLiteral("1010101")};
    Pupil p;
    QString expected;
    for (int k = 1; k <= 21; ++k) {
        const QString m = marks.at(k % 3);
        p.takeTest(k % 2 ? 1 : 2, answersFor(k % 2 ? ForceKeys : FieldKeys, m));
        expected += QStringLiteral(" %1-").arg(k) + answerCode(m) + QChar(13);
    }
    // the 21st result is shown as any other
    QCOMPARE(p.panel.last(), finishedText(marks.at(0)));
    QCOMPARE(p.run.ResultCount(), 21);
    QCOMPARE(p.run.Results(21), answerCode(marks.at(0)));

    p.results();
    QCOMPARE(p.panel.last(), expected);
    QCOMPARE(p.panel.last().count(QChar(13)), 21);
    QVERIFY(p.panel.last().endsWith(QStringLiteral(" 21- 1 1 1 1 1 1 1\r")));
}

// "Результаты" during a run sends it back to its first question; the answers
// typed so far stay until they are overwritten.
void tst_TestRun::resultsDuringARunRestartIt()
{
    Pupil p;
    p.click(1);
    for (const char *a : {"1", "2", "9"}) {
        p.next();
        p.answer(QString::fromLatin1(a));
    }
    QCOMPARE(p.run.QuestionNo(), 4);
    p.results();
    QCOMPARE(p.run.QuestionNo(), 1);
    QCOMPARE(p.run.Answers(3), QStringLiteral("9"));

    p.next();
    QCOMPARE(p.panel.last(), QStringLiteral(" 1  Сформулируйте закон Кулона."));
    for (QChar key : ForceKeys) {
        p.next();
        p.answer(key);
    }
    QCOMPARE(p.run.Results(1), answerCode(QStringLiteral("1111111")));
}


// The teacher's page (docs/uchitelyu.md) lists the questions, their answers
// and keys as the program has them, and the per cent of each number of right
// answers as the program writes it: a change of either shows here.
namespace {

QString teachersPage()
{
    QFile page(QStringLiteral(":/docs/uchitelyu.md"));
    if (!page.open(QIODevice::ReadOnly))
        qFatal("the teacher's page is not among the test's resources");
    return QString::fromUtf8(page.readAll());
}

} // namespace

void tst_TestRun::teachersPageHasEveryQuestion_data()
{
    QTest::addColumn<int>("q");
    for (int q = 1; q <= 14; ++q)
        QTest::addRow("question %d", q) << q;
}

void tst_TestRun::teachersPageHasEveryQuestion()
{
    QFETCH(int, q);
    if (m_teachersPage.isEmpty())
        m_teachersPage = teachersPage();
    quiz::QuestionBank bank;
    bank.fill();

    // "**Q. question**", its three answers as a numbered list, then its key,
    // all before the next question.
    const QString heading = QStringLiteral("**%1. %2**\n").arg(q).arg(bank.Questions[q].trimmed());
    qsizetype at = m_teachersPage.indexOf(heading);
    QVERIFY2(at >= 0, qPrintable(QStringLiteral("no heading ") + heading));
    const qsizetype end = m_teachersPage.indexOf(QLatin1String("\n**"), at + heading.size());
    QStringList lines;
    for (int item = 1; item <= 3; ++item)
        lines << QStringLiteral("\n%1. %2\n").arg(item).arg(bank.Choices[q][item].trimmed());
    lines << QStringLiteral("\nВерный ответ: **%1**.\n").arg(bank.AnswerKeys[q]);
    for (const QString &line : lines) {
        at = m_teachersPage.indexOf(line, at);
        QVERIFY2(at >= 0 && (end < 0 || at < end), qPrintable(QStringLiteral("not under its question: ") + line));
    }
}

void tst_TestRun::teachersPageHasEveryPerCent()
{
    const QString page = teachersPage();
    for (int right = 0; right <= 7; ++right) {
        const QString marks = QString(right, QLatin1Char('1')) + QString(7 - right, QLatin1Char('0'));
        Pupil p;
        p.takeTest(1, answersFor(ForceKeys, marks));
        const QString shown = p.panel.last().section(QLatin1Char('='), -1).trimmed().chopped(1);
        const QString row = QStringLiteral("| %1 из 7 | %2 |").arg(right).arg(shown);
        QVERIFY2(page.contains(row), qPrintable(row));
    }
    // The keys in short, test by test.
    quiz::QuestionBank bank;
    bank.fill();
    for (int first : {1, 8}) {
        QStringList keys;
        for (int q = first; q < first + 7; ++q)
            keys << bank.AnswerKeys[q];
        const QString line = QStringLiteral("вопросы %1–%2: **%3**").arg(first).arg(first + 6).arg(keys.join(QLatin1Char(' ')));
        QVERIFY2(page.contains(line), qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_TestRun)
#include "tst_testrun.moc"
