/*
 * Combines 4 x 5 colour matrices and applies them to pixels. The bitmap overload runs the pixel
 * overload over the clipped area, which rounds and clamps through toChannel. concat does not
 * clamp, so a combined filter can differ from two applied in turn.
 */
#include "platform/raster/ColorMatrixFilter.h"

#include "platform/raster/Pixel.h"

#include <algorithm>
#include <cmath>

namespace raster {
namespace {

std::uint32_t toChannel(float v) {
    if (!(v > 0)) return 0; // also NaN
    // Large values and infinity must be caught before the cast, which is undefined for them.
    return v >= 254.5f ? 255u : std::uint32_t(v + 0.5f);
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::concat(const ColorMatrixFilter& first) const {
    ColorMatrixFilter out;
    const auto& m = matrix;
    const auto& f = first.matrix;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            // The matrices act as if they had a fifth row 0, 0, 0, 0, 1, so this filter's offset
            // enters only the last column: scale 2 with offset -128 after an offset of 10 gives 2
            // x 10 - 128 = -108.
            double v = c == 4 ? m[std::size_t(r * 5 + 4)] : 0.0;
            for (int k = 0; k < 4; ++k)
                v += m[std::size_t(r * 5 + k)] * f[std::size_t(k * 5 + c)];
            out.matrix[std::size_t(r * 5 + c)] = v;
        }
    }
    return out;
}

std::uint32_t ColorMatrixFilter::apply(std::uint32_t p) const {
    const float in[4] = {float(pixel::red(p)), float(pixel::green(p)), float(pixel::blue(p)),
                         float(pixel::alpha(p))};
    std::uint32_t out[4];
    for (int r = 0; r < 4; ++r) {
        const double* row = matrix.data() + r * 5;
        out[r] = toChannel(float(row[0] * in[0] + row[1] * in[1] + row[2] * in[2] + row[3] * in[3] + row[4]));
    }
    return pixel::pack(out[3], out[0], out[1], out[2]);
}

void ColorMatrixFilter::apply(Bitmap& bitmap, const IntRect& area) const {
    const IntRect r = area.intersection(bitmap.rect());
    if (matrix == ColorMatrixFilter{}.matrix) return;
    for (int y = r.y; y < r.bottom(); ++y) {
        std::uint32_t* px = bitmap.row(y);
        for (int x = r.x; x < r.right(); ++x)
            px[x] = apply(px[x]);
    }
    bitmap.keepOpaque(r);
}

} // namespace raster
