#pragma once
#include "platform/raster/Bitmap.h"

#include <cstdint>

// Bilinear sampling of straight-alpha bitmaps, exact form: colours weighted by alpha so that
// transparent pixels lend no colour, the result straight again. Coordinates are 32.32 fixed point,
// already shifted by half a pixel, with an 8-bit fraction between the taps.
namespace raster::bilinear {

// The sample at (us, vs); taps outside the source are transparent.
std::uint32_t sample(const Bitmap& src, std::int64_t us, std::int64_t vs);
// The same of four taps and the fractions.
std::uint32_t sampleTaps(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                         std::uint32_t fx, std::uint32_t fy);

} // namespace raster::bilinear
