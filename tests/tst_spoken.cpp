/*
 * Checks the words that the speech routines make from numbers with units and from the texts of the
 * program. Data tables pair an input with its wording, first for quantity() in Russian and
 * English, then for spoken() on whole texts. A sweep over the fixed texts and the question bank
 * then looks for symbols left unsaid. The language is one setting shared by the whole program, so
 * it is put back to Russian after each test.
 */
#include "info/texts.h"
#include "quiz/questionbank.h"
#include "speech/spoken.h"

#include <QRegularExpression>
#include <QtTest>

using speech::Unit;

// What a voice is given for the program's numbers and texts. The expected
// words are written out here, as a Russian teacher says them: the routine
// under test does not produce them.
class tst_Spoken : public QObject
{
    Q_OBJECT
private slots:
    // Done here and not at the end of the English test, because a failed QCOMPARE returns from the
    // test function at once and would leave English set for the tests after it.
    void cleanup() { speech::setLanguage(speech::Language::Russian); }
    void russianQuantities_data();
    void russianQuantities();
    void englishQuantities_data();
    void englishQuantities();
    void builtTexts_data();
    void builtTexts();
    void fixedTextsHaveNoSymbols();
    void linesAreKept();
};

void tst_Spoken::russianQuantities_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    // The words in the rows are plain literals; QtTest reads them as UTF-8 when it stores them in
    // a QString column.
    QTest::addColumn<QString>("words");
    // Units travel through the table as int, a type QtTest can store without further declaration,
    // and are cast back in the test.
    const int nC = int(Unit::Nanocoulomb), cm = int(Unit::Centimetre), uN = int(Unit::Micronewton),
              kNC = int(Unit::KilonewtonPerCoulomb), pc = int(Unit::Percent);
    // The noun's form follows the number's last digits: 1 takes the nominative singular, 2 to 4
    // the genitive singular, 0 and 5 to 9 the genitive plural.
    QTest::newRow("zero takes the genitive plural") << 0.0 << nC << "ноль нанокулонов";
    QTest::newRow("one: nominative singular") << 1.0 << nC << "один нанокулон";
    QTest::newRow("two: genitive singular") << 2.0 << nC << "два нанокулона";
    QTest::newRow("five: genitive plural") << 5.0 << nC << "пять нанокулонов";
    QTest::newRow("eight") << 8.0 << nC << "восемь нанокулонов";
    QTest::newRow("ten") << 10.0 << nC << "десять нанокулонов";
    // The last digit is 1, but 11 to 14 take the genitive plural, so the last two digits must be
    // looked at before the last one.
    QTest::newRow("eleven is not one") << 11.0 << uN << "одиннадцать микроньютонов";
    // Here the last digit does decide: 21 takes the singular, as 1 does.
    QTest::newRow("twenty-one is one") << 21.0 << cm << "двадцать один сантиметр";
    QTest::newRow("twenty-two is two") << 22.0 << cm << "двадцать два сантиметра";
    QTest::newRow("twenty-five") << 25.0 << cm << "двадцать пять сантиметров";
    QTest::newRow("a hundred") << 100.0 << cm << "сто сантиметров";
    // The form is chosen from the value without its sign: 3 gives the genitive singular with or
    // without "минус".
    QTest::newRow("negative: the sign said") << -3.0 << nC << "минус три нанокулона";
    QTest::newRow("negative ten") << -10.0 << nC << "минус десять нанокулонов";
    // After a decimal the unit stays in the genitive singular whatever the digits are. The number
    // splits into 6 wholes and 912 thousandths, both counted as feminine nouns.
    QTest::newRow("a decimal: feminine, genitive singular")
        << 6.912 << uN << "шесть целых девятьсот двенадцать тысячных микроньютона";
    // The whole part agrees with the feminine "целая", hence "одна" and not "один". One decimal
    // place makes tenths.
    QTest::newRow("one whole and a tenth") << 1.5 << nC << "одна целая пять десятых нанокулона";
    QTest::newRow("below one, a field strength")
        << 0.222 << kNC << "ноль целых двести двадцать две тысячных килоньютона на кулон";
    // The zeros after the point are not read out; they set the denominator: 0.001 is one
    // thousandth. A numerator of 1 takes the singular "тысячная".
    QTest::newRow("a thousandth that ends in one") << 0.001 << uN << "ноль целых одна тысячная микроньютона";
    // 21 ends in one as well, so it has the singular "тысячная" and the feminine "одна".
    QTest::newRow("twenty-one thousandths") << 0.021 << uN << "ноль целых двадцать одна тысячная микроньютона";
    // The count of decimal places chooses the denominator: two places make hundredths.
    QTest::newRow("hundredths") << 0.36 << kNC << "ноль целых тридцать шесть сотых килоньютона на кулон";
    QTest::newRow("the largest force") << 40.0 << uN << "сорок микроньютонов";
    QTest::newRow("the largest field") << 4.0 << kNC << "четыре килоньютона на кулон";
    // The numerator 152 ends in the feminine "две", yet the denominator keeps the plural
    // "тысячных"; it does not change as a counted noun would after 2.
    QTest::newRow("a weak field") << 1.152 << kNC << "одна целая сто пятьдесят две тысячных килоньютона на кулон";
    // The whole part is 0 and cannot carry the sign, so a sign taken from the whole part would be
    // lost here.
    QTest::newRow("a negative decimal") << -0.178 << uN
                                        << "минус ноль целых сто семьдесят восемь тысячных микроньютона";
    // Six right answers of seven. The numerator 71429 has thousands of its own: 71 of the feminine
    // "тысяча", in the singular after a final 1.
    QTest::newRow("a per cent with five places") << 85.71429 << pc
                                                 << "восемьдесят пять целых семьдесят одна тысяча четыреста двадцать "
                                                    "девять стотысячных процента";
    QTest::newRow("a whole per cent") << 100.0 << pc << "сто процентов";
}

void tst_Spoken::russianQuantities()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QString, words);
    QCOMPARE(speech::quantity(value, Unit(unit)), words);
}

// English keeps the number in digits and chooses just between singular and plural. Of the values
// here 1 alone takes the singular; 0, 0.222 and 6.912 take the plural.
void tst_Spoken::englishQuantities_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("words");
    QTest::newRow("a force") << 6.912 << int(Unit::Micronewton) << "6.912 micronewtons";
    QTest::newRow("one: singular") << 1.0 << int(Unit::Nanocoulomb) << "1 nanocoulomb";
    QTest::newRow("zero: plural") << 0.0 << int(Unit::Nanocoulomb) << "0 nanocoulombs";
    // The sign becomes a word and the digits after it are those of 3.
    QTest::newRow("negative: the sign said") << -3.0 << int(Unit::Nanocoulomb) << "minus 3 nanocoulombs";
    QTest::newRow("below one: a zero before the point")
        << 0.222 << int(Unit::KilonewtonPerCoulomb) << "0.222 kilonewtons per coulomb";
    QTest::newRow("distance") << 25.0 << int(Unit::Centimetre) << "25 centimetres";
}

void tst_Spoken::englishQuantities()
{
    QFETCH(double, value);
    QFETCH(int, unit);
    QFETCH(QString, words);
    speech::setLanguage(speech::Language::English);
    QCOMPARE(speech::quantity(value, Unit(unit)), words);
}

// The texts the program builds, as the screen shows them, and what is said.
void tst_Spoken::builtTexts_data()
{
    // Positive numbers have a space where a negative one has its minus, as in " 8нКл" and "-3нКл";
    // that space must not reach the voice.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("words");
    QTest::newRow("charge readout") << " 8нКл"
                                    << "восемь нанокулонов";
    QTest::newRow("negative charge readout") << "-3нКл"
                                             << "минус три нанокулона";
    QTest::newRow("force readout") << " 6.912 мкН"
                                   << "шесть целых девятьсот двенадцать тысячных микроньютона";
    // The screen leaves out the zero before the point, while the voice has to say it: ".222"
    // begins with "ноль целых".
    QTest::newRow("field readout") << " .222 кН/Кл"
                                   << "ноль целых двести двадцать две тысячных килоньютона на кулон";
    // The "r= " in front is dropped, so that this form and the one shown at start are read in the
    // same way.
    QTest::newRow("distance readout after a change") << "r= 25см"
                                                     << "двадцать пять сантиметров";
    QTest::newRow("distance readout at start") << " 45см"
                                               << "сорок пять сантиметров";
    // The equals sign turns into a pause, and the Latin q into the Russian name of the letter.
    QTest::newRow("caption of q1") << "Заряд1=q1"
                                   << "Заряд один, ку один";
    QTest::newRow("caption of E1") << "Модуль E1"
                                   << "Модуль е один";
    // The digits are two indices, read one by one, not as the number twelve.
    QTest::newRow("label of a force") << "F12"
                                      << "эф один два";
    // The number in front is the question's and gets its own short sentence. The other numbers
    // follow the grammar around them: "в десять нанокулонов" after the preposition, but
    // "пятидесяти сантиметров" in the genitive after "на расстоянии".
    QTest::newRow("question in the panel") << " 7  Определите силу Кулона, действующую на заряд в 10 нКл со стороны "
                                              "такого же заряда, находящегося "
                                              "на расстоянии 50 см от первого."
                                           << "Вопрос семь. Определите силу Кулона, действующую на заряд в десять "
                                              "нанокулонов со стороны такого же "
                                              "заряда, находящегося на расстоянии пятидесяти сантиметров от "
                                              "первого.";
    QTest::newRow("question without numbers") << " 1  Сформулируйте закон Кулона."
                                              << "Вопрос один. Сформулируйте закон Кулона.";
    // Three kinds of number meet here: the digits allowed as an answer, the question's number 6,
    // and the number in front of a choice. A power is said with an ordinal, 10^29 as "десять в
    // двадцать девятой степени", and "раз" is added after it. The line ends stay where they were.
    QTest::newRow("the prompt with its choices") << "Выберите ответ (1,2 или 3):  6  1  В 10^29\r 2  В 10^39\r 3  В "
                                                    "10^49\r"
                                                 << "Выберите ответ: один, два или три. Вопрос шесть. Ответ один: В "
                                                    "десять в двадцать девятой степени "
                                                    "раз.\rОтвет два: В десять в тридцать девятой степени раз.\rОтвет "
                                                    "три: В десять в сорок девятой "
                                                    "степени раз.\r";
    // The 2 and the 1 stand side by side in the first line: the former is the question's number,
    // the latter belongs to its first choice.
    QTest::newRow("the prompt's plain choices") << "Выберите ответ (1,2 или 3):  2  1  Уменьшается\r 2  Увеличивается\r"
                                                << "Выберите ответ: один, два или три. Вопрос два. Ответ один: "
                                                   "Уменьшается\rОтвет два: Увеличивается\r";
    // The marks are separated by commas so that they are not run together into one number. The
    // equals sign becomes a colon, and the per cent closes with a full stop.
    QTest::newRow("the result") << "Запишите код вашего ответа  1 1 1 1 1 1 0\r\rКачество знаний= "
                                   "85.71429%"
                                << "Запишите код вашего ответа: один, один, один, один, один, один, "
                                   "ноль.\r\rКачество знаний: "
                                   "восемьдесят пять целых семьдесят одна тысяча четыреста двадцать "
                                   "девять стотысячных процента.";
    QTest::newRow("no answer right") << "Качество знаний= 0%"
                                     << "Качество знаний: ноль процентов.";
    // The number before the hyphen is the result's and the seven after it are its marks. A colon
    // keeps them apart, so the first mark is not heard as part of the number.
    QTest::newRow("the results list: the number apart from the code")
        << " 1- 1 1 0 1 1 1 0\r 2- 0 0 0 0 0 0 0\r"
        << "Результат один: один, один, ноль, один, один, один, ноль.\rРезультат "
           "два: ноль, ноль, ноль, ноль, "
           "ноль, ноль, ноль.\r";
}

void tst_Spoken::builtTexts()
{
    QFETCH(QString, shown);
    QFETCH(QString, words);
    QCOMPARE(speech::spoken(shown), words);
}

// No fixed text that a voice reads keeps a digit, a Latin letter or a
// formula's sign in Russian: each is said in words.
void tst_Spoken::fixedTextsHaveNoSymbols()
{
    QStringList texts{info::greeting(), info::helpText()};
    for (auto t : {info::Topic::Label2, info::Topic::Label3, info::Topic::Label4, info::Topic::Label5,
                   info::Topic::Label6, info::Topic::Label7, info::Topic::Text1, info::Topic::Text2, info::Topic::Text3,
                   info::Topic::Text4, info::Topic::Text6})
        texts << info::referenceText(t);
    // The bank has to be filled before it is read. Its questions and choices are numbered from 1,
    // so the loops run from 1 to 14 and from 1 to 3.
    quiz::QuestionBank bank;
    bank.fill();
    for (int q = 1; q <= 14; ++q) {
        texts << bank.Questions[q];
        for (int c = 1; c <= 3; ++c)
            texts << bank.Choices[q][c];
    }
    texts << "Силы - 1 клик. Напряжённость - 2 клика"
          << "Заряд2=q2"
          << "Модуль E2"
          << "q1"
          << "q2"
          << "E1"
          << "E2"
          << "F21";
    // The caret is not first in the brackets, so it stands for itself. The hyphen is left out of
    // the set, as it may remain in Russian words. Cyrillic letters do not match, even those that
    // look like Latin ones.
    const QRegularExpression symbol(QStringLiteral("[0-9A-Za-z^*/<>=|+]"));
    // Failures are gathered and shown together, so one run lists the texts that still hold a
    // symbol instead of stopping at the first.
    QStringList left;
    for (const QString &t : texts) {
        const QString said = speech::spoken(t);
        if (said.contains(symbol))
            left << said;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("\n"))));
}

// A line is put into words by itself: both lines lose their leading space, each noun agrees with
// its own number, and the empty line between them survives.
void tst_Spoken::linesAreKept()
{
    QCOMPARE(speech::spoken(QStringLiteral(" 1нКл\r\r 2нКл")), QStringLiteral("один нанокулон\r\rдва нанокулона"));
}

// Speech needs no window system, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(tst_Spoken)
#include "tst_spoken.moc"
