/*
 * Scales and shifts the four channels of a packed pixel independently, and folds two such
 * transforms into one. apply rounds and clamps through channel, while concat does not clamp:
 * doubling then halving 200 gives 200 when concatenated, but 128 through two apply calls.
 */
#include "platform/raster/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace raster {
namespace {

std::uint32_t channel(std::uint32_t v, double m, double o) {
    // Halves round up: 101 x 0.5 gives 51.
    const double r = std::floor(v * m + o + 0.5);
    if (!(r > 0)) return 0; // also NaN
    return r >= 255 ? 255u : std::uint32_t(r);
}

} // namespace

bool ColorTransform::isIdentity() const {
    return *this == ColorTransform{};
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    // The outer multiplier also scales the inner offset: outer 0.5 and 10 over an inner offset of
    // 40 gives 10 + 20 = 30.
    return {redMultiplier * in.redMultiplier,
            greenMultiplier * in.greenMultiplier,
            blueMultiplier * in.blueMultiplier,
            alphaMultiplier * in.alphaMultiplier,
            redOffset + redMultiplier * in.redOffset,
            greenOffset + greenMultiplier * in.greenOffset,
            blueOffset + blueMultiplier * in.blueOffset,
            alphaOffset + alphaMultiplier * in.alphaOffset};
}

std::uint32_t ColorTransform::apply(std::uint32_t p) const {
    return channel(p >> 24, alphaMultiplier, alphaOffset) << 24 |
           channel((p >> 16) & 0xFF, redMultiplier, redOffset) << 16 |
           channel((p >> 8) & 0xFF, greenMultiplier, greenOffset) << 8 |
           channel(p & 0xFF, blueMultiplier, blueOffset);
}

} // namespace raster
