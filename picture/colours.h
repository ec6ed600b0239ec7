#pragma once

#include "picture/scene.h"

// The colours that the picture and the window's controls share, defined once.
namespace picture {

// The picture's background; the boxes that float in it show it too.
constexpr Colour PictureBackground = rgb(192, 255, 255);
// The window's fill colour, which both views read as a drawing colour; also
// the text colour of the force readout.
constexpr Colour FillColour = rgb(255, 0, 0);
// E1: the text of its readout and caption, its underline and its vector.
constexpr Colour E1Colour = rgb(0, 0, 255);
// E2: the same for the field strength of charge 2.
constexpr Colour E2Colour = rgb(0, 192, 192);

} // namespace picture
