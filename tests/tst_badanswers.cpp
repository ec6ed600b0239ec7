// Whatever the pupil types into the answer prompt is stored as typed, scored
// by exact comparison with the key, and the result and the list of results
// still come out, however odd or long the text.

#include "tests/support/answers.h"
#include "tests/support/window.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class tst_BadAnswers : public QObject
{
    Q_OBJECT
private slots:
    void storedUnchangedAndScoredWrong_data();
    void storedUnchangedAndScoredWrong();
};

void tst_BadAnswers::storedUnchangedAndScoredWrong_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    // Every row is typed for a question whose key is "2".
    QTest::newRow("the exact key is right") << QStringLiteral("2") << true;
    for (const auto &odd : testsupport::oddAnswers())
        QTest::newRow(odd.name) << odd.text << false;
}

void tst_BadAnswers::storedUnchangedAndScoredWrong()
{
    QFETCH(QString, answer);
    QFETCH(bool, right);

    // Both tests, the odd answer at a question keyed "2" in each (question 2 of
    // the force test, question 3 = bank question 10 of the field test); every
    // other answer is the right one.
    struct Run
    {
        int test; // Check1 or Check2
        int at;
    };
    const Run runs[] = {{1, 2}, {2, 3}};

    QStringList queued;
    int prompts = 0;
    Platform platform;
    platform.askText = [&](QWidget *, const QString &, const PromptPlace &) {
        ++prompts;
        return queued.isEmpty() ? QString() : queued.takeFirst();
    };
    platform.beep = [] { QFAIL("beeped"); };
    platform.endProgram = [] { QFAIL("ended"); };
    testsupport::Window window;
    window.open(platform);
    auto *next = window.command(1);
    auto *enter = window.command(2);
    auto *results = window.command(3);
    auto *panel = window.panel();

    QString list;
    int k = 0;
    for (const Run &run : runs) {
        ++k;
        QTest::mouseClick(window.check(run.test), Qt::LeftButton);
        queued = testsupport::keysOf(run.test);
        queued[run.at - 1] = answer;
        prompts = 0;
        for (int q = 1; q <= 7; ++q) {
            QTest::mouseClick(next, Qt::LeftButton);
            QTest::mouseClick(enter, Qt::LeftButton);
        }
        QCOMPARE(prompts, 7);
        // Stored as typed: same length, same code units.
        const QString stored = window->testRun().Answers(run.at);
        QCOMPARE(stored.size(), answer.size());
        QVERIFY(stored == answer);

        QString marks(7, QLatin1Char('1'));
        if (!right)
            marks[run.at - 1] = QLatin1Char('0');
        const QString code = testsupport::answerCode(marks);
        const QString shown = testsupport::finishedText(marks);
        QCOMPARE(window->panelText(), shown);
        QCOMPARE(panel->toPlainText(), QString(shown).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QCOMPARE(window->testRun().ResultCount(), k);
        QCOMPARE(window->testRun().Results(k), code);

        list += QStringLiteral(" %1-").arg(k) + code + QLatin1Char('\r');
        QTest::mouseClick(results, Qt::LeftButton);
        QCOMPARE(window->panelText(), list);
        QCOMPARE(panel->toPlainText(), QString(list).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
}

QTEST_MAIN(tst_BadAnswers)
#include "tst_badanswers.moc"
