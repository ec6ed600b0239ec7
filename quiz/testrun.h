#pragma once

#include "quiz/questionbank.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quiz {

// The enabled and ticked states of the test controls (Check1, Check2,
// Command1, Command2), read from the window before a handler and written back
// after it. The defaults are the states at start-up.
struct TestControls
{
    bool check1Ticked = false, check2Ticked = false;
    bool check1Enabled = true, check2Enabled = true;
    bool command1Enabled = true, command2Enabled = true;
};

// What a handler asks of the window while it runs, in the order it asks.
// Both must be set.
struct TestUi
{
    // Replaces the whole text of the information panel. Lines end with "\r".
    std::function<void(const QString &)> showInPanel;
    // Modal answer prompt given only this prompt text; returns the typed text
    // unchanged, or "" when the pupil cancels or closes it.
    std::function<QString(const QString &)> prompt;
};

// The two seven-question tests. Question n (1..7) of the running test is bank
// question n while Check1 is ticked and bank question n + 7 while Check2 is
// ticked; the pupil always sees the bank number.
//
// Every number in the texts is in the program's number text (a leading space
// for numbers >= 0). A finished test shows
//   "Запишите код вашего ответа " + code + "\r\r" + "Качество знаний=" + per cent + "%"
// where the code is one mark per question, " 1" right or " 0" wrong, and the
// per cent is right / 7 * 100, the quotient first, taken in double and stored
// in single precision (" 14.28571" for one right, " 71.42857" for five).
class TestRun
{
public:
    // The bank is read, never changed, and must outlive the run; it may be
    // filled after construction but before the first handler.
    explicit TestRun(const QuestionBank &bank);

    // Start-up: AnswerCode empty, QuestionNo 1. Call once before any handler.
    void start();

    // A click on a test box; c.check1Ticked / c.check2Ticked already hold the
    // state after the click. Enables Command1. Ticking one box unticks the
    // other, so that only one test is ever chosen.
    void Check1_Click(TestControls &c);
    void Check2_Click(TestControls &c);

    // "Следующий вопрос": builds ChoiceList and shows the current question of
    // the ticked test; disables the other test box. Always disables Command1
    // and enables Command2, also when no box is ticked.
    void Command1_Click(TestControls &c, const TestUi &ui);

    // "Ввод ответа": shows the current question again, prompts with
    // "Выберите ответ (1,2 или 3): " + number text of the bank number + " " + ChoiceList,
    // stores the answer as typed and advances QuestionNo; enables Command1,
    // disables Command2. After the seventh answer it scores the test against
    // the keys (exact string comparison), shows the result, appends the code
    // to Results, sets QuestionNo back to 1 and leaves both boxes enabled and
    // unticked. With no box ticked it does nothing.
    void Command2_Click(TestControls &c, const TestUi &ui);

    // "Результаты": shows one line per finished test, number text of k + "-" +
    // Results(k) + "\r" (an empty panel when there is none), and sets
    // QuestionNo back to 1. Leaves the controls alone.
    void Command3_Click(TestControls &c, const TestUi &ui);

    // The form state of the tests.
    int QuestionNo() const { return m_questionNo; }           // 1..7 between clicks
    const QString &ChoiceList() const { return m_choiceList; } // answer lines of the question shown last
    const QString &Answers(int n) const;                       // n = 0..7; [0] stays empty
    float Score() const { return m_score; }                    // 0 between tests
    const QString &AnswerCode() const { return m_answerCode; } // empty between tests
    int ResultCount() const { return int(m_results.size()) - 1; } // finished tests since start-up
    const QString &Results(int k) const;                      // k = 0..ResultCount(); [0] stays empty

private:
    void showQuestion(int bankNo, const TestUi &ui);
    void takeAnswer(int bankNo, TestControls &c, const TestUi &ui);
    void score(int b, TestControls &c, const TestUi &ui);

    const QuestionBank &m_bank;
    int m_questionNo = 0;
    QString m_choiceList;
    QString m_answers[8];
    float m_score = 0;
    QString m_answerCode;
    QStringList m_results{QString()}; // grows by one code per finished test, without limit
};

} // namespace quiz
