#pragma once

namespace ui {

// The values a user's edit can give a stepper or a slider: from the minimum to the maximum (a maximum
// below the minimum counts as the minimum), on the grid of `step` counted from the minimum, or any
// value in the range when step is 0. Grid values are rounded to the decimals of the step and the
// minimum, so that 0.1 + 0.2 is 0.3. A maximum off the grid can be reached too. Values outside the
// range are held to its nearer end.
struct StepRange {
    double minimum = 0;
    double maximum = 10;
    double step = 1;

    double clamp(double v) const;
    // The grid value (or the maximum) nearest to v.
    double nearest(double v) const;
    // The first grid value above v (below v), from any v: on the grid, between grid values or outside
    // the range.
    double above(double v) const;
    double below(double v) const;

  private:
    double top() const;
    double gridValue(double k) const;
};

} // namespace ui
