/*
 * Checks the spoken text against hand-written Russian phrases, one table row per situation.
 * describe_data() supplies what is shown, the two charges, the distance and two phrase lists.
 * describe() then recalculates a fresh ChargeModel from those numbers, passes it to
 * picture::describe() and searches the returned text. Rows share no state, because the model is
 * local to the test function.
 */
#include "picture/description.h"

#include <QRegularExpression>
#include <QtTest>

// What a screen reader is told the picture shows: the charges, the distance,
// and the size and direction of each drawn vector, in the view drawn, in
// the words a voice reads.
class tst_PictureDescription : public QObject
{
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
};

// QTest keeps column values in QVariant, so the enum has to be registered before addColumn() and
// QFETCH can carry it.
Q_DECLARE_METATYPE(picture::Shown)

void tst_PictureDescription::describe_data()
{
    QTest::addColumn<picture::Shown>("shown");
    QTest::addColumn<int>("q1");
    QTest::addColumn<int>("q2");
    QTest::addColumn<int>("r");
    QTest::addColumn<QStringList>("says");    // each of these
    QTest::addColumn<QStringList>("notSays"); // and none of these

    using picture::Shown;
    // The same charges as in the "both charges zero" row, but a different sentence: Nothing takes
    // precedence over the values of the charges.
    QTest::newRow("nothing drawn yet")
        << Shown::Nothing << 0 << 0 << 45 << QStringList{"Пока ничего не нарисовано"} << QStringList{"Заряд ку один"};
    // 9e9 * 2e-9 * 2e-9 / 0.45² is 0.1777… micronewtons, and the expected words give 177
    // thousandths: a positive value is cut, not rounded up.
    QTest::newRow("like charges repel, the forces point apart")
        << Shown::Forces << 2 << 2 << 45
        << QStringList{"Заряд ку один, два нанокулона, слева, заряд ку два, два нанокулона, справа, расстояние "
                       "между ними сорок пять сантиметров.",
                       "одноимённые и отталкиваются. Сила взаимодействия: ноль целых сто семьдесят семь тысячных "
                       "микроньютона.",
                       "Сила эф один два на заряд ку один направлена влево, от заряда ку два",
                       "сила эф два один на заряд ку два — вправо, от заряда ку один"}
        << QStringList{"притягиваются"};
    // The force is now -0.1777…, which goes down to -0.178 before the sign is dropped, hence 178
    // here against 177 for like charges. The direction is told in words, so no minus may be read
    // out.
    QTest::newRow("unlike charges attract, the size of a negative force")
        << Shown::Forces << 2 << -2 << 45
        << QStringList{"заряд ку два, минус два нанокулона, справа",
                       "разноимённые и притягиваются. Сила взаимодействия: ноль целых сто семьдесят восемь "
                       "тысячных микроньютона.",
                       "Сила эф один два на заряд ку один направлена вправо, к заряду ку два",
                       "сила эф два один на заряд ку два — влево, к заряду ку один"}
        << QStringList{"отталкиваются", "минус ноль"};
    QTest::newRow("two negative charges repel")
        << Shown::Forces << -10 << -10 << 15
        << QStringList{"отталкиваются. Сила взаимодействия: сорок микроньютонов.",
                       "расстояние между ними пятнадцать сантиметров"}
        << QStringList{};
    QTest::newRow("a zero charge, no forces drawn")
        << Shown::Forces << 0 << 5 << 100 << QStringList{"Заряд ку один равен нулю: сил нет.", "сто сантиметров"}
        << QStringList{"эф один два", "микроньютон"};
    QTest::newRow("both charges zero") << Shown::Forces << 0 << 0 << 45
                                       << QStringList{"Оба заряда равны нулю: сил нет."} << QStringList{"эф"};
    // The same downward step applies to fields: 5 nC at 45 cm gives 0.2222, read as 222
    // thousandths, while -3 nC gives -0.1333, read as 134.
    QTest::newRow("fields of a positive and a negative charge")
        << Shown::FieldStrengths << 5 << -3 << 45
        << QStringList{"Напряжённость поля заряда ку один в точке заряда ку два, е один: ноль целых двести двадцать "
                       "две тысячных килоньютона на кулон, направлена вправо, от заряда ку один.",
                       "Напряжённость поля заряда ку два в точке заряда ку один, е два: ноль целых сто тридцать "
                       "четыре тысячных килоньютона на кулон, направлена вправо, к заряду ку два."}
        << QStringList{"влево", "сил"};
    QTest::newRow("fields of a negative and a positive charge")
        << Shown::FieldStrengths << -5 << 3 << 45
        << QStringList{"е один: ноль целых двести двадцать три тысячных килоньютона на кулон, направлена влево, к "
                       "заряду ку один",
                       "е два: ноль целых сто тридцать три тысячных килоньютона на кулон, направлена влево, от "
                       "заряда ку два"}
        << QStringList{"вправо"};
    // 4 nC at 60 cm gives 0.100 kN/C. Trailing zeros are dropped, so the voice says one tenth and
    // not one hundred thousandths.
    QTest::newRow("a zero charge makes no field")
        << Shown::FieldStrengths << 4 << 0 << 60
        << QStringList{"е один: ноль целых одна десятая килоньютона на кулон",
                       "Заряд ку два равен нулю и поля не создаёт."}
        << QStringList{"е два"};
}

void tst_PictureDescription::describe()
{
    QFETCH(picture::Shown, shown);
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(int, r);
    QFETCH(QStringList, says);
    QFETCH(QStringList, notSays);

    model::ChargeModel model;
    // This must come before describe(), which takes its forces and fields from the model.
    model.recalculate(q1, q2, r);
    const QString text = picture::describe(shown, model, r);
    // The search is case-sensitive, so the phrases also fix which words open a sentence.
    for (const QString &s : says)
        QVERIFY2(text.contains(s), qPrintable(text + QLatin1String("\n  lacks: ") + s));
    for (const QString &s : notSays)
        QVERIFY2(!text.contains(s), qPrintable(text + QLatin1String("\n  has: ") + s));
    // Read aloud as it stands: no digit, unit sign or Latin letter.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z=/]"))), qPrintable(text));
}

QTEST_GUILESS_MAIN(tst_PictureDescription)
#include "tst_picturedescription.moc"
