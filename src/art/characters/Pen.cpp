/*
 * Maps drawing calls from a part's own coordinates into those of the underlying Graphics.
 * Placement calls multiply the current matrix, and path and gradient calls run their coordinates
 * through it at once, so a later placement does not move what is already drawn. Rectangles and
 * ellipses are built from the same mapped path calls, which lets them turn and stretch too.
 */
#include "art/characters/Pen.h"

#include "platform/display/CurvePaths.h"

#include <algorithm>
#include <cmath>

namespace art::paint {

void Pen::after(const display::Matrix& local) {
    // The local matrix goes on the right, so a point meets the newest placement first and the
    // older ones after it.
    m_ = m_ * local;
}

void Pen::translate(double x, double y) {
    after(display::Matrix(1, 0, 0, 1, x, y));
}

void Pen::rotate(double r) {
    const double c = std::cos(r), s = std::sin(r);
    after(display::Matrix(c, s, -s, c, 0, 0));
}

void Pen::scale(double sx, double sy) {
    after(display::Matrix(sx, 0, 0, sy, 0, 0));
}

void Pen::scaleAbout(double px, double py, double sx, double sy) {
    // Points pass through these three in reverse order: with px = 10 and sx = 2, x = 12 becomes 2,
    // then 4, then 14, while 10 stays put.
    translate(px, py);
    scale(sx, sy);
    translate(-px, -py);
}

void Pen::rotateAbout(double px, double py, double r) {
    translate(px, py);
    rotate(r);
    translate(-px, -py);
}

void Pen::beginGradientFill(display::GradientType type, const std::vector<std::uint32_t>& colors,
                            const std::vector<double>& alphas, const std::vector<double>& ratios,
                            const display::Matrix& matrix, double focal) {
    g_.beginGradientFill(type, colors, alphas, ratios, m_ * matrix, focal);
}

void Pen::moveTo(double x, double y) {
    g_.moveTo(mx(x, y), my(x, y));
}
void Pen::lineTo(double x, double y) {
    g_.lineTo(mx(x, y), my(x, y));
}

void Pen::curveTo(double cx, double cy, double x, double y) {
    g_.curveTo(mx(cx, cy), my(cx, cy), mx(x, y), my(x, y));
}

void Pen::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    g_.cubicCurveTo(mx(c1x, c1y), my(c1x, c1y), mx(c2x, c2y), my(c2x, c2y), mx(x, y), my(x, y));
}

void Pen::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void Pen::drawRoundRect(double x, double y, double w, double h, double radius) {
    // Half the shorter side is the largest radius that fits. Neither w nor h may be negative,
    // since clamp needs its bounds in order.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    const double k = r * (1 - display::KAPPA);
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    cubicCurveTo(x + w - k, y, x + w, y + k, x + w, y + r);
    lineTo(x + w, y + h - r);
    cubicCurveTo(x + w, y + h - k, x + w - k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    cubicCurveTo(x + k, y + h, x, y + h - k, x, y + h - r);
    lineTo(x, y + r);
    cubicCurveTo(x, y + k, x + k, y, x + r, y);
}

void Pen::drawEllipse(double x, double y, double w, double h) {
    display::ellipsePath(*this, x, y, w, h);
}

} // namespace art::paint
