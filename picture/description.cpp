#include "picture/description.h"

#include "model/numbertext.h"

#include <cmath>

namespace picture {

namespace {

QString spoken(double x)
{
    QString t = model::numberText(x).trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

QString setting(const model::ChargeModel &model, int r)
{
    return QStringLiteral("Заряд q1 = %1 нКл слева, заряд q2 = %2 нКл справа, расстояние между ними r = %3 см.")
        .arg(spoken(model.q1()), spoken(model.q2()), spoken(r));
}

QString forces(const model::ChargeModel &model)
{
    const int q1 = model.q1();
    const int q2 = model.q2();
    if (q1 == 0 && q2 == 0)
        return QStringLiteral("Оба заряда равны нулю: сил нет.");
    if (q1 == 0 || q2 == 0)
        return QStringLiteral("Заряд %1 равен нулю: сил нет.").arg(q1 == 0 ? QStringLiteral("q1") : QStringLiteral("q2"));
    const QString size = spoken(std::fabs(model.force()));
    if ((q1 > 0) == (q2 > 0))
        return QStringLiteral("Заряды одноимённые и отталкиваются с силой %1 мкН: сила F12 на заряд q1 направлена "
                              "влево, от заряда q2, сила F21 на заряд q2 - вправо, от заряда q1.")
            .arg(size);
    return QStringLiteral("Заряды разноимённые и притягиваются с силой %1 мкН: сила F12 на заряд q1 направлена "
                          "вправо, к заряду q2, сила F21 на заряд q2 - влево, к заряду q1.")
        .arg(size);
}

// The field of charge `from` at the other charge; `fromLeft` when that
// charge is charge 1.
QString field(const QString &from, const QString &at, const QString &e, int q, double value, bool fromLeft)
{
    if (q == 0)
        return QStringLiteral("Заряд %1 равен нулю и поля не создаёт.").arg(from);
    const bool away = q > 0;
    const bool right = away == fromLeft;
    return QStringLiteral("Заряд %1 создаёт в точке заряда %2 поле напряжённостью %3 = %4 мкН/Кл, направленное %5, %6 %1.")
        .arg(from, at, e, spoken(std::fabs(value)), right ? QStringLiteral("вправо") : QStringLiteral("влево"),
             away ? QStringLiteral("от заряда") : QStringLiteral("к заряду"));
}

} // namespace

QString blankPictureName()
{
    return QStringLiteral("Рисунок");
}

QString describe(Shown shown, const model::ChargeModel &model, int r)
{
    switch (shown) {
    case Shown::Nothing:
        return QStringLiteral("Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости».");
    case Shown::Forces:
        return setting(model, r) + QLatin1Char(' ') + forces(model);
    case Shown::FieldStrengths:
        return setting(model, r) + QLatin1Char(' ')
               + field(QStringLiteral("q1"), QStringLiteral("q2"), QStringLiteral("E1"), model.q1(), model.fieldE1(), true)
               + QLatin1Char(' ')
               + field(QStringLiteral("q2"), QStringLiteral("q1"), QStringLiteral("E2"), model.q2(), model.fieldE2(), false);
    }
    return QString();
}

} // namespace picture
