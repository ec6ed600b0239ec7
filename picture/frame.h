#pragma once

#include "picture/scene.h"

#include <cstdint>

namespace picture {

// The quantities every redraw derives from the picture's inner size and r.
// Lengths in twips.
struct Frame
{
    float CentreX = 0;            // W / 2, single precision
    double CentreY = 0;           // H / 1.4, double precision
    int HeadLength = 0;           // floor(CentreX / 50): arrowhead length
    int HeadSpread = 0;           // HeadLength - 50: arrowhead half-width
    std::int16_t VectorScale = 0; // twips per unit: 100 (forces, uN), 1000 (fields)
    std::int16_t r = 0;           // distance in cm, 15..100
    float Charge1X = 0;           // CentreX - (50 r + 120), centre of charge 1
    float Charge2X = 0;           // CentreX + (50 r + 90), centre of charge 2

    // Horizontal distances from the centre point to the charge centres, as
    // 16-bit integers: 50 r + 120 to charge 1 (leftwards), 50 r + 90 to charge 2.
    std::int16_t charge1Offset() const;
    std::int16_t charge2Offset() const;
};

// innerWidth, innerHeight: the picture's inner size in twips; r in cm
// (15..100); vectorScale 100 or 1000. Both charges sit at y = CentreY.
Frame makeFrame(float innerWidth, float innerHeight, int r, int vectorScale);

// A colour component taken from the colour state: converted to a 16-bit
// integer, halves going to the even neighbour (126.5 -> 126, 127.5 -> 128).
std::int16_t colourComponent(double value);

// RGB(red, green, blue) with each component converted by colourComponent;
// components 0..255.
Colour stateRgb(double red, double green, double blue);

} // namespace picture
