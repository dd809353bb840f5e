/*
 * Edits a 2D affine matrix in place: scale, rotate and concat multiply the new step in from the
 * left, while the box builders replace every entry.
 */
#include "platform/display/Matrix.h"

#include <cmath>

namespace display {

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy) {
    *this = Matrix(raster::Matrix::scaling(sx, sy)) * *this;
}

void Matrix::rotate(double radians) {
    *this = Matrix(raster::Matrix::rotation(radians)) * *this;
}

void Matrix::concat(const Matrix& after) {
    *this = after * *this;
}

// A matrix without an inverse is left unchanged.
bool Matrix::invert() {
    auto inv = inverted();
    if (!inv) return false;
    *this = Matrix(*inv);
    return true;
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double x, double y) {
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    *this = Matrix(scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y);
}

// Without rotation, width 200 and x 50 give tx 150, and the gradient's -819.2..819.2 lands on
// 50..250.
void Matrix::createGradientBox(double width, double height, double rotation, double x, double y) {
    createBox(width / 1638.4, height / 1638.4, rotation, x + width / 2, y + height / 2);
}

} // namespace display
