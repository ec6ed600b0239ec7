/*
 * Checks the texts and answer keys that a QuestionBank holds after fill(): fourteen questions,
 * each with three answers, compared with wording written out here. One bank is filled before the
 * tests and then only read, so the tests do not depend on each other's order, only on the filling.
 * Two tests are table-driven: a function whose name ends in _data supplies rows, and its partner
 * runs once for each row. The others loop over the bank or compare its parts with each other and
 * with the reference texts of the info module.
 */
#include "quiz/questionbank.h"

#include "info/texts.h"

#include <QtTest>

// Qt Test finds the private slots through the meta-object and calls them itself. It treats
// initTestCase() and the names ending in _data specially, so renaming one half of a pair breaks
// the link between rows and test.
class tst_QuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void everyTextBeginsWithOneSpace();
    void irregularities_data();
    void irregularities();
    void questions2And10ShareAnswersReversed();
    void keys();
    void sameWordingAsThePanel();

private:
    // Shared by all the tests. A test that changed it would affect those that run after it.
    quiz::QuestionBank m_bank;
};

void tst_QuestionBank::initTestCase()
{
    // Qt Test calls this before the data functions too, which matters because
    // irregularities_data() copies texts out of the bank while it builds its rows.
    m_bank.fill();
}

void tst_QuestionBank::texts_data()
{
    // The column names and types have to match the QFETCH lines in texts(), and each row streams
    // its values in this column order.
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer1");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<QString>("answer3");

    // The first value is the index into the bank, which counts questions from 1. Every literal
    // starts with a space because the comparison is exact.
    QTest::newRow("question 1") << 1
        << QStringLiteral(" Сформулируйте закон Кулона.")
        << QStringLiteral(" Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.")
        << QStringLiteral(" Сила ПРИТЯЖЕНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.")
        << QStringLiteral(" Сила ОТТАЛКИВАНИЯ между двумя неподвижными точечными зарядами, находящимися в вакууме, прямо пропорциональна произведению модулей зарядов, обратно пропорциональна квадрату расстояния между ними и направлена по прямой, соединяющей заряды.");
    QTest::newRow("question 2") << 2
        << QStringLiteral(" Увеличивается или уменьшается сила Кулона при увеличении зарядов? (Проверьте и введите ответ.)")
        << QStringLiteral(" Уменьшается")
        << QStringLiteral(" Увеличивается")
        << QStringLiteral(" Не изменяется");
    QTest::newRow("question 3") << 3
        << QStringLiteral(" Зависит ли направление сил взаимодействия зарядов от знаков зарядов? (Проверьте и введите ответ.)")
        << QStringLiteral(" Не зависит")
        << QStringLiteral(" Зависит. Одноимённые заряды отталкиваются, разноимённые - притягиваются.")
        << QStringLiteral(" Зависит. Разноимённые заряды отталкиваются, одноимённые - притягиваются.");
    QTest::newRow("question 4") << 4
        << QStringLiteral(" Зависит ли величина силы Кулона от расстояния между зарядами? Какая это зависимость? (Проверьте и введите ответ.)")
        << QStringLiteral(" Сила взаимодействия между зарядами от расстояния не зависит")
        << QStringLiteral(" Сила взаимодействия между зарядами прямо пропорциональна квадрату расстояния")
        << QStringLiteral(" Сила взаимодействия между зарядами обратно пропорциональна квадрату расстояния");
    // The second answer has two spaces after "заряда". They are expected, and
    // irregularities_data() names them again.
    QTest::newRow("question 5") << 5
        << QStringLiteral(" В чём заключается физический смысл коэффициента k в законе Кулона?")
        << QStringLiteral(" Согласно закону Кулона два точечных заряда по 1 Кл, расположенных в вакууме на расстоянии 1 м друг от друга, взаимодействуют с силой F=9*10^9 Н")
        << QStringLiteral(" Согласно закону Кулона два точечных заряда  взаимодействуют с силой F=9*10^9 Н")
        << QStringLiteral(" Согласно закону Кулона два точечных заряда по 1 Кл взаимодействуют с силой F=9*10^9 Н");
    QTest::newRow("question 6") << 6
        << QStringLiteral(" Во сколько раз кулоновская сила отталкивания протонов в ядре атома больше их гравитационного притяжения?")
        << QStringLiteral(" В 10^29")
        << QStringLiteral(" В 10^39")
        << QStringLiteral(" В 10^49");
    // Two charges of 10^-8 Кл at 0.5 м give 9*10^9 * 10^-16 / 0.25 = 3.6*10^-6 Н, which is answer
    // 2. The seventh character in keys() is 2 accordingly.
    QTest::newRow("question 7") << 7
        << QStringLiteral(" Определите силу Кулона, действующую на заряд в 10 нКл со стороны такого же заряда, находящегося на расстоянии 50 см от первого.")
        << QStringLiteral(" 0.36 мкН.")
        << QStringLiteral(" 3.6 мкН.")
        << QStringLiteral(" 36.0 мкН.");
    QTest::newRow("question 8") << 8
        << QStringLiteral(" Сформулируйте определение напряжённости электрического поля.")
        << QStringLiteral(" Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля, к величине этого заряда.")
        << QStringLiteral(" Напряжённость электростатического - векторная физическая величина,равная отношению силы Кулона, с которой поле действует на пробный положительный заряд, помещённый в данную точку поля.")
        << QStringLiteral(" Напряжённость электростатического - векторная физическая величина.");
    QTest::newRow("question 9") << 9
        << QStringLiteral(" Каковы единицы напряжённости электрического поля?")
        << QStringLiteral(" Н/кг")
        << QStringLiteral(" Н/км")
        << QStringLiteral(" Н/Кл");
    // These are the answers of question 2 in reverse order, so a change to either set must be made
    // in both.
    QTest::newRow("question 10") << 10
        << QStringLiteral(" Как изменяется напряжённость электрического поля при увеличении заряда? (Проверьте и введите ответ.)")
        << QStringLiteral(" Не изменяется")
        << QStringLiteral(" Увеличивается")
        << QStringLiteral(" Уменьшается");
    QTest::newRow("question 11") << 11
        << QStringLiteral(" Как направлен вектор напряжённости электрического поля заряда? (Проверьте и введите ответ.)")
        << QStringLiteral(" От заряда, если q>0")
        << QStringLiteral(" От заряда, если q<0")
        << QStringLiteral(" К заряду, если q>0");
    // The space after the question mark belongs to the expected text; an editor that trims it
    // makes this row fail.
    QTest::newRow("question 12") << 12
        << QStringLiteral(" Какая зависимость величины напряжённости электрического поля точечного заряда от расстояния? ")
        << QStringLiteral(" Напряжённость пропорциональна 1/r")
        << QStringLiteral(" Напряжённость пропорциональна 1/r^2")
        << QStringLiteral(" Напряжённость пропорциональна r");
    QTest::newRow("question 13") << 13
        << QStringLiteral(" При взаимодействии 2-х зарядов направление векторов напряжённости электрического поля совпадает. Как взаимодействуют эти заряды? (Проверьте и введите ответ.)")
        << QStringLiteral(" Притягиваются")
        << QStringLiteral(" Отталкиваются")
        << QStringLiteral(" Не взаимодействуют");
    QTest::newRow("question 14") << 14
        << QStringLiteral(" Что из себя представляет геометрическое место точек с одинаковым по направлению вектором напряжённости электростатического поля точечного заряда?")
        << QStringLiteral(" Дугу")
        << QStringLiteral(" Линию")
        << QStringLiteral(" Плоскость");
}

void tst_QuestionBank::texts()
{
    QFETCH(int, q);
    QFETCH(QString, question);
    QFETCH(QString, answer1);
    QFETCH(QString, answer2);
    QFETCH(QString, answer3);

    // A failed QCOMPARE leaves the function, so a row reports its first mismatch only; the
    // remaining rows still run.
    QCOMPARE(m_bank.Questions[q], question);
    QCOMPARE(m_bank.Choices[q][1], answer1);
    QCOMPARE(m_bank.Choices[q][2], answer2);
    QCOMPARE(m_bank.Choices[q][3], answer3);
}

void tst_QuestionBank::everyTextBeginsWithOneSpace()
{
    for (int q = 1; q <= 14; ++q) {
        // Gathers the question and its three answers so that one check covers all four.
        QStringList texts{m_bank.Questions[q]};
        for (int c = 1; c <= 3; ++c)
            texts << m_bank.Choices[q][c];
        for (const QString &text : texts) {
            // The size is tested first so that at(0) and at(1) stay within the string. An empty
            // text or a lone space therefore fails here instead of reading past the end.
            QVERIFY2(text.size() > 1 && text.at(0) == QLatin1Char(' ') && text.at(1) != QLatin1Char(' '),
                     qPrintable(QStringLiteral("question %1: \"%2\"").arg(q).arg(text)));
        }
    }
    // Index 0 belongs to no question and must stay empty, since the numbering starts at 1.
    QVERIFY(m_bank.Questions[0].isEmpty());
    for (int c = 0; c <= 3; ++c)
        QVERIFY(m_bank.Choices[0][c].isEmpty());
}

// The odd spacing and wording of some texts belongs to them.
void tst_QuestionBank::irregularities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("present");

    const QString strength = QStringLiteral(" Напряжённость электростатического - векторная физическая величина,равная");
    // Only the last two characters are passed on. As the part sought is also two characters long,
    // contains() then amounts to a test of how the question ends.
    QTest::newRow("question 12 ends with a space") << m_bank.Questions[12].right(2) << QStringLiteral("? ") << true;
    QTest::newRow("question 5 answer 2 keeps its double space")
        << m_bank.Choices[5][2] << QStringLiteral("заряда  взаимодействуют") << true;
    QTest::newRow("question 8 answer 1 without 'поля' and comma space") << m_bank.Choices[8][1] << strength << true;
    QTest::newRow("question 8 answer 2 without 'поля' and comma space") << m_bank.Choices[8][2] << strength << true;
    // The one row that expects absence: it fails if "поля" is put in before the dash.
    QTest::newRow("question 8 answer 1 not corrected") << m_bank.Choices[8][1] << QStringLiteral("поля - ") << false;
    QTest::newRow("question 13 writes 2-х") << m_bank.Questions[13] << QStringLiteral(" 2-х ") << true;
}

void tst_QuestionBank::irregularities()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QFETCH(bool, present);

    // One comparison serves both kinds of row, the part that must occur and the part that must
    // not.
    QCOMPARE(text.contains(part), present);
}

void tst_QuestionBank::questions2And10ShareAnswersReversed()
{
    // Index 4 - c mirrors 1, 2, 3 into 3, 2, 1. The middle answer keeps its place, so both
    // questions can have key 2.
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(m_bank.Choices[2][c], m_bank.Choices[10][4 - c]);
    // Fixes the direction, because the mirror check alone would also pass if both sets were turned
    // round.
    QCOMPARE(m_bank.Choices[2][1], QStringLiteral(" Уменьшается"));
}

void tst_QuestionBank::keys()
{
    QString keys;
    for (int q = 1; q <= 14; ++q) {
        // Checked before joining, as the joined string could hide a shifted key: "1", "22", "" and
        // "1", "2", "2" both give "122".
        QCOMPARE(m_bank.AnswerKeys[q].size(), 1); // a one-character string, no padding
        keys += m_bank.AnswerKeys[q];
    }
    // The two literals join into fourteen characters, with the key of question q at position q -
    // 1; question 9, for example, has 3.
    QCOMPARE(keys, QStringLiteral("1223122" "1321212"));
    QVERIFY(m_bank.AnswerKeys[0].isEmpty());
}

// Answer 1 of question 1 is the law that "Силы" shows; answer 1 of question 8
// is not quite the definition that "Напряжённости" shows.
void tst_QuestionBank::sameWordingAsThePanel()
{
    // The reference text has no leading space, so one is added before comparing. A change to the
    // wording of the law has to be made in both places.
    QCOMPARE(m_bank.Choices[1][1], QLatin1Char(' ') + info::referenceText(info::Topic::Label7));
    QVERIFY(m_bank.Choices[8][1] != QLatin1Char(' ') + info::referenceText(info::Topic::Label4));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_QuestionBank)
#include "tst_questionbank.moc"
