/*
 * Checks the Russian text that picture::describe makes of a model. Each row gives a view, two
 * charges and a distance; describe() works out a new model from them and searches the text for
 * pieces that must be there and pieces that must not. Since only pieces are compared, the wording
 * between them may change without breaking a row.
 */
#include "picture/description.h"

#include <QtTest>

// What a screen reader is told the picture shows: the charges, the distance,
// and the size and direction of each drawn vector, in the view drawn.
class tst_PictureDescription : public QObject
{
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
};

// Lets picture::Shown travel through the QVariant-based test table; it has to stand at global
// scope, before the first use as a column type.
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
    QTest::newRow("nothing drawn yet")
        << Shown::Nothing << 0 << 0 << 45 << QStringList{"Пока ничего не нарисовано"} << QStringList{"Заряд q1"};
    // 9 · 2 · 2 / 0.45² is 177.7 nN, or 0.1777 мкН. Rounded down to thousandths that is 0.177,
    // while -0.1777 goes down to -0.178, so the attraction in the next row has a different size.
    QTest::newRow("like charges repel, the forces point apart")
        << Shown::Forces << 2 << 2 << 45
        << QStringList{"Заряд q1 = 2 нКл слева, заряд q2 = 2 нКл справа, расстояние между ними r = 45 см.",
                       "одноимённые и отталкиваются с силой 0.177 мкН",
                       "сила F12 на заряд q1 направлена влево, от заряда q2",
                       "сила F21 на заряд q2 - вправо, от заряда q1"}
        << QStringList{"притягиваются"};
    QTest::newRow("unlike charges attract, the size of a negative force")
        << Shown::Forces << 2 << -2 << 45
        << QStringList{"заряд q2 = -2 нКл", "разноимённые и притягиваются с силой 0.178 мкН",
                       "сила F12 на заряд q1 направлена вправо, к заряду q2",
                       "сила F21 на заряд q2 - влево, к заряду q1"}
        << QStringList{"отталкиваются", "-0.178"};
    QTest::newRow("two negative charges repel")
        << Shown::Forces << -10 << -10 << 15 << QStringList{"отталкиваются с силой 40 мкН", "r = 15 см"}
        << QStringList{};
    QTest::newRow("a zero charge, no forces drawn")
        << Shown::Forces << 0 << 5 << 100 << QStringList{"Заряд q1 равен нулю: сил нет.", "r = 100 см"}
        << QStringList{"F12", "мкН"};
    QTest::newRow("both charges zero") << Shown::Forces << 0 << 0 << 45
                                       << QStringList{"Оба заряда равны нулю: сил нет."} << QStringList{"F12"};
    // Both fields point right: away from the positive q1 and towards the negative q2. The piece
    // "сил" is a stem, so it also rules out "сила" and "силой".
    QTest::newRow("fields of a positive and a negative charge")
        << Shown::FieldStrengths << 5 << -3 << 45
        << QStringList{"Заряд q1 создаёт в точке заряда q2 поле напряжённостью E1 = 0.222 мкН/Кл, направленное "
                       "вправо, от заряда q1.",
                       "Заряд q2 создаёт в точке заряда q1 поле напряжённостью E2 = 0.134 мкН/Кл, направленное "
                       "вправо, к заряду q2."}
        << QStringList{"влево", "сил"};
    // With the signs swapped, -0.2222 goes down to -0.223 and is told as 0.223.
    QTest::newRow("fields of a negative and a positive charge")
        << Shown::FieldStrengths << -5 << 3 << 45
        << QStringList{"E1 = 0.223 мкН/Кл, направленное влево, к заряду q1",
                       "E2 = 0.133 мкН/Кл, направленное влево, от заряда q2"}
        << QStringList{"вправо"};
    QTest::newRow("a zero charge makes no field")
        << Shown::FieldStrengths << 4 << 0 << 60
        << QStringList{"E1 = 0.1 мкН/Кл", "Заряд q2 равен нулю и поля не создаёт."} << QStringList{"E2"};
}

void tst_PictureDescription::describe()
{
    QFETCH(picture::Shown, shown);
    QFETCH(int, q1);
    QFETCH(int, q2);
    QFETCH(int, r);
    QFETCH(QStringList, says);
    QFETCH(QStringList, notSays);

    // The charges reach the text only through the model, so it has to be recalculated first; no
    // picture is drawn.
    model::ChargeModel model;
    model.recalculate(q1, q2, r);
    const QString text = picture::describe(shown, model, r);
    // A failed check leaves the function at once, so its message carries the whole text as well as
    // the piece.
    for (const QString &s : says)
        QVERIFY2(text.contains(s), qPrintable(text + QLatin1String("\n  lacks: ") + s));
    for (const QString &s : notSays)
        QVERIFY2(!text.contains(s), qPrintable(text + QLatin1String("\n  has: ") + s));
}

QTEST_GUILESS_MAIN(tst_PictureDescription)
#include "tst_picturedescription.moc"
