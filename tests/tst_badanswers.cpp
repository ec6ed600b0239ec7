// Whatever the pupil types into the answer prompt is stored as typed, scored
// by exact comparison with the key, and the result and the list of results
// still come out, however odd or long the text.

#include "app/mainform.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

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
    QTest::newRow("cancel gives an empty answer") << QString() << false;
    QTest::newRow("leading space not trimmed") << QStringLiteral(" 2") << false;
    QTest::newRow("trailing space not trimmed") << QStringLiteral("2 ") << false;
    QTest::newRow("digit with a point not read as a number") << QStringLiteral("2.") << false;
    QTest::newRow("the number as a word") << QStringLiteral("два") << false;
    QTest::newRow("a megabyte of twos") << QString(1024 * 1024, QLatin1Char('2')) << false;
    QTest::newRow("NUL after the digit, not a C string") << (QStringLiteral("2") + QChar(0)) << false;
    QTest::newRow("NUL before the digit") << (QChar(0) + QStringLiteral("2")) << false;
    QTest::newRow("character 13 after the digit") << (QStringLiteral("2") + QChar(13)) << false;
    QTest::newRow("line feeds round the digit") << QStringLiteral("\n2\n") << false;
    QTest::newRow("carriage return and line feed") << QStringLiteral("2\r\n") << false;
    QTest::newRow("right-to-left mark before the digit") << QStringLiteral("\u200F2") << false;
    QTest::newRow("right-to-left override round the digit") << QStringLiteral("\u202E2\u202C") << false;
    QTest::newRow("lone high surrogate") << (QStringLiteral("2") + QChar(0xD83D)) << false;
    QTest::newRow("lone low surrogate first") << (QChar(0xDE00) + QStringLiteral("2")) << false;
    QTest::newRow("keycap emoji of two") << QStringLiteral("2\uFE0F\u20E3") << false;
    QTest::newRow("emoji outside the basic plane") << QStringLiteral("\U0001F600") << false;
    QTest::newRow("fullwidth digit two") << QStringLiteral("\uFF12") << false;
}

void tst_BadAnswers::storedUnchangedAndScoredWrong()
{
    QFETCH(QString, answer);
    QFETCH(bool, right);

    // Both tests, the odd answer at a question keyed "2" in each (question 2 of
    // the force test, question 3 = bank question 10 of the field test); every
    // other answer is the right one.
    const QStringList forceKeys{"1", "2", "2", "3", "1", "2", "2"};
    const QStringList fieldKeys{"1", "3", "2", "1", "2", "1", "2"};
    struct Run
    {
        const char *box;
        QStringList keys;
        int at;
    };
    const Run runs[] = {{"Check1", forceKeys, 2}, {"Check2", fieldKeys, 3}};

    QStringList queued;
    int prompts = 0;
    Platform platform;
    platform.askText = [&](QWidget *, const QString &, const PromptPlace &) {
        ++prompts;
        return queued.isEmpty() ? QString() : queued.takeFirst();
    };
    platform.beep = [] { QFAIL("beeped"); };
    platform.endProgram = [] { QFAIL("ended"); };
    auto form = std::make_unique<MainForm>(platform);
    auto *next = form->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *enter = form->findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *results = form->findChild<QPushButton *>(QStringLiteral("Command3"));
    auto *panel = form->findChild<QTextEdit *>(QStringLiteral("Text12"));

    QString list;
    int k = 0;
    for (const Run &run : runs) {
        ++k;
        QTest::mouseClick(form->findChild<QCheckBox *>(QLatin1String(run.box)), Qt::LeftButton);
        queued = run.keys;
        queued[run.at - 1] = answer;
        prompts = 0;
        for (int q = 1; q <= 7; ++q) {
            QTest::mouseClick(next, Qt::LeftButton);
            QTest::mouseClick(enter, Qt::LeftButton);
        }
        QCOMPARE(prompts, 7);
        // Stored as typed: same length, same code units.
        const QString stored = form->testRun().Answers(run.at);
        QCOMPARE(stored.size(), answer.size());
        QVERIFY(stored == answer);

        QString code;
        for (int q = 1; q <= 7; ++q)
            code += QLatin1String(q == run.at && !right ? " 0" : " 1");
        const QString shown = QStringLiteral("Запишите код вашего ответа ") + code + QStringLiteral("\r\rКачество знаний=")
                              + QLatin1String(right ? " 100" : " 85.71429") + QLatin1Char('%');
        QCOMPARE(form->panelText(), shown);
        QCOMPARE(panel->toPlainText(), QString(shown).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QCOMPARE(form->testRun().ResultCount(), k);
        QCOMPARE(form->testRun().Results(k), code);

        list += QStringLiteral(" %1-").arg(k) + code + QLatin1Char('\r');
        QTest::mouseClick(results, Qt::LeftButton);
        QCOMPARE(form->panelText(), list);
        QCOMPARE(panel->toPlainText(), QString(list).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
}

QTEST_MAIN(tst_BadAnswers)
#include "tst_badanswers.moc"
