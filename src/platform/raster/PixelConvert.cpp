#include "platform/raster/PixelConvert.h"

#include "platform/raster/Pixel.h"
#include "platform/raster/Vectorize.h"

#include <cstring>

namespace raster {
namespace {

// Whether every pixel of the row is opaque: then neither conversion changes anything.
RASTER_VECTOR_CLONES bool allOpaque(const std::uint32_t* p, int n) {
    std::uint32_t all = 0xFF000000u;
    for (int i = 0; i < n; ++i)
        all &= p[i];
    return all == 0xFF000000u;
}

} // namespace

// Branch-free so that it vectorises.
RASTER_VECTOR_CLONES void premultiplyRow(const std::uint32_t* in, std::uint32_t* out, int n) {
    if (allOpaque(in, n)) {
        if (in != out) std::memmove(out, in, std::size_t(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = in[i], a = p >> 24;
        out[i] = pixel::pack(a, pixel::div255(pixel::red(p) * a), pixel::div255(pixel::green(p) * a),
                             pixel::div255(pixel::blue(p) * a));
    }
}

// Written without branches or library calls so that it vectorises.
RASTER_VECTOR_CLONES void unpremultiplyRow(const std::uint32_t* in, std::uint32_t* out, int n) {
    if (allOpaque(in, n)) {
        if (in != out) std::memmove(out, in, std::size_t(n) * 4);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = in[i];
        const int a = int(p >> 24);
        const float k = 255.0f / float(a | (a == 0)); // a transparent pixel's channels are 0 anyway
        const int r = int(float(int(p >> 16 & 0xFF)) * k + 0.5f);
        const int g = int(float(int(p >> 8 & 0xFF)) * k + 0.5f);
        const int b = int(float(int(p & 0xFF)) * k + 0.5f);
        const std::uint32_t zero = a == 0 ? 0u : 0xFFFFFFFFu;
        out[i] = (std::uint32_t(a) << 24 | std::uint32_t(r > 255 ? 255 : r) << 16 |
                  std::uint32_t(g > 255 ? 255 : g) << 8 | std::uint32_t(b > 255 ? 255 : b)) &
                 zero;
    }
}

} // namespace raster
