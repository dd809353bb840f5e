#pragma once
#include "platform/display/Rectangle.h"

#include <algorithm>

namespace display {

// Grows an axis-aligned box point by point; stays empty until the first point.
class BoundsBuilder {
  public:
    void add(double x, double y) {
        if (!any_) {
            minX_ = maxX_ = x;
            minY_ = maxY_ = y;
            any_ = true;
            return;
        }
        minX_ = std::min(minX_, x);
        maxX_ = std::max(maxX_, x);
        minY_ = std::min(minY_, y);
        maxY_ = std::max(maxY_, y);
    }
    void add(const BoundsBuilder& o) {
        if (!o.any_) return;
        add(o.minX_, o.minY_);
        add(o.maxX_, o.maxY_);
    }
    // Widens the box by dx on the left and right and dy at the top and bottom.
    void inflate(double dx, double dy) {
        if (!any_) return;
        minX_ -= dx;
        maxX_ += dx;
        minY_ -= dy;
        maxY_ += dy;
    }
    bool any() const { return any_; }
    // (0, 0, 0, 0) when nothing was added.
    Rectangle rect() const {
        return any_ ? Rectangle{minX_, minY_, maxX_ - minX_, maxY_ - minY_} : Rectangle{};
    }

  private:
    bool any_ = false;
    double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

} // namespace display
