#pragma once
#include "platform/raster/ColorTransform.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace display {

// A colour (0xRRGGBB) and its alpha (0..1) as drawn through a colour transform: each channel times
// its multiplier plus its offset (in channel units), held to 0..255. Not rounded to whole values,
// so gradients and fades stay smooth.
struct SourceColor {
    double r, g, b, a;

    static SourceColor of(std::uint32_t rgb, double alpha, const raster::ColorTransform* ct) {
        const double r = (rgb >> 16 & 0xFF) / 255.0, g = (rgb >> 8 & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
        if (!ct) return {r, g, b, alpha};
        auto channel = [](double v, double multiplier, double offset) {
            const double out = v * 255 * multiplier + offset;
            return std::isfinite(out) ? std::clamp(out, 0.0, 255.0) / 255 : 0.0;
        };
        return {channel(r, ct->redMultiplier, ct->redOffset),
                channel(g, ct->greenMultiplier, ct->greenOffset),
                channel(b, ct->blueMultiplier, ct->blueOffset),
                channel(alpha, ct->alphaMultiplier, ct->alphaOffset)};
    }

    // Makes it cr's source, its alpha multiplied by `multiply`.
    static void set(cairo_t* cr, std::uint32_t rgb, double alpha, double multiply,
                    const raster::ColorTransform* ct) {
        const SourceColor c = of(rgb, alpha, ct);
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * multiply);
    }
};

} // namespace display
