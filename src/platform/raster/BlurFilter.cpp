#include "platform/raster/BlurFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Pixel.h"

#include <algorithm>
#include <cstring>

namespace raster {
namespace {

using detail::BoxKernel;

// Whether every pixel of the row is opaque: then premultiplying changes nothing.
__attribute__((target_clones("avx2", "default"))) bool allOpaque(const std::uint32_t* p, int n) {
    std::uint32_t all = 0xFF000000u;
    for (int i = 0; i < n; ++i) all &= p[i];
    return all == 0xFF000000u;
}

// Premultiplied copy of a row, same layout. Branch-free so that it vectorises.
__attribute__((target_clones("avx2", "default"))) void premultiply(const std::uint32_t* in, std::uint32_t* out,
                                                                    int n) {
    if (allOpaque(in, n)) {
        std::memcpy(out, in, std::size_t(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = in[i], a = p >> 24;
        out[i] = pixel::pack(a, pixel::div255(pixel::red(p) * a), pixel::div255(pixel::green(p) * a),
                             pixel::div255(pixel::blue(p) * a));
    }
}

// Back to straight alpha; fully transparent pixels become 0 (their channels are 0 already).
// Written without branches or library calls so that it vectorises.
__attribute__((target_clones("avx2", "default"))) void unpremultiply(const std::uint32_t* in, std::uint32_t* out,
                                                                      int n) {
    if (allOpaque(in, n)) {
        std::memcpy(out, in, std::size_t(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        const int a = int(p >> 24);
        const float k = 255.0f / float(a | (a == 0));
        // Blurred premultiplied channels never exceed alpha, so only rounding can pass 255.
        const int r = int(float(int(p >> 16 & 0xFF)) * k + 0.5f);
        const int g = int(float(int(p >> 8 & 0xFF)) * k + 0.5f);
        const int b = int(float(int(p & 0xFF)) * k + 0.5f);
        out[i] = std::uint32_t(a) << 24 | std::uint32_t(r > 255 ? 255 : r) << 16 |
                 std::uint32_t(g > 255 ? 255 : g) << 8 | std::uint32_t(b > 255 ? 255 : b);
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

    // Rows go through as premultiplied words; the pipeline sees their bytes.
    detail::threadPipeline().run(
        r.height, r.width * 4, 4, kx, ky, passes,
        [&](int y, std::uint8_t* row) {
            premultiply(bitmap.row(r.y + y) + r.x, reinterpret_cast<std::uint32_t*>(row), r.width);
        },
        [&](int y, const std::uint8_t* row) {
            unpremultiply(reinterpret_cast<const std::uint32_t*>(row), bitmap.row(r.y + y) + r.x, r.width);
        });
    bitmap.keepOpaque(r);
}

} // namespace raster
