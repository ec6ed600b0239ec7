#include "quiz/testrun.h"

#include "model/numbertext.h"

#include <QCoreApplication>

namespace quiz {

namespace {
const QChar LineEnd = QChar(13);
}

TestRun::TestRun(const QuestionBank &bank)
    : m_bank(bank)
{
}

void TestRun::start()
{
    m_answerCode.clear();
    m_questionNo = 1;
}

void TestRun::Check1_Click(TestControls &c)
{
    if (c.check1Ticked)
        c.check2Ticked = false;
    c.command1Enabled = true;
}

void TestRun::Check2_Click(TestControls &c)
{
    if (c.check2Ticked)
        c.check1Ticked = false;
    c.command1Enabled = true;
}

void TestRun::showQuestion(int bankNo, const TestUi &ui)
{
    m_choiceList.clear();
    for (int item = 1; item <= 3; ++item)
        m_choiceList += model::numberText(item) + QLatin1Char(' ') + m_bank.Choices[bankNo][item] + LineEnd;
    ui.showInPanel(model::numberText(bankNo) + QLatin1Char(' ') + m_bank.Questions[bankNo]);
}

void TestRun::Command1_Click(TestControls &c, const TestUi &ui)
{
    if (c.check1Ticked && m_questionNo <= 7) {
        c.check2Enabled = false;
        showQuestion(m_questionNo, ui);
    }
    if (c.check2Ticked && m_questionNo <= 7) {
        c.check1Enabled = false;
        showQuestion(m_questionNo + 7, ui);
    }
    c.command1Enabled = false;
    c.command2Enabled = true;
}

void TestRun::takeAnswer(int bankNo, TestControls &c, const TestUi &ui)
{
    const QString number = model::numberText(bankNo);
    ui.showInPanel(number + QLatin1Char(' ') + m_bank.Questions[bankNo]);
    m_answers[m_questionNo] = ui.prompt(QCoreApplication::translate("TestRun", "Выберите ответ (1,2 или 3): ") + number
                                        + QLatin1Char(' ') + m_choiceList);
    ++m_questionNo;
    c.command1Enabled = true;
    c.command2Enabled = false;
}

void TestRun::Command2_Click(TestControls &c, const TestUi &ui)
{
    // Each step sees the state left by the one before: the seventh answer
    // raises QuestionNo to 8 and the same click scores the test.
    // Once an answer is in, the other test stays closed until this one is
    // finished, as after "Следующий вопрос": its keys never meet these answers.
    if (c.check1Ticked && m_questionNo <= 7) {
        c.check2Enabled = false;
        takeAnswer(m_questionNo, c, ui);
    }
    if (c.check2Ticked && m_questionNo <= 7) {
        c.check1Enabled = false;
        takeAnswer(m_questionNo + 7, c, ui);
    }
    if (c.check2Ticked && m_questionNo > 7)
        score(7, c, ui);
    if (c.check1Ticked && m_questionNo > 7)
        score(0, c, ui);
}

void TestRun::score(int b, TestControls &c, const TestUi &ui)
{
    for (int item = b + 1; item <= b + 7; ++item) {
        if (m_bank.AnswerKeys[item] == m_answers[item - b]) {
            m_answerCode += model::numberText(1);
            m_score = m_score + 1.0f;
        } else {
            m_answerCode += model::numberText(0);
        }
    }
    // The quotient and the product are taken in double and only the per cent
    // is rounded to single: rounding the quotient too would show one right
    // answer as 14.28572 instead of 14.28571.
    m_score = static_cast<float>(static_cast<double>(m_score) / 7 * 100);
    //: The result of a test. %1 is the answer code: a digit for each of the seven questions, 1 for a right
    //: answer and 0 for a wrong one, each after a space (" 1 1 0 1 1 1 0").
    const QString code = QCoreApplication::translate("TestRun", "Запишите код вашего ответа %1").arg(m_answerCode);
    //: Under the answer code: %1 is the share of right answers in per cent, with a space in front, a point and
    //: up to five decimals (" 71.42857", " 100"); the % after it is the per cent sign.
    const QString quality = QCoreApplication::translate("TestRun", "Качество знаний=%1%").arg(model::numberText(m_score));
    ui.showInPanel(code + LineEnd + LineEnd + quality);

    m_results.append(m_answerCode);
    m_questionNo = 1;
    m_answerCode.clear();
    m_score = 0;

    c.check1Enabled = true;
    c.check2Enabled = true;
    c.check1Ticked = false;
    c.check2Ticked = false;
}

void TestRun::Command3_Click(TestControls &, const TestUi &ui)
{
    QString list;
    const int count = ResultCount();
    for (int k = 1; k <= count; ++k)
        list += model::numberText(k) + QLatin1Char('-') + m_results.at(k) + LineEnd;
    ui.showInPanel(list);
    m_questionNo = 1;
}

const QString &TestRun::Answers(int n) const
{
    Q_ASSERT(n >= 0 && n <= 7);
    return m_answers[n];
}

const QString &TestRun::Results(int k) const
{
    Q_ASSERT(k >= 0 && k <= ResultCount());
    return m_results.at(k);
}

} // namespace quiz
