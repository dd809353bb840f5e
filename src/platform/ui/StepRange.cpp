#include "platform/ui/StepRange.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int MAX_DECIMALS = 10;
// How near a value must lie to a grid value to count as on it, in steps.
constexpr double ON_GRID = 1e-9;

// The fewest decimals that write x exactly enough, up to MAX_DECIMALS.
int decimalsOf(double x) {
    double scale = 1;
    for (int d = 0; d < MAX_DECIMALS; ++d, scale *= 10) {
        const double v = x * scale;
        if (std::abs(v - std::round(v)) <= 1e-9 * std::max(1.0, std::abs(v))) return d;
    }
    return MAX_DECIMALS;
}

} // namespace

double StepRange::top() const {
    return std::max(minimum, maximum);
}

double StepRange::clamp(double v) const {
    return std::clamp(v, minimum, top());
}

double StepRange::gridValue(double k) const {
    const double v = minimum + k * step;
    const double scale = std::pow(10.0, std::max(decimalsOf(step), decimalsOf(minimum)));
    const double scaled = v * scale;
    // Beyond 2^52 every double is whole already.
    return std::abs(scaled) < 4.5e15 ? std::round(scaled) / scale : v;
}

double StepRange::nearest(double v) const {
    if (v <= minimum) return minimum;
    if (v >= top()) return top();
    if (!(step > 0)) return v;
    const double g = clamp(gridValue(std::round((v - minimum) / step)));
    // The maximum may lie off the grid; it is a value the user can reach all the same.
    return top() - v < std::abs(v - g) ? top() : g;
}

double StepRange::above(double v) const {
    if (!(step > 0)) return clamp(v);
    return clamp(gridValue(std::floor((v - minimum) / step + ON_GRID) + 1));
}

double StepRange::below(double v) const {
    if (!(step > 0)) return clamp(v);
    return clamp(gridValue(std::ceil((v - minimum) / step - ON_GRID) - 1));
}

} // namespace ui
