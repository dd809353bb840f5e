#include "platform/raster/GlowFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Pixel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {

IntPoint GlowFilter::reach() const {
    return {detail::boxReach(blurX, quality), detail::boxReach(blurY, quality)};
}

void GlowFilter::apply(Bitmap& bitmap, const IntRect& area) const {
    using detail::BoxKernel;
    const IntRect clipped = area.intersection(bitmap.rect());
    if (clipped.isEmpty()) return;
    const IntRect content = getColorBoundsRect(bitmap, clipped, 0xFF000000u, 0, false);
    if (content.isEmpty()) return; // nothing to glow, and a knockout of nothing is nothing
    const IntPoint grow = reach();
    const IntRect r = inner ? content : content.inflated(grow.x, grow.y).intersection(clipped);
    // An inner glow still needs the blurred alpha around its pixels: blur a plane grown by the reach,
    // zero beyond the area, and keep the part over r.
    const IntRect plane = content.inflated(grow.x, grow.y).intersection(clipped);

    const int passes = std::clamp(quality, 0, 15);
    // Glow alpha for each blurred alpha (inverted for an inner glow): strength, clamp, alpha.
    std::array<std::uint32_t, 256> glowAlpha{};
    const double s = std::isfinite(strength) ? std::clamp(strength, 0.0, 255.0) : 0.0;
    const double k = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0;
    for (int v = 0; v < 256; ++v) {
        const double level = inner ? 255 - v : v;
        glowAlpha[std::size_t(v)] = std::uint32_t(std::lround(std::min(255.0, level * s) * k));
    }
    const std::uint32_t rgb = colour & 0x00FFFFFFu;
    // Row y of the blurred alpha plane arrives once every row it depends on has been read, so the
    // glow is written into the same bitmap as it streams.
    auto compose = [&](int py, const std::uint8_t* row) {
        const int y = plane.y + py;
        if (y < r.y || y >= r.bottom()) return;
        std::uint32_t* px = bitmap.row(y);
        for (int x = r.x; x < r.right(); ++x) {
            const std::uint32_t p = px[x], sa = p >> 24, ga = glowAlpha[row[x - plane.x]];
            if (!inner) {
                if (knockout) {
                    px[x] = rgb | pixel::div255(ga * (255 - sa)) << 24;
                } else {
                    px[x] = pixel::over(p, sa, rgb | ga << 24);
                }
            } else if (knockout) {
                px[x] = rgb | pixel::div255(ga * sa) << 24;
            } else if (sa != 0) {
                // The glow laid over the picture, within the picture's alpha.
                auto mix = [&](std::uint32_t c, std::uint32_t g) {
                    return pixel::div255(g * ga + c * (255 - ga));
                };
                px[x] = pixel::pack(sa, mix(pixel::red(p), pixel::red(rgb)),
                                    mix(pixel::green(p), pixel::green(rgb)),
                                    mix(pixel::blue(p), pixel::blue(rgb)));
            }
        }
    };
    detail::threadPipeline().run(
        plane.height, plane.width, 1, BoxKernel::make(blurX), BoxKernel::make(blurY), passes,
        [&](int py, std::uint8_t* out) {
            const std::uint32_t* src = bitmap.row(plane.y + py) + plane.x;
            for (int x = 0; x < plane.width; ++x)
                out[x] = std::uint8_t(src[x] >> 24);
        },
        compose);
    bitmap.keepOpaque(r);
}

} // namespace raster
