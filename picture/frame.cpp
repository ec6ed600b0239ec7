/*
 * Derives the picture's measurements from its inner size, the distance and the vector scale, and
 * rounds colour values to whole components.
 */
#include "picture/frame.h"

#include <cmath>

namespace picture {

std::int16_t Frame::charge1Offset() const
{
    return static_cast<std::int16_t>(50 * r + 120);
}

std::int16_t Frame::charge2Offset() const
{
    return static_cast<std::int16_t>(50 * r + 90);
}

Frame makeFrame(float innerWidth, float innerHeight, int r, int vectorScale)
{
    Frame f;
    f.CentreX = innerWidth / 2.0f;
    f.CentreY = static_cast<double>(innerHeight) / 1.4;
    f.HeadLength = static_cast<int>(std::floor(static_cast<double>(f.CentreX) / 50.0));
    // Negative when HeadLength is under 50: CentreX 2400 gives 48 and -2.
    f.HeadSpread = f.HeadLength - 50;
    f.VectorScale = static_cast<std::int16_t>(vectorScale);
    f.r = static_cast<std::int16_t>(r);
    // r must be set before this, as both offsets read it.
    f.Charge1X = f.CentreX - static_cast<float>(f.charge1Offset());
    f.Charge2X = f.CentreX + static_cast<float>(f.charge2Offset());
    return f;
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
std::int16_t colourComponent(double value)
{
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    return static_cast<std::int16_t>(std::nearbyint(value));
}

Colour stateRgb(double red, double green, double blue)
{
    return rgb(colourComponent(red), colourComponent(green), colourComponent(blue));
}

} // namespace picture
