#pragma once

#include <cstdint>

namespace tween {

// A colour transform as tint tweens drive it: each channel becomes channel × multiplier + offset
// (offsets in 0..255). The display tree's own colour transform is mapped to and from this value at
// the adapter (the getter and setter given to a tint tween).
struct ColourTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // A tint: the colour 0xRRGGBB mixed in by amount (0 none, 1 the flat colour); alpha unchanged.
    static ColourTransform tint(std::uint32_t rgb, double amount);

    bool operator==(const ColourTransform&) const = default;
};

} // namespace tween
