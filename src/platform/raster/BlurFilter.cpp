#include "platform/raster/BlurFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/PixelConvert.h"
#include "platform/raster/Vectorize.h"

#include <algorithm>
#include <vector>

namespace raster {

using detail::BoxKernel;

IntPoint BlurFilter::reach() const {
    return {detail::boxReach(blurX, quality), detail::boxReach(blurY, quality)};
}

namespace {

// A channel and the alpha of each pixel as two premultiplied bytes, as premultiplyRow makes them.
RASTER_VECTOR_CLONES void loadChannel(const std::uint32_t* in, std::uint8_t* out, int n, int shift) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = in[i] >> 24;
        out[2 * i] = std::uint8_t(pixel::div255((in[i] >> shift & 0xFF) * a));
        out[2 * i + 1] = std::uint8_t(a);
    }
}

// The channel alone, rounded as unpremultiplyRow rounds; without branches so that it vectorises.
RASTER_VECTOR_CLONES void unpremultiplySpan(const std::uint8_t* in, std::uint8_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        const int a = in[2 * i + 1];
        const float k = 255.0f / float(a | (a == 0));
        const int c = int(float(int(in[2 * i])) * k + 0.5f);
        out[i] = std::uint8_t((c > 255 ? 255 : c) & (a == 0 ? 0 : 0xFF));
    }
}

// Opaque pixels keep their channel as it is.
RASTER_VECTOR_CLONES bool copyOpaqueSpan(const std::uint8_t* in, std::uint8_t* out, int n) {
    std::uint8_t all = 0xFF;
    for (int i = 0; i < n; ++i)
        all &= in[2 * i + 1];
    if (all != 0xFF) return false;
    for (int i = 0; i < n; ++i)
        out[i] = in[2 * i];
    return true;
}

// Blocks that came out opaque (most of a blurred picture) need no division.
void unpremultiplyChannel(const std::uint8_t* in, std::uint8_t* out, int n) {
    constexpr int BLOCK = 64;
    for (int i = 0; i < n; i += BLOCK) {
        const int m = std::min(BLOCK, n - i);
        if (!copyOpaqueSpan(in + 2 * i, out + i, m)) unpremultiplySpan(in + 2 * i, out + i, m);
    }
}

} // namespace

void BlurFilter::blurChannel(const Bitmap& bitmap, const IntRect& area, int shift, RowFn row,
                             void* context) const {
    const IntRect r = area.intersection(bitmap.rect());
    if (r.isEmpty() || (shift != 0 && shift != 8 && shift != 16)) return;
    // Grows only, like the pipeline's rows, so blurring the same size again allocates nothing.
    thread_local std::vector<std::uint8_t> values;
    if (values.size() < std::size_t(r.width)) values.resize(std::size_t(r.width));
    const int passes = std::clamp(quality, 0, 15);
    const BoxKernel kx = BoxKernel::make(blurX), ky = BoxKernel::make(blurY);
    if (passes == 0 || (kx.isIdentity() && ky.isIdentity())) {
        // No blur: the channel as it stands, without a trip through premultiplied values.
        for (int y = r.y; y < r.bottom(); ++y) {
            const std::uint32_t* p = bitmap.row(y) + r.x;
            for (int i = 0; i < r.width; ++i)
                values[std::size_t(i)] = std::uint8_t((p[i] >> 24) ? p[i] >> shift & 0xFF : 0);
            row(context, y, values.data());
        }
        return;
    }
    detail::threadPipeline().run(
        r.height, r.width * 2, 2, kx, ky, passes,
        [&](int y, std::uint8_t* out) { loadChannel(bitmap.row(r.y + y) + r.x, out, r.width, shift); },
        [&](int y, const std::uint8_t* in) {
            unpremultiplyChannel(in, values.data(), r.width);
            row(context, r.y + y, values.data());
        });
}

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
            premultiplyRow(bitmap.row(r.y + y) + r.x, reinterpret_cast<std::uint32_t*>(row), r.width);
        },
        [&](int y, const std::uint8_t* row) {
            unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(row), bitmap.row(r.y + y) + r.x, r.width);
        });
    bitmap.keepOpaque(r);
}

} // namespace raster
