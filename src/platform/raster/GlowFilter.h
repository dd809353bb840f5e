#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"
#include "platform/raster/IntRect.h"

#include <cstdint>

namespace raster {

// A glow of one colour around (outer) or inside (inner) the opaque parts of a picture: the
// picture's alpha (inverted for an inner glow) is box-blurred as by BlurFilter, multiplied by
// strength and held to 1, then by alpha. An outer glow lies under the picture, an inner glow over
// it within its alpha. With knockout only the glow is kept (the picture itself is cut out).
struct GlowFilter {
    std::uint32_t colour = 0xFF0000; // 0xRRGGBB
    double alpha = 1;                // 0 to 1
    double blurX = 6;
    double blurY = 6;
    double strength = 2; // 0 to 255
    int quality = 1;     // passes, 0 to 15
    bool inner = false;
    bool knockout = false;

    // How far an outer glow reaches beyond the picture, on each side.
    IntPoint reach() const;

    // Applies the glow to the part of area that lies in the bitmap, in place. Everything outside
    // the area counts as transparent, so an outer glow needs reach() of transparent margin around
    // the picture to show whole, and an inner glow also shines in from the area's edges.
    void apply(Bitmap& bitmap, const IntRect& area) const;
    void apply(Bitmap& bitmap) const { apply(bitmap, bitmap.rect()); }
};

} // namespace raster
