#pragma once
#include <cmath>

namespace display {

// A point or a vector in some display object's coordinate space (pixels, y down).
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    static double distance(const Point& p, const Point& q) { return std::hypot(p.x - q.x, p.y - q.y); }

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace display
