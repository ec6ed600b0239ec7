#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace picture {

// 24-bit colour value: red + 256 * green + 65536 * blue, components 0..255.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) + 65536u * static_cast<Colour>(blue);
}
constexpr int red(Colour c) { return static_cast<int>(c & 0xFFu); }
constexpr int green(Colour c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blue(Colour c) { return static_cast<int>((c >> 16) & 0xFFu); }

// One drawn element, in twips of the picture's inner area (origin top left,
// y downwards). Points, lines and circles are drawn with a 2-pixel pen;
// circles are outlines.
struct Primitive
{
    enum class Kind { Point, Circle, Line };
    Kind kind = Kind::Point;
    float x1 = 0, y1 = 0; // the point; the circle's centre; the line's start
    float x2 = 0, y2 = 0; // the line's end
    float radius = 0;     // circles only
    Colour colour = 0;
};

using Primitives = std::vector<Primitive>;

} // namespace picture
