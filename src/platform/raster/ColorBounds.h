#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntRect.h"

#include <cstdint>

namespace raster {

// The smallest rectangle holding every pixel whose (pixel & mask) equals colour (findColour true)
// or differs from it (findColour false); the empty rectangle (0, 0, 0, 0) when there is none.
// Bounds of pixels with any alpha: mask 0xFF000000, colour 0, findColour false.
IntRect getColorBoundsRect(const Bitmap& bitmap, std::uint32_t mask, std::uint32_t colour,
                           bool findColour = true);

// The same, searching only the part of area that lies in the bitmap.
IntRect getColorBoundsRect(const Bitmap& bitmap, const IntRect& area, std::uint32_t mask,
                           std::uint32_t colour, bool findColour = true);

} // namespace raster
