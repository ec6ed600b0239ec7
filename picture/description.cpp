#include "picture/description.h"

#include "model/numbertext.h"

#include <QCoreApplication>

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
    //: What a screen reader says of the picture. %1 and %2 are the charges q1 and q2 in nanocoulombs, whole
    //: numbers from -10 to 10 ("-3", "5"), %3 the distance r in centimetres (15 to 100).
    return QCoreApplication::translate(
        "PictureDescription",
        "Заряд q1 = %1 нКл слева, заряд q2 = %2 нКл справа, расстояние между ними r = %3 см.")
        .arg(spoken(model.q1()), spoken(model.q2()), spoken(r));
}

QString forces(const model::ChargeModel &model)
{
    const int q1 = model.q1();
    const int q2 = model.q2();
    if (q1 == 0 && q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Оба заряда равны нулю: сил нет.");
    if (q1 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд q1 равен нулю: сил нет.");
    if (q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд q2 равен нулю: сил нет.");
    const QString size = spoken(std::fabs(model.force()));
    if ((q1 > 0) == (q2 > 0))
        //: %1 is the size of the force, a number written with a point ("0.177", "6.912", "40").
        return QCoreApplication::translate(
            "PictureDescription",
            "Заряды одноимённые и отталкиваются с силой %1 мкН: сила F12 на заряд q1 направлена "
            "влево, от заряда q2, сила F21 на заряд q2 - вправо, от заряда q1.")
            .arg(size);
    //: %1 is the size of the force, a number written with a point ("0.177", "6.912", "40").
    return QCoreApplication::translate(
        "PictureDescription",
        "Заряды разноимённые и притягиваются с силой %1 мкН: сила F12 на заряд q1 направлена "
        "вправо, к заряду q2, сила F21 на заряд q2 - влево, к заряду q1.")
        .arg(size);
}

// The field of charge 1 (on the left) at charge 2: it points away from a
// positive charge, to the right, and towards a negative one, to the left.
QString fieldE1(int q1, double value)
{
    if (q1 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд q1 равен нулю и поля не создаёт.");
    const QString size = spoken(std::fabs(value));
    if (q1 > 0)
        //: %1 is the field strength's size, a number written with a point ("0.222", "1.054", "4").
        return QCoreApplication::translate(
            "PictureDescription",
            "Заряд q1 создаёт в точке заряда q2 поле напряжённостью E1 = %1 мкН/Кл, направленное вправо, "
            "от заряда q1.")
            .arg(size);
    //: %1 is the field strength's size, a number written with a point ("0.222", "1.054", "4").
    return QCoreApplication::translate(
        "PictureDescription",
        "Заряд q1 создаёт в точке заряда q2 поле напряжённостью E1 = %1 мкН/Кл, направленное влево, "
        "к заряду q1.")
        .arg(size);
}

// The field of charge 2 (on the right) at charge 1: to the left when the
// charge is positive, to the right when it is negative.
QString fieldE2(int q2, double value)
{
    if (q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд q2 равен нулю и поля не создаёт.");
    const QString size = spoken(std::fabs(value));
    if (q2 > 0)
        //: %1 is the field strength's size, a number written with a point ("0.222", "1.054", "4").
        return QCoreApplication::translate(
            "PictureDescription",
            "Заряд q2 создаёт в точке заряда q1 поле напряжённостью E2 = %1 мкН/Кл, направленное влево, "
            "от заряда q2.")
            .arg(size);
    //: %1 is the field strength's size, a number written with a point ("0.222", "1.054", "4").
    return QCoreApplication::translate(
        "PictureDescription",
        "Заряд q2 создаёт в точке заряда q1 поле напряжённостью E2 = %1 мкН/Кл, направленное вправо, "
        "к заряду q2.")
        .arg(size);
}

} // namespace

QString blankPictureName()
{
    return QCoreApplication::translate("PictureDescription", "Рисунок");
}

QString describe(Shown shown, const model::ChargeModel &model, int r)
{
    switch (shown) {
    case Shown::Nothing:
        return QCoreApplication::translate(
            "PictureDescription",
            "Пока ничего не нарисовано: выберите вид кнопкой «Силы» или «Напряжённости».");
    case Shown::Forces:
        return setting(model, r) + QLatin1Char(' ') + forces(model);
    case Shown::FieldStrengths:
        return setting(model, r) + QLatin1Char(' ') + fieldE1(model.q1(), model.fieldE1()) + QLatin1Char(' ')
               + fieldE2(model.q2(), model.fieldE2());
    }
    return QString();
}

} // namespace picture
