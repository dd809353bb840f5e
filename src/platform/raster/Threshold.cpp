/*
 * Clips a rectangle against two bitmaps, then tests its pixels row by row against a masked
 * threshold and counts the passes. threshold() does the clipping and packs what the rows need into
 * one Args. Its switch turns the run-time operator into a template argument and runOp does the
 * same for the copy flag, so the inner loop of thresholdRow holds no choice between modes. The row
 * counts are summed on the way back up.
 */
#include "platform/raster/Threshold.h"

#include "platform/raster/Vectorize.h"

#include <algorithm>
#include <cstring>

namespace raster {
namespace {

template <ThresholdOp OP> bool test(std::uint32_t v, std::uint32_t t) {
    if constexpr (OP == ThresholdOp::Less)
        return v < t;
    else if constexpr (OP == ThresholdOp::LessEqual)
        return v <= t;
    else if constexpr (OP == ThresholdOp::Greater)
        return v > t;
    else if constexpr (OP == ThresholdOp::GreaterEqual)
        return v >= t;
    else if constexpr (OP == ThresholdOp::Equal)
        return v == t;
    else
        return v != t;
}

// The clipped size and the pixel values shared by all rows; t has already been masked, and force
// is ORed into both colour and copied pixels.
struct Args {
    int w, h;
    std::uint32_t t, colour, mask, force;
};

// Branch-free so that the loop vectorises: it runs over whole screens of liquid every frame.
template <ThresholdOp OP, bool COPY>
RASTER_VECTOR_CLONES std::uint32_t thresholdRow(std::uint32_t* dst, const std::uint32_t* src, const Args& a) {
    // 32 bits are enough for one row, whose width is an int; run() adds the rows up in 64 bits.
    std::uint32_t count = 0;
    // Locals, so the compiler knows the stores below cannot change them.
    const int n = a.w;
    const std::uint32_t t = a.t, mask = a.mask, colour = a.colour | a.force, force = a.force;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = src[i];
        const bool pass = test<OP>(p & mask, t);
        // Without COPY the destination pixel is read and written back unchanged, so that each step
        // stores exactly one value whether the test passes or not.
        const std::uint32_t keep = COPY ? (p | force) : dst[i];
        dst[i] = pass ? colour : keep;
        count += pass;
    }
    return count;
}

template <ThresholdOp OP, bool COPY>
std::int64_t run(Bitmap& dest, const Bitmap& src, int sx, int sy, int dx, int dy, const Args& a) {
    std::int64_t count = 0;
    for (int r = 0; r < a.h; ++r)
        count += thresholdRow<OP, COPY>(dest.row(dy + r) + dx, src.row(sy + r) + sx, a);
    return count;
}

template <ThresholdOp OP>
std::int64_t runOp(Bitmap& dest, const Bitmap& src, int sx, int sy, int dx, int dy, const Args& a,
                   bool copy) {
    return copy ? run<OP, true>(dest, src, sx, sy, dx, dy, a) : run<OP, false>(dest, src, sx, sy, dx, dy, a);
}

} // namespace

std::optional<ThresholdOp> thresholdOpFromString(std::string_view op) {
    if (op == "<") return ThresholdOp::Less;
    if (op == "<=") return ThresholdOp::LessEqual;
    if (op == ">") return ThresholdOp::Greater;
    if (op == ">=") return ThresholdOp::GreaterEqual;
    if (op == "==") return ThresholdOp::Equal;
    if (op == "!=") return ThresholdOp::NotEqual;
    return std::nullopt;
}

std::int64_t threshold(Bitmap& dest, const Bitmap& source, const IntRect& sourceRect, IntPoint destPoint,
                       ThresholdOp op, std::uint32_t thresholdValue, std::uint32_t colour, std::uint32_t mask,
                       bool copySource) {
    if (sourceRect.isEmpty()) return 0;
    std::int64_t x0 = 0, y0 = 0, x1 = sourceRect.width, y1 = sourceRect.height;
    // Narrows the offsets [x0, x1) and [y0, y1) so that origin plus offset lies inside a w by h
    // bitmap. With a source x of -3, width 10 and a source 5 wide, x runs from 3 to 8; a
    // destination x of 2 in a bitmap 6 wide then cuts it to 3 to 4, leaving one column read at 0
    // and written at 5. The 64-bit offsets keep the negations and differences from overflowing.
    auto limit = [&](std::int64_t ox, std::int64_t oy, int w, int h) {
        x0 = std::max(x0, -ox), y0 = std::max(y0, -oy);
        x1 = std::min(x1, std::int64_t{w} - ox), y1 = std::min(y1, std::int64_t{h} - oy);
    };
    limit(sourceRect.x, sourceRect.y, source.width(), source.height());
    limit(destPoint.x, destPoint.y, dest.width(), dest.height());
    // The two limits together may leave nothing, and the sizes below must be positive.
    if (x1 <= x0 || y1 <= y0) return 0;
    int sx = int(sourceRect.x + x0), sy = int(sourceRect.y + y0);
    const int dx = int(destPoint.x + x0), dy = int(destPoint.y + y0);
    const Args a{int(x1 - x0), int(y1 - y0), thresholdValue & mask, colour, mask, dest.alphaForce()};

    const Bitmap* src = &source;
    Bitmap copy;
    if (&source == &dest) {
        // Read the whole source area before anything of it is overwritten.
        copy = Bitmap(a.w, a.h, source.transparent(), 0);
        for (int r = 0; r < a.h; ++r)
            std::memcpy(copy.row(r), source.row(sy + r) + sx, std::size_t(a.w) * 4);
        src = &copy;
        // The copy holds just the clipped area, so its rows and columns count from zero.
        sx = sy = 0;
    }
    switch (op) {
    case ThresholdOp::Less:
        return runOp<ThresholdOp::Less>(dest, *src, sx, sy, dx, dy, a, copySource);
    case ThresholdOp::LessEqual:
        return runOp<ThresholdOp::LessEqual>(dest, *src, sx, sy, dx, dy, a, copySource);
    case ThresholdOp::Greater:
        return runOp<ThresholdOp::Greater>(dest, *src, sx, sy, dx, dy, a, copySource);
    case ThresholdOp::GreaterEqual:
        return runOp<ThresholdOp::GreaterEqual>(dest, *src, sx, sy, dx, dy, a, copySource);
    case ThresholdOp::Equal:
        return runOp<ThresholdOp::Equal>(dest, *src, sx, sy, dx, dy, a, copySource);
    case ThresholdOp::NotEqual:
        return runOp<ThresholdOp::NotEqual>(dest, *src, sx, sy, dx, dy, a, copySource);
    }
    return 0;
}

} // namespace raster
