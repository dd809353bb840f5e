#pragma once
#include <cstdint>

// Small helpers on 0xAARRGGBB pixels with straight (unpremultiplied) alpha, shared by the loops.
namespace raster::pixel {

constexpr std::uint32_t alpha(std::uint32_t p) {
    return p >> 24;
}
constexpr std::uint32_t red(std::uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr std::uint32_t green(std::uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr std::uint32_t blue(std::uint32_t p) {
    return p & 0xFF;
}
constexpr std::uint32_t pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// x / 255 rounded to nearest, exact for 0 <= x <= 65535 + 127.
constexpr std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Source-over of straight-alpha pixels. `sa` is the source alpha to use (the pixel's own alpha,
// possibly already multiplied by an alpha source); the colour comes from `src`.
inline std::uint32_t over(std::uint32_t src, std::uint32_t sa, std::uint32_t dst) {
    if (sa == 255) return src | 0xFF000000u;
    if (sa == 0) return dst;
    const std::uint32_t da = alpha(dst);
    if (da == 0) return (src & 0x00FFFFFFu) | (sa << 24);
    const std::uint32_t isa = 255 - sa;
    if (da == 255) {
        return pack(255, div255(red(src) * sa + red(dst) * isa), div255(green(src) * sa + green(dst) * isa),
                    div255(blue(src) * sa + blue(dst) * isa));
    }
    // Both partly transparent: oa = sa + da (1 - sa), colour weighted by each side's share.
    const std::uint32_t ws = sa * 255, wd = da * isa, total = ws + wd;
    const std::uint32_t half = total / 2;
    const std::uint32_t r = (red(src) * ws + red(dst) * wd + half) / total;
    const std::uint32_t g = (green(src) * ws + green(dst) * wd + half) / total;
    const std::uint32_t b = (blue(src) * ws + blue(dst) * wd + half) / total;
    return pack((total + 127) / 255, r, g, b);
}

} // namespace raster::pixel
