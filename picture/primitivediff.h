#pragma once

#include "picture/scene.h"

#include <vector>

namespace picture {

// Two primitives of the same kind, place and size, whatever their colours:
// the later paints over every pixel of the earlier.
inline bool sameShape(const Primitive &a, const Primitive &b)
{
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.radius == b.radius;
}

// The same shape in the same colour: both paint the same pixels alike.
inline bool samePrimitive(const Primitive &a, const Primitive &b)
{
    return sameShape(a, b) && a.colour == b.colour;
}

// What a new drawing changes against the last one: every primitive of
// `before` or `after` that is not in their longest common subsequence (the
// primitives both draw in the same order, which paint the same pixels in
// both). Only where one of these paints can a pixel differ. The old ones come
// as they fall in the walk of the two lists, before the new ones at the same
// place. A step of one control leaves the start and the end of the drawing as
// they were: those are matched as they stand first, so that the quadratic
// search covers only the part between them.
Primitives changedPrimitives(const Primitives &before, const Primitives &after);

// The indices of the primitives that show, in drawing order: a primitive drawn
// again later in the same shape is painted over there, in whatever colour, so
// only the last of them is kept. (The views draw each charge's circle and
// centre point several times.)
std::vector<size_t> shownPrimitives(const Primitives &primitives);

} // namespace picture
