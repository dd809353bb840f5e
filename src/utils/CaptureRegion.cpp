/*
 * Rounds fractional bounds outwards to whole pixels in doubles, and converts to int only after
 * clamping.
 */
#include "utils/CaptureRegion.h"

#include <algorithm>
#include <cmath>

raster::IntRect CaptureRegion::of(const display::Rectangle& bounds, int pad, double extent) {
    display::Rectangle b = bounds;
    if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) || !std::isfinite(b.height))
        b = {};
    if (b.width == 0) b.width = 1;
    if (b.height == 0) b.height = 1;
    const double x = b.x - pad, y = b.y - pad;
    const double w = b.width + 2.0 * pad, h = b.height + 2.0 * pad;
    auto hold = [extent](double v) { return std::clamp(v, -extent, extent); };
    // Bounds that miss a whole pixel by rounding error alone (a scale such as 32 / 43.3 undone) keep
    // to that pixel.
    constexpr double slack = 1e-6;
    // With no padding, x 0.3 and width 10 give left 0 and right 11, so 11 columns rather than 10.
    const double left = hold(std::floor(x + slack)), top = hold(std::floor(y + slack));
    const double right = hold(std::ceil(x + w - slack)), bottom = hold(std::ceil(y + h - slack));
    // Bounds lying wholly beyond the extent have both edges clamped to the same value; that
    // difference of 0 becomes 1.
    const int width = std::max(1, int(right - left));
    const int height = std::max(1, int(bottom - top));
    return {int(left), int(top), width, height};
}
