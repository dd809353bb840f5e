#pragma once
#include "platform/raster/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// PNG files of bitmaps. Written bytes depend only on the pixels: a fixed compression level and no
// time chunk. A transparent bitmap is written with alpha (8-bit RGBA), an opaque one without
// (8-bit RGB). Every failure raises RasterError.
namespace raster::png {

std::vector<std::uint8_t> encode(const Bitmap& bitmap);
void write(const Bitmap& bitmap, const std::string& path);

// Any PNG libpng reads, converted to 8-bit straight ARGB; the bitmap is transparent when the file
// has alpha. Sizes beyond the bitmap limits are refused before anything is decoded.
Bitmap decode(std::span<const std::uint8_t> bytes);
Bitmap read(const std::string& path);

} // namespace raster::png
