/*
 * Checks model::forceRule in two ways: a table of chosen cases, and a sweep over integer products
 * and distances against a floor computed in integers. Both expect thousandths rounded towards
 * minus infinity, so p and -p can give results of different size.
 */
#include "model/forcerule.h"

#include <QtTest>

#include <cmath>

class tst_ForceRule : public QObject
{
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void equalsIntegerFormulaEverywhere();
};

void tst_ForceRule::examples_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("expected");

    QTest::newRow("q1=q2=10 at 50 cm") << 100 << 50 << 3.6;
    // 90000 * 4 / 2025 is 177.78, whose floor 177 gives 0.177; the next row has -177.78, whose
    // floor is -178.
    QTest::newRow("positive rounds down") << 4 << 45 << 0.177;
    QTest::newRow("negative rounds away from zero") << -4 << 45 << -0.178;
    QTest::newRow("strongest attraction") << -100 << 15 << -40.0;
    QTest::newRow("strongest repulsion") << 100 << 15 << 40.0;
    QTest::newRow("zero charge") << 0 << 45 << 0.0;
    QTest::newRow("field of 5 nC at 45 cm") << 5 << 45 << 0.222;
    QTest::newRow("field of -7 nC at 45 cm") << -7 << 45 << -0.312;
    QTest::newRow("field of 7 nC at 45 cm") << 7 << 45 << 0.311;
    QTest::newRow("repulsion 1,1 at 17 cm") << 1 << 17 << 0.311;
    QTest::newRow("attraction 1,-1 at 17 cm") << -1 << 17 << -0.312;
    QTest::newRow("smallest force") << 1 << 100 << 0.009;
    QTest::newRow("strongest field") << 10 << 15 << 4.0;
}

void tst_ForceRule::examples()
{
    QFETCH(int, p);
    QFETCH(int, r);
    QFETCH(double, expected);
    QCOMPARE(model::forceRule(model::CoulombK, p, r), expected);
}

// The two roundings must agree with floor(90000 p / r^2) / 1000 in exact
// integer arithmetic for every product and distance the scroll bars allow.
void tst_ForceRule::equalsIntegerFormulaEverywhere()
{
    for (int p = -100; p <= 100; ++p) {
        for (int r = 15; r <= 100; ++r) {
            const long long num = 90000LL * p;
            const long long den = static_cast<long long>(r) * r;
            // Integer division truncates towards zero, so a negative quotient with a remainder
            // comes out one too high: -360000 / 2025 gives -177 and is lowered to -178. An exact
            // one, such as -9000000 / 225 = -40000, stays.
            long long q = num / den;
            if (num % den != 0 && num < 0)
                --q;
            const double expected = static_cast<double>(q) / 1000.0;
            // Compared exactly, while QCOMPARE in examples() allows doubles a small relative
            // difference.
            if (model::forceRule(model::CoulombK, p, r) != expected)
                QFAIL(qPrintable(QStringLiteral("p=%1 r=%2").arg(p).arg(r)));
        }
    }
}

QTEST_GUILESS_MAIN(tst_ForceRule)
#include "tst_forcerule.moc"
