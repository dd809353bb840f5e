#pragma once
#include <optional>

namespace raster {

// An affine placement: a point (x, y) goes to (a x + c y + tx, b x + d y + ty). With y pointing
// down, a positive rotation turns clockwise on screen.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotation(double radians);

    // The placement that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const;
    double determinant() const { return a * d - b * c; }
    bool isFinite() const;
    // None when the matrix is singular or not finite.
    std::optional<Matrix> inverted() const;

    double mapX(double x, double y) const { return a * x + c * y + tx; }
    double mapY(double x, double y) const { return b * x + d * y + ty; }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace raster
