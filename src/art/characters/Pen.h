#pragma once
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"

#include <cstdint>
#include <vector>

namespace art::paint {

// Draws into a Graphics through a stack of placements, so that a part drawn in its own coordinates
// (an arm about its shoulder, a whole body squashed on its feet) lands where the pose puts it.
// Every point, control point and gradient is mapped; line widths are kept as given, so outlines
// stay about 2 px whatever the pose.
class Pen {
  public:
    explicit Pen(display::Graphics& g) : g_(g) {}

    display::Graphics& graphics() { return g_; }

    // Placements apply to what is drawn after them, innermost (last pushed) first.
    void save() { stack_.push_back(m_); }
    void restore() {
        if (stack_.empty()) return;
        m_ = stack_.back();
        stack_.pop_back();
    }
    void translate(double x, double y);
    void rotate(double radians);
    void scale(double sx, double sy);
    // Scales about the point (px, py).
    void scaleAbout(double px, double py, double sx, double sy);
    void rotateAbout(double px, double py, double radians);

    void lineStyle() { g_.lineStyle(); }
    void lineStyle(double thickness, std::uint32_t color, double alpha = 1,
                   display::CapsStyle caps = display::CapsStyle::Round,
                   display::JointStyle joints = display::JointStyle::Round) {
        g_.lineStyle(thickness, color, alpha, caps, joints);
    }
    void beginFill(std::uint32_t color, double alpha = 1) { g_.beginFill(color, alpha); }
    void beginGradientFill(display::GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const display::Matrix& matrix, double focalPointRatio = 0);
    void endFill() { g_.endFill(); }

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double cx, double cy, double r) { drawEllipse(cx - r, cy - r, 2 * r, 2 * r); }
    void drawEllipse(double x, double y, double w, double h);

  private:
    double mx(double x, double y) const { return m_.a * x + m_.c * y + m_.tx; }
    double my(double x, double y) const { return m_.b * x + m_.d * y + m_.ty; }
    void after(const display::Matrix& local);

    display::Graphics& g_;
    display::Matrix m_;
    std::vector<display::Matrix> stack_;
};

} // namespace art::paint
