#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntRect.h"

#include <array>
#include <cstdint>

namespace raster {

// A 4 x 5 colour matrix on straight channels: rows give red, green, blue and alpha out, columns
// weigh red, green, blue and alpha in, the fifth column is an offset in channel units (0 to 255).
// Results are rounded and held to 0..255.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, //
                                  0, 1, 0, 0, 0, //
                                  0, 0, 1, 0, 0, //
                                  0, 0, 0, 1, 0};

    // The filter that applies `first`, then this one.
    ColorMatrixFilter concat(const ColorMatrixFilter& first) const;
    std::uint32_t apply(std::uint32_t argb) const;
    void apply(Bitmap& bitmap, const IntRect& area) const;
    void apply(Bitmap& bitmap) const { apply(bitmap, bitmap.rect()); }
};

} // namespace raster
