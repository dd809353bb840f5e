#pragma once

namespace display {

// Cubic Bezier approximation of a quarter circle: the control points sit this far along the tangents.
constexpr double KAPPA = 0.5522847498307936;

// The ellipse inscribed in the box (x, y, w, h) as four cubic curves, starting at its rightmost point,
// sent to any drawing sink with moveTo(x, y) and cubicCurveTo(c1x, c1y, c2x, c2y, x, y).
template <class Sink> void ellipsePath(Sink& sink, double x, double y, double w, double h) {
    const double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    const double kx = rx * KAPPA, ky = ry * KAPPA;
    sink.moveTo(cx + rx, cy);
    sink.cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    sink.cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    sink.cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    sink.cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
}

} // namespace display
