#pragma once
#include <ostream>

namespace display {

// An axis-aligned rectangle: (x, y) is the top-left corner. A width or height of zero or less is
// empty; empty rectangles take no part in unions.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }

    // Edges count as inside, so a point on the right or bottom edge is contained.
    bool contains(double px, double py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    // The common part; (0, 0, 0, 0) when the two do not overlap.
    Rectangle intersection(const Rectangle& r) const;
    // The smallest rectangle holding both; an empty operand is ignored.
    Rectangle unionWith(const Rectangle& r) const;
    // Grown by dx on the left and right and dy at the top and bottom.
    Rectangle inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rectangle& r) {
        return os << "(x=" << r.x << ", y=" << r.y << ", w=" << r.width << ", h=" << r.height << ")";
    }
};

} // namespace display
