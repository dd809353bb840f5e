#pragma once
#include "platform/raster/Bitmap.h"

#include <cstdint>

// The smoothed drawing of turned and scaled bitmaps in fixed point: bilinear samples of a
// premultiplied copy of the source, interpolated along x and then along y with 8-bit weights and
// 8-bit results, laid over an opaque destination as premultiplied source-over. Within one level of
// the exact straight-alpha form (bilinear::sampleTaps, then pixel::over), and the same on every
// processor: the AVX2 form, chosen when the program starts where the processor has it, gives the
// pixels of the plain form eight at a time.
namespace raster::smooth {

// The sample of four premultiplied taps at the fractions fx, fy (0..255 each), premultiplied.
std::uint32_t sample(std::uint32_t q00, std::uint32_t q10, std::uint32_t q01, std::uint32_t q11, std::uint32_t fx,
                     std::uint32_t fy);
// A premultiplied sample laid over an opaque straight pixel.
std::uint32_t overOpaque(std::uint32_t sample, std::uint32_t below);

// The source premultiplied, in a transparent frame one pixel wide: width x height pixels, rows
// one after the other.
struct Framed {
    const std::uint32_t* pixels;
    int width, height;
};

// Where the samples of one row come from: (u, v) is the first sample in the framed copy's
// coordinates (32.32, already shifted by half a pixel), (du, dv) the step; every tap of the n
// samples lies in the copy. A destination pixel that is not opaque takes the exact form from
// `source` (the straight source itself) instead.
struct Row {
    Framed framed;
    const Bitmap& source;
    std::int64_t u, v, du, dv;
    int n;
};

// Lays the samples of the row over out[0..n).
void layRow(std::uint32_t* out, const Row& row);
// The same without AVX2, on any processor (what layRow does where the processor lacks it).
void layRowPlain(std::uint32_t* out, const Row& row);

} // namespace raster::smooth
