/*
 * Checks the charge model and its texts as plain values, without a window. Charges and a distance
 * go in through recalculate(), and the force and the two fields are read back, including what
 * stays unset or is kept when a charge is zero. The free functions that write the readouts and
 * place the charge labels are called directly with chosen numbers.
 */
#include "model/chargemodel.h"

#include <QtTest>

class tst_ChargeModel : public QObject
{
    Q_OBJECT
private slots:
    void emptyUntilFirstRecalculation();
    void recalculation_data();
    void recalculation();
    void fieldKeptWhileItsChargeIsZero();
    void readouts();
    void chargeLabels_data();
    void chargeLabels();
};

void tst_ChargeModel::emptyUntilFirstRecalculation()
{
    model::ChargeModel m;
    QVERIFY(!m.ForceF && !m.FieldE1 && !m.FieldE2 && !m.CoulombK && !m.ChargeQ1 && !m.ChargeQ2);
    QCOMPARE(m.force(), 0.0);
    // Zero charges make the force a real 0, while the fields remain unset, as there has been no
    // non-zero charge to compute them from.
    m.recalculate(0, 0, 45);
    QCOMPARE(m.CoulombK, std::optional<int>(9));
    QCOMPARE(m.ForceF, std::optional<double>(0.0));
    QVERIFY(!m.FieldE1 && !m.FieldE2);
}

void tst_ChargeModel::recalculation_data()
{
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<int>("r");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("e1");
    QTest::addColumn<double>("e2");
    // The rows fit 90 * q1 * q2 / r² for the force and 90 * q / r² for a field: 9000 / 2500 = 3.6
    // and 900 / 2500 = .36.
    QTest::newRow("10,10 at 50") << 10 << 10 << 50 << 3.6 << 0.36 << 0.36;
    QTest::newRow("2,2 at 45") << 2 << 2 << 45 << 0.177 << 0.088 << 0.088;
    // The thousandths are rounded downwards, not towards zero: .1777 becomes .177, but -.1777
    // becomes -.178.
    QTest::newRow("2,-2 at 45 rounds away") << 2 << -2 << 45 << -0.178 << 0.088 << -0.089;
    QTest::newRow("10,-10 at 15") << 10 << -10 << 15 << -40.0 << 4.0 << -4.0;
}

void tst_ChargeModel::recalculation()
{
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(int, r);
    model::ChargeModel m;
    m.recalculate(q1, q2, r);
    QTEST(m.force(), "force");
    QTEST(m.fieldE1(), "e1");
    QTEST(m.fieldE2(), "e2");
    QCOMPARE(m.q1(), q1);
    QCOMPARE(m.q2(), q2);
}

void tst_ChargeModel::fieldKeptWhileItsChargeIsZero()
{
    model::ChargeModel m;
    m.recalculate(5, 3, 45);
    // E2 follows r to 270 / 900 = .3 although E1 stands still.
    m.recalculate(0, 3, 30);
    QCOMPARE(m.fieldE1(), 0.222); // still the value for q1 = 5 at 45 cm
    QCOMPARE(m.fieldE2(), 0.3);
    QCOMPARE(m.force(), 0.0);
    m.recalculate(0, 0, 30);
    QCOMPARE(m.fieldE2(), 0.3);
}

void tst_ChargeModel::readouts()
{
    QCOMPARE(model::chargeReadout(5), QStringLiteral(" 5нКл"));
    QCOMPARE(model::chargeReadout(-10), QStringLiteral("-10нКл"));
    // Forces and fields are shown without their sign, whose column stays a space.
    QCOMPARE(model::forceReadout(-0.178), QStringLiteral(" .178 мкН"));
    QCOMPARE(model::forceReadout(-40), QStringLiteral(" 40 мкН"));
    QCOMPARE(model::fieldReadout(-0.312), QStringLiteral(" .312 кН/Кл"));
    QCOMPARE(model::distanceReadout(45), QStringLiteral("r= 45см"));
    QCOMPARE(model::startDistanceReadout(45), QStringLiteral(" 45см"));
}

void tst_ChargeModel::chargeLabels_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<float>("text7");
    QTest::addColumn<float>("text8");
    // Half of 11235 is 5617.5; at r=15 the offsets are 50 * 15 + 220 = 970 and 50 * 15 + 90 = 840.
    QTest::newRow("nearest") << 15 << 5617.5f - 970 << 5617.5f + 840;
    QTest::newRow("farthest") << 100 << 5617.5f - 5220 << 5617.5f + 5090;
}

void tst_ChargeModel::chargeLabels()
{
    QFETCH(int, r);
    const auto lefts = model::chargeLabelLefts(11235, r);
    QTEST(lefts.text7, "text7");
    QTEST(lefts.text8, "text8");
}

QTEST_GUILESS_MAIN(tst_ChargeModel)
#include "tst_chargemodel.moc"
