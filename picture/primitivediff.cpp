/*
 * Compares primitives pairwise, either across two drawings or within one. changedPrimitives()
 * trims the equal ends, tabulates common lengths for the middle and walks that table from its
 * start; shownPrimitives() checks each primitive against the later ones.
 */
#include "picture/primitivediff.h"

#include <algorithm>

namespace picture {

Primitives changedPrimitives(const Primitives &before, const Primitives &after)
{
    size_t head = 0;
    while (head < before.size() && head < after.size() && samePrimitive(before[head], after[head]))
        ++head;
    size_t tail = 0;
    // Subtracting head keeps a primitive from being matched twice: [A, A] against [A] gives head
    // 1, tail 0, and one A is reported.
    while (tail < before.size() - head && tail < after.size() - head
           && samePrimitive(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    const Primitive *b = before.data() + head;
    const Primitive *a = after.data() + head;
    const size_t n = before.size() - head - tail;
    const size_t m = after.size() - head - tail;
    // common(i, j): the length of the longest common sequence of b[i..n)
    // and a[j..m).
    std::vector<size_t> table((n + 1) * (m + 1), 0);
    const auto common = [&table, m](size_t i, size_t j) -> size_t & { return table[i * (m + 1) + j]; };
    // Filled backwards because each cell reads its right and lower neighbours; row n and column m
    // stay 0.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common(i, j) = samePrimitive(b[i], a[j]) ? common(i + 1, j + 1) + 1
                                                     : std::max(common(i + 1, j), common(i, j + 1));
    Primitives changed;
    size_t i = 0;
    size_t j = 0;
    while (i < n || j < m) {
        // While j == m, the next test stops before common(i, j + 1), which would lie outside the
        // row. Ties take the old primitive first.
        if (i < n && j < m && samePrimitive(b[i], a[j])) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common(i + 1, j) >= common(i, j + 1))) {
            changed.push_back(b[i++]);
        } else {
            changed.push_back(a[j++]);
        }
    }
    return changed;
}

std::vector<size_t> shownPrimitives(const Primitives &primitives)
{
    std::vector<size_t> shown;
    for (size_t i = 0; i < primitives.size(); ++i) {
        bool paintedOver = false;
        for (size_t j = i + 1; j < primitives.size() && !paintedOver; ++j)
            paintedOver = sameShape(primitives[i], primitives[j]);
        if (!paintedOver)
            shown.push_back(i);
    }
    return shown;
}

} // namespace picture
