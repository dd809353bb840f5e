#pragma once
#include "platform/display/Point.h"
#include "platform/raster/Matrix.h"

namespace display {

// A 2D affine matrix: (x, y) maps to (a x + c y + tx, b x + d y + ty). It is a raster::Matrix, so
// bitmap drawing takes it as it is; this class adds the in-place editing of the display API.
// The in-place operations apply after what the matrix already does.
class Matrix : public raster::Matrix {
  public:
    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : raster::Matrix{a, b, c, d, tx, ty} {}
    Matrix(const raster::Matrix& m) : raster::Matrix(m) {}

    void identity() { *this = Matrix(); }
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    // Applies `after` after this matrix: this := after x this.
    void concat(const Matrix& after);
    // Inverts in place; a singular or non-finite matrix is left as it is and false returned.
    bool invert();
    // Scale, then rotation (radians), then translation.
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx = 0, double ty = 0);
    // The placement of a gradient over the box (tx, ty, width, height): gradients are defined over
    // the square -819.2..819.2, which this matrix maps onto the box, turned by `rotation`.
    void createGradientBox(double width, double height, double rotation = 0, double tx = 0, double ty = 0);

    Point transformPoint(const Point& p) const { return {mapX(p.x, p.y), mapY(p.x, p.y)}; }
    // The linear part only (no translation): for vectors.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    bool isInvertible() const { return inverted().has_value(); }

    // The matrix that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const { return Matrix(raster::Matrix::operator*(first)); }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace display
