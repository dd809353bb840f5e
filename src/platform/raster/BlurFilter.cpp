#include "platform/raster/BlurFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Pixel.h"

#include <algorithm>
#include <array>

namespace raster {
namespace {

using detail::BlurPlanes;
using detail::BoxKernel;

// (c * RECIPROCAL[a] + 32768) >> 16 is c * 255 / a rounded.
const std::array<std::uint32_t, 256> RECIPROCAL = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
}();

// Premultiplied channels of the w x h pixels at the rect's corner, 4 values per pixel (b, g, r, a).
void load(const Bitmap& bitmap, const IntRect& r, std::uint16_t* plane) {
    for (int y = 0; y < r.height; ++y) {
        const std::uint32_t* src = bitmap.row(r.y + y) + r.x;
        std::uint16_t* out = plane + std::size_t(y) * r.width * 4;
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t p = src[x], a = p >> 24;
            out[4 * x + 0] = std::uint16_t(pixel::div255(pixel::blue(p) * a));
            out[4 * x + 1] = std::uint16_t(pixel::div255(pixel::green(p) * a));
            out[4 * x + 2] = std::uint16_t(pixel::div255(pixel::red(p) * a));
            out[4 * x + 3] = std::uint16_t(a);
        }
    }
}

void store(Bitmap& bitmap, const IntRect& r, const std::uint16_t* plane) {
    for (int y = 0; y < r.height; ++y) {
        std::uint32_t* dst = bitmap.row(r.y + y) + r.x;
        const std::uint16_t* in = plane + std::size_t(y) * r.width * 4;
        for (int x = 0; x < r.width; ++x) {
            const std::uint32_t a = in[4 * x + 3];
            std::uint32_t b = in[4 * x + 0], g = in[4 * x + 1], rd = in[4 * x + 2];
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            if (a != 255) {
                const std::uint32_t k = RECIPROCAL[a];
                b = std::min(255u, (b * k + 32768) >> 16);
                g = std::min(255u, (g * k + 32768) >> 16);
                rd = std::min(255u, (rd * k + 32768) >> 16);
            }
            dst[x] = pixel::pack(a, rd, g, b);
        }
    }
}

} // namespace

IntPoint BlurFilter::reach() const { return {detail::boxReach(blurX, quality), detail::boxReach(blurY, quality)}; }

void BlurFilter::apply(Bitmap& bitmap, const IntRect& area) const {
    const IntRect clipped = area.intersection(bitmap.rect());
    const int passes = std::clamp(quality, 0, 15);
    const BoxKernel kx = BoxKernel::make(blurX), ky = BoxKernel::make(blurY);
    if (clipped.isEmpty() || passes == 0 || (kx.isIdentity() && ky.isIdentity())) return;
    const IntRect content = getColorBoundsRect(bitmap, clipped, 0xFF000000u, 0, false);
    if (content.isEmpty()) return;
    const IntPoint grow = reach();
    const IntRect r = content.inflated(grow.x, grow.y).intersection(clipped);

    BlurPlanes& planes = detail::threadPlanes();
    planes.reserve(r.height, r.width * 4);
    planes.reserve(r.width, r.height * 4);
    std::uint16_t* data = planes.first();
    load(bitmap, r, data);
    data = planes.blurDown(data, r.height, r.width * 4, ky, passes);
    if (!kx.isIdentity()) {
        // Blur along x as columns of the transposed plane, then turn it back.
        std::uint16_t* other = data == planes.first() ? planes.second() : planes.first();
        detail::transpose<4>(data, other, r.height, r.width);
        data = planes.blurDown(other, r.width, r.height * 4, kx, passes);
        other = data == planes.first() ? planes.second() : planes.first();
        detail::transpose<4>(data, other, r.width, r.height);
        data = other;
    }
    store(bitmap, r, data);
    bitmap.keepOpaque(r);
}

} // namespace raster
