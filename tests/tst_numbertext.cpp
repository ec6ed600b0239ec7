/*
 * Checks the text that model::numberText makes of doubles, floats and ints: a space or a minus
 * sign in front, a point as separator, no zero before it and no exponent. Qt Test runs
 * initTestCase first, which may switch the whole process to a Russian locale, then calls each test
 * once for each row of its _data partner. The same tables serve both runs, so a comma in the
 * output fails them.
 */
#include "model/numbertext.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cstdlib>

// Runs twice: once as it comes, once under a Russian desktop locale (comma as
// decimal separator), where the texts must not change.
class tst_NumberText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void doubles_data();
    void doubles();
    void singles_data();
    void singles();
    void integers_data();
    void integers();
};

void tst_NumberText::initTestCase()
{
    // The variable's mere presence selects the Russian run, even with an empty value. Qt and the C
    // library keep separate default locales, so both are set.
    if (qEnvironmentVariableIsSet("COULOMB_TEST_RUSSIAN_LOCALE")) {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        std::setlocale(LC_ALL, "ru_RU.UTF-8");
        // Keeps the run from passing only because Qt never got the comma locale.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }
}

void tst_NumberText::doubles_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fraction") << 3.6 << " 3.6";
    QTest::newRow("below one drops the zero") << 0.177 << " .177";
    QTest::newRow("negative below one") << -0.178 << "-.178";
    QTest::newRow("negative whole") << -10.0 << "-10";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("whole has no point") << 40.0 << " 40";
    QTest::newRow("thousandths") << 0.009 << " .009";
    QTest::newRow("no trailing zeros") << 0.25 << " .25";
    // The sum is 0.30000000000000004 as a double; 15 significant digits leave only zeros after the
    // 3, and these are dropped.
    QTest::newRow("fifteen digits kept") << 0.1 + 0.2 << " .3";
    QTest::newRow("binary noise cut at 15 digits") << 1.0 / 3.0 << " .333333333333333";
    QTest::newRow("small value without exponent") << 0.00001 << " .00001";
    QTest::newRow("large value without exponent") << 1e16 << " 10000000000000000";
    QTest::newRow("one thousandth below zero") << -0.001 << "-.001";
}

void tst_NumberText::doubles()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(model::numberText(x), expected);
}

void tst_NumberText::singles_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("expected");

    // Floats get 7 significant digits, so 57.142857 becomes 57.14286. The f suffix is needed
    // because a row's value types must match its columns.
    QTest::newRow("one seventh per cent") << 14.285714149475098f << " 14.28571";
    QTest::newRow("rounds up at 7 digits") << 57.14285659790039f << " 57.14286";
    QTest::newRow("five sevenths") << 71.42857360839844f << " 71.42857";
    QTest::newRow("hundred") << 100.0f << " 100";
    QTest::newRow("zero") << 0.0f << " 0";
    QTest::newRow("mark") << 1.0f << " 1";
    QTest::newRow("single below one") << 0.5f << " .5";
}

void tst_NumberText::singles()
{
    QFETCH(float, x);
    QFETCH(QString, expected);
    QCOMPARE(model::numberText(x), expected);
}

void tst_NumberText::integers_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("positive") << 45 << " 45";
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("negative") << -10 << "-10";
}

void tst_NumberText::integers()
{
    QFETCH(int, x);
    QFETCH(QString, expected);
    QCOMPARE(model::numberText(x), expected);
}

QTEST_GUILESS_MAIN(tst_NumberText)
#include "tst_numbertext.moc"
