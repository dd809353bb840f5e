#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"
#include "platform/raster/IntRect.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace raster {

enum class ThresholdOp { Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual };

// "<", "<=", ">", ">=", "==", "!=" (none for anything else).
std::optional<ThresholdOp> thresholdOpFromString(std::string_view op);

// Tests each pixel p of sourceRect of source as (p & mask) op (threshold & mask), unsigned 32-bit.
// Where the test passes, the destination pixel (at destPoint plus the same offset) becomes colour;
// where it fails, it becomes p when copySource is set and is left alone otherwise. Clipped to both
// bitmaps; source and destination may be the same bitmap. Returns how many pixels passed.
std::int64_t threshold(Bitmap& dest, const Bitmap& source, const IntRect& sourceRect, IntPoint destPoint,
                       ThresholdOp op, std::uint32_t threshold, std::uint32_t colour = 0,
                       std::uint32_t mask = 0xFFFFFFFF, bool copySource = false);

} // namespace raster
