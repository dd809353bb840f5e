/*
 * Blends the 2 x 2 pixels around a fixed-point position into one. sample splits the position into
 * a whole tap and a fraction, gathers the taps and passes them to sampleTaps. Four opaque taps
 * need only the position weights; otherwise each weight is multiplied by its tap's alpha, and the
 * colour sums are divided by the total.
 */
#include "platform/raster/Bilinear.h"

#include "platform/raster/Pixel.h"

namespace raster::bilinear {

using pixel::alpha;
using pixel::pack;

std::uint32_t sampleTaps(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                         std::uint32_t fx, std::uint32_t fy) {
    // The weights sum to 65536: fx = 64, fy = 128 gives 24576, 8192, 24576 and 8192.
    const std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                        w11 = fx * fy;
    if ((p00 & p10 & p01 & p11) >> 24 == 255) {
        auto lerp = [&](int shift) {
            return ((p00 >> shift & 0xFF) * w00 + (p10 >> shift & 0xFF) * w10 + (p01 >> shift & 0xFF) * w01 +
                    (p11 >> shift & 0xFF) * w11 + 32768) >>
                   16;
        };
        return pack(255, lerp(16), lerp(8), lerp(0));
    }
    const std::uint32_t a00 = w00 * alpha(p00), a10 = w10 * alpha(p10), a01 = w01 * alpha(p01),
                        a11 = w11 * alpha(p11);
    const std::uint32_t total = a00 + a10 + a01 + a11;
    const std::uint32_t a = (total + 32768) >> 16;
    // Totals below 32768 round to alpha 0, so total is never zero in the division below.
    if (a == 0) return 0;
    const double inv = 1.0 / double(total);
    auto lerp = [&](int shift) {
        const std::uint64_t sum =
            std::uint64_t(p00 >> shift & 0xFF) * a00 + std::uint64_t(p10 >> shift & 0xFF) * a10 +
            std::uint64_t(p01 >> shift & 0xFF) * a01 + std::uint64_t(p11 >> shift & 0xFF) * a11;
        return std::uint32_t(double(sum) * inv + 0.5);
    };
    return pack(a, lerp(16), lerp(8), lerp(0));
}

std::uint32_t sample(const Bitmap& src, std::int64_t us, std::int64_t vs) {
    // The shift rounds down: -0.5 gives tap -1 with fraction 128, not tap 0.
    const int sx = int(us >> 32), sy = int(vs >> 32);
    const std::uint32_t fx = std::uint32_t(us >> 24) & 0xFF, fy = std::uint32_t(vs >> 24) & 0xFF;
    const int w = src.width(), h = src.height();
    std::uint32_t p00 = 0, p10 = 0, p01 = 0, p11 = 0;
    if (sx >= 0 && sy >= 0 && sx + 1 < w && sy + 1 < h) {
        const std::uint32_t* r0 = src.row(sy) + sx;
        // Rows have no padding, so w pixels further is the same column one row down.
        const std::uint32_t* r1 = r0 + w;
        p00 = r0[0], p10 = r0[1], p01 = r1[0], p11 = r1[1];
    } else {
        const bool x0 = sx >= 0, x1 = sx + 1 < w, y0 = sy >= 0, y1 = sy + 1 < h;
        if (y0 && x0) p00 = src.row(sy)[sx];
        if (y0 && x1) p10 = src.row(sy)[sx + 1];
        if (y1 && x0) p01 = src.row(sy + 1)[sx];
        if (y1 && x1) p11 = src.row(sy + 1)[sx + 1];
    }
    return sampleTaps(p00, p10, p01, p11, fx, fy);
}

} // namespace raster::bilinear
