#pragma once
#include <algorithm>
#include <cstdint>
#include <ostream>

namespace raster {

// A rectangle of whole pixels: x, y is the top-left corner, right() and bottom() lie one past the
// last column and row. A rectangle with a width or height of zero or less is empty.
struct IntRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr std::int64_t right() const { return std::int64_t{x} + width; }
    constexpr std::int64_t bottom() const { return std::int64_t{y} + height; }
    constexpr std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width} * height; }
    constexpr bool contains(int px, int py) const {
        return px >= x && py >= y && px < right() && py < bottom();
    }

    // The common part of two rectangles; an empty rectangle (0, 0, 0, 0) when they do not meet.
    constexpr IntRect intersection(const IntRect& o) const {
        if (isEmpty() || o.isEmpty()) return {};
        const std::int64_t l = std::max(x, o.x), t = std::max(y, o.y);
        const std::int64_t r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {int(l), int(t), int(r - l), int(b - t)};
    }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    constexpr IntRect united(const IntRect& o) const {
        if (isEmpty()) return o.isEmpty() ? IntRect{} : o;
        if (o.isEmpty()) return *this;
        const int l = std::min(x, o.x), t = std::min(y, o.y);
        const std::int64_t r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, int(std::min<std::int64_t>(r - l, INT32_MAX)),
                int(std::min<std::int64_t>(b - t, INT32_MAX))};
    }

    // Grown by dx on the left and right and dy at the top and bottom, saturating at the int range.
    constexpr IntRect inflated(int dx, int dy) const {
        auto clampInt = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
        const std::int64_t l = std::int64_t{x} - dx, t = std::int64_t{y} - dy;
        return {clampInt(l), clampInt(t), clampInt(right() + dx - clampInt(l)),
                clampInt(bottom() + dy - clampInt(t))};
    }

    friend bool operator==(const IntRect&, const IntRect&) = default;
    friend std::ostream& operator<<(std::ostream& os, const IntRect& r) {
        return os << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    }
};

} // namespace raster
