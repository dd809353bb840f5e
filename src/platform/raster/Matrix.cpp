/*
 * Builds, composes and inverts affine placements, reporting one that cannot be inverted as an
 * empty optional.
 */
#include "platform/raster/Matrix.h"

#include <cmath>

namespace raster {

Matrix Matrix::rotation(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

bool Matrix::isFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) &&
           std::isfinite(tx) && std::isfinite(ty);
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = determinant();
    if (!isFinite() || !std::isfinite(det) || det == 0) return std::nullopt;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation goes back through the inverted linear part: scale 2 with tx = 6 gives ia =
    // 0.5 and an inverse tx of -3.
    const Matrix inv{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    // Dividing by a tiny determinant can overflow.
    if (!inv.isFinite()) return std::nullopt;
    return inv;
}

} // namespace raster
