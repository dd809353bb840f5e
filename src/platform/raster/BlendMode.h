#pragma once

namespace raster {

// How a drawn pixel combines with the destination (straight alpha, channels in 0..1):
// Normal, Add, Multiply and Screen mix the colour with a blend function B(backdrop, source)
// (source, min(1, b + s), b s, b + s - b s) where the backdrop is opaque, then lay the result
// over the backdrop; Erase takes the drawn alpha out of the destination; Alpha multiplies the
// destination's alpha by the drawn alpha. Erase and Alpha keep the destination's colour.
enum class BlendMode { Normal, Add, Multiply, Screen, Erase, Alpha };

} // namespace raster
