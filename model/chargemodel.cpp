#include "model/chargemodel.h"

#include "model/forcerule.h"
#include "model/numbertext.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>

namespace model {

void ChargeModel::recalculate(int q1, int q2, int r)
{
    CoulombK = model::CoulombK;
    // With charges within -10..10 the product stays within -100..100, well inside 16 bits.
    const auto product = static_cast<std::int16_t>(q1 * q2);
    ForceF = forceRule(*CoulombK, product, r);
    ChargeQ1 = q1;
    ChargeQ2 = q2;
    if (q1 != 0)
        FieldE1 = forceRule(*CoulombK, q1, r);
    if (q2 != 0)
        FieldE2 = forceRule(*CoulombK, q2, r);
}

ChargeLabelLefts chargeLabelLefts(float innerWidth, int r)
{
    const float centreX = innerWidth / 2;
    const auto offset = static_cast<std::int16_t>(50 * r);
    return {static_cast<float>(centreX - offset - 220), static_cast<float>(centreX + offset + 90)};
}

QString chargeReadout(int q)
{
    //: The readout of a charge (under "Заряд1=q1" and "Заряд2=q2"). %1 is the charge in nanocoulombs, a whole
    //: number from -10 to 10, written with a space in front when not negative (" 5", "-10"). Room: 131 px at
    //: 100 % in Liberation Sans bold 12 pt.
    return QCoreApplication::translate("Readouts", "%1нКл").arg(numberText(q));
}

QString distanceReadout(int r)
{
    //: The readout of the distance r between the charges, in the picture, after r has changed. %1 is r in
    //: centimetres, a whole number from 15 to 100 with a space in front (" 45"). Room: 77 px at 100 % in
    //: Liberation Sans bold 12 pt.
    return QCoreApplication::translate("Readouts", "r=%1см").arg(numberText(r));
}

QString startDistanceReadout(int r)
{
    //: The readout of the distance r as the window opens, in the same place. %1 is r in centimetres with a
    //: space in front (" 45"). Room: 77 px at 100 % in Liberation Sans bold 12 pt.
    return QCoreApplication::translate("Readouts", "%1см").arg(numberText(r));
}

QString forceReadout(double force)
{
    //: The readout of the Coulomb force's size (under "Силы"). %1 is the number with a space in front and a
    //: point, without a zero before it (" .177", " 10.562", " 40"). Room: 155 px at 100 % in Liberation
    //: Sans bold 13.5 pt.
    return QCoreApplication::translate("Readouts", "%1 мкН").arg(numberText(std::fabs(force)));
}

QString fieldReadout(double field)
{
    //: The readout of a field strength's size (under "Модуль E1" and "Модуль E2"). %1 is the number with a space
    //: in front and a point, without a zero before it (" .222", " 1.054", " 4"). Room: 139 px at 100 %
    //: in Liberation Sans bold 13.5 pt.
    return QCoreApplication::translate("Readouts", "%1 кН/Кл").arg(numberText(std::fabs(field)));
}

} // namespace model
