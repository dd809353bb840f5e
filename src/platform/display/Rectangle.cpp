/*
 * Compares and combines rectangles by their edges, setting empty ones aside first so that they
 * neither overlap nor stretch a result.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>

namespace display {

bool Rectangle::containsRect(const Rectangle& r) const {
    if (r.isEmpty() || isEmpty()) return false;
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const {
    if (isEmpty() || r.isEmpty()) return false;
    // Strict comparisons: rectangles that only touch do not intersect. One ending at x = 10 and
    // one starting there share no area.
    return r.x < right() && r.right() > x && r.y < bottom() && r.bottom() > y;
}

Rectangle Rectangle::intersection(const Rectangle& r) const {
    if (!intersects(r)) return {};
    const double l = std::max(x, r.x), t = std::max(y, r.y);
    return {l, t, std::min(right(), r.right()) - l, std::min(bottom(), r.bottom()) - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const {
    if (r.isEmpty()) return *this;
    if (isEmpty()) return r;
    const double l = std::min(x, r.x), t = std::min(y, r.y);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
}

} // namespace display
