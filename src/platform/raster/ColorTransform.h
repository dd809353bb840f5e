#pragma once
#include <cstdint>

namespace raster {

// Per-channel multipliers and offsets: channel' = channel x multiplier + offset, offsets in
// channel units (-255 to 255), the result rounded to the nearest whole value and held to 0..255.
// Applies to straight (unpremultiplied) values, alpha included.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const;
    // The transform that applies `inner` first, then this one: a parent's transform concatenated
    // with its child's.
    ColorTransform concat(const ColorTransform& inner) const;
    std::uint32_t apply(std::uint32_t argb) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace raster
