#pragma once
#include <cstdint>

// Conversions between straight and premultiplied 0xAARRGGBB rows: premultiplied is what the
// blur works in and the layout of 32-bit premultiplied surfaces such as Cairo's ARGB32 (native
// byte order). `in` and `out` may be the same row.
namespace raster {

// Each colour channel multiplied by alpha / 255, rounded.
void premultiplyRow(const std::uint32_t* in, std::uint32_t* out, int count);
// Back to straight alpha, rounded; fully transparent pixels become 0, and channels above their
// alpha (not valid premultiplied values) come out as 255.
void unpremultiplyRow(const std::uint32_t* in, std::uint32_t* out, int count);

} // namespace raster
