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
    return QCoreApplication::translate("Readouts", "%1нКл").arg(numberText(q));
}

QString distanceReadout(int r)
{
    return QCoreApplication::translate("Readouts", "r=%1см").arg(numberText(r));
}

QString startDistanceReadout(int r)
{
    return QCoreApplication::translate("Readouts", "%1см").arg(numberText(r));
}

QString forceReadout(double force)
{
    return QCoreApplication::translate("Readouts", "%1 мкН").arg(numberText(std::fabs(force)));
}

QString fieldReadout(double field)
{
    return QCoreApplication::translate("Readouts", "%1 кН/Кл").arg(numberText(std::fabs(field)));
}

} // namespace model
