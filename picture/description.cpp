#include "picture/description.h"

#include "speech/spoken.h"

#include <QCoreApplication>

#include <cmath>

namespace picture {

namespace {

using speech::Unit;

QString setting(const model::ChargeModel &model, int r)
{
    //: What a screen reader says of the picture, in words a voice reads as they stand. %1 and %2 are the charges
    //: in words with their unit ("минус три нанокулона"), %3 the distance in words ("двадцать пять сантиметров").
    return QCoreApplication::translate("PictureDescription", "Заряд ку один, %1, слева, заряд ку два, "
                                                             "%2, справа, расстояние между ними %3.")
        .arg(speech::quantity(model.q1(), Unit::Nanocoulomb), speech::quantity(model.q2(), Unit::Nanocoulomb),
             speech::quantity(r, Unit::Centimetre));
}

QString forces(const model::ChargeModel &model)
{
    const int q1 = model.q1();
    const int q2 = model.q2();
    if (q1 == 0 && q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Оба заряда равны нулю: сил нет.");
    if (q1 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд ку один равен нулю: сил нет.");
    if (q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд ку два равен нулю: сил нет.");
    const QString size = speech::quantity(std::fabs(model.force()), Unit::Micronewton);
    if ((q1 > 0) == (q2 > 0))
        //: %1 is the force's size in words with its unit ("шесть целых девятьсот двенадцать тысячных
        //: микроньютона").
        return QCoreApplication::translate("PictureDescription",
                                           "Заряды одноимённые и отталкиваются. Сила взаимодействия: %1. "
                                           "Сила эф один два на заряд ку "
                                           "один направлена влево, от заряда ку два, сила эф два один на "
                                           "заряд ку два — вправо, от "
                                           "заряда ку один.")
            .arg(size);
    //: %1 is the force's size in words with its unit ("шесть целых девятьсот двенадцать тысячных микроньютона").
    return QCoreApplication::translate("PictureDescription",
                                       "Заряды разноимённые и притягиваются. Сила взаимодействия: %1. "
                                       "Сила эф один два на заряд ку один "
                                       "направлена вправо, к заряду ку два, сила эф два один на заряд ку "
                                       "два — влево, к заряду ку один.")
        .arg(size);
}

// The field of charge 1 (on the left) at charge 2: it points away from a
// positive charge, to the right, and towards a negative one, to the left.
QString fieldE1(int q1, double value)
{
    if (q1 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд ку один равен нулю и поля не создаёт.");
    const QString size = speech::quantity(std::fabs(value), Unit::KilonewtonPerCoulomb);
    if (q1 > 0)
        //: %1 is the field strength's size in words with its unit ("одна целая сто пятьдесят две
        //: тысячных килоньютона на кулон").
        return QCoreApplication::translate("PictureDescription", "Напряжённость поля заряда ку один в "
                                                                 "точке заряда ку два, е один: %1, "
                                                                 "направлена вправо, от заряда ку один.")
            .arg(size);
    //: %1 is the field strength's size in words with its unit ("одна целая сто пятьдесят две
    //: тысячных килоньютона на кулон").
    return QCoreApplication::translate("PictureDescription", "Напряжённость поля заряда ку один в "
                                                             "точке заряда ку два, е один: %1, "
                                                             "направлена влево, к заряду ку один.")
        .arg(size);
}

// The field of charge 2 (on the right) at charge 1: to the left when the
// charge is positive, to the right when it is negative.
QString fieldE2(int q2, double value)
{
    if (q2 == 0)
        return QCoreApplication::translate("PictureDescription", "Заряд ку два равен нулю и поля не создаёт.");
    const QString size = speech::quantity(std::fabs(value), Unit::KilonewtonPerCoulomb);
    if (q2 > 0)
        //: %1 is the field strength's size in words with its unit ("одна целая сто пятьдесят две
        //: тысячных килоньютона на кулон").
        return QCoreApplication::translate("PictureDescription", "Напряжённость поля заряда ку два в "
                                                                 "точке заряда ку один, е два: %1, "
                                                                 "направлена влево, от заряда ку два.")
            .arg(size);
    //: %1 is the field strength's size in words with its unit ("одна целая сто пятьдесят две
    //: тысячных килоньютона на кулон").
    return QCoreApplication::translate("PictureDescription", "Напряжённость поля заряда ку два в точке "
                                                             "заряда ку один, е два: %1, "
                                                             "направлена вправо, к заряду ку два.")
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
        return QCoreApplication::translate("PictureDescription", "Пока ничего не нарисовано: выберите вид кнопкой "
                                                                 "«Силы» или «Напряжённости».");
    case Shown::Forces:
        return setting(model, r) + QLatin1Char(' ') + forces(model);
    case Shown::FieldStrengths:
        return setting(model, r) + QLatin1Char(' ') + fieldE1(model.q1(), model.fieldE1()) + QLatin1Char(' ')
               + fieldE2(model.q2(), model.fieldE2());
    }
    return QString();
}

} // namespace picture
